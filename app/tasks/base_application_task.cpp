/*
 * Ties a tracker of disposables to one run of a task: Initialize makes sure there is a live one,
 * Release disposes it. A task can also hand itself back to the task service through Invoke.
 */
#include "app/tasks/base_application_task.hpp"

namespace app {

BaseApplicationTask::BaseApplicationTask(std::shared_ptr<const BuildEnvironment> buildEnvironment,
                                         std::shared_ptr<ITaskService> taskService,
                                         std::shared_ptr<ICommandsProvider> commands)
    : buildEnvironment_(std::move(buildEnvironment)), taskService_(taskService), commands_(std::move(commands)),
      // Made with the task, so a one-shot task (executed without a start) has one too.
      disposableTracker_(std::make_shared<DisposableTracker>())
{
}

void BaseApplicationTask::Initialize()
{
    JobTask::Initialize();
    // A restarted task gets a fresh tracker, since Release dropped the last one; the first start
    // keeps the constructor's.
    if (!disposableTracker_ || disposableTracker_->IsDisposed()) {
        disposableTracker_ = std::make_shared<DisposableTracker>();
    }
}

void BaseApplicationTask::Release()
{
    if (disposableTracker_) {
        disposableTracker_->Dispose();
        disposableTracker_.reset();
    }
    JobTask::Release();
}

void BaseApplicationTask::Invoke(float delay)
{
    // Does nothing once the service is gone. shared_from_this needs the task to be owned by a
    // shared pointer already.
    if (auto service = taskService_.lock()) {
        service->InvokeTask(std::static_pointer_cast<JobTask>(shared_from_this()), delay);
    }
}

} // namespace app
