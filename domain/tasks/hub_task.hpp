#pragma once
// A task that makes one awaited call of the hub front and completes when it returns or fails, also when the hub
// is not connected. The front logs its own failures and results arrive as hub events, so the task publishes
// nothing and swallows the failure.
#include <memory>

#include "app/essentials/routine_manager.hpp"
#include "app/multiplayer/multiplayer_hub_controller_interface.hpp"
#include "app/tasks/base_application_task.hpp"
#include "platform/async/routine.hpp"

namespace domain {

class HubTask : public app::BaseApplicationTask
{
  public:
    HubTask(std::shared_ptr<const app::BuildEnvironment> buildEnvironment,
            std::shared_ptr<app::ITaskService> taskService, std::shared_ptr<app::ICommandsProvider> commands,
            std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub,
            std::shared_ptr<app::IRoutineManager> routines);

    void Execute() override;

  protected:
    virtual app::multiplayer::IMultiplayerHubController::Task
    Call(app::multiplayer::IMultiplayerHubController& hub) = 0;

  private:
    // Holds the task until the call has ended.
    static platform::async::Routine Await(std::shared_ptr<HubTask> self);

    std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub_;
    std::shared_ptr<app::IRoutineManager> routines_;
};

} // namespace domain
