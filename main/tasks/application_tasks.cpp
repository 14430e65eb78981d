/*
 * Small tasks over a common base, which gets its services from the container. The container is
 * also kept by reference, so it must outlive the tasks, which resolve what else they need when
 * they execute.
 */
#include "main/tasks/application_tasks.hpp"

#include "main/startup/application_context.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/links/link_opener.hpp"

namespace client {

ApplicationTask::ApplicationTask(platform::di::Container& container)
    : BaseApplicationTask(container.Resolve<app::BuildEnvironment>(), container.Resolve<app::ITaskService>(),
                          container.Resolve<app::ICommandsProvider>()),
      container_(container)
{
}

void QuitApplicationTask::Execute()
{
    BaseApplicationTask::Execute();
    container_.Resolve<platform::frame::FrameLoop>()->Quit();
}

void OpenApplicationUrlTask::Execute()
{
    BaseApplicationTask::Execute();
    const auto opener = container_.Resolve<platform::links::LinkOpener>();
    // The opener decides which addresses pass; a refused one is logged and never opened.
    if (!opener->Allows(url_)) {
        Log("Url is invalid, url = " + url_);
        return;
    }
    opener->Open(url_);
}

void RegisterReceiversTask::Execute()
{
    // Without a bound context the task does nothing, as Resolve is not reached.
    if (container_.HasBinding<ApplicationContext>()) {
        container_.Resolve<ApplicationContext>()->RegisterOnBus();
    }
}

} // namespace client
