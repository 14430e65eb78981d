// A still screen costs nothing: once a popup over a screen has settled, the window's frame draws nothing until
// something changes, and then only the change.
#include "tests/gui/framework/idle_frame/idle_frame_world.hpp"

#include <gtest/gtest.h>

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

TEST(IdleFrame, PopupOverAScreenDrawsNothingUntilSomethingChanges)
{
    IdleWorld world;
    world.ShowPopup();
    // The first frames settle the layout and present the whole picture.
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
    EXPECT_EQ(drawn, 0) << "still frames drawn; components reporting a change:\n" << ::testing::PrintToString(changed);
    EXPECT_TRUE(changed.empty()) << ::testing::PrintToString(changed);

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

} // namespace
} // namespace bh_test
