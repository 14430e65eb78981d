#pragma once
// The base of every screen's mediator. It owns its view (made from the view interface's template on the first
// showing and then kept), fills it in Setup with the key's payload on every showing from hidden, receives bus
// commands from the start of the show transition to the start of the hide, and keeps a tracker of what to dispose
// when it hides. Requests that arrive while the view is hiding wait for the hide to end and then run in order;
// every completion runs once.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/actors/instantiate_actor_command.hpp"
#include "app/audio/audio_controller_interface.hpp"
#include "app/bus/commands_provider.hpp"
#include "app/essentials/disposable_tracker.hpp"
#include "app/views/view_key.hpp"
#include "app/views/view_payload.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/framework/ui_mediator_interface.hpp"
#include "gui/framework/ui_view.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "platform/di/container.hpp"
#include "platform/events/subscription.hpp"

namespace gui {

// What the container hands every mediator.
struct MediatorContext
{
    std::shared_ptr<app::ICommandsProvider> commands;
    std::shared_ptr<app::IInstantiateActorCommand> instantiateActor;
    std::shared_ptr<IUIViewManager> viewManager;
    std::shared_ptr<app::audio::IAudioController> audio;

    static MediatorContext From(platform::di::Container& container);
};

class UIMediatorBase : public virtual IUIMediator, public virtual app::ReceiverBase, public virtual ReceiveSwitch
{
  public:
    explicit UIMediatorBase(MediatorContext context) : context_(std::move(context)) {}

    bool IsShown() const override { return isShown_; }
    bool IsStacked() const override { return true; }
    bool BackTriggerAllowed() const override { return true; }
    std::string Title() const override { return {}; }
    void Show(ViewCallback onComplete, bool forced, const app::views::ViewPayload& payload) override;
    void Hide(ViewCallback onComplete, bool forced) override;
    void Back() override { PLayCancelSound(); }
    void Focused() override {}
    void UnFocused() override {}

    virtual bool IsBlurredBackgroundRequired() const { return false; }
    // The view, once made (none before the first showing).
    IUIView* BaseView() const { return view_; }

  protected:
    virtual bool CanShow() const { return !isShown_; }
    virtual bool CanHide() const;
    // Makes the view from its template under the layer.
    virtual IUIView& CreateViewObject(platform::ui::Node& layout) = 0;
    // Once, right after the view was made.
    virtual void Initialize();
    virtual void OnActivationStarted();
    virtual void OnActivationCompleted() {}
    virtual void OnDeactivationStarted();
    virtual void OnDeactivationCompleted() {}
    virtual void UpdateView() {}
    // Hands an accepted payload to the typed Setup (UIMediator's).
    virtual void SetupData(const app::views::ViewPayload& payload) = 0;
    void LogRefusedPayload(const std::type_info& expected, const app::views::ViewPayload& payload) const;

    void PlayConfirmSound();
    void PlaySelectSound();
    void PLayCancelSound();
    void PLayToggleSound();
    void Log(const std::string& message) const;

    const MediatorContext& Context() const { return context_; }
    // The tracker of the current showing; none while hidden.
    app::DisposableTracker* Tracker() { return tracker_.get(); }

  private:
    struct Request
    {
        bool show = true;
        ViewCallback onComplete;
        bool forced = false;
        app::views::ViewPayload payload;
    };
    bool ViewIsHiding() const { return view_ != nullptr && view_->State() == UIViewState::Hiding; }
    void CreateView();
    void RunWaitingRequests();

    MediatorContext context_;
    std::unique_ptr<app::DisposableTracker> tracker_;
    IUIView* view_ = nullptr;
    platform::ui::NodeRef viewObject_;
    std::vector<platform::events::Subscription> viewHandlers_;
    platform::events::Subscription busRegistration_;
    std::vector<Request> waiting_;
    bool isShown_ = false;
};

// A mediator is its key: it is registered and opened under TKey and set up from TKey's payload.
template <class TView, app::views::ViewKeyType TKey> class UIMediator : public UIMediatorBase, public TKey
{
  public:
    using MediatorKey = TKey;
    using Payload = typename TKey::PayloadType;
    using UIMediatorBase::UIMediatorBase;

    // The one place a payload is read back: anything but the key's payload type is refused here.
    bool AcceptsPayload(const app::views::ViewPayload& payload) const final
    {
        if (payload.template Get<Payload>() != nullptr) {
            return true;
        }
        LogRefusedPayload(typeid(Payload), payload);
        return false;
    }

  protected:
    // None before the first showing.
    TView* View() const { return view_; }
    // On every showing from hidden, once the view is made and before its show transition.
    virtual void Setup(const Payload& /*payload*/) {}

    IUIView& CreateViewObject(platform::ui::Node& layout) override
    {
        TView& view = Context().instantiateActor->template Execute<TView>(layout, false);
        view_ = &view;
        return view;
    }

  private:
    // Show has accepted the payload first.
    void SetupData(const app::views::ViewPayload& payload) final { Setup(*payload.template Get<Payload>()); }

    TView* view_ = nullptr;
};

template <class TView, class TKey> class UIScreenMediator : public UIMediator<TView, TKey>
{
  public:
    using UIMediator<TView, TKey>::UIMediator;
    UIViewGroup Group() const override { return UIViewGroup::Screen; }
};

template <class TView, class TKey> class UIOverlayMediator : public UIMediator<TView, TKey>
{
  public:
    using UIMediator<TView, TKey>::UIMediator;
    UIViewGroup Group() const override { return UIViewGroup::Overlay; }
};

} // namespace gui
