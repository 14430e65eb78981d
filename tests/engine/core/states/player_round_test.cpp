/*
 * Plays the regular round, in which one player throws the dice, acts and hands over, and checks
 * who may ask for what. StartWith runs the whole set-up, so a test that uses it begins with A on
 * turn and the dice not yet thrown. The outcome is then read in three places: the events after a
 * mark, the calls the fake rules recorded, and the logged messages. The parameterised part sends
 * requests for B during A's turn, while other tests cover forced moves, computer players and
 * cheats.
 */
#include "tests/engine/core/support/engine_fixture.hpp"

#include "engine/core/states/phase_support.hpp"
#include "engine/core/triggers/player_command_triggers.hpp"

namespace {

using namespace BrimholtTest;
using namespace BrimholtGameplay::States;
using BrimholtGameplay::Models::BrimholtStateType;
using Strings = std::vector<std::string>;

class PlayerRound : public EngineFixture
{
};

TEST_F(PlayerRound, ATurnThrowsTheDiceOnceActsAndHandsOver)
{
    StartWith({A, B});
    auto mark = host.events->Mark();

    engine.ThrowDice(A);
    // The throw is public, but the places to build go to A's connection alone.
    EXPECT_EQ(Trace(mark), (Strings{"room:PrepareDiceThrowEvent", "room:DiceThrowEvent", "A:AvailableBuildingsEvent"}));

    mark = host.events->Mark();
    engine.ThrowDice(A);
    EXPECT_EQ(Trace(mark), Strings{});
    EXPECT_EQ(Warnings(kDiceAlreadyThrown), 1);
    // Still 1 after two requests: the second throw is refused before the rules are asked.
    EXPECT_EQ(rules.Count("ThrowDice"), 1);

    mark = host.events->Mark();
    // Corner 20 lies clear of the set-up, which used corners 1 to 4 with roads out to 51 to 54.
    engine.PlaceBuilding(A, kVillageConfig, Corner(20));
    engine.PlaceRoad(A, Edge(20, 21));
    engine.ResourceTrade(A, contract::ResourceTradingDto{});
    engine.UpgradeMilitary(A);
    engine.UpgradeCulture(A, contract::BrimholtCultureType::Science);
    // Every action is followed by the offer of places, also when the rules refused it.
    EXPECT_EQ(Trace(mark), (Strings{"room:BuildingPlacedEvent", "A:AvailableBuildingsEvent", "room:RoadPlacedEvent",
                                    "A:AvailableBuildingsEvent", "A:AvailableBuildingsEvent",
                                    "A:AvailableBuildingsEvent", "A:AvailableBuildingsEvent"}));
    // Pieces in a round are paid for.
    EXPECT_EQ(rules.Count("PlaceBuilding"), 1);
    // The set-up laid four roads as well, but those are not recorded under this text, so just the
    // paid one counts.
    EXPECT_EQ(rules.Count("PlaceRoad"), 1);

    mark = host.events->Mark();
    engine.PlayerRoundComplete();
    EXPECT_EQ(Trace(mark), Strings{"room:PlayerRoundEvent"});
    EXPECT_EQ(Rounds(mark), Strings{"B:Move"});
    // The host's scheduler is told whose turn opened and in which phase, apart from the event sent
    // to the room.
    EXPECT_EQ(host.scheduler->turnsStarted.back(), (TurnStarted{B, BrimholtStateType::PlayerRound}));

    // The new turn may throw again; when the last player ends, the round starts over.
    engine.ThrowDice(B);
    // The count runs over the whole game: one throw by A and one by B.
    EXPECT_EQ(rules.Count("ThrowDice"), 2);
    engine.PlayerRoundComplete();
    EXPECT_EQ(Rounds().back(), "A:Move");
    // B has just ended its turn, yet its flag is down, because starting the round over clears it
    // for everyone checked here.
    EXPECT_FALSE(State()->GetPlayerById(B).PlayerMoved);
}

// A request of a player whose turn it is not, or a trigger the round does not take: the warning, nothing sent,
// nothing stored.
struct OutOfTurn
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    std::function<void(BrimholtGameplay::IBrimholtLogicManager&, const contract::Guid& notOnTurn)> request;
    // Empty means that no warning at all may be logged, not that the text is left unchecked.
    std::string_view warning;

