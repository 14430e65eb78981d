#pragma once
// Makes and starts the application's own tasks: initialisation, first-start bookkeeping, loading, the silent
// login, clearing, quitting and opening an address.
#include <memory>
#include <string>

#include "app/tasks/task_service.hpp"
#include "platform/di/container.hpp"

namespace client {

class ApplicationTasksProvider
{
  public:
    explicit ApplicationTasksProvider(std::shared_ptr<app::ITaskService> taskService)
        : taskService_(std::move(taskService))
    {
    }

    void InitializeApplication();
    void StartApplication();
    void LoadApplication();
    void TryLoginPlayer();
    void ClearApplication();
    void QuitApplication();
    void OpenApplicationUrl(const std::string& url);
    // Runs the task's Execute directly, outside the task framework.
    void RegisterReceiversTask();

  private:
    // Made by the task service and invoked without delay.
    template <typename Task> void Invoke() { taskService_->CreateTask<Task>()->Invoke(0.0f); }

    std::shared_ptr<app::ITaskService> taskService_;
};

} // namespace client
