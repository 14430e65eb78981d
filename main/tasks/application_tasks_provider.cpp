#include "main/tasks/application_tasks_provider.hpp"

#include "main/stand_ins.hpp"
#include "main/tasks/application_tasks.hpp"
#include "main/tasks/initialize_application_task.hpp"
#include "main/tasks/load_application_task.hpp"
#include "main/tasks/start_application_task.hpp"

namespace client {

void ApplicationTasksProvider::InitializeApplication()
{
    taskService_->CreateTask<InitializeApplicationTask>()->Invoke(0.0f);
}

void ApplicationTasksProvider::StartApplication()
{
    taskService_->CreateTask<StartApplicationTask>()->Invoke(0.0f);
}

void ApplicationTasksProvider::LoadApplication()
{
    taskService_->CreateTask<LoadApplicationTask>()->Invoke(0.0f);
}

void ApplicationTasksProvider::TryLoginPlayer()
{
    taskService_->CreateTask<PlayerLoginAttemptTask>()->Invoke(0.0f);
}

void ApplicationTasksProvider::ClearApplication()
{
    taskService_->CreateTask<ClearApplicationTask>()->Invoke(0.0f);
}

void ApplicationTasksProvider::QuitApplication()
{
    taskService_->CreateTask<QuitApplicationTask>()->Invoke(0.0f);
}

void ApplicationTasksProvider::OpenApplicationUrl(const std::string& url)
{
    taskService_->CreateTask<OpenApplicationUrlTask>()->Setup(url).Invoke(0.0f);
}

void ApplicationTasksProvider::RegisterReceiversTask()
{
    taskService_->CreateTask<client::RegisterReceiversTask>()->Execute();
}

} // namespace client
