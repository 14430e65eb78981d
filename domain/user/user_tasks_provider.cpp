/*
 * Runs the account deletion and its cancellation as server tasks. The provider creates a task and
 * invokes it; Send hands the two callbacks to the matching server command, and OnServerResponse
 * then brings the stored player's WillBeDeletedAt in line with the reply. Last, a command is
 * published for the rest of the app.
 */
#include "domain/user/user_tasks_provider.hpp"

#include "app/commands/ui_commands.hpp"
#include "domain/tasks/server_task.hpp"
#include "domain/user/user_repository_contract.hpp"
#include "net/rest/player_server_commands_provider.hpp"

namespace domain {

namespace {

namespace C = contract;
using net::rest::OnServiceError;
using net::rest::OnServiceResponse;

// Shared base of both tasks, fixing the server provider and the repository so that a task names
// only its response type. The explicit this-> in User() is required because Repository() comes
// from a base that depends on TResponse.
template <typename TResponse>
class AccountTask
    : public RepositoryTask<TResponse, net::rest::PlayerServerCommandsProvider, app::repositories::IUserRepository>
{
  public:
    using RepositoryTask<TResponse, net::rest::PlayerServerCommandsProvider,
                         app::repositories::IUserRepository>::RepositoryTask;

  protected:
    std::string ResponseLogText() const override { return "OnServerResponse: "; }
    std::shared_ptr<app::UserProfileModel> User() { return this->Repository().GetUser(); }
};

class DeletePlayerTask final : public AccountTask<C::DeletePlayerResponse>
{
  public:
    using AccountTask::AccountTask;

  protected:
    void Send(OnServiceResponse<C::DeletePlayerResponse> onResponse, OnServiceError onError) override
    {
        Server().DeletePlayer(std::move(onResponse), std::move(onError));
    }
    void OnServerResponse(const C::DeletePlayerResponse& response) override
    {
        // With no stored player the date has nowhere to go, yet the command below is still
        // published.
        if (const auto user = User()) {
            user->WillBeDeletedAt = response.WillBeDeletedAt;
        }
        // Published after the record is changed, so a listener that reads the player already finds
        // the new date.
        PublishCommand(app::DeletePlayerScheduledCmd(response.WillBeDeletedAt));
    }
};

class CancelAccountDeletionTask final : public AccountTask<C::BaseResponse>
{
  public:
    using AccountTask::AccountTask;

  protected:
    void Send(OnServiceResponse<C::BaseResponse> onResponse, OnServiceError onError) override
    {
        Server().CancelAccountDeletion(std::move(onResponse), std::move(onError));
    }
    void OnServerResponse(const C::BaseResponse&) override
    {
        if (const auto user = User()) {
            user->WillBeDeletedAt.reset();
        }
        PublishCommand(app::CancelAccountDeletionCmd{});
    }
};

} // namespace

void UserTasksProvider::DeletePlayer()
{
    Create<DeletePlayerTask>()->Invoke(0.0f);
}

void UserTasksProvider::CancelAccountDeletion()
{
    Create<CancelAccountDeletionTask>()->Invoke(0.0f);
}

} // namespace domain
