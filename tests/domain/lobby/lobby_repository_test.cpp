// The lobby store over the hub front on a fake hub: what it sends, in the order the hub receives it, and what the
// lobby events change and publish.
#include "domain/lobby/lobby_repository.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/essentials/routine_manager.hpp"
#include "app/tasks/task_installer.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "tests/net/realtime/front_rig.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace domain {
namespace {

namespace C = contract;
namespace M = BrimholtGameplay::Models;
using platform::di::Container;

// Wraps an object the fixture owns in a shared_ptr whose deleter does nothing, because the
// container takes shared pointers. The object must outlive every copy; here rig is declared before
// container and lobby and so is destroyed after them.
template <class T> std::shared_ptr<T> Borrowed(T& object)
{
    return std::shared_ptr<T>(&object, [](T*) {});
}

// Takes one decimal digit. The prefix leaves a single place free in the last group, so Id(7) ends
// in 000000000007, while Id(10) would be one character too long for a GUID.
C::Guid Id(int n)
{
    return C::Guid::Parse("00000000-0000-4000-8000-00000000000" + std::to_string(n));
}

// A seat is ready unless a test says otherwise, which lets the tests see a ready mark being
// cleared.
C::LobbyPlayerInfoDto Seat(int n, int slot, bool ready = true)
{
    C::LobbyPlayerInfoDto seat;
    seat.Id = Id(n);
    seat.SlotIndex = slot;
    seat.IsReady = ready;
    return seat;
}

using LobbyCommands =
    session::testing::CommandRecorder<app::LobbyLoadedCmd, app::LobbyPlayersUpdatedCmd, app::LobbyPlayerLeftCmd,
                                      app::LobbyTimerStartedCmd, app::LobbyTimerAbortedCmd, app::LobbyOptionsUpdatedCmd,
                                      app::LobbyListUpdatedCmd, app::LobbyLeftCmd, app::GameInitializeCmd,
                                      app::GameStartedCmd>;

class LobbyRepositoryTest : public ::testing::Test
{
  protected:
    LobbyRepositoryTest()
    {
        container.BindInstance<app::BuildEnvironment>(std::make_shared<app::BuildEnvironment>());
        container.BindInstance<app::ICommandsProvider>(Borrowed<app::ICommandsProvider>(rig.bus));
        container.BindInstance<platform::async::Scheduler>(Borrowed(rig.scheduler));
        container.BindSingle<app::IRoutineManager>(
            [this](Container&) { return std::make_shared<app::RoutineManager>(rig.scheduler); });
        container.BindInstance<app::multiplayer::IMultiplayerHubController>(
            Borrowed<app::multiplayer::IMultiplayerHubController>(rig.front));
        // Nothing above binds ITaskService, so the installer has to run before the resolves below
        // ask the container for it.
        app::TaskInstaller tasks;
        container.Install(tasks);
        lobby = std::make_shared<LobbyRepository>(
            container.Resolve<app::multiplayer::IMultiplayerHubController>(),
            container.Resolve<app::ICommandsProvider>(),
            std::make_shared<LobbyTasksProvider>(container.Resolve<app::ITaskService>()), nullptr);
        lobby->Initialize();
        // The second call must not subscribe again. The event test compares the exact list of
        // published commands, so a doubled handler would show there as a repeated command.
        lobby->Initialize();
    }
    ~LobbyRepositoryTest() override
    {
        // Calls still open on the fake hub are completed and given one frame, so that work waiting
        // on them can finish while the lobby, the container and the rig still exist.
        for (auto& sent : rig.hub.sent) {
            sent.Task.TrySetResult();
        }
        Frame();
    }

    void Frame()
    {
        // One step of the rig, then one of the task service. Tests that expect hub calls run this
        // before they read rig.hub.sent.
        rig.Frame();
        container.Resolve<app::ITaskService>()->Update(0.016f);
    }
    app::multiplayer::HubFrontNotifications& Notices() { return rig.front.Notifications(); }

    // The hub methods received since the mark, each with its argument.
    std::vector<std::string> SentSince(std::size_t mark) const
    {
        std::vector<std::string> sent;
        // The mark is an earlier sent.size(), and 0 gives all calls. The method comes first in
        // each entry, so a test can check it as a prefix and search the rest for the argument.
        for (std::size_t i = mark; i < rig.hub.sent.size(); ++i) {
            sent.push_back(rig.hub.sent[i].Method + " " + rig.hub.sent[i].Argument);
        }
        return sent;
    }

    // A lobby owned by seat 4, which sits in slot 3, with three guests in slots 0 to 2.
    void EnterLobby()
    {
        C::LobbyStateDto state;
        state.Id = Id(9);
        state.OwnerId = Id(4);
        state.Players = std::vector{Seat(1, 0), Seat(2, 1), Seat(3, 2), Seat(4, 3)};
        state.Options = LobbyRepository::GameOptionsDefault();
        // The state enters the repository as a hub event, which needs the subscriptions made by
        // Initialize. It sends nothing, so rig.hub.sent afterwards still holds just the test's own
        // calls.
        Notices().OnLobbyLoaded.Raise(state);
    }

