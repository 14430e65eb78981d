/*
 * Gives each test a fresh root whose time moves only when the test steps it. A test sets Overrides
 * if it needs them, calls Install once, and only then resolves services through Get. Install puts
 * the fixture's fakes and the overrides ahead of the real installers, then hooks the scheduler and
 * the context to the frame loop, so Frames drives both. The fakes, opened links and log lines stay
 * reachable as members, where tests script and read them.
 */
#pragma once
// The client's dependency root as the application builds it, in a temporary data folder, with the frame stepped by
// hand: the real installers, a recording view service, a scripted health ping, a hand-set clock and a recording
// link opener. Fakes bound in Overrides take the place of the installers' own.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/logging/log_utility.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "main/installers/application_installer.hpp"
#include "main/installers/scene_installer.hpp"
#include "main/startup/application_context.hpp"
#include "main/startup/utc_clock.hpp"
#include "main/states/base_state_machine.hpp"
#include "net/rest/ping_controller_interface.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/storage/data_folder.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/app/views/fake_view_service.hpp"

namespace client::testing {

// A health ping whose answers a test scripts: each forced ping takes the next one (reachable when none is left).
class ScriptedPing final : public net::rest::IPingController
{
  public:
    // Only the first callback is kept: once one is stored, a later call changes neither it nor the
    // intervals. The intervals are recorded for tests to read and start no timer.
    void Start(float shortInterval, float longInterval, std::function<void(bool)> onStateChanged) override
    {
        if (!onStateChanged_) {
            ShortInterval = shortInterval;
            LongInterval = longInterval;
            onStateChanged_ = std::move(onStateChanged);
        }
    }
    // Answers at once, within the call. With Answers holding one false and the server still
    // offline, the first ping reports false and no state change; the second finds the queue empty,
    // counts as reachable, and reports the change to online before its own callback is run.
    void ForcePing(std::function<void(bool, bool)> onComplete) override
    {
        ++ForcedPings;
        bool answer = true;
        if (!Answers.empty()) {
            answer = Answers.front();
            Answers.pop_front();
        }
        Apply(answer);
        if (onComplete) {
            // Passes on the state just applied; the second argument is false for every scripted
            // answer.
            onComplete(online_, false);
        }
    }
    bool IsServerOnline() const override { return online_; }

    // An answer of the ping's own timer.
    void Apply(bool online)
    {
        // Compared before the field is overwritten, as an answer equal to the current state must
        // not be reported. The new state is stored before the callback, so a listener that asks
        // IsServerOnline gets the new value.
        const bool changed = online != online_;
        online_ = online;
        if (changed && onStateChanged_) {
            onStateChanged_(online);
        }
    }

    std::deque<bool> Answers;
    int ForcedPings = 0;
    float ShortInterval = 0, LongInterval = 0;

