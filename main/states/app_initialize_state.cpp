/*
 * Entering the state sets the server address before any ping runs, starts the ping and forces one
 * at once. The first answer opens the loading overlay, whose callback schedules the login for the
 * next frame. Control then comes back over the command bus: the loading-completed command ends the
 * state by entering the main menu. Callbacks into the state lock it first and stop quietly once it
 * is gone, while one offline notice is shared by both ping callbacks.
 */
#include "main/states/app_initialize_state.hpp"

#include <exception>

#include "app/localization/localization_provider.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "main/tasks/application_tasks_provider.hpp"

namespace client {

using app::views::IUILoadingOverlayMediator;
using app::views::UIPopupCompletionType;

namespace {

// The offline popup and its retry. The ping keeps its first state handler for the application's life, so this
// outlives the state; it holds the services weakly, the ping holding it.
class OfflineNotice final : public std::enable_shared_from_this<OfflineNotice>
{
  public:
    OfflineNotice(std::weak_ptr<app::views::IViewService> views, std::weak_ptr<net::rest::IPingController> ping)
        : views_(std::move(views)), ping_(std::move(ping))
    {
    }

    void HandlePingStateChanged(bool state)
    {
        // Only the change to unreachable is announced; when the back end comes back nothing is
        // shown here.
        if (!state) {
            Show();
        }
    }

    void Show()
    {
        const auto views = views_.lock();
        if (!views) {
            return;
        }
        app::views::UIPopupModel model;
        model.Message = "You are offline. Please check connection.";
        model.Title = app::LocalizationProvider::GetErrorsString("error_title");
        model.CancelButtonLabel = app::LocalizationProvider::GetErrorsString("ok");
        model.CompletionType = UIPopupCompletionType::Close | UIPopupCompletionType::Confirm;
        // The popup's handler holds the notice strongly, so the retry still works when the popup
        // is answered after the state has been left.
        model.ResultHandler = [self = shared_from_this()](bool state) { self->OnPopupResult(state); };
        views->ShowView<app::views::IUIPopupMediator>({}, std::move(model));
    }

  private:
    // The answer itself is ignored: however the popup is completed, a retry follows. The ping is
    // forced from the overlay's callback, so the overlay is up before a result can try to hide it.
    void OnPopupResult(bool)
    {
        if (const auto views = views_.lock()) {
            views->ShowView<IUILoadingOverlayMediator>([self = shared_from_this()] {
                if (const auto ping = self->ping_.lock()) {
                    ping->ForcePing(
                        [self](bool state, bool maintenance) { self->HandlePingResult(state, maintenance); });
                }
            });
        }
    }

    // Closes the retry loop. A failed ping brings the popup back from the hide callback, so the
    // player goes popup, overlay, popup until a ping succeeds; with state true the overlay just
    // goes away.
    void HandlePingResult(bool state, bool)
    {
        if (const auto views = views_.lock()) {
            views->HideView<IUILoadingOverlayMediator>(
                [self = shared_from_this(), state] {
                    if (!state) {
                        self->Show();
                    }
                },
                false);
        }
    }

    std::weak_ptr<app::views::IViewService> views_;
    std::weak_ptr<net::rest::IPingController> ping_;
};

} // namespace

InitializeState::InitializeState(platform::di::Container& container)
    : viewService_(container.Resolve<app::views::IViewService>()),
      stateMachine_(container.Resolve<app::states::IAppStateMachine>().get()),
      buildEnvironment_(container.Resolve<app::BuildEnvironment>()),
      tweakController_(container.Resolve<testers::ITweakController>()),
      commands_(container.Resolve<app::ICommandsProvider>()),
      tasksProvider_(container.Resolve<ApplicationTasksProvider>()),
      audioController_(container.Resolve<app::audio::IAudioController>()),
      pingController_(container.Resolve<net::rest::IPingController>()),
      serverUrl_(container.Resolve<net::rest::IServerUrl>()),
      scheduler_(container.Resolve<platform::async::Scheduler>().get())
{
}

void InitializeState::OnEnter(std::shared_ptr<const app::states::IPayload>)
{
    tweakController_->Initialize();
    const auto& server = buildEnvironment_->ServerConfiguration;
    serverUrl_->SetInfo(server.ServerUrl, server.ApiVersion);

    const auto notice = std::make_shared<OfflineNotice>(viewService_, pingController_);
    pingController_->Start(1.0f, 2.0f, [notice](bool state) { notice->HandlePingStateChanged(state); });
    const auto self = WeakSelf(this);
    pingController_->ForcePing([self, notice](bool isOnline, bool) {
        const auto me = self.lock();
        if (!me) {
            return;
        }
        // The state before the first answer counts as unreachable, so an unreachable first answer is no change
        // of reachability: the player is told here.
        if (!isOnline) {
            notice->Show();
        }
        // Reached for an online and an offline answer alike, so the login is attempted even when
        // the offline popup has just been shown.
        me->viewService_->ShowView<IUILoadingOverlayMediator>([self] {
            if (const auto shown = self.lock()) {
                shown->scheduler_->Start(LoginNextFrame(self, *shown->scheduler_));
            }
        });
    });

    // Raised before the registration, so IsActiveToReceive already answers true when the bus first
    // learns of this receiver.
    isActiveToReceive_ = true;
    receiving_ = commands_->AddReceiver(*this);
    audioController_->PlayMusic("music_main_theme", false);
}

platform::async::Routine InitializeState::LoginNextFrame(std::weak_ptr<InitializeState> self,
                                                         platform::async::Scheduler& scheduler)
{
    co_await scheduler.NextFrame();
    // Locked only after the wait, so the suspended routine does not own the state.
    const auto me = self.lock();
    if (!me) {
        co_return;
    }
    // A login that throws a standard exception ends as a log entry and the state stays current,
    // since only the loading-completed command moves it on.
    try {
        me->tasksProvider_->TryLoginPlayer();
    } catch (const std::exception& error) {
        app::LogUtility::LogError(std::string("Error during player login: ") + error.what(),
                                  app::ToString(app::LogGroupType::StateMachine));
    }
}

void InitializeState::OnCommandReceived(const app::ApplicationLoadingCompletedCmd&)
{
    // Receiving ends before the machine is asked for the next state, so a repeated command cannot
    // enter the main menu a second time.
    receiving_ = {};
    isActiveToReceive_ = false;
    stateMachine_->Enter<app::states::IMainMenuState>();
}

} // namespace client
