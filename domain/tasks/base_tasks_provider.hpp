#pragma once
// Base of the domain's task facades: each operation makes one fresh task, fills its inputs through Setup and
// invokes it at once; results come back as repository changes, bus commands or the completion callback.
#include <functional>
#include <memory>
#include <utility>

#include "app/tasks/task_service.hpp"

namespace domain {

class BaseTasksProvider
{
  public:
    using Action = std::function<void()>;

    explicit BaseTasksProvider(std::shared_ptr<app::ITaskService> taskService) : taskService_(std::move(taskService)) {}
    virtual ~BaseTasksProvider() = default;
    BaseTasksProvider(const BaseTasksProvider&) = delete;
    BaseTasksProvider& operator=(const BaseTasksProvider&) = delete;

  protected:
    // onStart runs when the task enters Started, onComplete when it enters Completed; either may be empty.
    template <typename T> std::shared_ptr<T> Create(Action onStart = {}, Action onComplete = {})
    {
        return taskService_->CreateTask<T>(std::move(onStart), std::move(onComplete));
    }

    app::ITaskService& TaskService() { return *taskService_; }

  private:
    std::shared_ptr<app::ITaskService> taskService_;
};

} // namespace domain
