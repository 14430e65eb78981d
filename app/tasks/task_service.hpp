#pragma once
// The application's front of the task framework: makes tasks through the container, runs one-shot tasks at once,
// hands scheduled ones to the task manager (optionally after a delay in scaled seconds) and is ticked every frame.
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

#include "app/essentials/disposable.hpp"
#include "app/essentials/routine_manager.hpp"
#include "app/tasks/task_base.hpp"
#include "app/tasks/task_manager.hpp"
#include "platform/di/container.hpp"

namespace app {

// Makes a new task for every call; the container injects what its binding asks for.
class TaskFactory
{
  public:
    explicit TaskFactory(platform::di::Container& container) : container_(container) {}

    // A task bound as a single instance is still made anew: two callers never share one task's state machine.
    template <typename T> std::shared_ptr<T> Create()
    {
        if (container_.MakesAnew<T>()) {
            return container_.Resolve<T>();
        }
        if constexpr (std::is_constructible_v<T, platform::di::Container&>) {
            return std::make_shared<T>(container_);
        } else if constexpr (std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            throw platform::di::ResolutionError("A task is made anew for each call: bind it with BindFactory");
        }
    }

  private:
    platform::di::Container& container_;
};

class ITaskService : public IUpdatable
{
  public:
    using Action = std::function<void()>;

    template <typename TType> std::shared_ptr<TType> CreateTask(Action onStart = {}, Action onComplete = {})
    {
        auto task = Factory().template Create<TType>();
        task->SetOnStart([onStart](TaskBase&) {
            if (onStart) {
                onStart();
            }
        });
        task->SetOnComplete([onComplete](TaskBase&) {
            if (onComplete) {
                onComplete();
            }
        });
        return task;
    }

    template <typename TType> void InvokeTask(float delay = 0.0f) { InvokeTask(CreateTask<TType>(), delay); }

    template <typename TType> void InvokeTask(Action onStart, Action onComplete, float delay = 0.0f)
    {
        InvokeTask(CreateTask<TType>(std::move(onStart), std::move(onComplete)), delay);
    }

    // Waits the delay in scaled time, then hands the task on.
    virtual platform::async::Routine InvokeTaskWithDelay(std::shared_ptr<JobTask> task, float delay) = 0;
    // A delay below the smallest positive float hands the task on at once.
    virtual void InvokeTask(std::shared_ptr<JobTask> task, float delay) = 0;

  protected:
    virtual TaskFactory& Factory() = 0;
};

class TaskService final : public ITaskService
{
  public:
    TaskService(std::shared_ptr<TaskManager<JobTask>> taskManager, std::shared_ptr<TaskFactory> taskFactory,
                std::shared_ptr<IRoutineManager> routineManager, platform::async::Scheduler& scheduler)
        : taskManager_(std::move(taskManager)), taskFactory_(std::move(taskFactory)),
          routineManager_(std::move(routineManager)), scheduler_(scheduler)
    {
    }

    platform::async::Routine InvokeTaskWithDelay(std::shared_ptr<JobTask> task, float delay) override;
    void InvokeTask(std::shared_ptr<JobTask> task, float delay) override;
    void Update(float deltaTime) override { taskManager_->Update(deltaTime); }

  protected:
    TaskFactory& Factory() override { return *taskFactory_; }

  private:
    void HandleTask(const std::shared_ptr<JobTask>& task);

    std::shared_ptr<TaskManager<JobTask>> taskManager_;
    std::shared_ptr<TaskFactory> taskFactory_;
    std::shared_ptr<IRoutineManager> routineManager_;
    platform::async::Scheduler& scheduler_;
};

} // namespace app
