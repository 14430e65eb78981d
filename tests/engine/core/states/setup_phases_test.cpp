/*
 * Covers the two set-up phases between the start and the first round: villages are placed in join
 * order, cities in reverse, and each turn has a building step followed by a road or bridge step. A
 * placement is sent to the engine, which announces it and then opens the next step or the next
 * player's turn, often within the same call. The tests compare the events after a mark, the turns
 * reported to the scheduler and the stored state. Refused requests, forced moves, computer
 * players, disabling and reconnecting are each tried in the middle of a turn.
 */
#include "tests/engine/core/support/engine_fixture.hpp"

#include "engine/core/states/phase_support.hpp"

namespace {

using namespace BrimholtTest;
using BrimholtGameplay::Models::BrimholtStateType;
using Strings = std::vector<std::string>;

class SetupPhases : public EngineFixture
{
};

TEST_F(SetupPhases, TwoPlayersPlaceVillagesForwardAndCitiesBackwardIntoTheFirstRound)
{
    Initialize();
    Join(A);
    Join(B);
    const auto start = host.events->Mark();
    engine.StartGame();
    // One start call builds the map, announces the game and opens A's turn; only the offer of
    // corners is private to A.
    EXPECT_EQ(Trace(start), (Strings{"room:MapBuiltEvent", "room:GameStartedEvent", "room:PlayerRoundEvent",
                                     "A:AvailableHousesEvent"}));

    auto mark = host.events->Mark();
    // The placement does not end the turn. It opens the road step, which is announced with a
    // PlayerRoundEvent of its own.
    engine.PlaceBuilding(A, kVillageConfig, Corner(1));
    EXPECT_EQ(Trace(mark),
              (Strings{"room:BuildingPlacedEvent", "room:PlayerRoundEvent", "A:AvailableRoadsAndBridgesEvent"}));
    mark = host.events->Mark();
    engine.PlaceRoad(A, Edge(1, 51));
    // B's turn opens inside A's road request.
    EXPECT_EQ(Trace(mark), (Strings{"room:RoadPlacedEvent", "room:PlayerRoundEvent", "B:AvailableHousesEvent"}));

    SetupTurn(B, kVillageConfig, 2);
    // The city set-up starts with the last player of the village set-up.
    SetupTurn(B, kCityConfig, 3);
    mark = host.events->Mark();
    // A bridge serves as well as a road for the second step and ends the turn in the same way.
    engine.PlaceBuilding(A, kCityConfig, Corner(4));
    engine.PlaceBridge(A, Edge(4, 54));
    EXPECT_EQ(Trace(mark),
              (Strings{"room:BuildingPlacedEvent", "room:PlayerRoundEvent", "A:AvailableRoadsAndBridgesEvent",
                       "room:BridgePlacedEvent", "room:PlayerRoundEvent"}));

    // Two players, two phases and two steps make eight entries, and the first regular turn is the
    // ninth.
    EXPECT_EQ(Rounds(start), (Strings{"A:Village", "A:Road", "B:Village", "B:Road", "B:City", "B:Road", "A:City",
                                      "A:Road", "A:Move"}));
    // The scheduler hears of a turn once, not of each step, hence five entries here against nine
    // round events.
    EXPECT_EQ(host.scheduler->turnsStarted, (std::vector<TurnStarted>{{A, BrimholtStateType::InitialVillageBuilding},
                                                                      {B, BrimholtStateType::InitialVillageBuilding},
                                                                      {B, BrimholtStateType::InitialCityBuilding},
                                                                      {A, BrimholtStateType::InitialCityBuilding},
                                                                      {A, BrimholtStateType::PlayerRound}}));
    const auto state = State();
    EXPECT_EQ(state->BrimholtStateType, BrimholtStateType::PlayerRound);
    // The flags raised by the city turns are cleared before the first round; a raised one would
    // count as a turn already taken.
    for (const auto& player : state->Players) {
        EXPECT_FALSE(player.PlayerMoved);
    }
    // One village and one city for each of the two players.
    EXPECT_EQ(state->Buildings.size(), 4u);
    // Set-up pieces are free.
    EXPECT_EQ(rules.Count("PlaceBuilding free"), 4);
}

TEST_F(SetupPhases, ThreePlayersTakeCityTurnsInReverseAndAReconnectOnTheCityTurnIsToldItsStep)
{
    Initialize();
    Join(A);
    Join(B);
    Join(C);
    engine.StartGame();
    SetupTurn(A, kVillageConfig, 1);
    SetupTurn(B, kVillageConfig, 2);
    SetupTurn(C, kVillageConfig, 3);
    // C placed last in the village set-up and therefore opens the city set-up, so this is already
    // its second turn.
    engine.PlaceBuilding(C, kCityConfig, Corner(4));

    const auto mark = host.events->Mark();
    engine.ReconnectPlayer(C, "c2");
    // C's city stands, so C is at the road step; its village does not count here.
    EXPECT_EQ(Rounds(mark), Strings{"C:Road"});
    // The host's own Trace is used because the fixture's version only rewrites connections of the
    // form "conn-" plus name, and this one is "c2".
    EXPECT_EQ(host.events->Trace(mark).back(), "c2:AvailableRoadsAndBridgesEvent");

    engine.PlaceRoad(C, Edge(4, 54));
    SetupTurn(B, kCityConfig, 5);
    SetupTurn(A, kCityConfig, 6);
    // The mark lies before the reconnect, so the list begins with the step repeated for C; placing
    // the road adds "B:City" and not another "C:Road".
    EXPECT_EQ(Rounds(mark), (Strings{"C:Road", "B:City", "B:Road", "A:City", "A:Road", "A:Move"}));
}

TEST_F(SetupPhases, TheDeadlineOfATurnIsAnnouncedAsStored)
{
    Initialize();
    Join(A);
    Join(B);
    // The clock is read on both sides of the start, so the deadline can be checked against a range
    // without knowing the exact moment the turn opened.
    const auto before = std::chrono::system_clock::now();
    engine.StartGame();
    const auto after = std::chrono::system_clock::now();
    const auto& round = host.events->OfType<contract::PlayerRoundEvent>().back()->As<contract::PlayerRoundEvent>();
    // The event must carry the stored deadline itself; a second reading of the clock while sending
    // would differ slightly.
    EXPECT_EQ(round.EndTurnTimeUtc, BrimholtGameplay::States::ToDateTime(State()->EndTurnTimeUtc));
    // The 60 seconds come from the OneMinute option set in Initialize. The lower bound gives way
    // by a microsecond, so a fraction lost in the conversion does not fail the test.
    EXPECT_GE(round.EndTurnTimeUtc.ToTimePoint(), before + std::chrono::seconds(60) - std::chrono::microseconds(1));
    EXPECT_LE(round.EndTurnTimeUtc.ToTimePoint(), after + std::chrono::seconds(60));
}

// Requests a set-up turn does not take: each is refused with its warning and changes nothing.
struct Refusal
{
    const char* name;
    // Chooses the step that is tested: false leaves A at its building step, true places a village
    // on corner 1 and brings A to its road step.
    bool placeVillageFirst;
    // Receives both players, so a row can ask for A, who is on turn, or for B, who is not.
    std::function<void(BrimholtGameplay::IBrimholtLogicManager&, const contract::Guid& a, const contract::Guid& b)>
        request;
    std::string_view warning;

    friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }
};

class SetupRefusals : public SetupPhases, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(SetupRefusals, ChangeNothing)
{
    Initialize();
    Join(A);
    Join(B);
    engine.StartGame();
    if (GetParam().placeVillageFirst) {
        engine.PlaceBuilding(A, kVillageConfig, Corner(1));
    }
    // Set after the optional village, whose events would otherwise be taken for an effect of the
    // refused request.
    const auto mark = host.events->Mark();
    const auto before = State();

    GetParam().request(engine, A, B);

    EXPECT_EQ(Trace(mark), Strings{});
    // Counted over the whole test, so the joins, the start and the optional village must not have
    // logged this text either.
    EXPECT_EQ(Warnings(GetParam().warning), 1);
    const auto after = State();
    EXPECT_EQ(after->Buildings.size(), before->Buildings.size());
    EXPECT_EQ(after->Roads.size(), before->Roads.size());
    // A refused request must not renew the deadline; otherwise a player could prolong a turn by
    // repeating it.
    EXPECT_EQ(after->EndTurnTimeUtc, before->EndTurnTimeUtc);
    EXPECT_FALSE(after->GetPlayerById(A).PlayerMoved);
}

using Engine = BrimholtGameplay::IBrimholtLogicManager;
const auto kRefused = BrimholtGameplay::States::kSetupRefused;
const auto kWrong = BrimholtGameplay::States::kWrongRequester;

