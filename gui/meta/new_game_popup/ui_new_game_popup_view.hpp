#pragma once
// The new game popup's view: the live, daily and lobbies buttons, each with a lock mark over it, the custom game
// button and a settings shortcut.
#include <memory>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/new_game_popup/new_game_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUINewGamePopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& LiveGamePressed() = 0;
    virtual platform::events::Event<>& DailyGamePressed() = 0;
    virtual platform::events::Event<>& LobbiesGamePressed() = 0;
    virtual platform::events::Event<>& CustomGamePressed() = 0;
    virtual platform::events::Event<>& SettingsPressed() = 0;
    // Live usable and unlocked, daily not usable and locked; the lobbies button stays as laid out.
    virtual void SetAvailableGameModes() = 0;
};

class UINewGamePopupView final : public UIFullScreenPopupView, public virtual IUINewGamePopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UINewGamePopupView(const UINewGamePopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<>& LiveGamePressed() override { return events_[0]; }
    platform::events::Event<>& DailyGamePressed() override { return events_[1]; }
    platform::events::Event<>& LobbiesGamePressed() override { return events_[2]; }
    platform::events::Event<>& CustomGamePressed() override { return events_[3]; }
    platform::events::Event<>& SettingsPressed() override { return events_[4]; }
    void SetAvailableGameModes() override;

    void Initialize() override;
    const WidgetIds<NewGamePopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<NewGamePopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UINewGamePopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<> events_[5];
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
