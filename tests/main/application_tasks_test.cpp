/*
 * Calls the tasks provider directly, without launching the application, to check its start, load,
 * initialise and open-link operations. Each test installs the root, with fakes in place of some
 * services where it needs them, and attaches its recorders before the call, since some commands
 * are published inside it. Results are read from what the provider leaves behind: commands on the
 * bus, the stored player, registered tasks, opened links and log lines. The loading tests step
 * time in tenths of a second, so the moment of each command can be compared exactly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/commands/ui_commands.hpp"
#include "app/repositories/chat_repository_interface.hpp"
#include "app/repositories/lobby_repository_interface.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "app/tasks/task_manager.hpp"
#include "domain/game_meta_config_service_interface.hpp"
#include "main/stand_ins.hpp"
#include "main/startup/startup_monitor.hpp"
#include "main/tasks/application_tasks_provider.hpp"
#include "main/tasks/load_application_task.hpp"
#include "testers/tweak_controller_interface.hpp"
#include "tests/main/client_fixture.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace client::testing {
namespace {

using contract::DateTime;

// Fixed and far apart, so a first start time that was kept cannot be mistaken for one that was set
// just now.
const DateTime kEarlier = *DateTime::FromUnix(1'700'000'000);
const DateTime kNow = *DateTime::FromUnix(1'800'000'000);

// One stored player and what the record has to hold after one more start. The last three fields
// are the expected values.
struct LaunchCase
{
    // Found by the test library when it prints a parameter, so failures show the case's name and
    // not its raw bytes.
    friend void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::optional<app::UserApplicationModel> stored; // none: no player on the device
    std::int32_t startNumber;
    DateTime firstStartTime;
    std::string installVersion;
};

class LaunchCountTest : public ClientFixture, public ::testing::WithParamInterface<LaunchCase>
{
};

TEST_P(LaunchCountTest, IsRecordedInTheStoredPlayer)
{
    const auto& c = GetParam();
    Install();
    // The fixture shares this clock object with the root, so replacing its function after Install
    // still changes the time that the tasks read.
    clock_->Now = [] { return kNow; };
    const auto storage = Get<app::ILocalStorageController>();
    storage->Initialize([] {});
    // Without a stored player nothing is saved, so the task itself has to create the record.
    if (c.stored) {
        auto player = std::make_shared<app::UserProfileModel>();
        player->Application = c.stored;
        storage->SavePlayer(player, true);
    }
    session::testing::CommandRecorder<app::ApplicationStartedCmd> started(*Get<app::ICommandsProvider>());

    // No frame is stepped after this call, so the command and the stored record both have to be
    // there when it returns.
    Get<ApplicationTasksProvider>()->StartApplication();

    EXPECT_EQ(started.Count<app::ApplicationStartedCmd>(), 1u) << "a one-shot task: announced at once";
    const auto player = storage->LoadPlayer();
    // Checks the player and its optional application record together, as the lines below read
    // through both.
    ASSERT_TRUE(player && player->Application);
    EXPECT_EQ(player->Application->StartNumber, c.startNumber);
    EXPECT_EQ(player->Application->FirstStartTime, c.firstStartTime);
    EXPECT_EQ(player->Application->InstallVersion, c.installVersion);
}

// The start number decides what counts as a first start, not the stored time. No player gives
// number 1 and the current time. Number 1 becomes 2 and the earlier time stays. Number 0 becomes 1
// and the earlier time is replaced by the current one, while the install version "0.0.9" is kept.
INSTANTIATE_TEST_SUITE_P(
    Launches, LaunchCountTest,
    ::testing::Values(LaunchCase{"First", std::nullopt, 1, kNow, ""},
                      LaunchCase{"Second", app::UserApplicationModel{kEarlier, 1, "0.0.9"}, 2, kEarlier, "0.0.9"},
                      LaunchCase{"StartNumberZero", app::UserApplicationModel{kEarlier, 0, "0.0.9"}, 1, kNow, "0.0.9"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Answers the configuration request when the test says so.
class HeldConfigService final : public domain::IGameMetaConfigService
{
  public:
    void Init(std::function<void()> initCompleted) override { pending_ = std::move(initCompleted); }
    // Requires a pending request, since calling an empty function throws. The callback is moved
    // out and the field cleared before the call, so Asked is already false while it runs, and a
    // new request made from inside it is not wiped out afterwards.
    void Answer()
    {
        auto answer = std::move(pending_);
        pending_ = nullptr;
        answer();
    }
    // True from the request until the answer, so it also tells a test whether the task has come as
    // far as asking.
    bool Asked() const { return static_cast<bool>(pending_); }

  private:
    std::function<void()> pending_;
};

// Lists the loading's commands in order with their times, and can fail on a chosen one to play a
// broken receiver.
class ProgressRecorder final : public app::ICommandReceiver<app::ApplicationLoadingStartedCmd>,
                               public app::ICommandReceiver<app::ApplicationLoadingUpdatedCmd>,
                               public app::ICommandReceiver<app::OnLoginSuccessMsg>,
                               public app::ICommandReceiver<app::ApplicationLoadingCompletedCmd>
{
  public:
    ProgressRecorder(app::ICommandsProvider& bus, platform::async::Scheduler& clock) : clock_(clock)
    {
        receiving_ = bus.AddReceiver(*this);
    }
    void OnCommandReceived(const app::ApplicationLoadingStartedCmd&) override { Mark("started"); }
    void OnCommandReceived(const app::ApplicationLoadingUpdatedCmd& c) override
    {
        // The cast cuts off any fraction. That is harmless for quarter steps, which a binary float
        // holds exactly: 0.25 gives "25%".
        Mark(std::to_string(static_cast<int>(c.Progress * 100)) + "%");
    }
    void OnCommandReceived(const app::OnLoginSuccessMsg&) override { Mark("login"); }
    void OnCommandReceived(const app::ApplicationLoadingCompletedCmd&) override { Mark("completed"); }
    bool IsActiveToReceive() override { return true; }

    // Each command with the scaled time it came at, rounded to a tenth of a second.
    std::vector<std::pair<std::string, int>> marks;
    // Left empty it matches no command, since no mark is an empty string.
    std::string throwOn; // a receiver that fails on this command

  private:
    void Mark(std::string what)
    {
        // Adding a half before the cast rounds to the nearest tenth and hides the small errors of
        // summed frame times: 0.6 s becomes 6 and 2.6 s becomes 26. The mark is stored before the
        // throw, so the failing command is still in the list.
        marks.emplace_back(what, static_cast<int>(clock_.Time() * 10 + 0.5f));
        if (what == throwOn) {
            throw std::runtime_error("receiver failed on " + what);
        }
    }
    platform::async::Scheduler& clock_;
    platform::events::Subscription receiving_;
};

enum class ConfigAnswer {
    AtOnce,
    AfterASecond,
};

class LoadProgressTest : public ClientFixture, public ::testing::WithParamInterface<ConfigAnswer>
{
  protected:
    // Counts the loading tasks that the manager still holds. The walk goes by the list's size, not
    // by its buffer, and a slot of another task type adds zero.
    static int LoadTasks(const app::TaskManager<app::JobTask>& tasks)
    {
        int count = 0;
        for (std::int32_t i = 0; i < tasks.RegisteredTasks().size; ++i) {
            count += dynamic_cast<const LoadApplicationTask*>(tasks.RegisteredTasks().buffer[i].get()) != nullptr;
        }
        return count;
    }
};

// The request succeeds or fails alike for the task: either way the service calls back once.
TEST_P(LoadProgressTest, StepsAQuarterEveryHalfSecondAndCompletesWhenTheConfigurationHasAnswered)
{
    auto config = std::make_shared<HeldConfigService>();
    // Captures the shared pointer by value, so the test and the container hold the same service
    // and the test can answer the request later.
    Overrides = [config](platform::di::Container& c) { c.BindInstance<domain::IGameMetaConfigService>(config); };
    Install();
    Get<app::ILocalStorageController>()->Initialize([] {});
    ProgressRecorder recorder(*Get<app::ICommandsProvider>(), *scheduler_);
    const auto tasks = Get<app::TaskManager<app::JobTask>>();

    Get<ApplicationTasksProvider>()->LoadApplication();
    Frames(1, 0.1); // the task runs at the next frame: time 0.1
    // 25 more frames bring the time to 2.6 s. The steps come every 0.5 s from 0.1 s, so 100% falls
    // at 2.1 s, and the login and completion commands at 2.6 s.
    Frames(25, 0.1);
    ASSERT_TRUE(config->Asked());
    const std::vector<std::pair<std::string, int>> expected = {{"started", 1}, {"0%", 1},        {"25%", 6},
                                                               {"50%", 11},    {"75%", 16},      {"100%", 21},
                                                               {"login", 26},  {"completed", 26}};
    // The configuration has not answered at this point, yet the login and completion commands are
    // already out: they do not wait for it. Only the task's own end does, which the count below
    // shows.
    EXPECT_EQ(recorder.marks, expected);
    EXPECT_EQ(LoadTasks(*tasks), 1) << "running until the configuration answers";

    if (GetParam() == ConfigAnswer::AfterASecond) {
        // Another second without an answer must not end the task.
        Frames(10, 0.1);
        EXPECT_EQ(LoadTasks(*tasks), 1);
    }
    config->Answer();
    Frames(3, 0.1);
    // The sign-in's own requests (no back end here) answer on their own time, which is not this task's.
    EXPECT_EQ(LoadTasks(*tasks), 0) << "completed and retired";
    // Still the same eight marks, so the late answer does not announce the login or the completion
    // a second time.
    EXPECT_EQ(recorder.marks.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(ConfigurationAnswers, LoadProgressTest,
                         ::testing::Values(ConfigAnswer::AtOnce, ConfigAnswer::AfterASecond));

// Fails inside the request itself, before any callback could be kept or called.
class ThrowingConfigService final : public domain::IGameMetaConfigService
{
  public:
    void Init(std::function<void()>) override { throw std::runtime_error("configuration store unreadable"); }
};

// Where the loading is made to fail, the error text expected in the log, and the commands that
// still get out before it.
struct LoadFailureCase
{
    friend void PrintTo(const LoadFailureCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    bool configurationThrows;
    std::string receiverThrowsOn; // a receiver of the loading's commands fails on this one
    std::string error;
    std::vector<std::string> published;
};

class LoadFailureTest : public ClientFixture, public ::testing::WithParamInterface<LoadFailureCase>
{
};

// An error ends the sequence where it happened and is logged; the main menu is not announced after it.
TEST_P(LoadFailureTest, EndsTheSequenceAndIsLogged)
{
    const auto& c = GetParam();
    if (c.configurationThrows) {
        Overrides = [](platform::di::Container& container) {
            // Bound only for the case that needs it; in the other case the application's own
            // configuration service stays in use.
            container.BindInstance<domain::IGameMetaConfigService>(std::make_shared<ThrowingConfigService>());
        };
    }
    Install();
    Get<app::ILocalStorageController>()->Initialize([] {});
    ProgressRecorder recorder(*Get<app::ICommandsProvider>(), *scheduler_);
    recorder.throwOn = c.receiverThrowsOn;

    Get<ApplicationTasksProvider>()->LoadApplication();
    // Four seconds in all. An undisturbed loading is through at 2.6 s, so a command missing from
    // the list was held back by the error and is not just late.
    Frames(40, 0.1); // past every half-second step

    std::vector<std::string> published;
    for (const auto& mark : recorder.marks) {
        published.push_back(mark.first);
    }
    EXPECT_EQ(published, c.published);
    EXPECT_TRUE(Logged("Loading failed: " + c.error));
}

// The first case shows that the configuration is requested after 100% and before the login, as the
// list stops between them. In the second the receiver throws at 50%, which is itself recorded, and
// 75% never follows.
INSTANTIATE_TEST_SUITE_P(
    Failures, LoadFailureTest,
    ::testing::Values(LoadFailureCase{"ConfigurationRequest",
                                      true,
                                      "",
                                      "configuration store unreadable",
                                      {"started", "0%", "25%", "50%", "75%", "100%"}},
                      LoadFailureCase{
                          "ProgressReceiver", false, "50%", "receiver failed on 50%", {"started", "0%", "25%", "50%"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Its flag shows whether the initialisation chain got as far as the chat.
class RecordingChat final : public app::repositories::IChatRepository
{
  public:
    bool IsInitialized() const override { return initialized; }
    void Initialize() override { initialized = true; }
    bool initialized = false;
};

// The service that breaks the chain: it throws when initialised and never reports itself ready.
class FailingLobby final : public app::repositories::ILobbyRepository
{
  public:
    bool IsInitialized() const override { return false; }
    void Initialize() override { throw std::runtime_error("lobby store unreadable"); }
    contract::GameOptionsDto GameOptions() const override { return {}; }
    void ResetLobby() override {}
};

TEST_F(ClientFixture, AFailingServiceStopsTheInitialisationChain)
{
    auto chat = std::make_shared<RecordingChat>();
    // Both repositories are replaced, so the lobby fails for certain and the chat can be watched.
    // The chat is captured by value to keep it shared with the test.
    Overrides = [chat](platform::di::Container& c) {
        c.BindInstance<app::repositories::ILobbyRepository>(std::make_shared<FailingLobby>());
        c.BindInstance<app::repositories::IChatRepository>(chat);
    };
    Install();
    session::testing::CommandRecorder<app::ApplicationInitializedCmd> initialized(*Get<app::ICommandsProvider>());

    Get<ApplicationTasksProvider>()->InitializeApplication();
    // Gives work that was put off to later frames the chance to run, so the chat staying untouched
    // is not merely a matter of time.
    Frames(3);

    EXPECT_TRUE(Get<app::states::IAppStateMachine>()->IsInitialized()) << "the services before it were initialised";
    EXPECT_TRUE(Get<testers::ITweakController>()->IsInitialized());
    EXPECT_FALSE(chat->initialized) << "the services after it were not";
    // The announcement belongs to a complete initialisation, so one failed service is enough to
    // hold it back.
    EXPECT_EQ(initialized.Count<app::ApplicationInitializedCmd>(), 0u);
    // The error's text is kept by the monitor as well as logged, so the cause of a failed start
    // can be read without searching the log.
    EXPECT_EQ(Get<StartupMonitor>()->Failure(), "lobby store unreadable");
    EXPECT_TRUE(Logged("lobby store unreadable"));
}

struct UrlCase
{
    friend void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.url; }
    const char* url;
    bool opened;
};

class OpenApplicationUrlTest : public ClientFixture, public ::testing::WithParamInterface<UrlCase>
{
};

TEST_P(OpenApplicationUrlTest, OpensOnlyWebAddresses)
{
    Install();
    const std::string url = GetParam().url;
    Get<ApplicationTasksProvider>()->OpenApplicationUrl(url);
    // Compares the full list: an accepted address is passed on once and unchanged, a refused one
    // leaves the list empty. The log check is the exact opposite, so an address is either opened
    // or reported.
    EXPECT_EQ(opened_, GetParam().opened ? std::vector<std::string>{url} : std::vector<std::string>{});
    EXPECT_EQ(Logged("Url is invalid, url = " + url), !GetParam().opened);
}

// Accepted are http and https addresses with a host, query included. Refused are a bare path, a
// host without a scheme, a scheme without a host, other schemes, a space inside the host and the
// empty string.
INSTANTIATE_TEST_SUITE_P(Addresses, OpenApplicationUrlTest,
                         ::testing::Values(UrlCase{"https://example.com/rules?page=2", true},
                                           UrlCase{"http://example.com", true}, UrlCase{"/rules.html", false},
                                           UrlCase{"example.com", false}, UrlCase{"https://", false},
                                           UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"https://exa mple.com", false}, UrlCase{"", false}));

} // namespace
} // namespace client::testing
