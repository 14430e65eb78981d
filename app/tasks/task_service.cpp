/*
 * Sends a task on by its execution type. Immediate and delayed calls both end in HandleTask, so
 * the type is read only when the delay is over.
 */
#include "app/tasks/task_service.hpp"

namespace app {

// Taking the task by value keeps it alive in the coroutine's frame during the wait.
platform::async::Routine TaskService::InvokeTaskWithDelay(std::shared_ptr<JobTask> task, float delay)
{
    co_await scheduler_.Delay(delay, platform::async::TimeKind::Scaled);
    HandleTask(task);
}

void TaskService::InvokeTask(std::shared_ptr<JobTask> task, float delay)
{
    // Zero and negative delays skip the coroutine.
    if (delay < std::numeric_limits<float>::denorm_min()) {
        HandleTask(task);
        return;
    }
    routineManager_->StartCoroutine(InvokeTaskWithDelay(std::move(task), delay));
}

void TaskService::HandleTask(const std::shared_ptr<JobTask>& task)
{
    if (!task) {
        return;
    }
    switch (task->ExecutionType()) {
    case TaskExecutionType::Scheduled:
        taskManager_->Schedule(task);
        break;
    // Outside the state machine: no state change, no callbacks, no completion.
    case TaskExecutionType::OneShot:
        task->Execute();
        break;
    case TaskExecutionType::None:
        break;
    }
}

} // namespace app
