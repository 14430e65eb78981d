/*
 * Runs the installers, keeps the services it needs from the container and drives start-up through
 * callbacks and commands. Launch initialises the session services in turn, then storage and
 * localisation, each continuing in the other's callback, and then starts the initialisation task.
 * The initialized command starts the application, and the started command releases the caller's
 * callback, which waits in onLaunched_ until then.
 */
#include "main/startup/application_context.hpp"

#include "gui/game/dev_card_flow/client_dev_card_service.hpp"
#include "main/tasks/application_tasks_provider.hpp"
#include "session/client/client_error_service.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_map_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/client/logger_service.hpp"

namespace client {

ApplicationContext::ApplicationContext(std::vector<std::unique_ptr<platform::di::IInstaller>> installers)
    : pendingInstallers_(std::move(installers))
{
}

// The subscription goes before the container that holds the bus.
ApplicationContext::~ApplicationContext() = default;

void ApplicationContext::Install()
{
    if (isInstalled_) {
        return;
    }
    for (auto& installer : pendingInstallers_) {
        // Qualified because the Install without parameters declared in this class hides the one of
        // the base.
        Context::Install(std::move(installer));
    }
    pendingInstallers_.clear();
    // The no-op deleter matters: the container is part of this object, so an owning pointer in it
    // would delete the context a second time.
    auto& root = Root();
    // The container does not own its context.
    root.BindInstance<ApplicationContext>(std::shared_ptr<ApplicationContext>(this, [](ApplicationContext*) {}));
    taskService_ = root.Resolve<app::ITaskService>();
    tasksProvider_ = root.Resolve<ApplicationTasksProvider>();
    commands_ = root.Resolve<app::ICommandsProvider>();
    localizationService_ = root.Resolve<app::ILocalizationService>();
    localStorageController_ = root.Resolve<app::ILocalStorageController>();
    // Set last, so that Launch and Update can take the flag as proof that the pointers above are
    // filled.
    isInstalled_ = true;
}

void ApplicationContext::Launch(std::function<void()> onLaunched)
{
    if (!isInstalled_) {
        return;
    }
    auto& root = Root();
    root.Resolve<session::ILoggerService>()->Initialize();
    root.Resolve<session::IGameMetaDataService>()->Initialize();
    root.Resolve<session::IGameMapService>()->Initialize();
    root.Resolve<session::IClientGameService>()->Initialize();
    root.Resolve<session::IClientErrorService>()->Initialize();
    // Last: its flows reach every other client service.
    root.Resolve<session::IClientDevCardService>()->Initialize();
    // The callback is moved from closure to closure, which is why both lambdas are mutable. They
    // capture this, so the context must outlive both initialisations.
    localStorageController_->Initialize([this, onLaunched = std::move(onLaunched)]() mutable {
        localizationService_->Initialize(
            [this, onLaunched = std::move(onLaunched)]() mutable { OnLocalizationReady(std::move(onLaunched)); });
    });
}

void ApplicationContext::OnLocalizationReady(std::function<void()> onLaunched)
{
    // Stored before the tasks run, so it is in place even if the started command arrives during
    // the calls below.
    onLaunched_ = std::move(onLaunched);
    tasksProvider_->RegisterReceiversTask();
    tasksProvider_->InitializeApplication();
}

void ApplicationContext::RegisterOnBus()
{
    if (!registered_) {
        // The flag keeps a repeated call from adding the same receiver twice; the subscription is
        // held for as long as the context lives.
        receiving_ = commands_->AddReceiver(*this);
        registered_ = true;
    }
}

void ApplicationContext::Update(float deltaTime)
{
    if (isInstalled_) {
        taskService_->Update(deltaTime);
    }
}

void ApplicationContext::OnCommandReceived(const app::ApplicationInitializedCmd&)
{
    tasksProvider_->StartApplication();
}

void ApplicationContext::OnCommandReceived(const app::ApplicationStartedCmd&)
{
    // Taken out and cleared before the call, so a second started command, even one sent from
    // inside the callback, finds nothing to run. The explicit null is needed because a moved-from
    // std::function has an unspecified value.
    if (auto onLaunched = std::move(onLaunched_)) {
        onLaunched_ = nullptr;
        onLaunched();
    }
}

void ApplicationContext::OnCommandReceived(const app::StartLoadApplicationCmd&)
{
    tasksProvider_->LoadApplication();
}

} // namespace client
