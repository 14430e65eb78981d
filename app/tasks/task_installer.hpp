#pragma once
// Binds the task framework as single instances. Needs the scheduler and a routine manager bound before.
#include "app/tasks/task_service.hpp"
#include "platform/di/container.hpp"

namespace app {

class TaskInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindSingle<TaskManager<JobTask>>(
            [](platform::di::Container&) { return std::make_shared<TaskManager<JobTask>>(); });
        container.BindSingle<TaskFactory>([](platform::di::Container& c) { return std::make_shared<TaskFactory>(c); });
        container.BindSingle<ITaskService>([](platform::di::Container& c) {
            return std::make_shared<TaskService>(c.Resolve<TaskManager<JobTask>>(), c.Resolve<TaskFactory>(),
                                                 c.Resolve<IRoutineManager>(),
                                                 *c.Resolve<platform::async::Scheduler>());
        });
    }
};

} // namespace app
