/*
 * Runs clients inside a test without a window: taps and keys go through the pointer router into
 * the canvas, and what a player would see is read back from the canvas's nodes. UiClient builds
 * the client in Start, which has to come before the first Step; both end with a layout, which the
 * lookups read. A tap by path finds its control, checks that a press at the middle reaches it and
 * leaves the reason for a failure in failure_. UiFlow steps its clients together until a condition
 * holds or the frames run out, and taps a control once it has come to rest.
 */
#include "tests/main/ui_driver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <thread>

#include <unistd.h>

#include "app/environment/client_arguments.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/main/client_platform.hpp"

namespace client::testing {

namespace {

// Whether the path's last components are the suffix's; a suffix component ending in '*' takes any name it begins.
bool EndsWithPath(std::string_view path, std::string_view suffix)
{
    // Components are compared whole, from the last one back, so "Play" does not match "HowToPlay".
    // "Dropdown List/Item *" takes "Menu/Dropdown List/Item 2": "Item 2" begins with "Item ", then
    // the parent must be equal. An empty suffix fits any path.
    while (!suffix.empty()) {
        const auto cut = suffix.rfind('/');
        const auto want = cut == std::string_view::npos ? suffix : suffix.substr(cut + 1);
        const auto pathCut = path.rfind('/');
        const auto have = pathCut == std::string_view::npos ? path : path.substr(pathCut + 1);
        const bool matches = !want.empty() && want.back() == '*'
                                 ? have.substr(0, want.size() - 1) == want.substr(0, want.size() - 1)
                                 : have == want;
        if (!matches) {
            return false;
        }
        suffix = cut == std::string_view::npos ? std::string_view{} : suffix.substr(0, cut);
        path = pathCut == std::string_view::npos ? std::string_view{} : path.substr(0, pathCut);
        if (!suffix.empty() && path.empty()) {
            return false;
        }
    }
    return true;
}

const platform::ui::Node* FirstActive(const platform::ui::Node& node, std::string_view name)
{
    // An inactive node hides its whole subtree from the search, even if a child in it is active by
    // itself.
    if (!node.ActiveSelf()) {
        return nullptr;
    }
    if (node.Name() == name) {
        return &node;
    }
    for (const auto& child : node.Children()) {
        if (const auto* found = FirstActive(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

void CollectTexts(const platform::ui::Node& node, std::string& out)
{
    if (!node.ActiveSelf()) {
        return;
    }
    if (const auto* text = node.GetComponent<platform::ui::Text>()) {
        out += text->GetText();
        out += '\n';
    }
    for (const auto& child : node.Children()) {
        CollectTexts(*child, out);
    }
}

// The opacity the node is drawn with, its groups' alphas multiplied.
float DrawnAlpha(const platform::ui::Node& node)
{
    float alpha = 1;
    for (const auto* n = &node; n != nullptr; n = n->Parent()) {
        if (const auto* group = n->GetComponent<platform::ui::CanvasGroup>()) {
            alpha *= group->alpha;
            // The group's own alpha is counted before the climb stops: 0.5 inside a group of 0.5
            // draws at 0.25, but at 0.5 when the inner one ignores its parents.
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

platform::ui::Vec2 Centre(const platform::ui::Rect& rect)
{
    return {rect.x + rect.w / 2, rect.y + rect.h / 2};
}

bool SameRect(const platform::ui::Rect& a, const platform::ui::Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

void CollectMarkup(const platform::ui::Node& node, std::string_view part, std::vector<std::string>& out)
{
    if (!node.ActiveSelf()) {
        return;
    }
    if (const auto* text = node.GetComponent<platform::ui::Text>();
        text != nullptr && text->GetText().find(part) != std::string::npos && text->RichTextEnabled()) {
        // The spans are joined before the search, since the part may run over several of them. A
        // part found in the raw text but missing here was taken as markup.
        std::string drawn;
        for (const auto& span : platform::ui::ParseRichText(text->GetText()).spans) {
            drawn += span.text;
        }
        if (drawn.find(part) == std::string::npos) {
            out.push_back(node.Name() + ": " + text->GetText());
        }
    }
    for (const auto& child : node.Children()) {
        CollectMarkup(*child, part, out);
    }
}

} // namespace

UiClient::UiClient(const std::string& serverUrl, const std::string& name, platform::ui::Vec2 screen) : name_(name)
{
    folder_ = TestDataFolder("bh_ui", "_" + name);
    platform_ = TestClientPlatform(folder_, serverUrl, console_);
    // TestClientPlatform's result replaces the whole of platform_, so this must come after it.
    platform_.Clipboard = clipboard_;
    canvas_.SetScreenSize(screen);
}

UiClient::~UiClient()
{
    // The update captures this and uses the canvas, and PictureOf uses drawing_, so the update and
    // the root go before drawing_ does. canvas_ outlives this body and must not keep a measurer by
    // then.
    canvasUpdate_ = {};
    root_.reset();
    canvas_.SetMeasurer(nullptr);
    drawing_.reset();
    std::filesystem::remove_all(folder_);
}

void UiClient::EnableDrawing()
{
    drawing_ = std::make_unique<bh_test::CanvasCamera>(canvas_.ScreenSize());
    drawing_->Attach(canvas_);
    platform_.PictureOf = [this](const std::string& address) -> platform::ui::SpriteId {
        try {
            return drawing_->Sprites().Register(address);
        } catch (const std::exception&) {
            // An address that cannot be registered shows no picture instead of ending the test
            // with an exception.
            return platform::ui::NoSprite;
        }
    };
}

std::filesystem::path UiClient::Shoot(const std::string& name)
{
    if (!drawing_) {
        throw std::logic_error("A client draws only after EnableDrawing.");
    }
    drawing_->Draw(canvas_);
    return drawing_->Save("_" + name);
}

void UiClient::Restart()
{
    canvasUpdate_ = {};
    // The old root goes before Start builds the next: assigning over it would have the new one
    // built while the old still stood on the same canvas. The folder and platform_ are kept, so
    // the client comes back to the data it left there.
    root_.reset();
    Start();
}

void UiClient::Start()
{
    root_ = std::make_unique<ClientRoot>(platform_, canvas_.Root());
    canvasUpdate_ =
        platform_.Loop->AddUpdate([this](const platform::frame::FrameTime& time) { canvas_.Update(time.deltaTime); });
    root_->Start();
    canvas_.Layout();
}

void UiClient::Step(double seconds)
{
    platform_.Loop->Step(seconds);
    canvas_.Layout();
}

std::optional<ReportedControl> UiClient::Control(std::string_view path, std::string_view label) const
{
    std::optional<ReportedControl> found;
    for (auto& spot : ListControls(canvas_)) {
        if (!EndsWithPath(spot.path, path)) {
            continue;
        }
        if (!label.empty()) {
            // Each text on a line of its own, the first as well. Appended: g++ 12 at -O3 reports "\n" + std::string&&
            // as an overlapping copy, a false alarm.
            std::string texts(1, '\n');
            CollectTexts(*spot.node, texts);
            // Newlines on both sides make the label match a whole line: "Play" fits a text "Play"
            // but not "Play again".
            const std::string line = std::string("\n").append(label).append("\n");
            if (texts.find(line) == std::string::npos) {
                continue;
            }
        }
        // The loop goes on, so the last match wins. The list runs in drawing order, which makes
        // that the one drawn on top. Whether something covers it is left to TapAt.
        found = std::move(spot);
    }
    return found;
}

const platform::ui::Node* UiClient::FindNode(std::string_view name) const
{
    return FirstActive(canvas_.Root(), name);
}

std::string UiClient::TextsUnder(std::string_view name) const
{
    std::string out;
    if (const auto* node = FindNode(name)) {
        CollectTexts(*node, out);
    }
    return out;
}

std::vector<std::string> UiClient::TextsDrawnAsMarkup(std::string_view part) const
{
    std::vector<std::string> found;
    CollectMarkup(canvas_.Root(), part, found);
    return found;
}

std::vector<std::string> UiClient::UntranslatedTexts() const
{
    static const std::regex key(R"(#[A-Za-z]+\.[A-Za-z0-9_.]+#)");
    std::string texts;
    CollectTexts(canvas_.Root(), texts);
    std::vector<std::string> found;
    // The texts are joined by newlines, which the pattern does not admit, so a match cannot run
    // from one text into the next. A key shown twice is listed twice.
    for (auto it = std::sregex_iterator(texts.begin(), texts.end(), key); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

bool UiClient::TapAt(const ReportedControl& spot, int taps)
{
    const auto centre = Centre(spot.rect);
    // The middle is pressed, not the reported tap point, so a control whose middle is covered is
    // refused even if its edge shows. On failure nothing is pressed.
    if (!ReachesControl(canvas_, *spot.node, centre)) {
        const auto* hit = canvas_.Raycast(centre);
        failure_ = name_ + ": " + spot.path + " is covered or off the screen" +
                   (hit ? " (the tap lands on " + hit->Name() + ")" : std::string());
        return false;
    }
    for (int i = 0; i < taps; ++i) {
        router_.PointerDown(0, centre);
        router_.PointerUp(0, centre);
    }
    failure_.clear();
    return true;
}

bool UiClient::TapNode(const platform::ui::Node& node, int taps)
{
    return TapAt(ReportedControl{node.Name(), &node, node.ScreenRect(), true, node.ScreenRect().Center()}, taps);
}

bool UiClient::TapNodeAt(const platform::ui::Node& node, platform::ui::Vec2 point)
{
    // The middle of this square is the point itself: x - 1 + 2 / 2 = x.
    const platform::ui::Rect spot{point.x - 1, point.y - 1, 2, 2};
    return TapAt(ReportedControl{node.Name(), &node, spot, true, point});
}

bool UiClient::Tap(std::string_view path)
{
    const auto spot = Control(path);
    if (!spot) {
        failure_ = name_ + ": no control " + std::string(path) + " is up; the screen shows\n" + Controls();
        return false;
    }
    return TapAt(*spot);
}

bool UiClient::TapLabelled(std::string_view path, std::string_view label)
{
    const auto spot = Control(path, label);
    if (!spot) {
        failure_ = name_ + ": no control " + std::string(path) + " shows " + std::string(label) +
                   "; the screen shows\n" + Controls();
        return false;
    }
    return TapAt(*spot);
}

bool UiClient::Type(std::string_view path, std::string_view text)
{
    // Text goes to the field in focus, so nothing is typed when the tap fails and another field
    // may still hold it.
    return Tap(path) && TypeText(text);
}

bool UiClient::TypeText(std::string_view text)
{
    if (!router_.TextInput(text)) {
        failure_ = name_ + ": the focused field took no text";
        return false;
    }
    return true;
}

bool UiClient::PressEnter()
{
    return router_.Key(platform::ui::IFocusHandler::Key::Enter);
}

bool UiClient::PressKey(platform::ui::IFocusHandler::Key key)
{
    return router_.Key(key);
}

bool UiClient::Retype(std::string_view path, std::string_view text)
{
    using Key = platform::ui::IFocusHandler::Key;
    const auto spot = Control(path);
    const auto* field = spot ? spot->node->GetComponent<platform::ui::InputField>() : nullptr;
    if (field == nullptr) {
        failure_ = name_ + ": " + std::string(path) + " is no text field";
        return false;
    }
    if (!TapAt(*spot)) {
        return false;
    }
    // Moves the caret to the end, so that backspaces can reach the whole text wherever the tap put
    // it.
    PressKey(Key::End);
    // Each backspace takes one character at most.
    for (std::size_t left = field->GetText().size(); !field->GetText().empty(); --left) {
        if (left == 0 || !PressKey(Key::Backspace)) {
            failure_ = name_ + ": " + std::string(path) + " was not emptied by backspaces";
            return false;
        }
    }
    return text.empty() || TypeText(text);
}

bool UiFlow::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Checked before each step, so a condition already true costs no frame; the check after
        // the loop covers the last step.
        if (done()) {
            return true;
        }
        for (auto* client : clients_) {
            client->Step(frameSeconds_);
        }
        if (EachFrame) {
            EachFrame();
        }
        // The clients' clock advances by frameSeconds_ whatever this pause is; the pause gives the
        // server and other threads real time to work.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

void UiFlow::Frames(int count)
{
    RunUntil([] { return false; }, count);
}

::testing::AssertionResult UiFlow::Await(const std::string& what, const std::function<bool()>& done, int maxFrames)
{
    if (RunUntil(done, maxFrames)) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure()
                   << "still waiting for " << what << " after " << maxFrames << " frames; the screens show\n";
    for (auto* client : clients_) {
        failure << client->Name() << ":\n" << client->Controls();
    }
    return failure;
}

::testing::AssertionResult UiFlow::Tap(UiClient& client, std::string_view path, std::string_view label)
{
    constexpr int RestingFrames = 4;
    std::optional<platform::ui::Rect> last;
    int resting = 0;
    const bool steady = RunUntil(
        [&] {
            const auto spot = client.Control(path, label);
            // Missing, still fading in or covered: the count starts over.
            if (!spot || DrawnAlpha(*spot->node) < 1 ||
                !ReachesControl(client.Canvas(), *spot->node, Centre(spot->rect))) {
                last.reset();
                resting = 0;
                return false;
            }
            // The first sighting has no rect to compare with and counts 0, so RestingFrames of 4
            // takes five equal sightings in a row. A move by even a fraction of a pixel sets it
            // back to 0.
            resting = last && SameRect(*last, spot->rect) ? resting + 1 : 0;
            last = spot->rect;
            return resting >= RestingFrames;
        },
        600);
    if (!steady) {
        return ::testing::AssertionFailure() << client.Name() << ": " << path << " " << label
                                             << " never came to rest uncovered on the screen; it shows\n"
                                             << client.Controls();
    }
    // No frame runs between the last check and this tap, so the control is still where it was
    // seen.
    if (!(label.empty() ? client.Tap(path) : client.TapLabelled(path, label))) {
        return ::testing::AssertionFailure() << client.LastFailure();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiFlow::Type(UiClient& client, std::string_view path, std::string_view text)
{
    auto tapped = Tap(client, path);
    if (!tapped) {
        return tapped;
    }
    if (!client.TypeText(text)) {
        return ::testing::AssertionFailure() << client.LastFailure();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiFlow::Retype(UiClient& client, std::string_view path, std::string_view text)
{
    constexpr int SettleFrames = 4;
    auto tapped = Tap(client, path);
    if (!tapped) {
        return tapped;
    }
    // client.Retype looks the field up again and taps it once more, so a field that moved during
    // these frames is still hit.
    Frames(SettleFrames);
    if (!client.Retype(path, text)) {
        return ::testing::AssertionFailure() << client.LastFailure();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiFlow::Choose(UiClient& client, std::string_view dropdown, std::string_view label)
{
    auto opened = Tap(client, dropdown);
    // The star takes any row of the open list and the label picks the one; Tap waits until that
    // row has come to rest. If the dropdown could not be tapped, its failure is returned.
    return opened ? Tap(client, "Dropdown List/Item *", label) : opened;
}

} // namespace client::testing
