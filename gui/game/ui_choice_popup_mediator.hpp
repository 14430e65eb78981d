#pragma once
// The base of the card choices' popups (the pickers, the Inventor): the model's answer and cancel actions and
// whether the popup may be left. Every way out that is not the answer (the back button, the close button, the back
// key) closes the popup first and then calls the cancel action once; a popup that may not be left ignores them all.
// The service's own close after an answer calls nothing.
#include <functional>
#include <memory>
#include <utility>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/ui_trading_resource_model.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

template <class TView, class TKey> class UIChoicePopupMediator : public UIFullScreenPopupMediator<TView, TKey>
{
  public:
    using UIFullScreenPopupMediator<TView, TKey>::UIFullScreenPopupMediator;

    bool BackTriggerAllowed() const override { return canCancel_; }
    void Back() override
    {
        UIFullScreenPopupMediator<TView, TKey>::Back();
        cancelOnHide_ = true;
    }

  protected:
    using Confirm = decltype(UIFullScreenPopupMediator<TView, TKey>::Payload::Confirm);

    void KeepConfirm(Confirm confirm) { confirm_ = std::move(confirm); }
    bool HasConfirm() const { return static_cast<bool>(confirm_); }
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
        confirm_ = nullptr;
        ForgetAnswerState();
    }
    // What a popup keeps beside the answer for it, forgotten with it.
    virtual void ForgetAnswerState() {}
    // The view's answer event, listened to while the popup is shown.
    void Listen(platform::events::Subscription answer) { answer_ = std::move(answer); }
    void OnDeactivationStarted() override
    {
        answer_ = {};
        UIFullScreenPopupMediator<TView, TKey>::OnDeactivationStarted();
    }
    // Calls the answer once and forgets both callbacks first, so the answer may open the next popup.
    template <class... Args> void Answer(const Args&... args)
    {
        auto call = std::move(confirm_);
        Forget();
        if (call) {
            call(args...);
        }
    }

    void OnBackButtonPressed() override
    {
        if (canCancel_) {
            UIFullScreenPopupMediator<TView, TKey>::OnBackButtonPressed();
        }
    }
    void OnDeactivationCompleted() override
    {
        UIFullScreenPopupMediator<TView, TKey>::OnDeactivationCompleted();
        if (std::exchange(cancelOnHide_, false)) {
            auto cancel = std::move(cancel_);
            Forget();
            if (cancel) {
                cancel();
            }
        }
    }

  private:
    platform::events::Subscription answer_;
    Confirm confirm_;
    std::function<void()> cancel_;
    bool canCancel_ = true;
    bool cancelOnHide_ = false;
};

// A picker of the trading layout's cards: the view gets the two give lines once, when it is made.
template <class TView, class TKey> class UICatalogueChoicePopupMediator : public UIChoicePopupMediator<TView, TKey>
{
  public:
    UICatalogueChoicePopupMediator(MediatorContext context, std::shared_ptr<const session::IGameMetaDataService> meta,
                                   PictureSource pictures)
        : UIChoicePopupMediator<TView, TKey>(std::move(context)), meta_(std::move(meta)), pictures_(std::move(pictures))
    {
    }

  protected:
    void Initialize() override
    {
        UIChoicePopupMediator<TView, TKey>::Initialize();
        this->View()->Initialize(UITradingModel::GiveLines(*meta_, pictures_));
    }
    const session::IGameMetaDataService& Meta() const { return *meta_; }
    const PictureSource& Pictures() const { return pictures_; }

  private:
    std::shared_ptr<const session::IGameMetaDataService> meta_;
    PictureSource pictures_;
};

} // namespace gui
