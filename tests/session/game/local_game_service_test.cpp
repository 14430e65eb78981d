/*
 * Drives a GameController whose local games run on a fake engine, and checks what passes in each
 * direction. Operations go from the controller through the current service to the engine within
 * the call, where the fake records them. Events and scheduled steps from the engine wait until the
 * scheduler's fixed update, then reach the service's listeners and the command bus, where the
 * recorder counts them. A test therefore starts a local game first, since the engine pointer is
 * null until then, and calls FixedTick before it looks for the effect of an event.
 */
#include "session/game/local_game_service.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/commands/game_commands.hpp"
#include "app/logging/log_utility.hpp"
#include "contract/codec/text_form.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game/engine_map_profile.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_model_commands.hpp"
#include "tests/app/logging/log_capture.hpp"
#include "tests/session/game/command_recorder.hpp"
#include "tests/session/game/fake_engine.hpp"
#include "tests/session/game/recording_hub.hpp"

namespace session {
namespace {

namespace C = contract;
namespace M = BrimholtGameplay::Models;
using testing::FakeEngine;

// The local player's id, as the set-up's callback returns it, differs from the bot's, so a call
// that carries the wrong one shows up at once.
const C::Guid kMe = C::Guid::Parse("aaaaaaaa-0000-0000-0000-000000000001");
const C::Guid kBot = C::Guid::Parse("bbbbbbbb-0000-0000-0000-000000000002");

// Sets just the player and the round type; the player is what decides whose round the service
// takes it to be.
C::PlayerRoundEvent RoundOf(C::Guid player)
{
    C::PlayerRoundEvent round;
    round.Player.PlayerId = player;
    round.RoundType = C::RoundType::Move;
    return round;
}

// A controller whose local games run on fake engines; `engine` is the latest one made.
class LocalGameTest : public ::testing::Test
{
  protected:
    // The factory notes the raw pointer before ownership passes to the caller, so `engine` is
    // valid only while the service that took it lives. The member is declared after the controller
    // and is set to null once the controller is built, so the pointer can be kept only from a
    // factory call made later, when a connection is set.
    LocalGameTest()
        : controller(bus, config, MakeEngineMapper(), console, scheduler, nullptr,
                     LocalGameSetup{[this] {
                                        auto made = std::make_unique<FakeEngine>();
                                        engine = made.get();
                                        return made;
                                    },
                                    [] { return kMe; }, false})
    {
    }

    // ASSERT_EQ needs a function returning void, so the new engine is handed over through the
    // `engine` member instead of a result. A null failure means the connection was made. A
    // repeated call replaces the game and moves `engine` to the new one.
    void StartLocal() { ASSERT_EQ(FailureOf(controller.SetConnection(GameConnectionType::Local, {})), nullptr); }
    void FixedTick() { scheduler.FixedTick(0.02f); }

