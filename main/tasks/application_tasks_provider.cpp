/*
 * Each method has the task service create one task and starts it at once, leaving the work and its
 * outcome to the task.
 */
#include "main/tasks/application_tasks_provider.hpp"

#include "domain/login/login_tasks.hpp"
#include "main/tasks/application_tasks.hpp"
#include "main/tasks/initialize_application_task.hpp"
#include "main/tasks/load_application_task.hpp"
#include "main/tasks/start_application_task.hpp"

namespace client {

void ApplicationTasksProvider::InitializeApplication()
{
    Invoke<InitializeApplicationTask>();
}

void ApplicationTasksProvider::StartApplication()
{
    Invoke<StartApplicationTask>();
}

void ApplicationTasksProvider::LoadApplication()
{
    Invoke<LoadApplicationTask>();
}

void ApplicationTasksProvider::TryLoginPlayer()
{
    Invoke<domain::PlayerLoginAttemptTask>();
}

void ApplicationTasksProvider::ClearApplication()
{
    Invoke<ClearApplicationTask>();
}

void ApplicationTasksProvider::QuitApplication()
{
    Invoke<QuitApplicationTask>();
}

void ApplicationTasksProvider::OpenApplicationUrl(const std::string& url)
{
    // Setup hands back the concrete task, so the address is in place before Invoke starts it.
    taskService_->CreateTask<OpenApplicationUrlTask>()->Setup(url).Invoke(0.0f);
}

void ApplicationTasksProvider::RegisterReceiversTask()
{
    // Inside this class the bare name finds this method, so the task type needs its namespace.
    taskService_->CreateTask<client::RegisterReceiversTask>()->Execute();
}

} // namespace client
