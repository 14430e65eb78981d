#pragma once
// Loads the game meta configuration once per application load, without holding the load up.
#include "domain/game_meta_config_service_interface.hpp"
#include "domain/meta/load_game_meta_config_task.hpp"
#include "domain/tasks/base_tasks_provider.hpp"

namespace domain {

class GameMetaConfigService final : public BaseTasksProvider, public IGameMetaConfigService
{
  public:
    using BaseTasksProvider::BaseTasksProvider;

    void Init(std::function<void()> initCompleted) override
    {
        Create<LoadGameMetaConfigTask>()->SetUp(std::move(initCompleted))->Invoke(0.0f);
    }
};

} // namespace domain
