// What the four meta-game popups share: the close button and the back key close them, and only the settings popup
// blurs the screen behind it.
#include <gtest/gtest.h>

#include "platform/ui/selectable.hpp"
#include "tests/gui/framework/meta_popups_world.hpp"

namespace bh_test {
namespace {

// Searches depth first, starting with the node itself, and returns the first match, or null when
// the whole subtree has none.
platform::ui::Node* FindNamed(platform::ui::Node& node, const std::string& name)
{
    if (node.Name() == name) {
        return &node;
    }
    for (const auto& child : node.Children()) {
        if (auto* found = FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Shows the popup twice because the close button already ends the first showing, so the back key
// is also tried on a reopened popup. A failed ASSERT leaves only this function, and the caller
// goes on with the next popup.
template <class Key> void ExpectClosable(PopupWorld<GuiHarness>& world, bool blurred)
{
    world.Show<Key>();
    ASSERT_TRUE(world.template Shown<Key>());
    // The cast to a reference throws std::bad_cast if the mediator doesn't derive from
    // UIMediatorBase.
    auto& mediator = dynamic_cast<gui::UIMediatorBase&>(world.Manager().GetMediatorByKey(typeid(Key)));
    EXPECT_EQ(mediator.IsBlurredBackgroundRequired(), blurred) << typeid(Key).name();
    platform::ui::Node* close = FindNamed(*world.template ViewObject<Key>(), "Close");
    ASSERT_NE(close, nullptr);
    // Raises the click event directly, so the button's position and what covers it play no part.
    close->GetComponent<platform::ui::Button>()->OnClick().Raise();
    world.RunUntilIdle();
    EXPECT_FALSE(world.template Shown<Key>()) << "the close button";
    world.Show<Key>();
    world.PressBack();
    world.RunUntilIdle();
    EXPECT_FALSE(world.template Shown<Key>()) << "the back key";
}

TEST(MetaPopups, TheCloseButtonAndTheBackKeyCloseThem)
{
    // One world serves all four popups, so each call has to leave its popup closed for the next.
    PopupWorld<GuiHarness> world;
    ExpectClosable<gui::IUIMainSettingsPopupMediator>(world, true);
    ExpectClosable<gui::IUIHowToPlayPopupMediator>(world, false);
    ExpectClosable<gui::IUIRulesPopupMediator>(world, false);
    ExpectClosable<app::views::IUIForceUpdatePopupMediator>(world, false);
}

} // namespace
} // namespace bh_test
