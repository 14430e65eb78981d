/*
 * Carries the profile requests to the back end and its answers into the profile repository. Each
 * provider method creates a task, passes the inputs through Setup and invokes it; the REST base
 * then calls Send, and later either OnServerResponse or OnServerError. Edits derive from
 * ProfileChangeTask, which shows a popup on refusal, while the two fetches derive from ProfileTask
 * directly and leave a failure at the base's log line. A successful sign-in, heard on the bus,
 * starts the fetch of the player's own profile.
 */
#include "domain/user/profile_tasks_provider.hpp"

#include "app/localization/localization_keys.hpp"
#include "app/localization/localization_provider.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "app/views/view_service.hpp"
#include "domain/tasks/server_task.hpp"
#include "domain/user/profile_repository_interface.hpp"
#include "net/rest/profile_server_commands_provider.hpp"
#include "net/rest/token_renewal.hpp"

namespace domain {

namespace {

namespace C = contract;
using net::rest::OnServiceError;
using net::rest::OnServiceResponse;
using platform::di::Container;

// Fixes the server and the repository that the tasks below share, leaving just the response type
// to choose.
template <typename TResponse>
using ProfileTask = RepositoryTask<TResponse, net::rest::ProfileServerCommandsProvider, IProfileRepository>;

// An edit the player made: the back end's refusal is told to the player, who would otherwise see the edit stand
// until the next start brings the back end's value back.
template <typename TResponse> class ProfileChangeTask : public ProfileTask<TResponse>
{
  public:
    explicit ProfileChangeTask(Container& c) : ProfileTask<TResponse>(c), views_(c.Resolve<app::views::IViewService>())
    {
    }

  protected:
    // The base has logged the error and marked the task complete before this runs. The repository
    // is not touched, so the stored value stays as it was before the edit.
    void OnServerError(const net::rest::ServiceOperationError& error, const net::rest::ICommand&) override
    {
        if (net::rest::IsTokenExpired(error)) {
            return; // the session has ended, which the player is told once
        }
        using app::LocalizationProvider;
        app::views::UIPopupModel model;
        model.Title = LocalizationProvider::GetErrorsString(app::LocalizationKeys::ErrorTitle);
        // The error's name serves as the key of the localized text. A missing name and an empty
        // one both end as "", and then the "Undefined" entry is shown.
        const auto name = error.MetaErrorName.value_or("");
        model.Message = LocalizationProvider::GetErrorsString(name.empty() ? "Undefined" : name);
        model.CancelButtonLabel = LocalizationProvider::GetErrorsString(app::LocalizationKeys::Ok);
        // The flags are combined, so the popup accepts either way of ending it.
        model.CompletionType = app::views::UIPopupCompletionType::Close | app::views::UIPopupCompletionType::Confirm;
        views_->ShowView<app::views::IUIPopupMediator>(nullptr, std::move(model));
    }

  private:
    std::shared_ptr<app::views::IViewService> views_;
};

class ChangeUserNameTask final : public ProfileChangeTask<C::UpdatePlayerNameResponse>
{
  public:
    using ProfileChangeTask::ProfileChangeTask;
    // Takes its own copy of the name, so the pending request does not depend on the caller's
    // string. Returning the task by reference lets Invoke be chained.
    ChangeUserNameTask& Setup(std::string name)
    {
        name_ = std::move(name);
        return *this;
    }

  protected:
    void Send(OnServiceResponse<C::UpdatePlayerNameResponse> onResponse, OnServiceError onError) override
    {
        Server().UpdatePlayerName(name_, std::move(onResponse), std::move(onError));
    }
    // Stores the name from the answer, not the one sent: should the back end return "Ann" for
    // "ann", "Ann" is kept. The base has already marked the task complete here, so the
    // repository's bus message, not the completion, tells that the name is stored.
    void OnServerResponse(const C::UpdatePlayerNameResponse& response) override
    {
        Repository().UpdateName(response.Name);
    }

  private:
    std::string name_;
};

class UpdatePlayerEmailTask final : public ProfileChangeTask<C::UpdatePlayerEmailResponse>
{
  public:
    using ProfileChangeTask::ProfileChangeTask;
    UpdatePlayerEmailTask& Setup(std::string email, std::string verificationCode)
    {
        email_ = std::move(email);
        code_ = std::move(verificationCode);
        return *this;
    }

  protected:
    // Address and verification code travel in one request; the code is used for nothing else and
    // is not stored.
    void Send(OnServiceResponse<C::UpdatePlayerEmailResponse> onResponse, OnServiceError onError) override
    {
        Server().UpdatePlayerEmail(email_, code_, std::move(onResponse), std::move(onError));
    }
    // Only the address the back end confirms reaches the repository.
    void OnServerResponse(const C::UpdatePlayerEmailResponse& response) override
    {
        Repository().UpdateEmail(response.Email);
    }

  private:
    std::string email_;
    std::string code_;
};

class UpdatePlayerCityTask final : public ProfileChangeTask<C::UpdatePlayerCityResponse>
{
  public:
    using ProfileChangeTask::ProfileChangeTask;
    UpdatePlayerCityTask& Setup(std::string city)
    {
        city_ = std::move(city);
        return *this;
    }

  protected:
    void Send(OnServiceResponse<C::UpdatePlayerCityResponse> onResponse, OnServiceError onError) override
    {
        Server().UpdatePlayerCity(city_, std::move(onResponse), std::move(onError));
    }
    void OnServerResponse(const C::UpdatePlayerCityResponse& response) override
    {
        Repository().UpdateCity(response.City);
    }