// Each row is meant to break one rule. The two rows for B ask for something that A could do at
// that step, so only the requester is wrong. "RoadElsewhere" runs from 7 to 8 and misses the
// village on corner 1, whereas Edge(1, 51) would touch it.
INSTANTIATE_TEST_SUITE_P(
    Village, SetupRefusals,
    ::testing::Values(
        Refusal{"BuildingOfAnotherPlayer", false,
                [](Engine& e, auto&, auto& b) { e.PlaceBuilding(b, kVillageConfig, Corner(1)); }, kWrong},
        Refusal{"RoadOfAnotherPlayer", true, [](Engine& e, auto&, auto& b) { e.PlaceRoad(b, Edge(1, 51)); }, kWrong},
        Refusal{"CityInTheVillageSetup", false,
                [](Engine& e, auto& a, auto&) { e.PlaceBuilding(a, kCityConfig, Corner(1)); }, kRefused},
        Refusal{"WallInTheVillageSetup", false,
                [](Engine& e, auto& a, auto&) { e.PlaceBuilding(a, kWallConfig, Corner(1)); }, kRefused},
        Refusal{"UnknownConfiguration", false,
                [](Engine& e, auto& a, auto&) { e.PlaceBuilding(a, Id(777), Corner(1)); }, kRefused},
        Refusal{"CornerTheRulesRefuse", false,
                [](Engine& e, auto& a, auto&) {
                    // The fake rules belong to the fixture and are out of reach while this table
                    // is built, so the tile of the refused corner is written out.
                    contract::NodeCoordinateDto corner;
                    corner.AttachedHexes[contract::NodeDirectionType::Top] =
                        contract::Guid::Parse("00000000-0000-0000-0000-00000000dead");
                    e.PlaceBuilding(a, kVillageConfig, corner);
                },
                kRefused},
        Refusal{"SecondVillage", true, [](Engine& e, auto& a, auto&) { e.PlaceBuilding(a, kVillageConfig, Corner(2)); },
                kRefused},
        Refusal{"RoadBeforeTheBuilding", false, [](Engine& e, auto& a, auto&) { e.PlaceRoad(a, Edge(1, 51)); },
                kRefused},
        Refusal{"BridgeBeforeTheBuilding", false, [](Engine& e, auto& a, auto&) { e.PlaceBridge(a, Edge(1, 51)); },
                kRefused},
        Refusal{"RoadElsewhere", true, [](Engine& e, auto& a, auto&) { e.PlaceRoad(a, Edge(7, 8)); }, kRefused}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

TEST_F(SetupPhases, ARoadTheRulesRefuseLeavesTheTurnAtItsRoadStep)
{
    Initialize();
    Join(A);
    Join(B);
    engine.StartGame();
    engine.PlaceBuilding(A, kVillageConfig, Corner(1));
    contract::RoadCoordinateDto edge{Corner(1), {}};
    // The road starts at A's own village, so the check for the building passes, and the refusal
    // can only come from the rules over the far end.
    edge.Node2.AttachedHexes[contract::NodeDirectionType::Top] = rules.refusedHex;
    engine.PlaceRoad(A, edge);
    EXPECT_EQ(Warnings(kRefused), 1);
    // The flag must stay down: raised here, it would end A's turn without a road.
    EXPECT_FALSE(State()->GetPlayerById(A).PlayerMoved);
    // The turn goes on: a valid road still ends it.
    engine.PlaceRoad(A, Edge(1, 51));
    EXPECT_EQ(Rounds().back(), "B:Village");
}

TEST_F(SetupPhases, TheCitySetupTakesOnlyACityOfItsOwn)
{
    Initialize();
    Join(A);
    Join(B);
    engine.StartGame();
    SetupTurn(A, kVillageConfig, 1);
    SetupTurn(B, kVillageConfig, 2);
    // B is on turn: a village now is refused, and a road must start at the city, not at the village.
    engine.PlaceBuilding(B, kVillageConfig, Corner(3));
    // Corner 3 is still free, since the refused village left nothing behind.
    engine.PlaceBuilding(B, kCityConfig, Corner(3));
    // Corner 2 holds B's village, so the road does touch a building of B, but not the one placed
    // in this turn.
    engine.PlaceRoad(B, Edge(2, 60));
    // The village and the first road; the city between them was accepted.
    EXPECT_EQ(Warnings(kRefused), 2);
    engine.PlaceRoad(B, Edge(3, 53));
    EXPECT_EQ(Rounds().back(), "A:City");
}

TEST_F(SetupPhases, AComputerPlayerTakesThreeScheduledStepsThatNeverRunInsideTheCallThatScheduledThem)
{
    Initialize();
    Join(A);
    Join(B, true);
    engine.StartGame();
    auto mark = host.events->Mark();
    SetupTurn(A, kVillageConfig, 1);

    // B's turn opens and its first step waits at the host; it gets no offer of corners.
    EXPECT_EQ(Trace(mark),
              (Strings{"room:BuildingPlacedEvent", "room:PlayerRoundEvent", "A:AvailableRoadsAndBridgesEvent",
                       "room:RoadPlacedEvent", "room:PlayerRoundEvent"}));
    ASSERT_EQ(host.scheduler->queue.size(), 1u);
    // The delay is only recorded: the test decides when a step runs by calling Tick, so nobody
    // waits for 1.2 seconds.
    EXPECT_EQ(host.scheduler->queue[0].delay, std::chrono::milliseconds(1200));
    // The turn is open but nothing has been placed, which shows that the step did not run inside
    // A's road request.
    EXPECT_EQ(State()->GetPlayerById(B).Buildings.size(), 0u);

    mark = host.events->Mark();
    // The three ticks place the village, lay the road and end the turn. For a human the road
    // itself ends the turn; here the next PlayerRoundEvent comes only with the third step.
    EXPECT_EQ(host.scheduler->Tick(engine), 1u);
    EXPECT_EQ(Trace(mark), Strings{"room:BuildingPlacedEvent"});
    EXPECT_EQ(host.scheduler->Tick(engine), 1u);
    // The mark has not moved, so the list grows: the road is what this tick added.
    EXPECT_EQ(Trace(mark), (Strings{"room:BuildingPlacedEvent", "room:RoadPlacedEvent"}));
    EXPECT_EQ(host.scheduler->Tick(engine), 1u);
    // The bot was the last of the village set-up, so it opens the city set-up.
    EXPECT_EQ(Rounds(mark), Strings{"B:City"});
    // Runs B's whole city turn and stops at A, a human, for whom no step is scheduled.
    host.scheduler->RunUntilIdle(engine);
    EXPECT_EQ(Rounds(mark), (Strings{"B:City", "A:City"}));
    SetupTurn(A, kCityConfig, 2);
    EXPECT_EQ(Rounds().back(), "A:Move");
}

// The host's move for a set-up turn that ran out: the rest of the turn is played from the places the rules offer,
// the player is marked away, and a turn the player ends alone clears the mark.
TEST_F(SetupPhases, AForcedMovePlaysTheRestOfTheTurnAndMarksThePlayerAway)
{
    Initialize();
    Join(A);
    Join(B);
    engine.StartGame();
    auto mark = host.events->Mark();
    // A is on turn, so the request for B must leave no trace, not even the away mark.
    engine.ForceMovePlayer(B, true);
    EXPECT_EQ(Trace(mark), Strings{}) << "not B's turn";

    // Nothing placed yet: the refused corner is passed over for the next one offered, then the bridge from it.
    engine.ForceMovePlayer(A, true);
    // The away mark comes first, then both steps in one call. A gets no offer of roads in between,
    // since the engine plays that step itself.
    EXPECT_EQ(Trace(mark), (Strings{"room:PlayerStateAfkEvent", "room:BuildingPlacedEvent", "room:PlayerRoundEvent",
                                    "room:BridgePlacedEvent", "room:PlayerRoundEvent", "B:AvailableHousesEvent"}));
    EXPECT_EQ(Rounds(mark), (Strings{"A:Road", "B:Village"}));
    auto state = State();
    const auto& a = state->GetPlayerById(A);
    ASSERT_EQ(a.Buildings.size(), 1u);
    // Shows that the corner came from the rules' offer, and that the refused one was not kept.
    EXPECT_EQ(a.Buildings[0]->NodeCoordinate->AttachedHexes.at(contract::NodeDirectionType::Top), rules.offeredHex);
    EXPECT_EQ(a.Bridges.size(), 1u);
    // The player state is a set of flags, so the single flag is tested and not the whole value.
    EXPECT_TRUE(contract::HasFlag(a.PlayerState, contract::GamePlayerState::AFK));

    // The building placed, only the road step is left.
    engine.PlaceBuilding(B, kVillageConfig, Corner(2));
    mark = host.events->Mark();
    engine.ForceMovePlayer(B, true);
    // No second building is placed. B closes the village set-up and opens the city set-up, so the
    // final offer goes to B again.
    EXPECT_EQ(Trace(mark), (Strings{"room:PlayerStateAfkEvent", "room:BridgePlacedEvent", "room:PlayerRoundEvent",
                                    "B:AvailableHousesEvent"}));
    EXPECT_EQ(State()->GetPlayerById(B).Buildings.size(), 1u);

    // B is back for its city turn and ends it alone.
    mark = host.events->Mark();
    SetupTurn(B, kCityConfig, 3);
    // Placing the city does not clear the mark yet: the event comes after the road, when B
    // completes the turn, and before A's turn is announced.
    EXPECT_EQ(Trace(mark), (Strings{"room:BuildingPlacedEvent", "room:PlayerRoundEvent",
                                    "B:AvailableRoadsAndBridgesEvent", "room:RoadPlacedEvent",
                                    "room:PlayerStateAfkEvent", "room:PlayerRoundEvent", "A:AvailableHousesEvent"}));
    EXPECT_FALSE(contract::HasFlag(State()->GetPlayerById(B).PlayerState, contract::GamePlayerState::AFK));
    EXPECT_EQ(Rounds().back(), "A:City");
}

TEST_F(SetupPhases, AComputerPlayerStepForAPlayerNotOnTurnIsDropped)
{
    Initialize();
    Join(A);
    Join(B, true);
    engine.StartGame();
    const auto mark = host.events->Mark();
    const auto before = State();
    // Both steps belong to a village turn of B while A is on turn. The first would complete a
    // turn, the second would place pieces.
    engine.ProcessCommand(
        std::make_shared<BrimholtGameplay::Triggers::Delay::Bot::B1::Bot1CompleteVillageSetupTrigger>(B));
    engine.ProcessCommand(
        std::make_shared<BrimholtGameplay::Triggers::Delay::Bot::B1::Bot1ProcessVillageSetupTrigger>(B));
    EXPECT_EQ(Trace(mark), Strings{});
    // A completion step applied to whoever is on turn, without comparing the player, would raise
    // this flag for A.
    EXPECT_FALSE(State()->GetPlayerById(A).PlayerMoved);
    EXPECT_EQ(State()->Buildings.size(), before->Buildings.size());
    EXPECT_EQ(host.logger->Count("DEBUG", std::string(BrimholtGameplay::States::kStaleBotStep)), 2);
}

TEST_F(SetupPhases, DisablingThePlayerOnTurnOpensTheNextTurnAndKeepsWhatWasPlaced)
{
    Initialize();
    Join(A);
    Join(B);
    Join(C);
    engine.StartGame();
    engine.PlaceBuilding(A, kVillageConfig, Corner(1));
    const auto mark = host.events->Mark();
    engine.DisablePlayer(A);
    // A was at its road step. The missing road is not made up for; the turn passes straight to B.
    EXPECT_EQ(Trace(mark), (Strings{"room:PlayerDisabledEvent", "room:PlayerRoundEvent", "B:AvailableHousesEvent"}));
    EXPECT_EQ(Rounds(mark), Strings{"B:Village"});
    // A's village stays on the board although its owner is disabled.
    EXPECT_EQ(State()->Buildings.size(), 1u);
    SetupTurn(B, kVillageConfig, 2);
    SetupTurn(C, kVillageConfig, 3);
    // A disabled player gets no city turn.
    SetupTurn(C, kCityConfig, 4);
    SetupTurn(B, kCityConfig, 5);
    // With A passed over, the city set-up runs C, B and the first round opens with B, the first
    // active player in join order.
    EXPECT_EQ(Rounds().back(), "B:Move");
}

TEST_F(SetupPhases, AReconnectingPlayerIsToldTheStepOfTheTurnInProgress)
{
    Initialize();
    Join(A);
    Join(B);
    engine.StartGame();
    engine.PlaceBuilding(A, kVillageConfig, Corner(1));
    const auto deadline = State()->EndTurnTimeUtc;

    auto mark = host.events->Mark();
    // The game so far is repeated to "b2" alone: one join for each of the two players, the map,
    // the start, A's village and the current round. Nothing goes to the room.
    engine.ReconnectPlayer(B, "b2");
    // Not on turn: told the phase's step, whatever step the current player has reached.
    EXPECT_EQ(host.events->Trace(mark),
              (Strings{"b2:PlayerJoinedEvent", "b2:PlayerJoinedEvent", "b2:MapBuiltEvent", "b2:GameStartedEvent",
                       "b2:BuildingPlacedEvent", "b2:PlayerRoundEvent"}));
    EXPECT_EQ(Rounds(mark), Strings{"A:Village"});

    mark = host.events->Mark();
    engine.ReconnectPlayer(A, "a2");
    EXPECT_EQ(Rounds(mark), Strings{"A:Road"});
    EXPECT_EQ(host.events->Trace(mark).back(), "a2:AvailableRoadsAndBridgesEvent");
    // The deadline was read before both reconnects; repeating the round must not restart the
    // clock.
    EXPECT_EQ(State()->EndTurnTimeUtc, deadline);
    // The new connection replaces the one given at the join, so later private events can reach the
    // player there.
    EXPECT_EQ(State()->GetPlayerById(A).ConnectionId, "a2");
}

TEST_F(SetupPhases, TheOnlineFlagIsStoredBeforeItIsAnnounced)
{
    Initialize();
    Join(A);
    Join(B);
    engine.StartGame();
    // Starts as false, so the test also fails if the event is never sent.
    bool storedWhenSent = false;
    // The callback runs while the event is being sent and reads the engine's state at that moment;
    // a flag stored only afterwards would still read false.
    host.events->onEvent = [&](const RecordedEvent& event) {
        if (event.event.holds<contract::PlayerOnlineEvent>()) {
            storedWhenSent = engine.GetBrimholtStateAsync()->GetPlayerById(B).Online;
        }
    };
    engine.SetPlayerOnline(B, true);
    EXPECT_TRUE(storedWhenSent);
    // Going online opens no turn: the latest round event is still that of the start.
    EXPECT_EQ(Rounds().back(), "A:Village");
}

} // namespace
