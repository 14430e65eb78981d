#pragma once
// The client's dependency root. Install runs its installers once; Launch initialises the game session's services,
// then local storage, then localisation, and hands over to the initialisation task. From then on it answers the
// application's life-cycle commands and ticks the task framework every frame. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/localization/localization_service.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "app/tasks/task_service.hpp"
#include "platform/di/context.hpp"
#include "platform/events/subscription.hpp"

namespace client {

class ApplicationTasksProvider;

class ApplicationContext final : public platform::di::Context,
                                 public app::ICommandReceiver<app::ApplicationInitializedCmd>,
                                 public app::ICommandReceiver<app::ApplicationStartedCmd>,
                                 public app::ICommandReceiver<app::StartLoadApplicationCmd>
{
  public:
    explicit ApplicationContext(std::vector<std::unique_ptr<platform::di::IInstaller>> installers);
    ~ApplicationContext() override;

    // Runs the installers; a second call does nothing.
    void Install();
    bool IsInstalled() const { return isInstalled_; }
    // Nothing before Install. An error of a service it initialises propagates.
    void Launch(std::function<void()> onLaunched);

    // The frame's scaled seconds, to the task framework.
    void Update(float deltaTime);
    // Registers on the bus once; the context never unregisters.
    void RegisterOnBus();

    void OnCommandReceived(const app::ApplicationInitializedCmd& command) override;
    void OnCommandReceived(const app::ApplicationStartedCmd& command) override;
    void OnCommandReceived(const app::StartLoadApplicationCmd& command) override;
    bool IsActiveToReceive() override { return true; }

  private:
    void OnLocalizationReady(std::function<void()> onLaunched);

    std::vector<std::unique_ptr<platform::di::IInstaller>> pendingInstallers_;
    std::shared_ptr<app::ITaskService> taskService_;
    std::shared_ptr<ApplicationTasksProvider> tasksProvider_;
    std::shared_ptr<app::ICommandsProvider> commands_;
    std::shared_ptr<app::ILocalizationService> localizationService_;
    std::shared_ptr<app::ILocalStorageController> localStorageController_;
    platform::events::Subscription receiving_;
    std::function<void()> onLaunched_;
    bool isInstalled_ = false;
    bool registered_ = false;
};

} // namespace client
