/*
 * Sends the request and turns its answer into the stored model; success and error both end in
 * Finish, so a failed load does not hold up whoever waits for the callback.
 */
#include "domain/meta/load_game_meta_config_task.hpp"

#include "app/mapper/mapper.hpp"
#include "app/storage/local_storage_map_profile.hpp"

namespace domain {

std::shared_ptr<LoadGameMetaConfigTask> LoadGameMetaConfigTask::SetUp(std::function<void()> onLoaded)
{
    onLoaded_ = std::move(onLoaded);
    // Returned as its own type so that the caller can chain Invoke onto the setup.
    return std::static_pointer_cast<LoadGameMetaConfigTask>(shared_from_this());
}

void LoadGameMetaConfigTask::Execute()
{
    // The pending request holds the task, so it still hears the answer when released early.
    auto self = std::static_pointer_cast<LoadGameMetaConfigTask>(shared_from_this());
    provider_->GetGameMetaConfig(
        [self](const contract::GetGameConfigResponse& response) { self->OnServerResponse(response); },
        [self](const net::rest::ServiceOperationError& error, const net::rest::ICommand&) {
            self->OnServerError(error);
        });
}

void LoadGameMetaConfigTask::OnServerResponse(const contract::GetGameConfigResponse& response)
{
    // A reply without a configuration leaves the stored model untouched and still finishes the
    // task.
    if (response.GameConfigMetaData) {
        app::Mapper mapper;
        app::LocalStorageMapProfile(mapper);
        repository_->UpdateGameMetaConfig(std::make_shared<app::GameMetaConfigModel>(
            mapper.Map<app::GameMetaConfigModel>(*response.GameConfigMetaData)));
    }
    Finish();
}

void LoadGameMetaConfigTask::OnServerError(const net::rest::ServiceOperationError& error)
{
    app::LogUtility::Log("LoadGameMetaConfigTask::OnServerError, error = " + error.Message.value_or(""),
                         app::ToString(app::LogGroupType::Logic));
    Finish();
}

void LoadGameMetaConfigTask::Finish()
{
    // Calling an empty std::function would throw, so a task without a callback skips this step.
    // The callback runs before the task is marked complete.
    if (onLoaded_) {
        onLoaded_();
    }
    MarkAsComplete();
}

} // namespace domain
