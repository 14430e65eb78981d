#pragma once
// The message popup's view: a title, a message and up to three buttons (close, cancel, confirm) on a panel over a
// dimmed screen. Setup shows only the parts the model asks for; the layout pass of the next frame places them.
#include <memory>

#include "app/views/ui_popup_model.hpp"
#include "gui/framework/animation/ui_animation_controller.hpp"
#include "gui/framework/popup/popup_types.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/text.hpp"

namespace gui {

class IUIPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& ClosePressed() = 0;
    virtual platform::events::Event<>& ConfirmPressed() = 0;
    virtual platform::events::Event<>& CancelPressed() = 0;
    virtual void Setup(const app::views::UIPopupModel& model) = 0;
};

class UIPopupView final : public UIFullScreenPopupView, public virtual IUIPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIPopupView(const UIPopupView& other)
        : UIFullScreenPopupView(other), showAnimationId(other.showAnimationId), hideAnimationId(other.hideAnimationId)
    {
    }

    std::string showAnimationId = "Show";
    std::string hideAnimationId = "Hide";

    platform::events::Event<>& ClosePressed() override { return closePressed_; }
    platform::events::Event<>& ConfirmPressed() override { return confirmPressed_; }
    platform::events::Event<>& CancelPressed() override { return cancelPressed_; }
    void Setup(const app::views::UIPopupModel& model) override;

    void OnClosePressed() { closePressed_.Raise(); }
    void OnConfirmPressed() { confirmPressed_.Raise(); }
    void OnCancelPressed() { cancelPressed_.Raise(); }

    void Initialize() override;
    const WidgetIds<PopupWidget>& Parts() const { return *Owner().GetComponent<WidgetIds<PopupWidget>>(); }

    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<UIPopupView>(*this); }

    // The template, built once and copied for the popup.
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             platform::tween::TweenManager& tweens);

  protected:
    void PlayShowTransition(bool forced) override;
    void PlayHideTransition() override;

  private:
    platform::events::Event<> closePressed_, confirmPressed_, cancelPressed_;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
