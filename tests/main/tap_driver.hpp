#pragma once
// The whole client as the window runs it, on a headless canvas against the in-process back end, played only by
// pointer events: a tap is a press and a release at one screen point, delivered as the SDL layer delivers them, and it
// fails when nothing of the aimed control or board spot takes the ray there (off the canvas, or covered). Local games
// are seeded and played on the built-in map against the computer player; the engine's state is open to read.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "backend/backend.hpp"
#include "engine/core/models/brimholt_state_model.hpp"
#include "engine/core/models/models.hpp"
#include "engine/core/services/service_types.hpp"
#include "gui/board/game_screen/ui_game_screen_view.hpp"
#include "main/client_root.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/input/sdl/sdl_input.hpp"
#include "platform/ui/canvas.hpp"
#include "session/game/game_controller.hpp"

namespace client::testing {

// Passes every call on to the real controller and notes, for each operation, whether it was sent while a tap was being
// delivered.
class RecordingGameController final : public session::IGameController
{
  public:
    struct Sent
    {
        session::GameOperation operation;
        bool duringTap = false;
    };

    RecordingGameController(std::shared_ptr<session::IGameController> inner, std::function<bool()> inTap)
        : inner_(std::move(inner)), inTap_(std::move(inTap))
    {
    }

    session::GameTask SetConnection(session::GameConnectionType type, const session::InitializedGame& game) override
    {
        return inner_->SetConnection(type, game);
    }
    session::GameTask JoinPlayerAsync(const contract::Guid& playerId, bool isBot,
                                      const std::string& playerName) override
    {
        return inner_->JoinPlayerAsync(playerId, isBot, playerName);
    }
    session::GameTask StartGame() override { return inner_->StartGame(); }
    session::GameTask Send(const session::GameOperation& operation) override
    {
        sent_.push_back({operation, inTap_()});
        return inner_->Send(operation);
    }
    session::GameTask DisposeAsync() override { return inner_->DisposeAsync(); }
    std::optional<session::GameConnectionType> Connection() const override { return inner_->Connection(); }

    const std::vector<Sent>& SentOperations() const { return sent_; }
    template <class Op> int Count(bool duringTap) const
    {
        int count = 0;
        for (const auto& sent : sent_) {
            count += std::holds_alternative<Op>(sent.operation) && sent.duringTap == duringTap ? 1 : 0;
        }
        return count;
    }

  private:
    std::shared_ptr<session::IGameController> inner_;
    std::function<bool()> inTap_;
    std::vector<Sent> sent_;
};

struct TapDriverOptions
{
    std::uint32_t Seed = 1;
    // Puts a RecordingGameController between the screens and the real controller.
    bool RecordController = false;
    platform::ui::Vec2 Screen{1280, 720};
    // Texts measured and pictures loaded as the window does, so that Shoot can draw what a player would see.
    bool Draws = false;
};

class TapDriver
{
  public:
    using Corner = BrimholtGameplay::Models::NodeCoordinateModel;
    using Edge = BrimholtGameplay::Models::RoadCoordinateModel;

    explicit TapDriver(TapDriverOptions options = {});
    ~TapDriver();
    TapDriver(const TapDriver&) = delete;
    TapDriver& operator=(const TapDriver&) = delete;

    // Starts the client, taps Guest on the sign-in and waits for the main menu: false when either never came.
    bool SignInAsGuest();
    // Enters the game state with a local game and waits until the game screen shows the board: false when it did not.
    bool StartLocalGame();

    // A tap at the centre of the top-most interactable control of that name, when it reaches the control.
    bool TapControl(std::string_view name);
    // A tap at the centre of the node, when a press there reaches it.
    bool TapNode(const platform::ui::Node& node);
    // Taps on the board at the spot's screen position, when a press there reaches the board (not a panel above it).
    bool TapBoardCorner(const Corner& corner);
    bool TapBoardEdge(const Edge& edge);
    bool TapBoardTile(const contract::Guid& hexId);
    // A press, moves in steps and a release, one frame apart.
    void Drag(platform::ui::Vec2 from, platform::ui::Vec2 to, int steps = 6);
    // The back key (Escape) pressed in one frame and released in the next.
    void PressBackKey();

