// The game, map and history tasks against the local back end (in-process, port 0) as a guest: each operation
// publishes its answer, a refused map save opens the message popup and publishes nothing, and with the back end
// gone every other operation publishes its failure.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/commands/ui_commands.hpp"
#include "app/essentials/routine_manager.hpp"
#include "app/tasks/task_installer.hpp"
#include "domain/game/game_tasks_provider.hpp"
#include "net/rest/authorization_server_commands_provider.hpp"
#include "session/game/engine_map_profile.hpp"
#include "tests/app/views/fake_view_service.hpp"
#include "tests/backend/test_client.hpp"
#include "tests/net/rest/rest_stack.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace domain {
namespace {

namespace C = contract;
namespace M = BrimholtGameplay::Models;
using platform::di::Container;

using GameCommands = session::testing::CommandRecorder<
    app::OnGetPlayerGamesHistorySuccessCmd, app::OnGetPlayerGamesHistoryFailedCmd,
    app::OnGetAnotherPlayerGamesHistorySuccessCmd, app::OnGetAnotherPlayerGamesHistoryFailedCmd,
    app::OnGetPlayerMapsSuccessCmd, app::OnGetPlayerMapsFailedCmd, app::OnGetAnotherPlayerMapsSuccessCmd,
    app::OnGetAnotherPlayerMapsFailedCmd, app::OnGetPresetMapsSuccessCmd, app::OnGetPresetMapsFailedCmd,
    app::OnGetGameMapDetailsSuccessCmd, app::OnGetGameMapDetailsFailedCmd, app::SaveMapSuccessCmd>;

// Deletes what an earlier run left and returns an existing, empty folder, so a back end opened on
// it starts without players or maps.
std::filesystem::path FreshFolder(const std::string& name)
{
    const auto folder = std::filesystem::path(BH_BINARY_DIR) / "test_domain_game" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// GoogleTest builds a new object for each test, so every test gets its own back end, data folder
// and signed-in guest. Nothing saved by one test shows up in another.
class GameTasks : public ::testing::Test
{
  protected:
    // The test's name is read first, since the folder and the stack are named after it. By the
    // time the body runs, all members exist, including the popup recorder that is bound below.
    GameTasks()
        : name_(::testing::UnitTest::GetInstance()->current_test_info()->name()), backend(FreshFolder(name_)),
          stack("domain_game_" + name_)
    {
        auto& c = stack.container;
        c.BindSingle<app::IRoutineManager>(
            [this](Container&) { return std::make_shared<app::RoutineManager>(stack.scheduler); });
        app::TaskInstaller tasks;
        c.Install(tasks);
        c.BindInstance<app::views::IViewService>(views);
        c.BindSingle<GameTasksProvider>(
            [](Container& r) { return std::make_shared<GameTasksProvider>(r.Resolve<app::ITaskService>()); });
        // Puts the stack's clock on real seconds since the epoch before the sign-in, so the login
        // already runs on current time.
        stack.time->now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // The back end has to be started before its address is read: with port 0 the system picks
        // the port, and it is unknown until then.
        backend.Start();
        stack.SetServer(backend.server->Url());
        SignIn();
    }

    // Both callbacks end the wait, so a refused login is reported at once with its error instead
    // of using up the 20 s.
    void SignIn()
    {
        C::GuestLoginRequest request;
        // Derived from the test's name, so the guest differs from test to test.
        request.DeviceId = "device-" + name_;
        request.LanguageCode = "en";
        request.ClientPlatformType = C::ClientPlatformType::Android;
        request.ClientVersion = "0.1.0";
        bool answered = false;
        stack.Get<net::rest::AuthorizationServerCommandsProvider>().Login(
            C::AccountType::Guest, std::move(request), [&](const C::BaseLoginResponse&) { answered = true; },
            [&](const net::rest::ServiceOperationError& error, const net::rest::ICommand&) {
                ADD_FAILURE() << error.ToString();
                answered = true;
            });
        Run([&] { return answered; });
    }

    // Frames, the task service's included, until the condition holds or 20 s have passed.
    template <class Done> void Run(Done done)
    {
        // The REST stack's own frames do not tick the task service, so the predicate does it, and
        // does it before asking whether the work is done.
        auto& tasks = stack.Get<app::ITaskService>();
        stack.RunUntil([&] {
            tasks.Update(1.0F / 60.0F);
            return done();
        });
    }
    // Runs the operation and waits for its one command.
    template <class Operation> void Await(Operation operation)
    {
        // Counts from the commands already received, since the recorder keeps those of earlier
        // calls. With 2 before, the wait ends at 3. A timeout leaves it at 2 and fails the check
        // below.
        const auto before = recorder.received.size();
        operation(Tasks());
        Run([&] { return recorder.received.size() > before; });
        // Runs on after the first command so that a second one, published late, would break the
        // exact count.
        stack.Settle();
        ASSERT_EQ(recorder.received.size(), before + 1);
    }

    GameTasksProvider& Tasks() { return stack.Get<GameTasksProvider>(); }

    // The order matters both ways. The name is needed by the two members after it, and on
    // destruction the recorder leaves the bus before the stack goes, while the back end outlives
    // its client.
    std::string name_;
    bh_test::TestBackend backend;
    rest_test::RestStack stack;
    std::shared_ptr<bh_test::FakeViewService> views = std::make_shared<bh_test::FakeViewService>();
    // Takes the bus from the stack, so it can only be declared after it. It is listening before
    // the constructor's body signs in.
    GameCommands recorder{stack.Get<app::ICommandsProvider>()};
};

// One chain in which each step feeds the next: a preset's id fetches its details, the details
// become the map to save, and the saved id is looked for in the player's list.
TEST_F(GameTasks, EachOperationPublishesTheBackEndsAnswer)
{
    Await([](auto& t) { t.GetPresetMaps(); });
    // A copy, because the ids are still needed after later steps have published more commands.
    const auto presets = recorder.Last<app::OnGetPresetMapsSuccessCmd>().Maps;
    ASSERT_FALSE(presets.empty());

    Await([&](auto& t) { t.GetGameMapDetails(presets[0].MapId, C::MapGettingType::Preview); });
    const auto& details = recorder.Last<app::OnGetGameMapDetailsSuccessCmd>();
    EXPECT_EQ(details.MapGettingType, C::MapGettingType::Preview);
    EXPECT_EQ(details.GameMapDetails.MapId, presets[0].MapId);
    ASSERT_FALSE(details.GameMapDetails.Hexes.empty());

    // The editor's map: the preset's tiles under a name of its own; its description stays on the client.
    auto map = session::MakeEngineMapper()->Map<M::MapModel>(details.GameMapDetails);
    map.Name = "Mine";
    map.Description = "not sent";
    // Changed along with the name, so the answer can be told from the preset it was built on.
    map.VictoryPoints = 12;
    Await([&](auto& t) { t.SaveMap(map); });
    const auto saved = recorder.Last<app::SaveMapSuccessCmd>().MapDetails;
    EXPECT_EQ(saved.Name, "Mine");
    EXPECT_EQ(saved.VictoryPoints, 12);
    EXPECT_EQ(saved.MaxPlayers, map.MaxPlayers);
    EXPECT_EQ(saved.SizeX, map.SizeX);
    EXPECT_EQ(saved.Hexes.size(), map.Hexes.size());
    EXPECT_TRUE(saved.Description.empty());
    // The save made a map of its own and did not overwrite the preset.
    EXPECT_NE(saved.MapId, presets[0].MapId);

    Await([](auto& t) { t.GetPlayerMaps(); });
    const auto mine = recorder.Last<app::OnGetPlayerMapsSuccessCmd>().Maps;
    // The back end began empty and this guest saved once, so exactly one map can be listed.
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].MapId, saved.MapId);

