/*
 * Drives the task's state machine. Start and Stop pass through ChangeState, which does the state's
 * own work and then reports it to the callbacks, while JobTask's TickUpdate moves a started task
 * on to running and to its end.
 */
#include "app/tasks/task_base.hpp"

namespace app {

void TaskBase::Start()
{
    Initialize();
    OnInitialize();
    ChangeState(TaskState::Started);
}

void TaskBase::Initialize()
{
    state_ = TaskState::None;
    elapsedTime_ = 0.0f;
}

void TaskBase::Stop(bool complete)
{
    // A repeated stop is ignored, so a task that completed by itself is not released again when
    // the manager removes it.
    if (state_ == TaskState::Stopped || state_ == TaskState::Completed) {
        return;
    }
    ChangeState(TaskState::Stopped);
    if (complete) {
        ChangeState(TaskState::Completed);
    }
    // The release callback must come first, because Release clears it with the others.
    OnRelease();
    Release();
}

void TaskBase::Release()
{
    elapsedTime_ = 0.0f;
    delay_ = 0.0f;
    tickOnStart_ = true;
    onStart_ = nullptr;
    onRun_ = nullptr;
    onStop_ = nullptr;
    onInitialize_ = nullptr;
    onComplete_ = nullptr;
    onRelease_ = nullptr;
    conditionComplete_ = false;
}

void TaskBase::ChangeState(TaskState state)
{
    state_ = state;
    // Work precedes notification: the run callback fires after Execute has returned.
    if (state == TaskState::Running) {
        Run();
    } else if (state == TaskState::Completed) {
        Complete();
    }
    StateChanged(state);
}

void TaskBase::StateChanged(TaskState state)
{
    switch (state) {
    case TaskState::Started:
        OnStart();
        break;
    case TaskState::Running:
        OnRun();
        break;
    case TaskState::Stopped:
        OnStop();
        break;
    case TaskState::Completed:
        OnComplete();
        break;
    case TaskState::None:
        break;
    }
}

void JobTask::TickUpdate(float deltaTime)
{
    if (state_ == TaskState::Started) {
        // With a delay of 1 and ticks of 0.5, two ticks only wait and the third runs the task.
        if (elapsedTime_ < delay_) {
            elapsedTime_ += deltaTime;
            return;
        }
        elapsedTime_ = 0.0f;
        ChangeState(TaskState::Running);
    }
    if (state_ == TaskState::Running) {
        TickEnter(deltaTime);
        if (CheckCompletion()) {
            Stop(true);
        }
    }
}

} // namespace app
