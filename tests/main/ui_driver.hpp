#pragma once
// Whole clients driven the way a player drives them: each is its own dependency root with its own frame loop, canvas
// and data folder, signed in against a back end and worked only by taps and typing at the controls it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "main/client_root.hpp"
#include "main/testing/control_report.hpp"
#include "platform/events/subscription.hpp"
#include "platform/input/clipboard.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/ui/canvas.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace client::testing {

class UiClient
{
  public:
    // `name` tells this client's data folder and messages apart from the others'.
    UiClient(const std::string& serverUrl, const std::string& name, platform::ui::Vec2 screen = {1280, 720});
    ~UiClient();
    UiClient(const UiClient&) = delete;
    UiClient& operator=(const UiClient&) = delete;

    const std::string& Name() const { return name_; }
    // Before Start: lays texts out with the real fonts and keeps what Shoot needs to draw.
    void EnableDrawing();
    void Start();
    // The application ends and starts again on the same data folder, as after closing the window.
    void Restart();
    // One frame: the loop's passes, then the layout the next tap reads.
    void Step(double seconds = 1.0 / 60.0);

    // A tap at the centre of the top-most control whose path ends with `path` ("Menu/Play", "Select", "List/Item *":
    // a trailing '*' takes any name it begins); false, with the reason in LastFailure(), when no such control is up
    // or something covers it there.
    bool Tap(std::string_view path);
    // As Tap, among the controls whose texts hold a line `label` ("Item 3" showing "25").
    bool TapLabelled(std::string_view path, std::string_view label);
    // A tap at the centre of any node that takes taps (a hex of a board), under the same checks.
    bool TapNode(const platform::ui::Node& node, int taps = 1);
    // As TapNode, at a point of the node other than its centre (a backdrop under a centred panel).
    bool TapNodeAt(const platform::ui::Node& node, platform::ui::Vec2 point);
    // Taps the field, then types the text into it as the window's text input delivers it.
    bool Type(std::string_view path, std::string_view text);
    // Types into the focused field.
    bool TypeText(std::string_view text);
    bool PressEnter();
    bool PressKey(platform::ui::IFocusHandler::Key key);
    // Taps the field, empties it and types the text in its place.
    bool Retype(std::string_view path, std::string_view text);
    std::optional<ReportedControl> Control(std::string_view path, std::string_view label = {}) const;
    bool Shows(std::string_view path) const { return Control(path).has_value(); }
    std::string Controls() const { return DescribeControls(canvas_); }
    const std::string& LastFailure() const { return failure_; }
    void NoteFailure(std::string failure) { failure_ = std::move(failure); }

    // What the client's screens copied.
    platform::input::MemoryClipboard& Clipboard() { return *clipboard_; }
    ClientRoot& Root() { return *root_; }
    platform::ui::Canvas& Canvas() { return canvas_; }
    template <typename T> std::shared_ptr<T> Get() { return root_->Context().Root().Resolve<T>(); }
    // The first active node of that name anywhere on the canvas, control or not.
    const platform::ui::Node* FindNode(std::string_view name) const;
    // The texts of the active nodes below the first active node of that name, in drawing order.
    std::string TextsUnder(std::string_view name) const;

    // The shown texts that name a string table's key instead of its text ("#MainMenu.lobby_start#").
    std::vector<std::string> UntranslatedTexts() const;
    // The shown texts holding `part` that are drawn as anything but the text itself (markup taking effect).
    std::vector<std::string> TextsDrawnAsMarkup(std::string_view part) const;

    // Draws the canvas as it stands with the software renderer and saves it as
    // screenshots/<suite>/<test>_<name>.png under the build folder; the path. Needs EnableDrawing.
    std::filesystem::path Shoot(const std::string& name);

  private:
    bool TapAt(const ReportedControl& spot, int taps = 1);

    std::string name_;
    std::filesystem::path folder_;
    std::ostringstream console_;
    ClientPlatform platform_;
    std::shared_ptr<platform::input::MemoryClipboard> clipboard_ = std::make_shared<platform::input::MemoryClipboard>();
    std::unique_ptr<bh_test::CanvasCamera> drawing_;
    platform::ui::Canvas canvas_;
    platform::input::PointerRouter router_{canvas_};
    std::unique_ptr<ClientRoot> root_;
    // The canvas's components step with the loop, after the client's own hooks, as the window's loop runs them.
    platform::events::Subscription canvasUpdate_;
    std::string failure_;
};

// The clients of one flow, stepped together one frame at a time with a moment between frames for the back end's
// threads; every wait is bounded in frames, and a failure says what was awaited and what the screens show.
class UiFlow
{
  public:
    explicit UiFlow(std::vector<UiClient*> clients) : clients_(std::move(clients)) {}

    // Steps until `done` holds.
    ::testing::AssertionResult Await(const std::string& what, const std::function<bool()>& done, int maxFrames = 1200);
    // Steps until the control is up, uncovered and at rest (no transition still scales, moves or fades it: a screen
    // listens to its controls once it has finished showing), then taps it.
    ::testing::AssertionResult Tap(UiClient& client, std::string_view path, std::string_view label = {});
    // Taps the field once it is at rest and types the text into it.
    ::testing::AssertionResult Type(UiClient& client, std::string_view path, std::string_view text);
    // As Type, for a field that may hold a text already: the text replaces it.
    ::testing::AssertionResult Retype(UiClient& client, std::string_view path, std::string_view text);
    // Opens the drop-down and picks the entry that shows `label`.
    ::testing::AssertionResult Choose(UiClient& client, std::string_view dropdown, std::string_view label);
    void Frames(int count);
    // The game time of a frame; longer frames hurry the computer player's scaled delays along.
    void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    // Called once a frame after the clients' frames (a scripted player's step).
    std::function<void()> EachFrame;

  private:
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    std::vector<UiClient*> clients_;
    double frameSeconds_ = 1.0 / 60.0;
};

} // namespace client::testing
