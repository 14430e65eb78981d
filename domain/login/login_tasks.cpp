/*
 * Runs sign-in and sign-out as application tasks, whose coroutines are started on the routine
 * manager. The tasks hold the container by reference and resolve services as the steps need them,
 * so the container has to outlive the routines. The start attempt ends either in the command that
 * loads the application or on the sign-in screen. Both kinds of logout share PerformLogout, which
 * first clears the stored state in one stretch without suspending, then takes the screens down
 * over several frames before it enters the start state.
 */
#include "domain/login/login_tasks.hpp"

#include <chrono>

#include "app/commands/ui_commands.hpp"
#include "app/essentials/routine_manager.hpp"
#include "app/localization/localization_keys.hpp"
#include "app/localization/localization_provider.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "app/states/state_keys.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "app/views/ui_authenticator_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "app/views/view_service.hpp"
#include "domain/login/authenticator.hpp"
#include "domain/login/email_verification_service.hpp"
#include "domain/login/identity_sessions.hpp"
#include "net/rest/api_commands.hpp"
#include "net/rest/ping_controller_interface.hpp"
#include "net/rest/session_token_store.hpp"
#include "platform/async/completion_source.hpp"
#include "platform/async/scheduler.hpp"

namespace domain {

using platform::di::Container;

namespace {

std::shared_ptr<app::ITaskService> TaskServiceOf(Container& c)
{
    return c.Resolve<app::ITaskService>();
}

} // namespace

void LoginCommandProvider::Logout(contract::LogoutRequest request,
                                  net::rest::OnServiceResponse<contract::BaseResponse> onResponse,
                                  net::rest::OnServiceError onError)
{
    Execute<net::rest::LogoutCommand>(std::move(request), std::move(onResponse), std::move(onError));
}

PlayerLoginAttemptTask::PlayerLoginAttemptTask(Container& container)
    : BaseApplicationTask(container.Resolve<app::BuildEnvironment>(), TaskServiceOf(container),
                          container.Resolve<app::ICommandsProvider>()),
      container_(container)
{
}

void PlayerLoginAttemptTask::Execute()
{
    BaseApplicationTask::Execute();
    // Refreshes the online flag that a failed login reads; not waited for.
    container_.Resolve<net::rest::IPingController>()->ForcePing({});
    // The routine gets its own shared pointer to the task, because Attempt is static and suspends:
    // its frame then keeps cancellation_ and the other members valid until it ends, whoever else
    // lets go of the task.
    container_.Resolve<app::IRoutineManager>()->StartCoroutine(
        Attempt(std::static_pointer_cast<PlayerLoginAttemptTask>(shared_from_this())));
}

platform::async::Routine PlayerLoginAttemptTask::Attempt(std::shared_ptr<PlayerLoginAttemptTask> self)
{
    auto& c = self->container_;
    const auto user = c.Resolve<IUserRepository>()->GetUser();
    // Without a stored user the attempt still runs, with the Undefined type and a null account,
    // and leaves the outcome to the authenticator.
    const auto loginType = user ? user->LoginType : contract::AccountType::Undefined;
    AuthUserPtr account = user ? std::make_shared<AuthPlayerModelUser>(*user) : nullptr;
    // Starts as false, so a relogin that returns without setting it leads to the sign-in screen.
    bool signedIn = false;
    co_await c.Resolve<IAuthenticator>()->TryReloginAsync(loginType, account, self->cancellation_.Token(), signedIn);
    if (signedIn) {
        self->PublishCommand(app::StartLoadApplicationCmd{});
    } else {
        // The hide is handed over as ShowView's callback instead of following the call, so the
        // overlay covers the change until the view service reports back.
        const auto views = c.Resolve<app::views::IViewService>();
        // The view service outlives every task.
        views->ShowView<app::views::IUIAuthenticatorMediator>(
            [raw = views.get()] { raw->HideView<app::views::IUILoadingOverlayMediator>({}, false); });
    }
    self->MarkAsComplete();
}

// Cancels the token given to TryReloginAsync, so a relogin still under way is asked to stop when
// the task is released.
void PlayerLoginAttemptTask::Release()
{
    BaseApplicationTask::Release();
    cancellation_.Cancel();
}

UserLogoutTask::UserLogoutTask(Container& container)
    : BaseApplicationTask(container.Resolve<app::BuildEnvironment>(), TaskServiceOf(container),
                          container.Resolve<app::ICommandsProvider>()),
      container_(container)
{
}

void UserLogoutTask::Execute()
{
    BaseApplicationTask::Execute();
    // Both answer callbacks hold the task, since it marks itself complete below and the answer may
    // come long after that.
    auto self = std::static_pointer_cast<UserLogoutTask>(shared_from_this());
    // The request takes the bearer with it as it is queued, so the device signs out at once and never waits for a
    // back end that is slow or gone; the answer, whenever it comes, is only logged.
    container_.Resolve<LoginCommandProvider>()->Logout(
        contract::LogoutRequest{}, [self](const contract::BaseResponse&) { self->OnServerResponse(); },
        [self](const net::rest::ServiceOperationError& error, const net::rest::ICommand&) {
            self->OnServerError(error);
        });
    // Has to follow the logout request: PerformLogout clears the session tokens, so a request
    // queued after it would find no bearer to take. The routine uses only the container, not the
    // task, which may therefore complete while the screens are still changing.
    container_.Resolve<app::IRoutineManager>()->StartCoroutine(PerformLogout(container_));
    MarkAsComplete();
}

void UserLogoutTask::OnServerResponse()
{
    Log("OnServerResponse");
}

void UserLogoutTask::OnServerError(const net::rest::ServiceOperationError& error)
{
    Log("OnServerError, error = " + error.Message.value_or(""));
}

platform::async::Routine UserLogoutTask::PerformLogout(Container& c)
{
    // From here to the published message nothing suspends, so no other routine on this thread gets
    // a turn while the player is already replaced but the old tokens remain.
    c.Resolve<IUserRepository>()->CreateDefaultUser(
        contract::DateTime::FromTimePoint(std::chrono::system_clock::now()));
    c.Resolve<IdentitySessions>()->SignOutAll();
    c.Resolve<net::rest::SessionTokenStore>()->Clear();
    c.Resolve<IEmailVerficationService>()->Clear();
    c.Resolve<app::ILocalStorageController>()->CleanupLocalSession();
    // Published after the clearing steps, so a receiver that reads the player or the tokens finds
    // the signed-out state.
    c.Resolve<app::ICommandsProvider>()->PublishCommand(app::OnLogoutSuccessMsg{});

    auto& scheduler = *c.Resolve<platform::async::Scheduler>();
    co_await scheduler.NextFixedUpdate();
    const auto views = c.Resolve<app::views::IViewService>();
    // The callback completes its own copy of this source while the routine awaits the original, so
    // the views behind are taken down only once the overlay's callback has run.
    platform::async::CompletionSource<> overlayShown;
    views->ShowView<app::views::IUILoadingOverlayMediator>([overlayShown]() mutable { overlayShown.TrySetResult(); });
    co_await overlayShown;
    co_await scheduler.NextFrame();
    views->HideAllStackedViews({});
    co_await scheduler.NextFrame();
    views->HideView<app::views::IUIMainMenuMediator>({}, false);
    co_await scheduler.NextFrame();
    // Comes last, after the stacked views and the main menu were told to hide, and starts over
    // with the default player.
    c.Resolve<app::states::IAppStateMachine>()->Enter<app::states::IInitializeState>();
}

SessionEndedTask::SessionEndedTask(Container& container)
    : BaseApplicationTask(container.Resolve<app::BuildEnvironment>(), TaskServiceOf(container),
                          container.Resolve<app::ICommandsProvider>()),
      container_(container)
{
}

void SessionEndedTask::Execute()
{
    BaseApplicationTask::Execute();
    container_.Resolve<app::IRoutineManager>()->StartCoroutine(EndSession(container_));
    MarkAsComplete();
}

platform::async::Routine SessionEndedTask::EndSession(Container& c)
{
    co_await UserLogoutTask::PerformLogout(c);
    // On the sign-in screen, which the logout's last step opens: the stacked views were hidden on the way.
    app::views::UIPopupModel model;
    model.Title = app::LocalizationProvider::GetErrorsString(app::LocalizationKeys::ErrorTitle);
    model.Message = app::LocalizationProvider::GetErrorsString("TokenExpired");
    model.CancelButtonLabel = app::LocalizationProvider::GetErrorsString(app::LocalizationKeys::Ok);
    model.CompletionType = app::views::UIPopupCompletionType::Close | app::views::UIPopupCompletionType::Confirm;
    c.Resolve<app::views::IViewService>()->ShowView<app::views::IUIPopupMediator>(nullptr, std::move(model));
}

// The subscription is kept in bus_, so it lasts as long as the provider that receives the message.
LoginTasksProvider::LoginTasksProvider(std::shared_ptr<app::ITaskService> taskService, app::ICommandsProvider& commands)
    : BaseTasksProvider(std::move(taskService)), bus_(commands.AddReceiver(*this))
{
}

void LoginTasksProvider::Logout()
{
    Create<UserLogoutTask>()->Invoke(0.0f);
}

void LoginTasksProvider::OnCommandReceived(const net::rest::SessionEndedMsg&)
{
    Create<SessionEndedTask>()->Invoke(0.0f);
}

} // namespace domain
