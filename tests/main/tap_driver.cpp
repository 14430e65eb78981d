/*
 * Drives the client from tests by feeding it SDL events and stepping its frame loop by hand.
 * Construction wires one canvas, one loop and one input state into both the driver and the client,
 * then installs a seeded game controller ahead of the start. A test signs in first, then starts a
 * local game, then taps. The tap methods lay the canvas out, find a screen point, check that a
 * press there reaches its target and only then send events. Board taps may first pan the board.
 * The readers at the end take positions, engine state and turn from the running game.
 */
#include "tests/main/tap_driver.hpp"

#include <algorithm>

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include <unistd.h>

#include "app/environment/client_arguments.hpp"
#include "app/logging/log_utility.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_authenticator_mediator.hpp"
#include "app/views/ui_game_screen_mediator.hpp"
#include "app/views/view_service.hpp"
#include "gui/board/touch_area.hpp"
#include "main/testing/control_report.hpp"
#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"
#include "session/game/game_state_payload.hpp"
#include "session/game/local_game_service.hpp"
#include "session/game_installer.hpp"
#include "session/local/local_engine_factory.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/main/client_platform.hpp"

namespace client::testing {

namespace {

using platform::ui::Node;
using platform::ui::Vec2;

// Rounds to the nearest whole pixel, since SDL mouse coordinates are integers: 639.6 becomes 640,
// where a plain cast would give 639.
SDL_Event MouseEvent(Uint32 type, Vec2 point)
{
    SDL_Event event{};
    event.type = type;
    const int x = static_cast<int>(std::lround(point.x));
    const int y = static_cast<int>(std::lround(point.y));
    // SDL_Event is a union, so the coordinates must go into the member that matches the type; a
    // button event also has to name its button.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

} // namespace

// Binds the seeded game controller before the application's installers run; the game installer keeps it.
class TapDriver::OverridesInstaller final : public platform::di::IInstaller
{
  public:
    explicit OverridesInstaller(TapDriver& driver) : driver_(driver) {}
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindSingle<session::IGameController>([this](platform::di::Container& c) {
            session::LocalGameSetup setup;
            // The engine's ownership leaves with the return value and the driver keeps only a raw
            // pointer. Each new game overwrites it, so State reads the engine made last.
            setup.MakeEngine = [this] {
                auto engine = session::MakeLocalEngine({driver_.options_.Seed, true});
                driver_.engine_ = engine.get();
                return engine;
            };
            // The container outlives every game.
            setup.MyPlayerId = [&c] {
                // Looked up when the id is asked for, because no user exists until the sign-in.
                // Without a user or a global id the result is an empty Guid, the same fallback as
                // MyId, so the two stay comparable.
                const auto user = c.Resolve<app::repositories::IUserRepository>()->GetUser();
                return user && user->GlobalUserId ? *user->GlobalUserId : contract::Guid{};
            };
            setup.CheatsEnabled = true;
            driver_.game_ = session::MakeGameController(c, std::move(setup));
            // Without recording the screens get the controller itself and recorder_ stays null, so
            // Recorder() returns null.
            if (!driver_.options_.RecordController) {
                return std::shared_ptr<session::IGameController>(driver_.game_);
            }
            // The recorder wraps the same object that game_ holds, so State and IsMyTurn work
            // alike with or without it. The lambda reads inTap_ at the moment of each Send, not
            // now.
            driver_.recorder_ =
                std::make_shared<RecordingGameController>(driver_.game_, [this] { return driver_.inTap_; });
            return std::shared_ptr<session::IGameController>(driver_.recorder_);
        });
    }

  private:
    TapDriver& driver_;
};

// SDL without a window, the fonts with their measuring, the assets' pictures and the software renderer.
struct TapDriver::Drawing
{
    explicit Drawing(Vec2 screen)
        : target(static_cast<int>(screen.x), static_cast<int>(screen.y)),
          fonts(platform::render::DefaultFontPath(false), platform::render::DefaultFontPath(true)),
          sprites(bh_test::AssetsDir()), textures(target.Renderer(), sprites),
          renderer(target.Renderer(), fonts, &textures)
    {
    }