    static std::string Method(const auto& record) { return std::string(C::HubMethodOf(record)); }

    bh_test::FrontRig rig;
    Container container;
    std::shared_ptr<LobbyRepository> lobby;
    // Built before the constructor's body runs, so a command published by Initialize would be
    // recorded as well.
    LobbyCommands recorder{rig.bus};
};

// Four players and a map for two mean that two must go. Going down from the highest slot, slot 3
// is the owner's and is passed over, then seat 3 in slot 2 and seat 2 in slot 1 are kicked; the
// owner and seat 1 remain. The kicks must reach the hub before the options that lower the limit.
TEST_F(LobbyRepositoryTest, ASmallerMapKicksTheHighestSeatsButTheOwnersThenSendsTheOptions)
{
    EnterLobby();
    const auto mark = rig.hub.sent.size();
    M::MapModel duel;
    duel.MapGuidId = Id(7);
    duel.MapId = 17;
    duel.MaxPlayers = 2;
    lobby->SetMap(duel);
    Frame();
    const auto sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 3u);
    // An rfind limited to position 0 returns 0 exactly when the text starts with the method name.
    EXPECT_EQ(sent[0].rfind(Method(C::LobbyKickPlayerOperation{}), 0), 0u);
    EXPECT_NE(sent[0].find(Id(3).ToString()), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find(Id(2).ToString()), std::string::npos) << sent[1];
    EXPECT_EQ(sent[2].rfind(Method(C::LobbyUpdateOptionsOperation{}), 0), 0u);
    EXPECT_NE(sent[2].find("\"maximumPlayers\":2"), std::string::npos) << sent[2];
    EXPECT_EQ(lobby->Players().size(), 4u) << "seats stay until the hub says they left";
    // The options change locally at once, without an event from the hub; the map's MapId ends up
    // in MapLongId.
    EXPECT_EQ(lobby->GameOptions().MapLongId, 17);

    // The map is recognised as the current one, so neither the kicks nor the options are sent
    // again, although the four seats are still there.
    lobby->SetMap(duel);
    Frame();
    EXPECT_EQ(rig.hub.sent.size(), mark + 3) << "the same map again changes nothing";
}

TEST_F(LobbyRepositoryTest, OutOfALobbyOnlyLocalStateChanges)
{
    M::MapModel noMap; // the empty id the defaults hold
    noMap.MaxPlayers = 3;
    // The id equals the one already in the options, so the call counts as no change and no map
    // model is kept, even though MaxPlayers differs.
    lobby->SetMap(noMap);
    EXPECT_FALSE(lobby->MapModel());
    M::MapModel trio;
    trio.MapGuidId = Id(7);
    trio.MaxPlayers = 3;
    lobby->SetMap(trio);
    EXPECT_EQ(lobby->GameOptions().MaximumPlayers, 3u);
    lobby->LeaveLobby();
    lobby->AddBot();
    // The defaults replace the local options as a whole, which takes the maximum from the trio's 3
    // back to 4.
    lobby->UpdateLobbyOptions(LobbyRepository::GameOptionsDefault());
    Frame();
    // Setting a map, leaving, adding a bot and updating options all need a lobby before they send
    // anything.
    EXPECT_TRUE(rig.hub.sent.empty());
    EXPECT_EQ(lobby->GameOptions().MaximumPlayers, 4u);
}

// The join by type leaves the current lobby in place until the hub answers. The join by id clears
// lobby and seats during the call itself, before a frame has run.
TEST_F(LobbyRepositoryTest, JoiningByIdForgetsTheLobbyFirstAndByTypeKeepsIt)
{
    EnterLobby();
    lobby->JoinToLobbyWithType(C::GameType::Live, "ABC");
    EXPECT_TRUE(lobby->Lobby());
    lobby->JoinToLobby(Id(8));
    EXPECT_FALSE(lobby->Lobby());
    EXPECT_TRUE(lobby->Players().empty());
    Frame();
    const auto sent = SentSince(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find(Id(8).ToString()), std::string::npos) << "the last invoked starts first";
    EXPECT_NE(sent[1].find("ABC"), std::string::npos);
}

// A missing code and an empty one have to give the same request: the game type without a code
// string.
TEST_F(LobbyRepositoryTest, AJoinByTypeWithoutACodeSendsNoCode)
{
    lobby->JoinToLobbyWithType(C::GameType::Live, std::nullopt);
    lobby->JoinToLobbyWithType(C::GameType::Live, std::string());
    Frame();
    const auto sent = SentSince(0);
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& call : sent) {
        // The first letter is left out of the search, so the check holds for either case of the
        // field name.
        EXPECT_EQ(call.find("nviteCode\":\""), std::string::npos) << call;
        EXPECT_NE(call.find("ameType\":1"), std::string::npos) << call;
    }
}

