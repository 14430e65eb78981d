#pragma once
// The start-up preload of assets by address. The client preloads nothing yet: the task logs its run and
// completes, so a started preload never stays running.
#include "app/addressable/addressable_controller.hpp"
#include "app/tasks/base_application_task.hpp"

namespace app::addressable {

class AddressablePreloadTask final : public BaseApplicationTask
{
  public:
    AddressablePreloadTask(std::shared_ptr<const BuildEnvironment> buildEnvironment,
                           std::shared_ptr<ITaskService> taskService, std::shared_ptr<ICommandsProvider> commands,
                           std::shared_ptr<IAddressableController> addressableController)
        : BaseApplicationTask(std::move(buildEnvironment), std::move(taskService), std::move(commands)),
          addressableController_(std::move(addressableController))
    {
    }

    // Made by the task service through the container.
    explicit AddressablePreloadTask(platform::di::Container& container)
        : AddressablePreloadTask(container.Resolve<BuildEnvironment>(), container.Resolve<ITaskService>(),
                                 container.Resolve<ICommandsProvider>(), container.Resolve<IAddressableController>())
    {
    }

    void Execute() override
    {
        BaseApplicationTask::Execute();
        MarkAsComplete();
    }

  private:
    // Loads nothing yet: the content to preload is still to be chosen.
    void LoadAddressableContent(const std::function<void()>& onComplete, const std::function<void()>&)
    {
        if (onComplete) {
            onComplete();
        }
    }

    std::shared_ptr<IAddressableController> addressableController_;
};

// Starts the preload through the task service.
class AddressableTaskProvider
{
  public:
    explicit AddressableTaskProvider(std::shared_ptr<ITaskService> taskService) : taskService_(std::move(taskService))
    {
    }

    void PreloadAddressable() { taskService_->InvokeTask<AddressablePreloadTask>(0.0f); }

  private:
    std::shared_ptr<ITaskService> taskService_;
};

} // namespace app::addressable