    // GoogleTest finds this by argument lookup and prints the row's name in a failure instead of
    // its raw bytes.
    friend void PrintTo(const OutOfTurn& row, std::ostream* out) { *out << row.name; }
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OutOfTurnRequests : public PlayerRound, public ::testing::WithParamInterface<OutOfTurn>
{
};

TEST_P(OutOfTurnRequests, AreLoggedAndChangeNothing)
{
    StartWith({A, B});
    const auto mark = host.events->Mark();
    const auto before = State();
    // Taken after the set-up, which calls the rules many times; an equal count afterwards shows
    // that the request was stopped before it reached them.
    const auto callsBefore = rules.calls.size();

    GetParam().request(engine, B);

    EXPECT_EQ(Trace(mark), Strings{});
    EXPECT_EQ(rules.calls.size(), callsBefore);
    if (GetParam().warning.empty()) {
        EXPECT_TRUE(host.logger->Messages("WARNING").empty());
    } else {
        // Comparing the complete list also proves that the set-up before it logged no warning.
        EXPECT_EQ(host.logger->Messages("WARNING"), Strings{std::string(GetParam().warning)});
    }
    const auto after = State();
    EXPECT_EQ(after->EndTurnTimeUtc, before->EndTurnTimeUtc);
    EXPECT_EQ(after->DiceThrownThisTurn, before->DiceThrownThisTurn);
    EXPECT_EQ(after->Buildings.size(), before->Buildings.size());
}

using Engine = BrimholtGameplay::IBrimholtLogicManager;

// The rows fall into two groups: requests refused with a warning because B is not on turn, and
// those dropped without one, such as the discard, the forced move and the two triggers no phase
// takes.
INSTANTIATE_TEST_SUITE_P(
    Round, OutOfTurnRequests,
    ::testing::Values(
        OutOfTurn{"Dice", [](Engine& e, auto& p) { e.ThrowDice(p); }, kWrongRequester},
        OutOfTurn{"Building", [](Engine& e, auto& p) { e.PlaceBuilding(p, kVillageConfig, Corner(30)); },
                  kWrongRequester},
        OutOfTurn{"Road", [](Engine& e, auto& p) { e.PlaceRoad(p, Edge(30, 31)); }, kWrongRequester},
        OutOfTurn{"Bridge", [](Engine& e, auto& p) { e.PlaceBridge(p, Edge(30, 31)); }, kWrongRequester},
        OutOfTurn{"Trade", [](Engine& e, auto& p) { e.ResourceTrade(p, {}); }, kWrongRequester},
        OutOfTurn{"MultiTrade", [](Engine& e, auto& p) { e.ResourceMultiTrade(p, {}); }, kWrongRequester},
        OutOfTurn{"Military", [](Engine& e, auto& p) { e.UpgradeMilitary(p); }, kWrongRequester},
        OutOfTurn{"Culture", [](Engine& e, auto& p) { e.UpgradeCulture(p, contract::BrimholtCultureType::Politics); },
                  kWrongRequester},
        OutOfTurn{"DevCard", [](Engine& e, auto& p) { e.UseDevCard(p, Id(70), "{}"); }, kWrongRequester},
        OutOfTurn{"BuildingPlaces", [](Engine& e, auto& p) { e.GetAvailableBuildingPlace(p, kVillageConfig); },
                  kWrongRequester},
        OutOfTurn{"AllPlaces", [](Engine& e, auto& p) { e.GetAllAvailableBuildingsPlace(p); }, kWrongRequester},
        OutOfTurn{"RaidPlaces", [](Engine& e, auto& p) { e.GetAvailableRaidPlaces(p); }, kWrongRequester},
        OutOfTurn{"RaidedPlaces", [](Engine& e, auto& p) { e.GetPlayerRaidedPlaces(p); }, kWrongRequester},
        OutOfTurn{"Raid",
                  [](Engine& e, auto& p) {
                      // A raid carries its requester inside the dto, so B is named there, and the
                      // refusal has a text of its own.
                      contract::RaidDto raid;
                      raid.SenderId = p;
                      e.PlaceRaid(raid);
                  },
                  kWrongRaidSender},
        OutOfTurn{"Discard", [](Engine& e, auto& p) { e.ResourceDiscard(p, {}); }, ""},
        OutOfTurn{"ForcedMove", [](Engine& e, auto& p) { e.ForceMovePlayer(p, true); }, ""},
        // In the catalogue, but no phase takes them.
        OutOfTurn{
            "DevCardTrigger",
            [](Engine& e, auto&) { e.ProcessCommand(std::make_shared<BrimholtGameplay::Triggers::DevCardTrigger>()); },
            ""},
        OutOfTurn{
            "TraidTrigger",
            [](Engine& e, auto&) { e.ProcessCommand(std::make_shared<BrimholtGameplay::Triggers::TraidTrigger>()); },
            ""}),
    [](const ::testing::TestParamInfo<OutOfTurn>& row) { return std::string(row.param.name); });

TEST_F(PlayerRound, RequestsAnswerTheAskingPlayerAndNeverTheRoom)
{
    StartWith({A, B});
    // An empty set of possibilities still counts as an answer and is sent; only a missing one,
    // tested below, sends nothing.
    rules.autoTrade = BrimholtGameplay::Models::Trading::AutoTradePossibilities{};
    const auto mark = host.events->Mark();
    engine.GetAllAvailableBuildingsPlace(A);
    engine.GetAvailableRaidPlaces(A);
    engine.GetPlayerRaidedPlaces(A);
    // These two name no requester check: statistics go to whoever asks, trade proposals to the current player.
    engine.GetGameStats(B);
    // No player is passed in, so the answer can only be addressed by turn: it reaches A although B
    // asked last.
    engine.GetAutoTradeData({});
    EXPECT_EQ(Trace(mark), (Strings{"A:AvailableBuildingsEvent", "A:AvailableRaidPlacesEvent",
                                    "A:PlayerRaidedPlacesEvent", "B:GameStatsEvent", "A:AutoTradeDataEvent"}));

    rules.autoTrade.reset();
    const auto none = host.events->Mark();
    engine.GetAutoTradeData({});
    EXPECT_EQ(Trace(none), Strings{});
}

TEST_F(PlayerRound, ARoadAwaitedByACardIsNotFollowedByTheOffer)
{
    StartWith({A, B});
    // Without this flag a road is followed by A:AvailableBuildingsEvent, as in the full turn
    // above.
    rules.waitRoad = true;
    const auto mark = host.events->Mark();
    engine.PlaceRoad(A, Edge(40, 41));
    EXPECT_EQ(Trace(mark), Strings{"room:RoadPlacedEvent"});
}

TEST_F(PlayerRound, ARaidedPlayerMayRemoveTheRaidOutOfTurnAndTheTileComesFirst)
{
    StartWith({A, B});
    // A is on turn, yet B's request reaches the rules as their latest call, so this path has no
    // turn check.
    engine.RemoveRaidManually(B, Id(55));
    EXPECT_EQ(rules.calls.back(), "RemoveRaidManually " + B.ToString() + " " + Id(55).ToString());
}

TEST_F(PlayerRound, AForcedMoveThrowsForAPlayerWhoHasNotAndMarksHimAway)
{
    StartWith({A, B});
    auto mark = host.events->Mark();
    // A has not thrown, so the throw is made up for first, then A is marked away, and the turn
    // ends last.
    engine.ForceMovePlayer(A, true);
    EXPECT_EQ(Trace(mark), (Strings{"room:PrepareDiceThrowEvent", "room:DiceThrowEvent", "A:AvailableBuildingsEvent",
                                    "room:PlayerStateAfkEvent", "room:PlayerRoundEvent"}));
    EXPECT_TRUE(host.events->OfType<contract::PlayerStateAfkEvent>(mark)[0]->As<contract::PlayerStateAfkEvent>().IsAfk);

    // B has thrown already: only the turn ends.
    engine.ThrowDice(B);
    mark = host.events->Mark();
    // With false the turn ends without an away mark, so no PlayerStateAfkEvent is expected.
    engine.ForceMovePlayer(B, false);
    EXPECT_EQ(Trace(mark), Strings{"room:PlayerRoundEvent"});

    // A, already away, is not announced twice; ending his own turn clears the mark.
    engine.ForceMovePlayer(A, true);
    // Counted from the start of the recording: the one event is still that of A's first forced
    // move.
    EXPECT_EQ(host.events->OfType<contract::PlayerStateAfkEvent>().size(), 1u);
    engine.ThrowDice(B);
    // This ends B's turn and opens A's. The mark is set afterwards, so what follows it belongs to
    // A's own ending.
    engine.PlayerRoundComplete();
    mark = host.events->Mark();
    engine.PlayerRoundComplete();
    const auto afk = host.events->OfType<contract::PlayerStateAfkEvent>(mark);
    ASSERT_EQ(afk.size(), 1u);
    EXPECT_FALSE(afk[0]->As<contract::PlayerStateAfkEvent>().IsAfk);
}

TEST_F(PlayerRound, APendingMetropolisChoiceIsDroppedWhenTheNextTurnOpens)
{
    StartWith({A, B});
    auto state = State();
    // The choice is planted through a state update, so it is still pending when A's turn ends.
    state->PlayerWaitMetropolis = BrimholtGameplay::Models::Culture::PlayerWaitMetropolisModel{};
    engine.ProcessCommand(std::make_shared<BrimholtGameplay::Triggers::StateUpdatedTrigger>(state));
    engine.PlayerRoundComplete();
    EXPECT_FALSE(State()->PlayerWaitMetropolis.has_value());
}

TEST_F(PlayerRound, AComputerPlayersTurnRunsOnScheduledStepsAndStaleStepsAreDropped)
{
    Initialize();
    Join(A);
    Join(B, true);
    engine.StartGame();
    SetupTurn(A, kVillageConfig, 1);
    // B comes last in the village set-up and first in the city set-up, so both its turns must run
    // off before A can place its city.
    host.scheduler->RunUntilIdle(engine);
    host.scheduler->RunUntilIdle(engine);
    SetupTurn(A, kCityConfig, 2);
    ASSERT_EQ(Rounds().back(), "A:Move");

    // A completion step of B arriving during A's turn changes nothing.
    const auto before = host.events->Mark();
    // A step carries the player it was made for, which is how the engine can tell that it arrived
    // outside that player's turn.
    engine.ProcessCommand(std::make_shared<BrimholtGameplay::Triggers::Delay::Bot::BotCompleteRound>(B));
    engine.ProcessCommand(
        std::make_shared<BrimholtGameplay::Triggers::Delay::Bot::B1::Bot1ActionTrigger>(B, nullptr, 0));
    EXPECT_EQ(Trace(before), Strings{});
    // Stale steps are logged at debug level, unlike a player's request out of turn, which is a
    // warning.
    EXPECT_EQ(host.logger->Count("DEBUG", std::string(kStaleBotStep)), 2);

    auto mark = host.events->Mark();
    engine.PlayerRoundComplete();
    // The bot throws in its turn start and its next step waits at the host.
    EXPECT_EQ(Trace(mark), (Strings{"room:PlayerRoundEvent", "room:PrepareDiceThrowEvent", "room:DiceThrowEvent"}));
    // One step is queued and not yet run, so the turn is still B's at this point.
    ASSERT_EQ(host.scheduler->queue.size(), 1u);
    mark = host.events->Mark();
    host.scheduler->Tick(engine);
    // Running the waiting step ends B's turn, and the round comes back to A.
    EXPECT_EQ(Rounds(mark), Strings{"A:Move"});
}

TEST_F(PlayerRound, WithNobodyOnTurnATurnOperationWarnsAndChangesNothing)
{
    StartWith({A, B});
    auto restored = State();
    for (auto& player : restored->Players) {
        player.Disabled = true;
    }
    // The edited state replaces the engine's own; with every player disabled, nobody can be on
    // turn.
    engine.UpdateSilentState(restored);
    const auto mark = host.events->Mark();
    engine.ThrowDice(A);
    engine.PlayerRoundComplete();
    engine.ForceMovePlayer(A, false);
    EXPECT_EQ(Trace(mark), Strings{});
    // One warning for each of the three requests above.
    EXPECT_EQ(Warnings(kNoCurrentPlayer), 3);
    EXPECT_EQ(rules.Count("ThrowDice"), 0);
}

TEST_F(PlayerRound, CheatsActOnlyWhenTheHostEnablesThem)
{
    StartWith({A, B});
    // The payload is part of the text the fake rules record, so the count below looks for this
    // very string.
    engine.PublishCheat(contract::CheatType{}, "{\"x\":1}");
    EXPECT_EQ(rules.Count("Cheat {\"x\":1}"), 0);
    EXPECT_EQ(Warnings(kCheatsDisabled), 1);
    EXPECT_EQ(State()->BarbarianStep, 0);

    engine.SetCheatsEnabled(true);
    engine.PublishCheat(contract::CheatType{}, "{\"x\":1}");
    EXPECT_EQ(rules.Count("Cheat {\"x\":1}"), 1);
    // The move from 0 to 5 shows that the cheat's effect is stored, beyond the call being passed
    // on.
    EXPECT_EQ(State()->BarbarianStep, 5);
}

} // namespace