    // Whether a press at the point would reach the board: on the canvas, with no panel or bubble above it.
    bool ReachesBoard(std::optional<platform::ui::Vec2> point) const;
    // Where the board shows the corner, edge or tile now; empty when the board does not show it.
    std::optional<platform::ui::Vec2> CornerOnScreen(const Corner& corner) const;
    std::optional<platform::ui::Vec2> EdgeOnScreen(const Edge& edge) const;
    std::optional<platform::ui::Vec2> TileOnScreen(const contract::Guid& hexId) const;

    // Draws the canvas as it stands with the software renderer and saves it as screenshots/<suite>/<test>_<name>.png
    // under the build folder; the path. Needs the Draws option.
    std::filesystem::path Shoot(const std::string& name);

    // Called after every frame, to watch what the screens show between the steps of a flow.
    void SetFrameObserver(std::function<void()> observer) { observer_ = std::move(observer); }
    // One frame of 1/60 s (the loop's update, fixed update and late update, then the layout).
    void Frame();
    void Frames(int count);
    // Frames until done() holds, at most maxFrames; whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

    // A copy of the running local game's state; null when no local game runs.
    BrimholtGameplay::StatePtr State() const;
    contract::Guid MyId() const;
    // My player, or the computer's, in the state.
    const BrimholtGameplay::Models::GamePlayerModel* Player(const BrimholtGameplay::Models::BrimholtStateModel& state,
                                                            bool me) const;
    bool IsMyTurn() const;

    platform::di::Container& Root() { return root_->Context().Root(); }
    template <typename T> std::shared_ptr<T> Get() { return Root().Resolve<T>(); }
    platform::ui::Canvas& Canvas() { return canvas_; }
    ClientRoot& Client() { return *root_; }
    // The shown game screen's view; null when none is up.
    gui::board::UIGameScreenView* GameScreen() const;
    // The first component of the type on an active branch of the canvas, in drawing order; null when none is up.
    template <class T> T* FindShown() const { return FindShownBelow<T>(canvas_.Root()); }
    RecordingGameController* Recorder() const { return recorder_.get(); }
    bool InTap() const { return inTap_; }
    // What the engine and the client logged, for a failure's message.
    std::string Console() const { return console_.str(); }

  private:
    class OverridesInstaller;
    struct Drawing;

    template <class T> static T* FindShownBelow(const platform::ui::Node& node)
    {
        if (!node.ActiveSelf()) {
            return nullptr;
        }
        if (auto* found = node.GetComponent<T>()) {
            return found;
        }
        for (const auto& child : node.Children()) {
            if (auto* found = FindShownBelow<T>(*child)) {
                return found;
            }
        }
        return nullptr;
    }

    bool TapAt(platform::ui::Vec2 point);
    bool TapOnBoard(std::optional<platform::ui::Vec2> point);
    // A point near the place's centre where a press reaches the board, close enough that the place's touch disc
    // takes it before any other place's; none when the panels above cover all of them.
    std::optional<platform::ui::Vec2> UncoveredNear(platform::ui::Vec2 centre) const;
    // Taps the place where() gives, first dragging the board until the place is in view and uncovered, as a player
    // pans a zoomed-in board.
    bool TapOnBoardInView(const std::function<std::optional<platform::ui::Vec2>()>& where);

    TapDriverOptions options_;
    // Outlives the canvas, which measures its texts with it.
    std::unique_ptr<Drawing> drawing_;
    std::unique_ptr<backend::Backend> backend_;
    std::filesystem::path folder_;
    std::ostringstream console_;
    platform::ui::Canvas canvas_;
    platform::input::PointerRouter router_{canvas_};
    std::shared_ptr<platform::frame::FrameLoop> loop_ = std::make_shared<platform::frame::FrameLoop>();
    std::shared_ptr<platform::input::InputState> input_ = std::make_shared<platform::input::InputState>();
    std::unique_ptr<platform::input::SdlInput> sdl_;
    std::shared_ptr<session::GameController> game_;
    std::shared_ptr<RecordingGameController> recorder_;
    std::unique_ptr<ClientRoot> root_;
    // The engine of the running local game, owned by its game service.
    BrimholtGameplay::IBrimholtLogicManager* engine_ = nullptr;
    std::function<void()> observer_;
    bool inTap_ = false;
    // The canvas's components are updated by the loop, as the window's loop does (the dice roll by it).
    platform::events::Subscription canvasUpdate_;
};

} // namespace client::testing
