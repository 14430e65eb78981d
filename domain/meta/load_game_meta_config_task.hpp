#pragma once
// One request for the game meta configuration; a reply that holds one replaces the stored model, and either
// answer calls the completion once. Nothing retries: the next application load asks again.
#include <functional>
#include <memory>

#include "app/repositories/game_meta_config_repository_interface.hpp"
#include "app/tasks/base_application_task.hpp"
#include "net/rest/game_meta_config_server_commands_provider.hpp"
#include "platform/di/container.hpp"

namespace domain {

class LoadGameMetaConfigTask final : public app::BaseApplicationTask
{
  public:
    // How the task service makes it: from the container, taking only what it uses.
    explicit LoadGameMetaConfigTask(platform::di::Container& c)
        : BaseApplicationTask(c.Resolve<app::BuildEnvironment>(), c.Resolve<app::ITaskService>(),
                              c.Resolve<app::ICommandsProvider>()),
          repository_(c.Resolve<app::repositories::IGameMetaConfigRepository>()),
          provider_(c.Resolve<net::rest::GameMetaConfigServerCommandsProvider>())
    {
    }

    std::shared_ptr<LoadGameMetaConfigTask> SetUp(std::function<void()> onLoaded);
    // Writes no "Execute" line: the request's own log says enough.
    void Execute() override;

  private:
    void OnServerResponse(const contract::GetGameConfigResponse& response);
    void OnServerError(const net::rest::ServiceOperationError& error);
    void Finish();

    std::shared_ptr<app::repositories::IGameMetaConfigRepository> repository_;
    std::shared_ptr<net::rest::GameMetaConfigServerCommandsProvider> provider_;
    std::function<void()> onLoaded_;
};

} // namespace domain
