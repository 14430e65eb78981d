/*
 * Drives a view through showing and hiding on behalf of the concrete mediators. Show makes the
 * view if needed, hands it the payload and subscribes to its four transition events, which in turn
 * switch command receiving on and off. Hide starts the closing transition, and its completion
 * releases the tracker and the subscriptions before running the requests that had to wait. State
 * is shared through isShown_, the view's own state and waiting_, so the order of the steps
 * matters.
 */
#include "gui/framework/ui_mediator.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"

namespace gui {

MediatorContext MediatorContext::From(platform::di::Container& container)
{
    return MediatorContext{container.Resolve<app::ICommandsProvider>(),
                           container.Resolve<app::IInstantiateActorCommand>(), container.Resolve<IUIViewManager>(),
                           container.Resolve<app::audio::IAudioController>()};
}

bool UIMediatorBase::CanHide() const
{
    // The second test covers a view that is already active while isShown_ is still false, as can
    // happen inside Show before its last line.
    return isShown_ || (view_ != nullptr && view_->IsActive());
}

void UIMediatorBase::Show(ViewCallback onComplete, bool forced, const app::views::ViewPayload& payload)
{
    if (!AcceptsPayload(payload)) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    if (ViewIsHiding()) {
        waiting_.push_back(Request{true, std::move(onComplete), forced, payload});
        return;
    }
    // By default this means the view is already shown: it is only focused, the new payload isn't
    // applied, and the completion still runs.
    if (!CanShow()) {
        Focused();
        if (onComplete) {
            onComplete();
        }
        return;
    }
    tracker_ = std::make_unique<app::DisposableTracker>();
    CreateView();
    SetupData(payload);
    viewHandlers_.clear();
    // Subscribed before view_->Show, so that a start or completion raised within that call still
    // reaches the mediator.
    viewHandlers_.push_back(view_->ShowStarted().Subscribe([this] { OnActivationStarted(); }));
    viewHandlers_.push_back(view_->ShowCompleted().Subscribe([this] { OnActivationCompleted(); }));
    viewHandlers_.push_back(view_->HideStarted().Subscribe([this] { OnDeactivationStarted(); }));
    viewHandlers_.push_back(view_->HideCompleted().Subscribe([this] { OnDeactivationCompleted(); }));
    view_->Show(std::move(onComplete), forced);
    isShown_ = true;
}

void UIMediatorBase::Hide(ViewCallback onComplete, bool forced)
{
    if (ViewIsHiding()) {
        // Queued before the transition is cut short, so the request is already in place when the
        // ending hide calls RunWaitingRequests.
        waiting_.push_back(Request{false, std::move(onComplete), forced, {}});
        if (forced) {
            view_->FinishTransition();
        }
        return;
    }
    if (!CanHide()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    isShown_ = false;
    view_->Hide(
        [this, onComplete = std::move(onComplete)] {
            // OnDeactivationStarted has disposed the tracker once but kept it; this pass covers
            // what was added during the transition, then ends the showing's tracker.
            if (tracker_) {
                tracker_->Dispose();
                tracker_.reset();
            }
            viewHandlers_.clear();
            if (onComplete) {
                onComplete();
            }
            RunWaitingRequests();
        },
        forced);
}

void UIMediatorBase::RunWaitingRequests()
{
    // With show, hide, show waiting, the first show runs and the hide starts; if its transition
    // takes time, the loop stops and the last show stays queued until that hide completes and
    // calls this method again.
    while (!waiting_.empty() && !ViewIsHiding()) {
        // Taken out of the queue before it runs, because Show and Hide can add to waiting_ or
        // enter this method again.
        Request request = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        if (request.show) {
            Show(std::move(request.onComplete), request.forced, request.payload);
        } else {
            Hide(std::move(request.onComplete), request.forced);
        }
    }
}

void UIMediatorBase::CreateView()
{
    // A kept view is reused only while viewObject_ still refers to its node; otherwise a new one
    // is made and initialized.
    if (view_ != nullptr && viewObject_) {
        return;
    }
    IUIView& view = CreateViewObject(context_.viewManager->GetLayout(Group()));
    // Both members are set before Initialize, which already works on view_.
    view_ = &view;
    viewObject_ = view.Transform().Ref();
    Initialize();
}

void UIMediatorBase::Initialize()
{
    view_->Initialize();
}

void UIMediatorBase::OnActivationStarted()
{
    busRegistration_ = context_.commands->AddReceiver(*this);
    activeToReceive_ = true;
}

void UIMediatorBase::OnDeactivationStarted()
{
    // Receiving is switched off before the registration is dropped, so IsActiveToReceive answers
    // false from here on.
    activeToReceive_ = false;
    busRegistration_ = {};
    if (tracker_) {
        tracker_->Dispose();
    }
}

// The keys are made once: a key longer than a short string would be an allocation per tap.
void UIMediatorBase::PlayConfirmSound()
{
    static const std::string key = "sfx_confirm_button_click";
    context_.audio->PlaySound(key);
}

void UIMediatorBase::PlaySelectSound()
{
    static const std::string key = "sfx_ui_select";
    context_.audio->PlaySound(key);
}

void UIMediatorBase::PLayCancelSound()
{
    static const std::string key = "sfx_cancel_button_click";
    context_.audio->PlaySound(key);
}

void UIMediatorBase::PLayToggleSound()
{
    static const std::string key = "sfx_ui_toggle";
    context_.audio->PlaySound(key);
}

void UIMediatorBase::LogRefusedPayload(const std::type_info& expected, const app::views::ViewPayload& payload) const
{
    const std::string held = payload.HasValue() ? app::LogUtility::SenderName(payload.Type()) : "nothing";
    app::LogUtility::LogError(*this,
                              "not shown: the payload holds " + held + " where " +
                                  app::LogUtility::SenderName(expected) + " was expected",
                              app::ToString(app::LogGroupType::Mediator));
}

void UIMediatorBase::Log(const std::string& message) const
{
    app::LogUtility::Log(*this, message, app::ToString(app::LogGroupType::Mediator));
}

} // namespace gui