    // Members are built in the order declared: the bus, config, console and scheduler must stand
    // before the controller that receives them, and they are destroyed after it.
    app::CommandsProvider bus;
    std::shared_ptr<BrimholtConfigService> config = std::make_shared<BrimholtConfigService>();
    StreamEngineConsole console;
    platform::async::Scheduler scheduler;
    GameController controller;
    FakeEngine* engine = nullptr;
    // Listens on the same bus as the controller, for these three command types.
    testing::CommandRecorder<PlayerRoundCmd, app::GameStartedCmd, app::GameCompleteCmd> recorder{bus};
};

// The bot holds the round throughout, so a service that took the current player's id for the
// sender would record kBot here instead of kMe.
TEST_F(LocalGameTest, PlayerScopedOperationsCarryTheLocalPlayersIdDuringTheBotsRound)
{
    StartLocal();
    engine->Send(RoundOf(kBot));
    FixedTick();
    // Proves the starting point: the round has been handed on and the current player really is the
    // bot. Without this the id checks below could pass for the wrong reason.
    ASSERT_EQ(std::dynamic_pointer_cast<LocalGameService>(controller.CurrentService())->GetCurrentPlayerId(), kBot);

    // Each name is the one the engine records, which is not always the controller's:
    // ResourcesDiscard arrives as ResourceDiscard and GetInGameStats as GetGameStats. The void
    // signature lets operations share one table, with their tasks dropped.
    const std::vector<std::pair<std::string, std::function<void()>>> operations{
        {"LeavePlayerAsync", [&] { controller.LeavePlayerAsync(); }},
        {"PlaceBuilding", [&] { controller.PlaceBuilding(C::Guid{}, M::NodeCoordinateModel{}); }},
        {"PlaceRoad", [&] { controller.PlaceRoad(M::RoadCoordinateModel{}); }},
        {"PlaceBridge", [&] { controller.PlaceBridge(M::RoadCoordinateModel{}); }},
        {"ThrowDice", [&] { controller.ThrowDice(); }},
        {"GetAvailableBuildingPlace", [&] { controller.GetAvailableBuildingPlace(C::Guid{}); }},
        {"ResourceTrade", [&] { controller.ResourceTrade(M::ResourceTradingModel{}); }},
        {"ResourceMultiTrade", [&] { controller.ResourceMultiTrade(M::ResourceMultiTradingModel{}); }},
        {"ResourceDiscard", [&] { controller.ResourcesDiscard(ResourceDiscardsModel{}); }},
        {"UpgradeMilitary", [&] { controller.UpgradeMilitary(); }},
        {"UpgradeCulture", [&] { controller.UpgradeCulture(C::BrimholtCultureType::Science); }},
        {"PlaceRaid", [&] { controller.PlaceRaid(M::RaidModel{}); }},
        {"GetAvailableRaidPlaces", [&] { controller.GetAvailableRaidPlaces(); }},
        {"GetPlayerRaidedPlaces", [&] { controller.GetPlayerRaidedPlaces(); }},
        {"RemoveRaidManually", [&] { controller.RemoveRaidManually(C::Guid{}); }},
        {"UseDevCard", [&] { controller.UseDevCard(C::Guid{}, ""); }},
        {"GetGameStats", [&] { controller.GetInGameStats(); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // Start-up and the previous row leave calls behind; clearing them makes a size of 1 mean
        // that this operation called the engine exactly once.
        engine->calls.clear();
        operation();
        ASSERT_EQ(engine->calls.size(), 1u);
        EXPECT_EQ(engine->calls[0].name, name);
        EXPECT_EQ(engine->calls[0].playerId, kMe);
    }
}

// The model is given the bot as sender on purpose, so finding kMe in the trigger shows that the id
// was overwritten on the way and not merely passed through.
TEST_F(LocalGameTest, PlaceRaidNamesTheLocalPlayerAsSender)
{
    StartLocal();
    engine->Send(RoundOf(kBot));
    M::RaidModel raid;
    raid.SenderId = kBot;
    controller.PlaceRaid(raid);
    ASSERT_EQ(engine->triggers.size(), 1u);
    // A cast to a reference throws std::bad_cast if the trigger is of another type, which fails
    // the test before any field is read.
    const auto& placed = dynamic_cast<const BrimholtGameplay::Triggers::PlaceRaidTrigger&>(*engine->triggers[0]);
    EXPECT_EQ(placed.Model.SenderId, kMe);
}

// Both arguments are Guids, so swapping them would still compile; three distinct ids make a swap
// visible.
TEST_F(LocalGameTest, ARaidRemovalNamesTheTileFirstAndTheLocalPlayerSecond)
{
    StartLocal();
    engine->Send(RoundOf(kBot));
    const C::Guid tile = C::Guid::Parse("cccccccc-0000-0000-0000-000000000003");
    controller.RemoveRaidManually(tile);
    ASSERT_EQ(engine->triggers.size(), 1u);
    const auto& removal =
        dynamic_cast<const BrimholtGameplay::Triggers::RemoveRaidManuallyTrigger&>(*engine->triggers[0]);
    EXPECT_EQ(removal.HexId, tile);
    EXPECT_EQ(removal.PlayerId, kMe);
}

// Each row calls its operation four times: before any round, in the bot's round, with the local
// round raised but still queued, and after that round is handed on. Only the fourth may reach the
// engine.
TEST_F(LocalGameTest, RoundCompleteAndAutoTradeGoOnlyInTheLocalPlayersRound)
{
    const std::vector<std::pair<std::string, std::function<GameTask()>>> operations{
        {"PlayerRoundComplete", [&] { return controller.PlayerRoundComplete(); }},
        {"GetAutoTradeData", [&] { return controller.GetAutoTradeData({}); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // A fresh game for each row gives an engine with no recorded calls and a service that
        // knows no round, so the first row's local round cannot let the second row through.
        StartLocal();
        operation(); // before any round
        engine->Send(RoundOf(kBot));
        FixedTick();
        const auto task = operation();
        // An operation held back outside the local round is not an error: its task is already
        // complete and carries no failure.
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(FailureOf(task), nullptr);
        // Covers both calls so far, the one before any round and the one in the bot's round.
        EXPECT_EQ(engine->CountOf(name), 0u);
        engine->Send(RoundOf(kMe), /*toUser=*/true);
        operation();
        EXPECT_EQ(engine->CountOf(name), 0u) << "the screens have not been told of the round yet";
        FixedTick();
        operation();
        EXPECT_EQ(engine->CountOf(name), 1u);
    }
}

// One event goes to a single user and one to the room. A count of 2 shows that neither route is
// filtered, and kMe as the last player shows that the order raised is kept.
TEST_F(LocalGameTest, EventsToOneUserAndToTheRoomReachTheBusAlike)
{
    StartLocal();
    engine->Send(RoundOf(kBot), /*toUser=*/true);
    engine->Send(RoundOf(kMe), /*toUser=*/false);
    FixedTick();
    ASSERT_EQ(recorder.Count<PlayerRoundCmd>(), 2u);
    EXPECT_EQ(recorder.Last<PlayerRoundCmd>().Player->PlayerId, kMe);
}

TEST_F(LocalGameTest, ScheduledStepRunsAtTheNextFixedUpdateWhateverTheDelay)
{
    StartLocal();
    engine->Schedule(kBot, std::chrono::milliseconds(1200));
    EXPECT_EQ(engine->CountOf("ProcessCommand"), 0u) << "never inside the call that asked";
    // Five seconds of frame time is well past the 1.2 seconds asked for, yet the step must not
    // run; the fixed update of 0.02 seconds below does run it.
    scheduler.Tick(platform::frame::FrameTime{.deltaTime = 5.0, .unscaledDeltaTime = 5.0});
    scheduler.LateTick();
    EXPECT_EQ(engine->CountOf("ProcessCommand"), 0u) << "a frame update is not a fixed update";
    FixedTick();
    EXPECT_EQ(engine->CountOf("ProcessCommand"), 1u);
    // A second fixed update leaves the count at 1, so a step runs once and is not repeated.
    FixedTick();
    EXPECT_EQ(engine->CountOf("ProcessCommand"), 1u);
}

TEST_F(LocalGameTest, LateStepsAfterTheGameEndsOrTheServiceGoesDoNothing)
{
    // After the game's end.
    StartLocal();
    engine->Schedule(kBot);
    // The step was scheduled before the end was raised, yet it must not run: at a fixed update the
    // queued events are handed on first, so the game has ended by the time the step's turn comes.
    engine->Send(C::GameCompleteEvent{});
    FixedTick();
    EXPECT_EQ(engine->CountOf("ProcessCommand"), 0u);

    // After disposal: the first engine's step is dropped, also while a new game runs.
    StartLocal();
    FakeEngine* first = engine;
    // Holding the service keeps the first engine alive, so `first` can still be read after the
    // replacement.
    auto firstService = controller.CurrentService();
    first->Schedule(kBot);
    StartLocal();
    // The first engine still exists, so equal pointers could only mean that no new engine was
    // made.
    ASSERT_NE(engine, first);
    engine->Schedule(kBot);
    FixedTick();
    // Both engines have a step waiting at this one fixed update; only the running game's may be
    // processed.
    EXPECT_EQ(engine->CountOf("ProcessCommand"), 1u);
    EXPECT_EQ(first->CountOf("ProcessCommand"), 0u);
    // A disposed service held elsewhere refuses what it is still handed.
    firstService->Send(C::ThrowDiceOperation{});
    EXPECT_EQ(first->CountOf("ThrowDice"), 0u);
}

TEST_F(LocalGameTest, AReplacedServiceNoLongerReachesTheBus)
{
    StartLocal();
    FakeEngine* first = engine;
    auto keep = controller.CurrentService(); // keeps the first engine alive
    StartLocal();
    // The old engine can still raise events through its service, but these must not appear on the
    // bus as if they came from the new game.
    first->Send(C::GameStartedEvent{});
    FixedTick();
    EXPECT_EQ(recorder.Count<app::GameStartedCmd>(), 0u);
    engine->Send(C::GameStartedEvent{});
    FixedTick();
    EXPECT_EQ(recorder.Count<app::GameStartedCmd>(), 1u);

    // An event queued when its game is replaced is not handed on either.
    engine->Send(C::GameStartedEvent{});
    StartLocal();
    FixedTick();
    // Still the 1 from before the replacement; a 2 would mean that the queued event outlived its
    // game.
    EXPECT_EQ(recorder.Count<app::GameStartedCmd>(), 1u);
}

TEST_F(LocalGameTest, EngineFailuresAreTheTasksFailures)
{
    StartLocal();
    // Makes the fake engine fail the call of this name. The exception must travel in the returned
    // task and not escape from the controller's call, or the next statement would end the test.
    engine->failOn = "ThrowDice";
    const auto task = controller.ThrowDice();
    ASSERT_NE(FailureOf(task), nullptr);
    EXPECT_THROW(std::rethrow_exception(FailureOf(task)), std::runtime_error);
}

// The last value in the set-up decides: the fixture passes false, the second controller below
// passes true.
TEST_F(LocalGameTest, CheatsReachTheEngineOnlyWhenEnabled)
{
    StartLocal();
    EXPECT_FALSE(engine->cheatsEnabled);
    controller.PublishCheat(C::CheatType{}, "{}");
    EXPECT_EQ(engine->CountOf("PublishCheat"), 0u);

    // A host that enables them: the engine is told so, and the cheat arrives as it was given.
    FakeEngine* enabledEngine = nullptr;
    // Shares the fixture's bus, config and scheduler but has its own factory, so the fixture's
    // `engine` keeps pointing to the game without cheats.
    GameController enabled(bus, config, MakeEngineMapper(), console, scheduler, nullptr,
                           LocalGameSetup{[&enabledEngine] {
                                              auto made = std::make_unique<FakeEngine>();
                                              enabledEngine = made.get();
                                              return made;
                                          },
                                          [] { return kMe; }, true});
    ASSERT_EQ(FailureOf(enabled.SetConnection(GameConnectionType::Local, {})), nullptr);
    ASSERT_NE(enabledEngine, nullptr);
    EXPECT_TRUE(enabledEngine->cheatsEnabled);
    enabled.PublishCheat(C::CheatType::ModifyResource, R"({"Amount":3})");
    ASSERT_EQ(enabledEngine->CountOf("PublishCheat"), 1u);
    // The pointer form of the cast gives null for another trigger type, so it must be checked
    // before the fields are read.
    const auto* cheat =
        dynamic_cast<const BrimholtGameplay::Triggers::CheatTrigger*>(enabledEngine->triggers.back().get());
    ASSERT_NE(cheat, nullptr);
    EXPECT_EQ(cheat->CheatType, C::CheatType::ModifyResource);
    EXPECT_EQ(cheat->Payload, R"({"Amount":3})");
}

// The engine's events reach the listeners after the call that raised them has returned, at the next fixed update
// as the hub's do, in the order raised; what a listener's own operation raises waits for the fixed update after.
TEST_F(LocalGameTest, EventsReachTheListenersAtTheNextFixedUpdateInTheOrderRaised)
{
    StartLocal();
    std::vector<std::string> seen;
    const auto listening = controller.CurrentService()->AddEventListener(
        [&](const C::BaseEvent& event) { seen.emplace_back(C::NameOf(event)); });
    // This hook runs inside the engine's calls, so the events are raised while the operation is
    // still on the stack, which is the case where handing them on at once would reach listeners
    // too early.
    engine->during = [&](const std::string& call) {
        if (call == "ThrowDice") {
            engine->Send(C::PlayerSafeHandUpdatedEvent{});
            engine->Send(RoundOf(kMe));
            engine->Schedule(kBot); // runs at the same fixed update, after the events are handed on
        } else if (call == "ProcessCommand") {
            engine->Send(C::GameStartedEvent{});
        } else if (call == "UpgradeMilitary") {
            engine->Send(C::UpgradeMilitaryEvent{});
        }
    };
    // This listener calls back into the controller while events are being handed on. The event its
    // operation raises must join the next batch, not the one in progress.
    const auto upgradeOnRound = controller.CurrentService()->AddEventListener([&](const C::BaseEvent& event) {
        if (event.holds<C::PlayerRoundEvent>()) {
            controller.UpgradeMilitary();
        }
    });

    const auto task = controller.ThrowDice();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(seen.empty()) << "the call returned before its events were handed on";
    EXPECT_EQ(recorder.Count<PlayerRoundCmd>(), 0u);
    scheduler.Tick(platform::frame::FrameTime{.deltaTime = 0.02, .unscaledDeltaTime = 0.02});
    scheduler.LateTick();
    EXPECT_TRUE(seen.empty()) << "a frame update is not a fixed update";

    // The first fixed update hands on the two events of ThrowDice. The round event makes the
    // listener upgrade, which queues UpgradeMilitaryEvent; then the scheduled step runs and queues
    // GameStartedEvent. Both calls have been made by now, but `seen` still holds only two names.
    FixedTick();
    EXPECT_EQ(seen, (std::vector<std::string>{"PlayerSafeHandUpdatedEvent", "PlayerRoundEvent"}));
    EXPECT_EQ(recorder.Count<PlayerRoundCmd>(), 1u);
    EXPECT_EQ(engine->CountOf("UpgradeMilitary"), 1u);
    EXPECT_EQ(engine->CountOf("ProcessCommand"), 1u);
    FixedTick();
    // The second update delivers the two events queued during the first, in the order raised: the
    // listener's upgrade came before the scheduled step.
    EXPECT_EQ(seen, (std::vector<std::string>{"PlayerSafeHandUpdatedEvent", "PlayerRoundEvent", "UpgradeMilitaryEvent",
                                              "GameStartedEvent"}));
    // Nothing was raised during the second update, so a third adds nothing and no event is
    // delivered twice.
    FixedTick();
    EXPECT_EQ(seen.size(), 4u);
}

// Each event is logged once where it enters the client: by the local game service when it hands the event on, and
// online by the hub (its own tests), never again by the controller.
TEST_F(LocalGameTest, EachEventIsLoggedOnce)
{
    std::vector<std::string> lines;
    bh_test::CaptureLog(lines);
    // Counts the lines that contain the text, not its occurrences, so a line naming the event
    // twice still counts as 1.
    const auto mentions = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };

    StartLocal();
    C::PlayerSafeHandUpdatedEvent hand;
    hand.Count = 7;
    hand.PlayerId = kMe;
    engine->Send(hand);
    EXPECT_EQ(mentions("PlayerSafeHand"), 0) << "logged as it is handed on";
    FixedTick();
    EXPECT_EQ(mentions("PlayerSafeHand"), 1);
    EXPECT_EQ(mentions("LocalGameService, Event received: PlayerSafeHandUpdated  " + C::to_text(C::BaseEvent(hand))),
              1);

    testing::RecordingHub hub;
    // A server connection takes its events from the hub, so the local set-up can stay empty.
    GameController online(bus, config, MakeEngineMapper(), console, scheduler, &hub, LocalGameSetup{});
    ASSERT_EQ(FailureOf(online.SetConnection(GameConnectionType::Server, {})), nullptr);
    // Drops the line logged by the local game, so that the count below concerns the online path
    // alone.
    lines.clear();
    hub.Raise(C::RealtimeEventResponse{C::BaseEvent(hand), {}});
    app::LogUtility::Reset();
    // The recording hub writes no log of its own, so any matching line would have come from the
    // controller's side.
    EXPECT_EQ(mentions("PlayerSafeHand"), 0);
}

// Connecting alone must register these services and initialize the game once; no further call is
// made before the checks.
TEST_F(LocalGameTest, RegistersTheHostServicesAndJoinsWithTheFixedRecord)
{
    StartLocal();
    EXPECT_EQ(engine->logics.count(typeid(BrimholtGameplay::Core::IBrimholtConfigService)), 1u);
    EXPECT_EQ(engine->logics.count(typeid(BrimholtGameplay::Core::IInnerActionsLogic)), 1u);
    EXPECT_EQ(engine->logics.count(typeid(BrimholtGameplay::Core::IEventBrimholtService)), 1u);
    EXPECT_EQ(engine->CountOf("InitializeGameAsync"), 1u);
    // Unlike the operations of play, a join carries the id it is given: the bot's id must arrive,
    // not the local player's.
    controller.JoinPlayerAsync(kBot, true, "Computer");
    ASSERT_EQ(engine->CountOf("JoinPlayerAsync"), 1u);
    EXPECT_EQ(engine->calls.back().playerId, kBot);
}

TEST_F(LocalGameTest, ConnectionKinds)
{
    // None before anything leaves no service; None after a local game keeps it.
    EXPECT_EQ(FailureOf(controller.SetConnection(GameConnectionType::None, {})), nullptr);
    EXPECT_EQ(controller.CurrentService(), nullptr);
    StartLocal();
    auto local = controller.CurrentService();
    controller.SetConnection(GameConnectionType::None, {});
    EXPECT_EQ(controller.CurrentService(), local);

    // An unknown kind releases the old service, fills the table and fails naming the argument.
    const auto task = controller.SetConnection(static_cast<GameConnectionType>(3), {});
    ASSERT_NE(FailureOf(task), nullptr);
    try {
        std::rethrow_exception(FailureOf(task));
    } catch (const std::out_of_range& error) {
        // The message must name the argument. An exception of another type is not caught here and
        // fails the test.
        EXPECT_NE(std::string(error.what()).find("connectionType"), std::string::npos);
    }
    EXPECT_EQ(controller.CurrentService(), nullptr);
    // Pins the size of the handler table, so adding or removing a handler means changing this
    // number too.
    EXPECT_EQ(controller.EventHandlers().size(), 46u);

    // Without a service every operation completes at once; disposing twice is harmless.
    EXPECT_TRUE(controller.ThrowDice().IsCompleted());
    EXPECT_TRUE(controller.DisposeAsync().IsCompleted());
    EXPECT_TRUE(controller.DisposeAsync().IsCompleted());
}

} // namespace
} // namespace session