// The cases run in order on one lobby, and each starts from the state the one before left. The
// countdown, for example, must be running when the unknown leaver arrives, and the options case
// finds three seats.
TEST_F(LobbyRepositoryTest, LobbyEventsChangeTheStateAndPublish)
{
    using Types = std::vector<std::type_index>;
    EnterLobby();
    EXPECT_EQ(recorder.Types(), Types{typeid(app::LobbyLoadedCmd)});

    struct Case
    {
        const char* name;
        std::function<void()> raise;
        Types published;
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"a repeated join replaces its seat", [&] { Notices().OnLobbyPlayerJoined.Raise(Seat(2, 1, false)); },
         Types{typeid(app::LobbyPlayersUpdatedCmd)},
         [&] {
             // The join carries the id of a seat that exists, so the list stays at four and the
             // entry at index 1 is overwritten.
             EXPECT_EQ(lobby->Players().size(), 4u);
             EXPECT_FALSE(lobby->Players()[1].IsReady);
         }},
        {"a ready mark for nobody", [&] { Notices().OnLobbyPlayerReadyStateUpdated.Raise(Id(8), false); },
         Types{typeid(app::LobbyPlayersUpdatedCmd)}, [&] { EXPECT_TRUE(lobby->Players()[0].IsReady); }},
        {"the countdown", [&] { Notices().OnLobbyAcceptReadyTimerStarted.Raise(5); },
         Types{typeid(app::LobbyTimerStartedCmd)},
         [&] {
             // IsGameStarted already turns true with the ready countdown, well before the game
             // events further down.
             EXPECT_TRUE(lobby->IsGameStarted());
             EXPECT_EQ(lobby->LobbyAcceptReadyTimer(), 5);
         }},
        {"an unknown leaver still stops it and clears every ready mark",
         [&] { Notices().OnLobbyPlayerLeft.Raise(Id(8)); },
         Types{typeid(app::LobbyPlayerLeftCmd), typeid(app::LobbyPlayersUpdatedCmd)},
         [&] {
             EXPECT_FALSE(lobby->IsGameStarted());
             // Id(8) matches no seat, so nobody is removed, yet both commands are published.
             EXPECT_EQ(lobby->Players().size(), 4u);
             for (const auto& seat : lobby->Players()) {
                 EXPECT_FALSE(seat.IsReady);
             }
         }},
        {"a leaver", [&] { Notices().OnLobbyPlayerLeft.Raise(Id(1)); },
         Types{typeid(app::LobbyPlayerLeftCmd), typeid(app::LobbyPlayersUpdatedCmd)},
         [&] { EXPECT_EQ(lobby->Players().size(), 3u); }},
        {"the countdown aborted", [&] { Notices().OnLobbyAcceptReadyTimerAborted.Raise(); },
         Types{typeid(app::LobbyTimerAbortedCmd)}, [&] { EXPECT_FALSE(lobby->IsGameStarted()); }},
        {"new options",
         [&] {
             auto options = LobbyRepository::GameOptionsDefault();
             options.VictoryPoints = 12;
             // The event brings the complete seat list, so one new seat replaces the three that
             // were left.
             Notices().OnLobbyOptionsUpdated.Raise(options, std::vector{Seat(5, 0)});
         },
         Types{typeid(app::LobbyOptionsUpdatedCmd)},
         [&] {
             EXPECT_EQ(lobby->GameOptions().VictoryPoints, 12u);
             EXPECT_EQ(lobby->Players().size(), 1u);
         }},
        {"the game",
         [&] {
             Notices().OnGameInitializing.Raise();
             Notices().OnGameStarted.Raise();
         },
         Types{typeid(app::GameInitializeCmd), typeid(app::GameStartedCmd)}, [] {}},
        {"a forced exit", [&] { Notices().OnLobbyForceExitEvent.Raise(C::ForceExitReason{}); },
         Types{typeid(app::LobbyLeftCmd)},
         [&] {
             EXPECT_FALSE(lobby->Lobby());
             EXPECT_TRUE(lobby->Players().empty());
             // The 12 victory points from the options case are gone, so leaving resets the options
             // too.
             EXPECT_EQ(lobby->GameOptions(), LobbyRepository::GameOptionsDefault());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the comparison below is with that case's commands alone and in
        // their order.
        recorder.received.clear();
        c.raise();
        EXPECT_EQ(recorder.Types(), c.published);
        c.check();
    }
    // The handlers react to the hub without calling it back.
    EXPECT_TRUE(rig.hub.sent.empty());
}

} // namespace
} // namespace domain