    // The declaration order of these members matters: C++ constructs them in this order, whatever
    // the initializer list says, and destroys them in reverse. SDL comes up before the target, and
    // the renderer goes away before the fonts, textures and target it refers to.
    platform::render::SdlSystem sdl{false};
    platform::render::HeadlessTarget target;
    platform::render::FontLibrary fonts;
    platform::render::TtfMeasurer measurer{fonts};
    platform::assets::SpriteCatalog sprites;
    platform::assets::TextureCache textures;
    platform::render::SdlRenderer renderer;
    platform::render::DrawList list;
};

TapDriver::TapDriver(TapDriverOptions options) : options_(options)
{
    // The drawing must exist before the canvas is given a pointer to its measurer. Without Draws,
    // drawing_ stays null, which the picture lookup below and Shoot both test for.
    if (options_.Draws) {
        drawing_ = std::make_unique<Drawing>(options_.Screen);
        canvas_.SetMeasurer(&drawing_->measurer);
    }
    backend_ = TestBackend();

    folder_ = TestDataFolder("bh_taps");

    canvas_.SetScreenSize(options_.Screen);
    ClientPlatform platform = TestClientPlatform(folder_, backend_->Url(), console_);
    // The client shares the driver's loop and input state, so stepping loop_ in Frame advances the
    // client and events handled by sdl_ reach the input it reads.
    platform.Loop = loop_;
    platform.Input = input_;
    platform.Clipboard = std::make_shared<platform::input::MemoryClipboard>();
    if (drawing_) {
        platform.PictureOf = [this](const std::string& address) -> platform::ui::SpriteId {
            // A picture that cannot be registered becomes NoSprite, so a missing asset does not
            // end the test with an exception.
            try {
                return drawing_->sprites.Register(address);
            } catch (const std::exception&) {
                return platform::ui::NoSprite;
            }
        };
    }
    canvasUpdate_ =
        loop_->AddUpdate([this](const platform::frame::FrameTime& time) { canvas_.Update(time.deltaTime); });
    sdl_ = std::make_unique<platform::input::SdlInput>(router_, *input_);
    // The same size as the canvas was given above, so a point computed on the canvas can be sent
    // unchanged as a mouse position.
    sdl_->SetWindowSize(options_.Screen, 1);
    root_ = std::make_unique<ClientRoot>(std::move(platform), canvas_.Root());
    // Runs at once, before the installers the start runs.
    static_cast<platform::di::Context&>(root_->Context()).Install(std::make_unique<OverridesInstaller>(*this));
}

TapDriver::~TapDriver()
{
    // The container made the controllers and releases them, after what they refer to.
    recorder_.reset();
    // The driver's shares go first so that the controllers can end with the container in root_.
    // The raw engine pointer is cleared before that, as it would dangle afterwards. The data
    // folder is deleted only once the client that was given it is gone.
    game_.reset();
    engine_ = nullptr;
    root_.reset();
    app::LogUtility::Reset();
    std::filesystem::remove_all(folder_);
}

bool TapDriver::SignInAsGuest()
{
    root_->Start();
    auto signInShown = [this] {
        // IsInstalled is tested first, so the view service is not resolved from a container whose
        // bindings are still being installed.
        return root_->Context().IsInstalled() &&
               Get<app::views::IViewService>()->IsViewShown<app::views::IUIAuthenticatorMediator>();
    };
    // The back end answers on its own threads: the frames give it time.
    auto wait = [this](const std::function<bool()>& done) {
        // Each wait sleeps at least 2000 × 5 ms = 10 s of real time before giving up, while the
        // client's own clock moves 2000/60, about 33 s. StepUntil would not do here: it runs
        // frames without sleeping and could use them up before an answer arrives.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    // The order is the flow itself: a step that fails stops the chain, so Guest is not tapped
    // before the sign-in shows.
    return wait(signInShown) && TapControl("Guest") && wait([this] { return root_->ReachedMainMenu(); });
}

bool TapDriver::StartLocalGame()
{
    Get<app::states::IAppStateMachine>()->Enter<app::states::IGameState>(
        std::make_shared<session::GameStatePayload>(session::GameConnectionType::Local));
    return StepUntil(
        [this] {
            // The screen can be up before its board has nodes, and State stays null until a
            // service and an engine exist. All three are needed before corners can be located and
            // the state read. The limit of 600 frames is 10 s of client time.
            const auto* screen = GameScreen();
            return screen != nullptr && !screen->Board().NodeViews().empty() && State() != nullptr;
        },
        600);
}

void TapDriver::Frame()
{
    // The first layout lets the updates see current positions, the second places what they
    // changed, so the observer and the next tap see the result. BeginFrame follows the step, so
    // events handled between two frames are read by the step before the input moves on to the next
    // frame.
    canvas_.Layout();
    loop_->Step(1.0 / 60.0);
    canvas_.Layout();
    sdl_->BeginFrame();
    if (observer_) {
        observer_();
    }
}

void TapDriver::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

bool TapDriver::StepUntil(const std::function<bool()>& done, int maxFrames)
{
    // The condition is tested before each frame and once more after the loop, so one that comes
    // true in the last frame still counts. It can be called twice in the same state, so it must
    // have no side effects. With maxFrames 0 it is only tested.
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        Frame();
    }
    return done();
}

// The press in one frame and the release in the next, as a player's finger gives them.
bool TapDriver::TapAt(Vec2 point)
{
    // The flag is up only while an event is being handled. An operation sent straight from the
    // press or release counts as during the tap; one sent later from a frame's update does not.
    inTap_ = true;
    // The pointer is moved to the point first, so the press does not arrive from wherever the last
    // tap or drag left it.
    sdl_->Handle(MouseEvent(SDL_MOUSEMOTION, point));
    sdl_->Handle(MouseEvent(SDL_MOUSEBUTTONDOWN, point));
    inTap_ = false;
    Frame();
    inTap_ = true;
    sdl_->Handle(MouseEvent(SDL_MOUSEBUTTONUP, point));
    inTap_ = false;
    Frame();
    return true;
}

bool TapDriver::TapControl(std::string_view name)
{
    // Positions may be stale if the test changed something since the last frame, so the layout is
    // renewed before the control is searched. When none is found, no event is sent.
    canvas_.Layout();
    const auto point = FindControl(canvas_, name);
    return point && TapAt(*point);
}

bool TapDriver::TapNode(const Node& node)
{
    canvas_.Layout();
    const auto point = node.ScreenRect().Center();
    return node.ActiveInHierarchy() && ReachesControl(canvas_, node, point) && TapAt(point);
}

bool TapDriver::ReachesBoard(std::optional<Vec2> point) const
{
    // Tests against the layout as it stands and does not renew it, so callers lay the canvas out
    // first. An empty point or a missing game screen gives false.
    const auto* screen = GameScreen();
    return point && screen != nullptr &&
           ReachesControl(canvas_, screen->Part(gui::board::GameScreenWidget::Viewport), *point);
}

bool TapDriver::TapOnBoard(std::optional<Vec2> point)
{
    return ReachesBoard(point) && TapAt(*point);
}

// Probes up to 24 points, eight directions 45 degrees apart on three rings, nearest ring first,
// and returns the first that reaches the board. The centre itself is not probed. With a touch size
// of 90 pixels on screen the step is 10, so the rings lie at 10, 20 and 30 pixels, a third of the
// touch size at most.
std::optional<Vec2> TapDriver::UncoveredNear(Vec2 centre) const
{
    const auto* screen = GameScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    const Node* root = &screen->Part(gui::board::GameScreenWidget::Viewport);
    // The scale is taken from the topmost node, so a zoom applied to the board further down does
    // not enter the ring size.
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    // Offered places stand a touch size apart: within a third of it of the centre, this place is the nearest.
    const float step = gui::board::TouchArea::TouchSize * std::abs(root->ToScreen().scale.x) / 9;
    for (int ring = 1; ring <= 3; ++ring) {
        for (int k = 0; k < 8; ++k) {
            const float angle = static_cast<float>(k) * 0.785398f;
            const Vec2 at{centre.x + static_cast<float>(ring) * step * std::cos(angle),
                          centre.y + static_cast<float>(ring) * step * std::sin(angle)};
            if (ReachesBoard(at)) {
                return at;
            }
        }
    }
    return std::nullopt;
}

bool TapDriver::TapOnBoardInView(const std::function<std::optional<Vec2>()>& where)
{
    // The place is asked for through where() instead of being passed as a point, because each drag
    // moves it on the screen.
    canvas_.Layout();
    auto point = where();
    const auto* screen = GameScreen();
    // A place whose centre lies under a panel is tapped on the part of it left uncovered, as a finger does.
    auto tappable = [&] { return ReachesBoard(point) || (point && UncoveredNear(*point)); };
    // Ends early when the place can be tapped, the board no longer shows it or no grip is found.
    // After six drags the code below still makes its attempt.
    for (int drag = 0; drag < 6 && point && screen != nullptr && !tappable(); ++drag) {
        // Each drag starts where the board itself takes the finger (a popup may cover the middle) and moves it at
        // most a third of the viewport towards bringing the place to the uncovered spot; the glide then settles.
        const auto view = screen->Part(gui::board::GameScreenWidget::Viewport).ScreenRect();
        std::optional<Vec2> grip;
        // Looks through a 7 by 7 grid at eighths of the viewport, row by row from the top left. In
        // an 800 by 600 viewport at the origin the first probe is (100, 75).
        for (int row = 1; row < 8 && !grip; ++row) {
            for (int column = 1; column < 8 && !grip; ++column) {
                const Vec2 at{view.x + view.w * static_cast<float>(column) / 8,
                              view.y + view.h * static_cast<float>(row) / 8};
                if (ReachesBoard(at)) {
                    grip = at;
                }
            }
        }
        if (!grip) {
            break;
        }
        const auto limit = [](float d, float most) { return std::clamp(d, -most, most); };
        // With the grip at x 100, the place at x 1000 and a viewport 900 wide, the wanted move is
        // -900 and the limit makes it -300. Three such drags bring the place to the grip if the
        // board follows the finger one for one.
        const Vec2 by{limit(grip->x - point->x, view.w / 3), limit(grip->y - point->y, view.h / 3)};
        Drag(*grip, {grip->x + by.x, grip->y + by.y});
        // Half a second of client time. The position must be read again after the glide, or the
        // tap would aim at where the place was.
        Frames(30);
        canvas_.Layout();
        point = where();
    }
    if (point && !ReachesBoard(point)) {
        if (const auto near = UncoveredNear(*point)) {
            return TapAt(*near);
        }
    }
    // Checks the point once more, so a place that is gone or still out of reach gives false
    // without a tap.
    return TapOnBoard(point);
}

bool TapDriver::TapBoardCorner(const Corner& corner)
{
    // The lambda works the position out anew on each call, which the panning relies on; the edge
    // and tile versions do the same.
    return TapOnBoardInView([&] { return CornerOnScreen(corner); });
}

bool TapDriver::TapBoardEdge(const Edge& edge)
{
    return TapOnBoardInView([&] { return EdgeOnScreen(edge); });
}

bool TapDriver::TapBoardTile(const contract::Guid& hexId)
{
    return TapOnBoardInView([&] { return TileOnScreen(hexId); });
}

void TapDriver::Drag(Vec2 from, Vec2 to, int steps)
{
    // As in TapAt, only the press and the release count as a tap; operations sent while the finger
    // moves do not.
    inTap_ = true;
    sdl_->Handle(MouseEvent(SDL_MOUSEMOTION, from));
    sdl_->Handle(MouseEvent(SDL_MOUSEBUTTONDOWN, from));
    inTap_ = false;
    Frame();
    for (int step = 1; step <= steps; ++step) {
        // Runs from 1/steps to exactly 1, so the last move lands on the end point before the
        // release. From x 100 to 400 in six steps the moves go to 150, 200 and so on up to 400.
        // With steps 0 there is no move between press and release.
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        sdl_->Handle(MouseEvent(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
        Frame();
    }
    inTap_ = true;
    sdl_->Handle(MouseEvent(SDL_MOUSEBUTTONUP, to));
    inTap_ = false;
    Frame();
}

void TapDriver::PressBackKey()
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    sdl_->Handle(event);
    Frame();
    // The same event is reused, so the release carries the key set above. inTap_ stays false, and
    // what the key sends is not counted as a tap.
    event.type = SDL_KEYUP;
    sdl_->Handle(event);
    Frame();
}

std::filesystem::path TapDriver::Shoot(const std::string& name)
{
    if (!drawing_) {
        throw std::logic_error("The tap driver draws only with its Draws option.");
    }
    // Lays out and draws without stepping the loop, so taking a picture does not advance the game.
    canvas_.Layout();
    canvas_.Draw(drawing_->list);
    drawing_->renderer.Clear(platform::ui::Color::FromRgb(0x1f4e79));
    drawing_->renderer.Render(drawing_->list);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string suite = info != nullptr ? info->test_suite_name() : "unknown";
    std::string test = info != nullptr ? info->name() : "unknown";
    // Parameterized tests have slashes in their names, which would be read as folders: "Places/0"
    // becomes "Places_0". The name argument is used as given, so it should hold no slash, as only
    // the suite's folder is created.
    std::replace(suite.begin(), suite.end(), '/', '_');
    std::replace(test.begin(), test.end(), '/', '_');
    const auto folder = std::filesystem::path(BH_BINARY_DIR) / "screenshots" / suite;
    std::filesystem::create_directories(folder);
    const auto path = folder / (test + "_" + name + ".png");
    drawing_->target.SavePng(path);
    return path;
}

std::optional<Vec2> TapDriver::CornerOnScreen(const Corner& corner) const
{
    auto* screen = GameScreen();
    // The result may lie outside the viewport or under a panel; ReachesBoard decides whether it
    // can be tapped. A board position of (40, 30) is the content point (40, -30) before the
    // transform to the screen.
    const auto position = screen != nullptr ? screen->CornerPosition(corner) : std::nullopt;
    if (!position) {
        return std::nullopt;
    }
    // The board position is y up from the content's upper-left corner.
    return screen->BoardContent().ToScreen().Apply({position->x, -position->y});
}

std::optional<Vec2> TapDriver::EdgeOnScreen(const Edge& edge) const
{
    if (!edge.Node1 || !edge.Node2) {
        return std::nullopt;
    }
    // The edge's place is the midpoint of its two ends: (100, 200) and (160, 240) give (130, 220).
    // If either end cannot be placed, neither can the edge.
    const auto one = CornerOnScreen(*edge.Node1);
    const auto two = CornerOnScreen(*edge.Node2);
    if (!one || !two) {
        return std::nullopt;
    }
    return Vec2{(one->x + two->x) / 2, (one->y + two->y) / 2};
}

std::optional<Vec2> TapDriver::TileOnScreen(const contract::Guid& hexId) const
{
    const auto* screen = GameScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    const auto* tile = screen->Board().GetHexById(hexId);
    if (tile == nullptr) {
        return std::nullopt;
    }
    return tile->Owner().ScreenRect().Center();
}

BrimholtGameplay::StatePtr TapDriver::State() const
{
    // engine_ is not cleared when a game ends, so a current service is required before the pointer
    // is used.
    if (engine_ == nullptr || !game_ || !game_->CurrentService()) {
        return nullptr;
    }
    return engine_->GetBrimholtStateAsync();
}

contract::Guid TapDriver::MyId() const
{
    // Before the sign-in this is an empty Guid, which matches the id the game setup would be
    // given.
    const auto user = root_->Context().Root().Resolve<app::repositories::IUserRepository>()->GetUser();
    return user && user->GlobalUserId ? *user->GlobalUserId : contract::Guid{};
}

const BrimholtGameplay::Models::GamePlayerModel*
TapDriver::Player(const BrimholtGameplay::Models::BrimholtStateModel& state, bool me) const
{
    const auto myId = MyId();
    for (const auto& player : state.Players) {
        // With me false this is the first player whose id is not mine. The pointer goes into the
        // given state, so the caller must keep that state alive while using it.
        if ((player.PlayerId == myId) == me) {
            return &player;
        }
    }
    return nullptr;
}

bool TapDriver::IsMyTurn() const
{
    // The cast gives null both when there is no current service and when it is not a local game,
    // and the answer is then false.
    const auto local = game_ ? std::dynamic_pointer_cast<session::ILocalGameService>(game_->CurrentService()) : nullptr;
    return local != nullptr && local->GetCurrentPlayerId() == MyId();
}

gui::board::UIGameScreenView* TapDriver::GameScreen() const
{
    // Searched anew on each call, so the result follows the screens as they come and go. The
    // canvas's nodes own the view, not the caller.
    return FindShown<gui::board::UIGameScreenView>();
}

} // namespace client::testing
