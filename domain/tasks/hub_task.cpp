/*
 * Runs the derived task's hub call as a coroutine: Execute starts Await on the routine manager,
 * and Await completes the task once Call has ended.
 */
#include "domain/tasks/hub_task.hpp"

namespace domain {

HubTask::HubTask(std::shared_ptr<const app::BuildEnvironment> buildEnvironment,
                 std::shared_ptr<app::ITaskService> taskService, std::shared_ptr<app::ICommandsProvider> commands,
                 std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub,
                 std::shared_ptr<app::IRoutineManager> routines)
    : app::BaseApplicationTask(std::move(buildEnvironment), std::move(taskService), std::move(commands)),
      hub_(std::move(hub)), routines_(std::move(routines))
{
}

void HubTask::Execute()
{
    app::BaseApplicationTask::Execute();
    // Await is static and takes the pointer by value, so the coroutine frame owns the task; a
    // member coroutine would keep only a bare this.
    routines_->StartCoroutine(Await(std::static_pointer_cast<HubTask>(shared_from_this())));
}

platform::async::Routine HubTask::Await(std::shared_ptr<HubTask> self)
{
    try {
        co_await self->Call(*self->hub_);
    } catch (...) {
        // Already logged by the front (NotConnectedError after the hub's warning included).
    }
    // Stands after the try block so that success and failure both complete the task.
    self->MarkAsComplete();
}

} // namespace domain