  private:
    std::function<void(bool)> onStateChanged_;
    // Starts offline, so a first reachable answer counts as a change.
    bool online_ = false;
};

class ClientFixture : public ::testing::Test
{
  public:
    ClientFixture()
    {
        // The test's name keeps the folders of different tests apart. A parameterised name
        // contains a slash, which makes a nested path, so the whole chain of folders has to be
        // created. Removing first clears what a run that was cut short left behind; a folder that
        // does not exist is no error.
        folder_ = std::filesystem::temp_directory_path() /
                  ("bh_client_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    ~ClientFixture() override
    {
        // The order matters: the context goes first, while its data folder still exists, and the
        // folder is deleted last. The log utility is reset in between because the sink set by
        // Install points into this fixture.
        context_.reset();
        app::LogUtility::Reset();
        std::filesystem::remove_all(folder_);
    }

    // Binds fakes before the installers run.
    std::function<void(platform::di::Container&)> Overrides;

    // Installs the root (without launching it).
    void Install()
    {
        ClientPlatform platform;
        platform.Assets = bh_test::AssetsDir();
        platform.PersistentDataPath = folder_;
        platform.Environments = app::BuildEnvironmentSetup::FromJson(
            platform::assets::TextAssetStore(platform.Assets).Read("settings/build_environments.json"));
        platform.Loop = loop_;
        platform.Scheduler = scheduler_;
        // Both arguments are the same stream, so all console output collects in one string that a
        // test can read.
        platform.Console = std::make_shared<session::StreamEngineConsole>(console_, console_);
        platform.Identity = std::make_shared<platform::identity::DesktopIdentityService>();
        // Records the link and reports success, so code under test carries on as if it had been
        // opened.
        platform.OpenUrl = [this](const std::string& url) {
            opened_.push_back(url);
            return true;
        };
        std::vector<std::unique_ptr<platform::di::IInstaller>> installers;
        // Holds a reference to this fixture and is handed over to the context, which the
        // destructor releases while the fixture is still whole.
        installers.push_back(std::make_unique<OverridesInstaller>(*this));
        installers.push_back(std::make_unique<SceneInstaller>(
            platform,
            std::make_shared<platform::identity::FirebaseService>(platform.Identity, [](const std::string&) {}),
            std::make_shared<StartupMonitor>()));
        installers.push_back(std::make_unique<ApplicationInstaller>(platform.Assets, nullptr));
        context_ = std::make_unique<ApplicationContext>(std::move(installers));
        context_->Install();
        // Set only once the root is installed, so Logged can be relied on just for lines written
        // after that.
        app::LogUtility::SetConsoleSink([this](app::LogLevel, const std::string& line) { logLines_.push_back(line); });
        // Within a frame the scheduler runs before the context's update, so routines due in that
        // frame resume first. The returned hooks are kept in a member for as long as the fixture
        // lives.
        hooks_.push_back(loop_->AddUpdate([this](const platform::frame::FrameTime& time) {
            scheduler_->Tick(time);
            context_->Update(static_cast<float>(time.deltaTime));
        }));
        hooks_.push_back(loop_->AddFixedUpdate([this](const platform::frame::FrameTime& time) {
            scheduler_->FixedTick(static_cast<float>(time.deltaTime));
        }));
        hooks_.push_back(loop_->AddLateUpdate([this](const platform::frame::FrameTime&) { scheduler_->LateTick(); }));
    }

    platform::di::Container& Root() { return context_->Root(); }
    template <typename T> std::shared_ptr<T> Get() { return Root().Resolve<T>(); }
    app::states::IAppStateMachine& Machine() { return *Get<app::states::IAppStateMachine>(); }
    // Null until a first state has been entered. The pointer does not own the state, and the bound
    // machine has to be a BaseStateMachine for the cast to work.
    const BaseState* Current()
    {
        return std::dynamic_pointer_cast<BaseStateMachine>(Get<app::states::IAppStateMachine>())->CurrentState();
    }
    // False when there is no state at all, as the cast of a null pointer is null.
    template <typename State> bool IsCurrent() { return dynamic_cast<const State*>(Current()) != nullptr; }

    // The default is a sixtieth of a second. Tests that check times pass their own step: 25 frames
    // of 0.1 s move the time on by 2.5 s.
    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            loop_->Step(seconds);
        }
    }

    // Matches any part of any line gathered since Install; the list is not cleared between calls.
    bool Logged(const std::string& text) const
    {
        for (const auto& line : logLines_) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path folder_;
    std::shared_ptr<platform::frame::FrameLoop> loop_ = std::make_shared<platform::frame::FrameLoop>();
    std::shared_ptr<platform::async::Scheduler> scheduler_ = std::make_shared<platform::async::Scheduler>();
    std::shared_ptr<bh_test::FakeViewService> views_ = std::make_shared<bh_test::FakeViewService>();
    // Shared with the container, so answers can be scripted or counts read after the root is
    // built.
    std::shared_ptr<ScriptedPing> ping_ = std::make_shared<ScriptedPing>();
    std::shared_ptr<UtcClock> clock_ = std::make_shared<UtcClock>();
    std::ostringstream console_;
    std::vector<std::string> opened_;
    std::vector<std::string> logLines_;
    // Empty until Install, so Root and everything that resolves through it must not be used
    // before.
    std::unique_ptr<ApplicationContext> context_;

  private:
    using Hook = decltype(std::declval<platform::frame::FrameLoop&>().AddUpdate({}));

    class OverridesInstaller final : public platform::di::IInstaller
    {
      public:
        explicit OverridesInstaller(ClientFixture& fixture) : fixture_(fixture) {}
        void InstallBindings(platform::di::Container& container) override
        {
            container.BindInstance<app::views::IViewService>(fixture_.views_);
            container.BindInstance<net::rest::IPingController>(fixture_.ping_);
            container.BindInstance<UtcClock>(fixture_.clock_);
            // Run after the fixture's standard fakes are bound. Most tests leave it unset, and
            // calling an empty function would throw.
            if (fixture_.Overrides) {
                fixture_.Overrides(container);
            }
        }

      private:
        ClientFixture& fixture_;
    };

    std::vector<Hook> hooks_;
};

} // namespace client::testing
