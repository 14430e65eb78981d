#pragma once
// The two application steps around the signed-in state: the silent sign-in at start with the stored account, and
// the logout. A logout always completes on the device, also when the back end cannot be reached: the player
// becomes a default one, the identity sessions are signed out, the session tokens and the e-mail code deleted, the
// session's lobby, chat and other players forgotten, the hub told (OnLogoutSuccessMsg), and the start state
// entered again. A session the back end has ended is logged out the same way.
#include <memory>

#include "app/bus/commands_provider.hpp"
#include "app/tasks/base_application_task.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "contract/rest/signin_requests.hpp"
#include "domain/tasks/base_tasks_provider.hpp"
#include "net/rest/base_server_commands_provider.hpp"
#include "net/rest/session_ended_msg.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/routine.hpp"
#include "platform/di/container.hpp"
#include "platform/events/subscription.hpp"

namespace domain {

// The REST logout with the stored bearer.
class LoginCommandProvider final : public net::rest::BaseServerCommandsProvider
{
  public:
    using BaseServerCommandsProvider::BaseServerCommandsProvider;
    void Logout(contract::LogoutRequest request, net::rest::OnServiceResponse<contract::BaseResponse> onResponse,
                net::rest::OnServiceError onError);
};

class PlayerLoginAttemptTask final : public app::BaseApplicationTask
{
  public:
    explicit PlayerLoginAttemptTask(platform::di::Container& container);
    void Execute() override;
    void Release() override;

  private:
    static platform::async::Routine Attempt(std::shared_ptr<PlayerLoginAttemptTask> self);

    platform::di::Container& container_;
    platform::async::CancellationTokenSource cancellation_;
};

class UserLogoutTask final : public app::BaseApplicationTask
{
  public:
    explicit UserLogoutTask(platform::di::Container& container);
    void Execute() override;
    // The device's half of the logout, then the screens back to the start state.
    static platform::async::Routine PerformLogout(platform::di::Container& container);

  private:
    void OnServerResponse();
    void OnServerError(const net::rest::ServiceOperationError& error);

    platform::di::Container& container_;
};

// The logout of a session the back end has ended: the player is told once, and the device's half of the logout
// runs without a REST logout, which the ended session would have refused.
class SessionEndedTask final : public app::BaseApplicationTask
{
  public:
    explicit SessionEndedTask(platform::di::Container& container);
    void Execute() override;

  private:
    static platform::async::Routine EndSession(platform::di::Container& container);

    platform::di::Container& container_;
};

class LoginTasksProvider final : public BaseTasksProvider, public app::ICommandReceiver<net::rest::SessionEndedMsg>
{
  public:
    LoginTasksProvider(std::shared_ptr<app::ITaskService> taskService, app::ICommandsProvider& commands);
    void Logout();

    void OnCommandReceived(const net::rest::SessionEndedMsg& command) override;
    bool IsActiveToReceive() override { return true; }

  private:
    platform::events::Subscription bus_;
};

} // namespace domain
