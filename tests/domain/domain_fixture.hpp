#pragma once
// The domain as the application wires it: build environment, bus, save file in a fresh folder, task service and
// the domain installer, with frames ticked by hand.
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/bus/commands_installer.hpp"
#include "app/environment/build_installer.hpp"
#include "app/essentials/routine_manager.hpp"
#include "app/storage/local_storage_installer.hpp"
#include "app/tasks/task_installer.hpp"
#include "domain/domain_installer.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/di/context.hpp"
#include "platform/storage/protected_storage.hpp"
#include "tests/net/realtime/front_rig.hpp"

namespace domain_test {

class DomainFixture
{
  public:
    explicit DomainFixture(const std::string& name)
        : folder_(std::filesystem::path(BH_BINARY_DIR) / "test-data" /
                  ("domain-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder_);
        Start();
    }
    ~DomainFixture()
    {
        context_.reset();
        std::filesystem::remove_all(folder_);
    }

    // A new run of the application over the same data folder.
    void Restart()
    {
        context_.reset();
        Start();
    }

    template <typename T> std::shared_ptr<T> Get() { return Root().Resolve<T>(); }
    platform::di::Container& Root() { return context_->Root(); }

    void Frame(float seconds = 1.0f / 60.0f)
    {
        scheduler_->Tick(platform::frame::FrameTime{.deltaTime = seconds, .unscaledDeltaTime = seconds});
        Get<app::ITaskService>()->Update(seconds);
    }

  private:
    void Start()
    {
        using platform::di::Container;
        app::BuildEnvironmentSetup setup;
        setup.DefaultBuildEnvironmentType = app::BuildEnvironmentType::Development;
        app::BuildEnvironment development;
        development.Type = app::BuildEnvironmentType::Development;
        development.UseCustomDataFolder = true;
        development.DataSaveConfiguration = app::SaveConfiguration{"gamedata", "json", false, true};
        setup.BuildEnvironments.push_back(development);

        scheduler_ = std::make_shared<platform::async::Scheduler>();
        context_ = std::make_unique<platform::di::Context>();
        context_->Install(std::make_unique<app::BuildInstaller>(setup, folder_));
        context_->Install(std::make_unique<app::CommandsInstaller>());
        context_->Install(std::make_unique<app::LocalStorageInstaller>());
        auto& root = Root();
        root.BindInstance<platform::async::Scheduler>(scheduler_);
        root.BindSingle<app::IRoutineManager>(
            [scheduler = scheduler_](Container&) { return std::make_shared<app::RoutineManager>(*scheduler); });
        app::TaskInstaller tasks;
        root.Install(tasks);
        root.BindSingle<app::views::IViewService>(
            [](Container&) { return std::make_shared<bh_test::FakeViewService>(); });
        root.BindSingle<app::states::IAppStateMachine>(
            [](Container&) { return std::make_shared<bh_test::RecordingStateMachine>(); });
        domain::DomainInstaller installer;
        root.Install(installer);
        Get<app::ILocalStorageController>()->Initialize([] {});
    }

    std::filesystem::path folder_;
    std::shared_ptr<platform::async::Scheduler> scheduler_;
    std::unique_ptr<platform::di::Context> context_;
};

} // namespace domain_test
