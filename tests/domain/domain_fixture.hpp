/*
 * Builds a container with the domain and the services it needs, and moves it forward only when a
 * test steps the frame loop. Each step drives the scheduler's update, fixed and late phases
 * through hooks on the loop, and the task service runs in the update phase. Stop and Start tear
 * the container down and build another over the same folder, so a test can check what survives a
 * new run. Objects resolved before a restart belong to the old container and have to be resolved
 * again.
 */
#pragma once
// The domain as the application wires it: build environment, bus, save file in a fresh folder, task service, the
// REST client and the domain installer, with frames stepped by hand.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/bus/commands_installer.hpp"
#include "app/environment/build_installer.hpp"
#include "app/essentials/routine_manager.hpp"
#include "app/storage/local_storage_installer.hpp"
#include "app/tasks/task_installer.hpp"
#include "domain/domain_installer.hpp"
#include "net/rest/server_installer.hpp"
#include "net/rest/server_url_interface.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/di/context.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/identity/firebase_service.hpp"
#include "platform/storage/protected_storage.hpp"
#include "tests/net/realtime/front_rig.hpp"

namespace domain_test {

// The frame hooks capture this, so the object has to stay where it was built. The unique_ptr
// member rules out copying, and the declared destructor suppresses the implicit move.
class DomainFixture
{
  public:
    // Runs before the domain is installed; binds what a test puts in place of the device's providers.
    using Extra = std::function<void(platform::di::Container&)>;

    // The process id keeps test processes that run side by side out of each other's data. Two
    // fixtures with the same name in one process would share a folder, and the second would wipe
    // it.
    explicit DomainFixture(const std::string& name, Extra extra = {})
        : extra_(std::move(extra)), folder_(std::filesystem::path(BH_BINARY_DIR) / "test-data" /
                                            ("domain-" + name + "-" + std::to_string(::getpid())))
    {
        // Only construction and destruction wipe the folder; Start does not, which is what lets
        // Restart find the saved data.
        std::filesystem::remove_all(folder_);
        Start();
    }
    ~DomainFixture()
    {
        // The container is released first, so that its services are gone before their folder is.
        Stop();
        std::filesystem::remove_all(folder_);
    }

    // A new run of the application over the same data folder (the back end's address is kept).
    void Restart()
    {
        Stop();
        Start();
        if (!serverUrl_.empty()) {
            ConnectTo(serverUrl_);
        }
    }

    // Remembers the address because SetInfo acts on the current container, which Restart throws
    // away.
    void ConnectTo(const std::string& serverUrl)
    {
        serverUrl_ = serverUrl;
        Get<net::rest::IServerUrl>()->SetInfo(serverUrl, 3);
    }

    template <typename T> std::shared_ptr<T> Get() { return Root().Resolve<T>(); }
    platform::di::Container& Root() { return context_->Root(); }

    void Frame(float seconds = 1.0f / 60.0f) { loop_->Step(seconds); }

    // Frames until done, at most 20 s of wall time: requests in flight run on the real network.
    template <typename Done> bool RunUntil(Done done)
    {
        // The limit is wall time. Each pass steps 1/60 s, about 16.7 ms of frame time, but sleeps
        // only 1 ms, so frame time can run well ahead of the clock.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more after the loop, so a condition met by the last frame still counts. The
        // predicate must therefore bear being called again after it was true.
        return done();
    }

  private:
    // The hooks go first because they use the scheduler and resolve from the container. Until
    // Start has run again, Get, Root and Frame have nothing to work on.
    void Stop()
    {
        hooks_.clear();
        context_.reset();
        loop_.reset();
    }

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

        // A new scheduler and loop for each run, so work queued in the last run is not carried
        // over.
        scheduler_ = std::make_shared<platform::async::Scheduler>();
        loop_ = std::make_shared<platform::frame::FrameLoop>();
        context_ = std::make_unique<platform::di::Context>();
        context_->Install(std::make_unique<app::BuildInstaller>(setup, folder_));
        context_->Install(std::make_unique<app::CommandsInstaller>());
        context_->Install(std::make_unique<app::LocalStorageInstaller>());
        auto& root = Root();
        // The same instances that the hooks below tick; a service resolving another scheduler
        // would never advance.
        root.BindInstance<platform::async::Scheduler>(scheduler_);
        root.BindInstance<platform::frame::FrameLoop>(loop_);
        root.BindSingle<app::IRoutineManager>(
            [scheduler = scheduler_](Container&) { return std::make_shared<app::RoutineManager>(*scheduler); });
        app::TaskInstaller tasks;
        root.Install(tasks);
        root.BindSingle<app::views::IViewService>(
            [](Container&) { return std::make_shared<bh_test::FakeViewService>(); });
        root.BindSingle<app::states::IAppStateMachine>(
            [](Container&) { return std::make_shared<bh_test::RecordingStateMachine>(); });
        // Runs ahead of the REST and domain installers, so the test's bindings are in place when
        // those are installed and when the identity check below looks for one.
        if (extra_) {
            extra_(root);
        }
        net::rest::ServerInstaller rest;
        root.Install(rest);
        // The desktop identity is only a fallback: a test that bound its own service through extra
        // keeps it.
        if (!root.HasBinding<platform::identity::FirebaseService>()) {
            auto identity = std::make_shared<platform::identity::FirebaseService>(
                std::make_shared<platform::identity::DesktopIdentityService>(), [](const std::string&) {});
            identity->InitializeFirebase([] {}, [](const std::string&) {});
            root.BindInstance<platform::identity::FirebaseService>(identity);
        }
        domain::DomainInstaller installer({}, std::filesystem::path(BH_SOURCE_DIR) / "assets");
        root.Install(installer);
        // Storage is started before Create, so that what Create builds finds it ready.
        Get<app::ILocalStorageController>()->Initialize([] {});
        domain::DomainInstaller::Create(root);
        // The scheduler ticks before the task service, so tasks see what the scheduler finished in
        // this same frame.
        hooks_.push_back(loop_->AddUpdate([this](const platform::frame::FrameTime& time) {
            scheduler_->Tick(time);
            Get<app::ITaskService>()->Update(static_cast<float>(time.deltaTime));
        }));
        hooks_.push_back(loop_->AddFixedUpdate([this](const platform::frame::FrameTime& time) {
            scheduler_->FixedTick(static_cast<float>(time.deltaTime));
        }));
        hooks_.push_back(loop_->AddLateUpdate([this](const platform::frame::FrameTime&) { scheduler_->LateTick(); }));
    }

    // Kept after construction because Restart applies it again to the new container.
    Extra extra_;
    std::filesystem::path folder_;
    std::string serverUrl_;
    std::shared_ptr<platform::async::Scheduler> scheduler_;
    std::shared_ptr<platform::frame::FrameLoop> loop_;
    std::unique_ptr<platform::di::Context> context_;
    std::vector<platform::events::Subscription> hooks_;
};

} // namespace domain_test