    Await([](auto& t) { t.GetPlayerGamesHistory(); });
    // No game was played. An empty history still arrives as a success and not as a failure.
    EXPECT_TRUE(recorder.Last<app::OnGetPlayerGamesHistorySuccessCmd>().GamesHistory.empty());
    EXPECT_TRUE(views->Popups().empty());
}

// Await cannot be used here because it requires a command; the wait is for the popup instead.
TEST_F(GameTasks, ARefusedSaveOpensTheErrorPopupAndPublishesNothing)
{
    // The name is left empty and the victory points are set, so the refusal is about the name, as
    // the EmptyName key below confirms.
    M::MapModel nameless;
    nameless.VictoryPoints = 10;
    Tasks().SaveMap(nameless);
    Run([&] { return !views->Popups().empty(); });
    // Gives a second popup or a late command the time to appear before both are counted.
    stack.Settle();
    ASSERT_EQ(views->Popups().size(), 1u);
    const auto& popup = *views->Popups()[0];
    // No string tables are loaded here, so each text is its table's placeholder for the key.
    EXPECT_EQ(popup.Title, "#Errors.error_title#");
    EXPECT_EQ(popup.Message, "#Errors.EmptyName#");
    EXPECT_EQ(popup.CancelButtonLabel, "#Errors.ok#");
    EXPECT_EQ(popup.CompletionType,
              app::views::UIPopupCompletionType::Close | app::views::UIPopupCompletionType::Confirm);
    // Covers the types in the recorder's list, SaveMapSuccessCmd among them.
    EXPECT_TRUE(recorder.received.empty());
}

TEST_F(GameTasks, WithTheBackEndGoneEveryOtherOperationPublishesItsFailure)
{
    // The fixture has already signed in, so what fails is the operation itself and not the login.
    backend.server.reset();
    // Pairs each call with the one failure type it must publish. The id 7 needs no matching player
    // or map, since no server is left to look it up. SaveMap is not in the table, as the recorder
    // lists no failure command for it.
    const std::vector<std::pair<std::function<void(GameTasksProvider&)>, std::type_index>> cases{
        {[](auto& t) { t.GetPlayerGamesHistory(); }, typeid(app::OnGetPlayerGamesHistoryFailedCmd)},
        {[](auto& t) { t.GetAnotherPlayerGamesHistory(7); }, typeid(app::OnGetAnotherPlayerGamesHistoryFailedCmd)},
        {[](auto& t) { t.GetPlayerMaps(); }, typeid(app::OnGetPlayerMapsFailedCmd)},
        {[](auto& t) { t.GetAnotherPlayerMaps(7); }, typeid(app::OnGetAnotherPlayerMapsFailedCmd)},
        {[](auto& t) { t.GetPresetMaps(); }, typeid(app::OnGetPresetMapsFailedCmd)},
        {[](auto& t) { t.GetGameMapDetails(7, C::MapGettingType::Preview); },
         typeid(app::OnGetGameMapDetailsFailedCmd)},
    };
    for (const auto& [operation, failure] : cases) {
        SCOPED_TRACE(failure.name());
        Await(operation);
        // Await has just checked that exactly one command was added, so the last entry belongs to
        // this operation.
        EXPECT_EQ(recorder.received.back().type, failure);
    }
    // These failures are told by command alone, unlike a refused save, which opens a popup.
    EXPECT_TRUE(views->Popups().empty());
}

} // namespace
} // namespace domain
