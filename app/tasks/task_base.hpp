/*
 * Update hands the tick to the subclass's TickUpdate, which changes state through ChangeState;
 * that calls the hooks Run and Complete, and then the On methods, which invoke the stored
 * callbacks. Release clears callbacks, delay and completion flag, so a task that is started again
 * needs its callbacks and delay set anew. Id, label, marker and timestamp survive it.
 */
#pragma once
// A unit of application work with a small life cycle: None -> Started -> Running -> Stopped [-> Completed],
// a callback for each transition, and a completion flag that the task's own work sets. Main thread only.
#include <cstdint>
#include <memory>

#include "app/tasks/task_types.hpp"

namespace app {

// Shared ownership lets a task pass itself on, as BaseApplicationTask does when it invokes itself
// again.
class TaskBase : public std::enable_shared_from_this<TaskBase>
{
  public:
    virtual ~TaskBase() = default;

    std::int32_t Id() const { return id_; }
    std::int32_t Label() const { return label_; }
    std::int32_t Marker() const { return marker_; }
    std::int64_t Timestamp() const { return timestamp_; }
    TaskState State() const { return state_; }
    float Delay() const { return delay_; }
    bool TickOnStart() const { return tickOnStart_; }
    float ElapsedTime() const { return elapsedTime_; }

    // TaskManager overwrites the id each time it schedules the task.
    void SetId(std::int32_t id) { id_ = id; }
    void SetLabel(std::int32_t label) { label_ = label; }
    void SetMarker(std::int32_t marker) { marker_ = marker; }
    void SetTimestamp(std::int64_t timestamp) { timestamp_ = timestamp; }
    // Counted in ticks' time after Start, so it comes on top of a delay given to the task service,
    // which postpones the scheduling itself.
    void SetDelay(float delay) { delay_ = delay; }
    // When true, the manager ticks the task right after starting it, ahead of its regular walk.
    void SetTickOnStart(bool tickOnStart) { tickOnStart_ = tickOnStart; }
    void SetOnStart(TaskCallback callback) { onStart_ = std::move(callback); }
    void SetOnRun(TaskCallback callback) { onRun_ = std::move(callback); }
    void SetOnStop(TaskCallback callback) { onStop_ = std::move(callback); }
    void SetOnInitialize(TaskCallback callback) { onInitialize_ = std::move(callback); }
    void SetOnComplete(TaskCallback callback) { onComplete_ = std::move(callback); }
    void SetOnRelease(TaskCallback callback) { onRelease_ = std::move(callback); }

    void Update(float deltaTime) { TickUpdate(deltaTime); }

    virtual void Start();
    virtual void Stop(bool complete);
    // JobTask asks this after every running tick; an override can replace the flag with a
    // condition of its own.
    virtual bool CheckCompletion() { return CheckConditionCompletion(); }
    virtual bool CheckConditionCompletion() { return conditionComplete_; }
    virtual void Initialize();
    virtual void Run() {}
    virtual void Complete() {}
    virtual void Release();
    virtual void TickUpdate(float deltaTime) = 0;
    // Also called in the tick that enters Running, so that tick's time counts as running time.
    virtual void TickEnter(float deltaTime) { elapsedTime_ += deltaTime; }
    virtual void ChangeState(TaskState state);
    virtual void StateChanged(TaskState state);
    virtual void OnInitialize() { Invoke(onInitialize_); }
    virtual void OnStart() { Invoke(onStart_); }
    virtual void OnRun() { Invoke(onRun_); }
    virtual void OnStop() { Invoke(onStop_); }
    virtual void OnComplete() { Invoke(onComplete_); }
    virtual void OnRelease() { Invoke(onRelease_); }

  protected:
    void Invoke(const TaskCallback& callback)
    {
        if (callback) {
            // A copy: the callback may replace itself (or release the task) while it runs.
            auto call = callback;
            call(*this);
        }
    }

    std::int32_t id_ = 0;
    std::int32_t label_ = 0;
    std::int32_t marker_ = 0;
    std::int64_t timestamp_ = 0;
    TaskState state_ = TaskState::None;
    // In a JobTask this first measures the wait for the delay and, reset on entering Running, then
    // the running time.
    float elapsedTime_ = 0.0f;
    float delay_ = 0.0f;
    bool tickOnStart_ = true;
    TaskCallback onStart_;
    TaskCallback onRun_;
    TaskCallback onStop_;
    TaskCallback onInitialize_;
    TaskCallback onComplete_;
    TaskCallback onRelease_;
    bool conditionComplete_ = false;
};

// A task whose work is Execute; it completes on the tick after (or of) its MarkAsComplete.
class JobTask : public TaskBase
{
  public:
    virtual TaskExecutionType ExecutionType() const = 0;
    virtual void Execute() = 0;
    // Only sets the flag. Called inside Execute, it lets the task complete in the same tick;
    // called later, for example from a reply, it takes effect on the next one.
    virtual void MarkAsComplete() { conditionComplete_ = true; }

    void Run() override { Execute(); }
    void TickUpdate(float deltaTime) override;
};

} // namespace app