  private:
    std::string city_;
};

class UpdatePlayerCountryTask final : public ProfileChangeTask<C::UpdatePlayerCountryResponse>
{
  public:
    using ProfileChangeTask::ProfileChangeTask;
    UpdatePlayerCountryTask& Setup(C::Guid countryId)
    {
        countryId_ = countryId;
        return *this;
    }

  protected:
    void Send(OnServiceResponse<C::UpdatePlayerCountryResponse> onResponse, OnServiceError onError) override
    {
        Server().UpdatePlayerCountry(countryId_, std::move(onResponse), std::move(onError));
    }
    // Passes on the id from the answer; the repository turns it into text for the record and
    // announces the id.
    void OnServerResponse(const C::UpdatePlayerCountryResponse& response) override
    {
        Repository().UpdateCountryCode(response.CountryCodeConfigId);
    }

  private:
    C::Guid countryId_;
};

class UpdatePlayerColorTask final : public ProfileChangeTask<C::UpdatePlayerColorResponse>
{
  public:
    using ProfileChangeTask::ProfileChangeTask;
    UpdatePlayerColorTask& Setup(C::Guid colorId)
    {
        colorId_ = colorId;
        return *this;
    }

  protected:
    void Send(OnServiceResponse<C::UpdatePlayerColorResponse> onResponse, OnServiceError onError) override
    {
        Server().UpdatePlayerColor(colorId_, std::move(onResponse), std::move(onError));
    }
    void OnServerResponse(const C::UpdatePlayerColorResponse& response) override
    {
        Repository().UpdateColor(response.ColorCodeConfigId);
    }

  private:
    C::Guid colorId_;
};

// Has no Setup because the request takes no input. It skips ProfileChangeTask since the player
// made no edit that a popup would have to explain; after a failure the stored profile stays in
// use.
class GetUserProfileTask final : public ProfileTask<C::GetPlayerProfileResponse>
{
  public:
    using RepositoryTask::RepositoryTask;

  protected:
    void Send(OnServiceResponse<C::GetPlayerProfileResponse> onResponse, OnServiceError onError) override
    {
        Server().GetPlayerProfile(std::move(onResponse), std::move(onError));
    }
    // Overwrites the profile's own fields in the stored player, through the DTO mapper, and leaves
    // the login fields alone.
    void OnServerResponse(const C::GetPlayerProfileResponse& response) override
    {
        Repository().UpdateProfile(response.PlayerProfile);
    }
};

// Fetches by player id, which Setup must supply before Invoke; without it the request would go out
// with id 0.
class GetAnotherUserProfileTask final : public ProfileTask<C::GetAnotherPlayerProfileResponse>
{
  public:
    using RepositoryTask::RepositoryTask;
    GetAnotherUserProfileTask& Setup(std::int64_t playerId)
    {
        playerId_ = playerId;
        return *this;
    }

  protected:
    void Send(OnServiceResponse<C::GetAnotherPlayerProfileResponse> onResponse, OnServiceError onError) override
    {
        Server().GetAnotherPlayerProfile(playerId_, std::move(onResponse), std::move(onError));
    }
    // The repository also returns the mapped model, which is not needed here: the cached entry is
    // the result.
    void OnServerResponse(const C::GetAnotherPlayerProfileResponse& response) override
    {
        Repository().UpdateAnotherPlayerProfile(response.AnotherPlayerProfile);
    }

  private:
    std::int64_t playerId_ = 0;
};

} // namespace

// The base is initialized before the receiver is registered, so the task service is in place when
// a sign-in message arrives.
ProfileTasksProvider::ProfileTasksProvider(std::shared_ptr<app::ITaskService> taskService,
                                           app::ICommandsProvider& commands)
    : BaseTasksProvider(std::move(taskService)), bus_(commands.AddReceiver(*this))
{
}

void ProfileTasksProvider::ChangeUsername(const std::string& username, Action onComplete)
{
    // Setup comes before Invoke because Send reads the stored inputs. The pointer from Create is a
    // temporary that lives to the end of the statement, which keeps the reference returned by
    // Setup valid for Invoke. The empty first argument is the unused start callback. The methods
    // below follow the same pattern.
    Create<ChangeUserNameTask>({}, std::move(onComplete))->Setup(username).Invoke(0.0f);
}

void ProfileTasksProvider::UpdateEmail(const std::string& email, const std::string& verificationCode, Action onComplete)
{
    Create<UpdatePlayerEmailTask>({}, std::move(onComplete))->Setup(email, verificationCode).Invoke(0.0f);
}

void ProfileTasksProvider::UpdateCity(const std::string& cityName, Action onComplete)
{
    Create<UpdatePlayerCityTask>({}, std::move(onComplete))->Setup(cityName).Invoke(0.0f);
}

void ProfileTasksProvider::UpdateCountry(contract::Guid countryCodeConfigId, Action onComplete)
{
    Create<UpdatePlayerCountryTask>({}, std::move(onComplete))->Setup(countryCodeConfigId).Invoke(0.0f);
}

void ProfileTasksProvider::UpdateColor(contract::Guid colorCodeConfigId, Action onComplete)
{
    Create<UpdatePlayerColorTask>({}, std::move(onComplete))->Setup(colorCodeConfigId).Invoke(0.0f);
}

void ProfileTasksProvider::GetUserProfile(Action onComplete)
{
    Create<GetUserProfileTask>({}, std::move(onComplete))->Invoke(0.0f);
}

void ProfileTasksProvider::GetAnotherUserProfile(std::int64_t playerId, Action onComplete)
{
    Create<GetAnotherUserProfileTask>({}, std::move(onComplete))->Setup(playerId).Invoke(0.0f);
}

// The message's content is not used; its arrival alone starts the refresh, with no completion
// callback.
void ProfileTasksProvider::OnCommandReceived(const app::OnLoginSuccessMsg&)
{
    GetUserProfile();
}

} // namespace domain
