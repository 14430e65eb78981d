#pragma once
// The tab bar of the player's item popups: avatars, buildings and dice, each raising its page's event.
#include <array>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIProfileItemPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& AvatarPageSelected() = 0;
    virtual platform::events::Event<>& BuildingPageSelected() = 0;
    virtual platform::events::Event<>& DicePageSelected() = 0;
};

class UIProfileItemPopupView : public UIFullScreenPopupView, public virtual IUIProfileItemPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIProfileItemPopupView(const UIProfileItemPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<>& AvatarPageSelected() override { return avatar_; }
    platform::events::Event<>& BuildingPageSelected() override { return building_; }
    platform::events::Event<>& DicePageSelected() override { return dice_; }
    void OnAvatarClicked() { avatar_.Raise(); }
    void OnBuildingClicked() { building_.Raise(); }
    void OnDiceClicked() { dice_.Raise(); }
    // Avatars, buildings, dice; none before the view's initialisation.
    const std::array<UIButtonWithStates*, 3>& Buttons() const { return buttons_; }

  protected:
    // Once: binds the buttons (avatars, buildings, dice) and shows all three unselected.
    void InitializeTabs(std::array<UIButtonWithStates*, 3> buttons);

  private:
    platform::events::Event<> avatar_, building_, dice_;
    std::array<UIButtonWithStates*, 3> buttons_{};
    platform::events::SubscriptionList tabClicks_;
};

} // namespace gui
