#pragma once
// The base of the card choices' popups (the pickers, the Inventor): the model's cancel action and whether the
// popup may be left. Every way out that is not the answer (the back button, the close button, the back key) closes
// the popup first and then calls the cancel action once; a popup that may not be left ignores them all. The
// service's own close after an answer calls nothing.
#include <functional>
#include <utility>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"

namespace gui {

template <class TView> class UIChoicePopupMediator : public UIFullScreenPopupMediator<TView>
{
  public:
    using UIFullScreenPopupMediator<TView>::UIFullScreenPopupMediator;

    bool BackTriggerAllowed() const override { return canCancel_; }
    void Back() override
    {
        UIFullScreenPopupMediator<TView>::Back();
        cancelOnHide_ = true;
    }

  protected:
    void KeepCancel(std::function<void()> cancel, bool canCancel)
    {
        cancel_ = std::move(cancel);
        canCancel_ = canCancel;
        cancelOnHide_ = false;
    }
    // After an answer or a cancel the popup calls nothing more until its next showing.
    void Forget()
    {
        cancel_ = nullptr;
        ForgetConfirm();
    }
    virtual void ForgetConfirm() = 0;
    // Calls the answer once and forgets both callbacks first, so the answer may open the next popup.
    template <class Confirm, class... Args> void Answer(Confirm& confirm, const Args&... args)
    {
        auto call = std::move(confirm);
        Forget();
        if (call) {
            call(args...);
        }
    }

    void OnBackButtonPressed() override
    {
        if (canCancel_) {
            UIFullScreenPopupMediator<TView>::OnBackButtonPressed();
        }
    }
    void OnDeactivationCompleted() override
    {
        UIFullScreenPopupMediator<TView>::OnDeactivationCompleted();
        if (std::exchange(cancelOnHide_, false)) {
            auto cancel = std::move(cancel_);
            Forget();
            if (cancel) {
                cancel();
            }
        }
    }

  private:
    std::function<void()> cancel_;
    bool canCancel_ = true;
    bool cancelOnHide_ = false;
};

} // namespace gui
