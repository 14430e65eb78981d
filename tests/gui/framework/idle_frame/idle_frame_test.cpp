// A still screen costs nothing: once a popup over a screen has settled, the window's frame draws nothing until
// something changes, and then only the change.
#include "tests/gui/framework/idle_frame/idle_frame_world.hpp"

#include <gtest/gtest.h>

#include "gui/framework/widgets/ui_gradient.hpp"
#include "gui/framework/widgets/ui_timer_reverse.hpp"
#include "platform/ui/text.hpp"

namespace bh_test {
namespace {

// The components under node that report a change now (the culprits of a redraw), as "path: type" lines.
void ChangedComponents(platform::ui::Node& node, const std::string& path, std::vector<std::string>& out)
{
    if (!node.ActiveSelf()) {
        return;
    }
    const std::string here = path + "/" + node.Name();
    for (const auto& c : node.Components()) {
        if (platform::ui::Component& component = *c; component.TakeChange()) {
            out.push_back(here + ": " + typeid(component).name());
        }
    }
    for (const auto& child : node.Children()) {
        ChangedComponents(*child, here, out);
    }
}

platform::ui::Text* FindText(platform::ui::Node& node, const std::string& text)
{
    if (auto* t = node.GetComponent<platform::ui::Text>(); t && t->GetText() == text) {
        return t;
    }
    for (const auto& child : node.Children()) {
        if (auto* found = FindText(*child, text)) {
            return found;
        }
    }
    return nullptr;
}

// Settles the frame, then presents 30 still ones: none may draw, nor any component report a change.
void ExpectStill(IdleWorld& world)
{
    for (int i = 0; i < 5; ++i) {
        world.screen.Frame();
        world.screen.Present();
    }
    int drawn = 0;
    for (int i = 0; i < 30; ++i) {
        world.screen.Frame();
        drawn += world.screen.Present() ? 1 : 0;
    }
    std::vector<std::string> changed;
    ChangedComponents(world.screen.canvas.Root(), "", changed);
    EXPECT_EQ(drawn, 0) << "still frames drawn; components reporting a change: " << ::testing::PrintToString(changed);
    EXPECT_TRUE(changed.empty()) << ::testing::PrintToString(changed);
}

TEST(IdleFrame, PopupOverAScreenDrawsNothingUntilSomethingChanges)
{
    IdleWorld world;
    world.ShowPopup();
    ExpectStill(world);

    // A change to the popup's text draws one frame again, and only around that text.
    platform::ui::Node* popup = world.screen.ViewObject<app::views::IUIPopupMediator>();
    ASSERT_NE(popup, nullptr);
    platform::ui::Text* message = FindText(*popup, "Reconnect to the game?");
    ASSERT_NE(message, nullptr);
    message->SetText("Reconnecting...");
    world.screen.Frame();
    EXPECT_TRUE(world.screen.Present());
    const auto& redrawn = world.screen.Camera().LastRedrawn();
    EXPECT_FALSE(redrawn.full);
    EXPECT_LT(redrawn.pixels, 1920LL * 1080 / 4);
    world.screen.Frame();
    EXPECT_FALSE(world.screen.Present());
}

// The other parts popups lay over a screen: the dimmed backdrop, a gradient panel and a countdown whose clock
// stands still.
TEST(IdleFrame, BackdropGradientAndCountdownOverAScreenDrawNothing)
{
    IdleWorld world;
    platform::ui::Node& overlay = world.screen.canvas.Root().CreateChild("Overlay");
    overlay.Stretch();
    gui::widgets::Backdrop()(overlay);
    platform::ui::Node& panel = overlay.CreateChild("Panel");
    panel.Stretch(400, 200, 400, 200);
    gui::widgets::Panel()(panel);
    auto& gradient = panel.AddComponent<gui::UIGradient>();
    gradient.SetColors(platform::ui::Color::FromRgb(0x203040), platform::ui::Color::FromRgb(0x405060));
    platform::ui::Node& countdown = panel.CreateChild("Countdown");
    countdown.Stretch(40, 40, 40, 40);
    gui::widgets::Label("", 36, true)(countdown);
    const auto now = app::DateTimeUtility::UtcNow();
    countdown.AddComponent<gui::UITimerReverse>([now] { return now; }).Restart(90);
    ExpectStill(world);
}

} // namespace
} // namespace bh_test
