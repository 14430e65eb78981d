/*
 * Launches the application on storage and localisation that answer some frames late, and checks
 * that the first state is entered only after both have answered and the start tasks have run. The
 * late services, the command recorder and the launch callback append to the one events list of the
 * fixture, so a single comparison proves the order across all of them. The test steps frames until
 * the controller reports the launch, then uses the same root to check pause messages, a repeated
 * start announcement and repeated load requests. A separate test looks at the debug console's
 * report handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/ui_commands.hpp"
#include "app/logging/debug_console_log_reporter.hpp"
#include "app/storage/local_storage_installer.hpp"
#include "main/startup/application_controller.hpp"
#include "main/states/app_initialize_state.hpp"
#include "platform/console/debug_console.hpp"
#include "tests/main/client_fixture.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace client::testing {
namespace {

using Events = std::vector<std::string>;

// Waits the given number of frames on the scheduler before it answers.
platform::async::Routine After(platform::async::Scheduler& scheduler, int frames, std::function<void()> then)
{
    // As a coroutine, this keeps its own copy of the callback while it is suspended, so callers
    // may pass a temporary lambda. The scheduler is held by reference and has to outlive the wait.
    co_await scheduler.DelayFrames(frames);
    then();
}

// Local storage that reports ready some frames late, and otherwise is the application's own.
class LateStorage final : public app::ILocalStorageController
{
  public:
    LateStorage(std::shared_ptr<app::ILocalStorageController> inner, platform::async::Scheduler& scheduler,
                Events& events)
        : inner_(std::move(inner)), scheduler_(scheduler), events_(events)
    {
    }
    bool IsInitialized() const override { return inner_->IsInitialized(); }
    // Only the moment of initialisation differs from the real storage: the call is noted at once,
    // three frames pass, and then the inner controller is initialised with a callback that notes
    // the end. The waiting lambdas hold a plain pointer to this object, so it has to live until
    // they have run.
    void Initialize(std::function<void()> onComplete) override
    {
        events_.push_back("storage initialising");
        scheduler_.Start(After(scheduler_, 3, [this, onComplete] {
            inner_->Initialize([this, onComplete] {
                // Noted before the callback is run, because the callback may start the next
                // service straight away, and that service's own entry has to come after this one.
                events_.push_back("storage ready");
                onComplete();
            });
        }));
    }
    void SavePlayer(std::shared_ptr<app::UserProfileModel> m, bool p) override { inner_->SavePlayer(m, p); }
    std::shared_ptr<app::UserProfileModel> LoadPlayer() override { return inner_->LoadPlayer(); }
    std::shared_ptr<app::UserLocalSettingsModel> LoadUserLocalSettings() override
    {
        return inner_->LoadUserLocalSettings();
    }
    void SaveUserLocalSettings(std::shared_ptr<app::UserLocalSettingsModel> m) override
    {
        inner_->SaveUserLocalSettings(m);
    }
    std::shared_ptr<app::GameMetaConfigModel> LoadGameMetaConfig() override { return inner_->LoadGameMetaConfig(); }
    void SaveGameMetaConfig(std::shared_ptr<app::GameMetaConfigModel> m) override { inner_->SaveGameMetaConfig(m); }
    void SaveAnotherPlayers(std::shared_ptr<app::AnotherPlayersModel> m) override { inner_->SaveAnotherPlayers(m); }
    std::shared_ptr<app::AnotherPlayersModel> LoadAnotherPlayers() override { return inner_->LoadAnotherPlayers(); }
    void CleanupLocalSession() override { inner_->CleanupLocalSession(); }
    void AddSessionCleanup(std::function<void()> cleanup) override { inner_->AddSessionCleanup(std::move(cleanup)); }

  private:
    std::shared_ptr<app::ILocalStorageController> inner_;
    platform::async::Scheduler& scheduler_;
    Events& events_;
};

// Localisation that becomes ready two frames after it is asked. It ignores language changes,
// reports English as selected and has an empty list of languages, as only the time of its answer
// matters here.
class LateLocalization final : public app::ILocalizationService
{
  public:
    LateLocalization(platform::async::Scheduler& scheduler, Events& events) : scheduler_(scheduler), events_(events) {}
    // The handler is dropped and an empty subscription returned, so a listener is never told of a
    // change.
    platform::events::Subscription SubscribeLanguageChanged(std::function<void()>) override { return {}; }
    void Initialize(std::function<void()> onComplete) override
    {
        events_.push_back("localisation initialising");
        scheduler_.Start(After(scheduler_, 2, [this, onComplete] {
            events_.push_back("localisation ready");
            onComplete();
        }));
    }
    void SetupLocaleByCode(const std::string&, bool) override {}
    void SetupLanguage(const std::string&) override {}
    const std::vector<std::string>& GetLanguages() override { return languages_; }
    std::string GetSelectedLanguage() const override { return "English"; }

  private:
    platform::async::Scheduler& scheduler_;
    Events& events_;
    std::vector<std::string> languages_;
};

// Writes a short word to the shared list for each command it hears. The parameter pack supplies
// the receiver bases, and since the three handlers are marked override, it has to name all three
// commands or the class does not compile.
template <class... Commands> class EventRecorder : public app::ICommandReceiver<Commands>...
{
  public:
    EventRecorder(app::ICommandsProvider& bus, Events& events) : events_(events)
    {
        receiving_ = bus.AddReceiver(*this);
    }
    void OnCommandReceived(const app::ApplicationInitializedCmd&) override { events_.push_back("initialized"); }
    void OnCommandReceived(const app::ApplicationStartedCmd&) override { events_.push_back("started"); }
    void OnCommandReceived(const app::ApplicationLoadingStartedCmd&) override { events_.push_back("loading"); }
    bool IsActiveToReceive() override { return true; }

  private:
    Events& events_;
    platform::events::Subscription receiving_;
};

class StartupTest : public ClientFixture
{
  public:
    // Setting the overrides in the constructor puts them in place before a test body can call
    // Install, which is when they are run.
    StartupTest()
    {
        Overrides = [this](platform::di::Container& c) {
            app::SaveInstaller save;
            c.Install(save);
            app::SessionInstaller session;
            c.Install(session);
            c.BindSingle<app::ILocalStorageController>([this](platform::di::Container& r) {
                // The real controller is built from services resolved out of the same container
                // and then wrapped, so loading and saving in this test go through the
                // application's own code.
                auto inner = std::make_shared<app::LocalStorageController>(r.Resolve<app::ICommandsProvider>(),
                                                                           r.Resolve<app::ISessionService>(),
                                                                           r.Resolve<app::IGameDataSaveService>());
                return std::make_shared<LateStorage>(inner, *scheduler_, events);
            });
            c.BindInstance<app::ILocalizationService>(std::make_shared<LateLocalization>(*scheduler_, events));
        };
    }

    // The one list that the late services, the recorder and the test body all write to; its order
    // is what the test compares.
    Events events;
};

TEST_F(StartupTest, EntersTheFirstStateOnlyOnceStorageLocalisationAndTheTasksHaveRunInOrder)
{
    Install();
    // Created before the controller is installed and launched, so that no command published during
    // the start is missed.
    EventRecorder<app::ApplicationInitializedCmd, app::ApplicationStartedCmd, app::ApplicationLoadingStartedCmd>
        recorder(*Get<app::ICommandsProvider>(), events);
    ApplicationController controller(*context_);
    controller.Install();
    int launched = 0;
    controller.Launch([&] {
        ++launched;
        events.push_back("launched");
    });
    // No state may be current before the launch, so this is checked ahead of each step. The two
    // waits run one after the other, 3 + 2 = 5 frames, which fits in the limit of ten; a start
    // that never finishes ends the loop and fails the assertion after it.
    for (int frame = 0; frame < 10 && !controller.IsLaunched(); ++frame) {
        EXPECT_EQ(Current(), nullptr) << "frame " << frame;
        Frames(1);
    }
    ASSERT_TRUE(controller.IsLaunched());
    EXPECT_TRUE(IsCurrent<InitializeState>());
    // The whole list is compared, so an extra or repeated entry fails as well. Localisation is not
    // even asked before storage is ready, and no "loading" entry appears.
    EXPECT_EQ(events, (Events{"storage initialising", "storage ready", "localisation initialising",
                              "localisation ready", "initialized", "started", "launched"}));

    session::testing::CommandRecorder<app::ApplicationPauseOccurredMsg> pauses(*Get<app::ICommandsProvider>());
    controller.OnApplicationPause(true);
    controller.OnApplicationPause(false);
    // Both calls have to arrive as messages, and the last one has to carry false: a resume is
    // announced through the same message type as a pause.
    ASSERT_EQ(pauses.Count<app::ApplicationPauseOccurredMsg>(), 2u);
    EXPECT_FALSE(pauses.Last<app::ApplicationPauseOccurredMsg>().IsPause);

    // A later start task's announcement launches nothing.
    const auto* first = Current();
    // Publishes by hand the command that completed the launch. The counter shows that the launch
    // callback is not run again, and the unchanged state pointer shows that the first state is not
    // replaced.
    Get<app::ICommandsProvider>()->PublishCommand(app::ApplicationStartedCmd{});
    EXPECT_EQ(launched, 1);
    EXPECT_EQ(Current(), first);

    // A first start has no player to sign in again, so nothing loads until a sign-in releases the loading; each
    // StartLoadApplicationCmd loads the application.
    Frames(3);
    // Counts over the whole list since the start, so the expected values add up: 0 before a
    // request, 1 after the first and 2 after the second.
    const auto loads = [&] { return std::count(events.begin(), events.end(), "loading"); };
    EXPECT_EQ(loads(), 0);
    Get<app::ICommandsProvider>()->PublishCommand(app::StartLoadApplicationCmd{});
    // The loading task does its work at the next frame and not inside the publish call, so a frame
    // has to pass before counting.
    Frames(1);
    EXPECT_EQ(loads(), 1);
    Get<app::ICommandsProvider>()->PublishCommand(app::StartLoadApplicationCmd{});
    Frames(1);
    EXPECT_EQ(loads(), 2);
}

// The Local environment has cheats on: the testers' console writes its reports through the log reporter.
TEST_F(ClientFixture, TheDebugConsoleHasTheLogReporterWhenCheatsAreOn)
{
    Install();
    // A precondition: with cheats off in the environment settings, the check below would say
    // nothing about the wiring.
    ASSERT_TRUE(Get<app::BuildEnvironment>()->TestingConfiguration.IsCheatsEnabled);
    // The cast gives null both for a missing handler and for one of another type, so this one
    // check covers both.
    EXPECT_NE(dynamic_cast<app::DebugConsoleLogReporter*>(Get<platform::console::DebugConsole>()->ReportHandler()),
              nullptr);
}

} // namespace
} // namespace client::testing
