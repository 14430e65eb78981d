#pragma once
// The message popup of every notice and question: one for the whole application, so at most one message is on
// screen; a model sent while it is shown is ignored (with a warning) and its sender keeps waiting for nothing, so
// callers with several messages queue them. The result handler is told once per showing: true on confirm (after
// the hide has begun), false on close, cancel or back; a forced close of every popup tells it nothing.
#include <functional>

#include "app/views/ui_popup_mediator.hpp"
#include "gui/framework/popup/popup_view.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/view_registry.hpp"

namespace gui {

class UIPopupMediator final : public UIFullScreenPopupMediator<IUIPopupView, app::views::IUIPopupMediator>
{
  public:
    using UIFullScreenPopupMediator::UIFullScreenPopupMediator;

    bool IsBlurredBackgroundRequired() const override { return false; }
    void Show(ViewCallback onComplete, bool forced, const app::views::ViewPayload& payload) override;
    void Back() override;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;
    virtual void OnClosePressed();
    virtual void OnViewCancelPressed();
    virtual void OnViewConfirmPressed();

  private:
    void OnClose(bool result);
    std::function<void(bool)> onClose_;
    platform::events::Subscription buttons_[3];
};

// The popup's row of the view table.
void RegisterMessagePopup(ViewRegistry& registry, UIAnimationProvider& animations,
                          platform::tween::TweenManager& tweens);

} // namespace gui
