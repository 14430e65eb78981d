#pragma once
// The account deletion popup: the warning panel's button leads to the confirmation panel, whose button acts only
// while the field holds the phrase exactly; the scheduled panel leads home. One panel shows at a time.
#include <memory>
#include <string>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/account_deletion_popup/account_deletion_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIAccountDeletionPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& Delete() = 0;
    virtual platform::events::Event<>& GoHome() = 0;
    virtual void ShowDeletionScheduledView() = 0;
    // The field emptied, the warning panel alone shown, the confirm button not interactable.
    virtual void SetupView() = 0;
};

class UIAccountDeletionPopupView final : public UIFullScreenPopupView, public virtual IUIAccountDeletionPopupView
{
  public:
    static constexpr const char* DeleteConfirmationText = "DELETE MY ACCOUNT";

    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIAccountDeletionPopupView(const UIAccountDeletionPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<>& Delete() override { return delete_; }
    platform::events::Event<>& GoHome() override { return goHome_; }
    void ShowDeletionScheduledView() override;
    void SetupView() override;
    void OnWarningDelete();
    void OnDelete();
    void OnGoHome() { goHome_.Raise(); }
    void CheckDeleteConfirmationText(const std::string& text);
    AccountDeletionWidget ShownPanel() const;

    void Initialize() override;
    const WidgetIds<AccountDeletionWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<AccountDeletionWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIAccountDeletionPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    void ShowOnly(AccountDeletionWidget panel);

    platform::events::Event<> delete_, goHome_;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
