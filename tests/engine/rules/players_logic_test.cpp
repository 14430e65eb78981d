/*
 * Drives the player rules through IPlayersLogic on a shared three-player state: turn order,
 * joining and leaving, victory points, military, safe hand, statistics and raids. A test usually
 * edits the player records directly, calls the logic, then reads back the state and what the
 * harness recorded. Those records are the sent events, the number of stores and the reports to the
 * host. Some rules depend on earlier calls, so several tests repeat a call to show that the second
 * one changes nothing.
 */
#include "engine/rules/players/players_logic.hpp"

#include "contract/events/board_events.hpp"
#include "contract/events/game_events.hpp"
#include "tests/engine/rules/support/player_rules_fixture.hpp"

#include <functional>

namespace BrimholtGameplay::Testing {
namespace {

using NodeDirectionType::Bottom;
using NodeDirectionType::Top;
using NodeDirectionType::TopLeft;

class PlayersLogicTest : public PlayerRulesFixture
{
  protected:
    // Initialised after the base class, so rules is already built when the logic is looked up in
    // it.
    std::shared_ptr<IPlayersLogic> players = rules.Get<IPlayersLogic>();
};

// The two directions signal the end differently: the forward lookup returns null, while the
// backward one returns a reference and throws. That is why the backward loop asks
// HasNotMovedPlayers first.
TEST_F(PlayersLogicTest, ForwardThenBackwardOrderSkipsDisabledPlayers)
{
    players->SetupPlayersOrderAsync(state);
    std::vector<Guid> forward;
    while (auto* current = players->GetCurrentMovePlayer(state)) {
        forward.push_back(current->PlayerId);
        // Marks the current player as moved; without it the lookup would keep returning the same
        // player and the loop would not end.
        players->PlayerMoved(state);
    }
    EXPECT_EQ(forward, (std::vector<Guid>{A().PlayerId, B().PlayerId, C().PlayerId}));
    // Nobody left: the argument error carries no message of its own, from the lookup and from the move.
    for (const auto& lookup : std::vector<std::function<void()>>{[&] { players->GetCurrentMoveBackwardPlayer(state); },
                                                                 [&] { players->PlayerBackwardMoved(state); }}) {
        try {
            lookup();
            ADD_FAILURE() << "nobody is left to move";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "");
        }
    }

    // Clears the moved marks left by the forward pass, so everyone can be picked again. B is
    // disabled only afterwards, which leaves C and then A.
    players->NewRound(state);
    B().Disabled = true;
    std::vector<Guid> backward;
    while (players->HasNotMovedPlayers(state)) {
        backward.push_back(players->GetCurrentMoveBackwardPlayer(state).PlayerId);
        players->PlayerBackwardMoved(state);
    }
    EXPECT_EQ(backward, (std::vector<Guid>{C().PlayerId, A().PlayerId}));
}

TEST_F(PlayersLogicTest, NewRoundClearsMovesRaidsOfTheRoundAndModifiersOfEveryone)
{
    // A disabled player is used on purpose: the reset must reach players that the turn order
    // skips.
    B().Disabled = true;
    B().HasTurnRaid = true;
    B().PlayerMoved = true;
    B().DevCardModifiers.push_back(std::make_shared<M::DevCards::DevCardModifierRoad>());
    players->NewRound(state);
    EXPECT_FALSE(B().HasTurnRaid);
    EXPECT_FALSE(B().PlayerMoved);
    EXPECT_TRUE(B().DevCardModifiers.empty());
}

TEST_F(PlayersLogicTest, NewPlayerStartsWithOneOfEachBasicResourceCountedAsCollected)
{
    players->CreatePlayerAsync(state, TestId(0x90, 9), false, "c9", "Nine", {});
    const auto& player = state->Players.back();
    EXPECT_EQ(player.SafeHand, 9);
    ASSERT_EQ(player.Resources.size(), 5u); // wool, wood, ore, wheat, clay: no commodity, no placeholder
    EXPECT_EQ(player.Resources.front().ResourceId, Wool);
    // Only the player created here has a statistics record; the three from the fixture have none,
    // so index 0 is the newcomer.
    ASSERT_EQ(state->Stats.PlayerStats.size(), 1u);
    EXPECT_EQ(state->Stats.PlayerStats[0].TotalCollectedResources.size(), 5u);
}

// The player is matched by id. The second call passes another name and a bot flag, and both are
// ignored in favour of the stored values.
TEST_F(PlayersLogicTest, RejoiningKeepsTheRecordButTakesTheNewConnection)
{
    players->CreatePlayerAsync(state, TestId(0x90, 9), false, "first", "Nine", {});
    players->RemovePlayerAsync(state, TestId(0x90, 9));
    // Set between leaving and rejoining: a record created afresh would not carry these 4 points.
    state->Players.back().VictoryPoints = 4;
    players->CreatePlayerAsync(state, TestId(0x90, 9), true, "second", "Other", {});
    const auto& player = state->Players.back();
    EXPECT_EQ(state->Players.size(), 4u);
    EXPECT_FALSE(player.Disabled);
    EXPECT_EQ(player.ConnectionId, "second");
    EXPECT_EQ(player.PlayerName, "Nine");
    EXPECT_FALSE(player.IsBot);
    EXPECT_EQ(player.VictoryPoints, 4);
}

TEST_F(PlayersLogicTest, PointsBelowTheTargetAreReportedAndTheTargetEndsTheGameOnce)
{
    A().VictoryPoints = 9;
    players->UpdateVictoryPoints(state, A().PlayerId);
    ASSERT_EQ(Sent<contract::PlayerVictoryPointsChangedEvent>().size(), 1u);
    EXPECT_EQ(Sent<contract::PlayerVictoryPointsChangedEvent>()[0].VictoryPoints, 9);
    EXPECT_EQ(rules.host->points, (std::vector<std::pair<Guid, int>>{{A().PlayerId, 9}}));
    // The state is stored once for the one update.
    EXPECT_EQ(rules.stores, 1);

    A().VictoryPoints = 10;
    players->UpdateVictoryPoints(state, A().PlayerId);
    players->UpdateVictoryPoints(state, A().PlayerId);
    players->CompleteGame(state);
    // Still 1 from the 9-point update: reaching 10 sends the completion event in place of a points
    // event, and the repeated update and the explicit CompleteGame add nothing.
    EXPECT_EQ(Sent<contract::PlayerVictoryPointsChangedEvent>().size(), 1u);
    EXPECT_EQ(Sent<contract::GameCompleteEvent>().size(), 1u);
    EXPECT_EQ(rules.host->finished.size(), 1u);
}

// Points 12, 9, 9 and 12 give places 1, 2, 2 and 3. The player who left ties with the winner on
// points, so only Disabled can put them last, and the place after a tie is the next number, not 4.
TEST_F(PlayersLogicTest, FinalStatisticsRankPlayersInTheGameBeforeThoseWhoLeft)
{
    players->CreatePlayerAsync(state, TestId(0x90, 9), false, "gone", "Gone", {});
    A().VictoryPoints = 12;
    B().VictoryPoints = 9;
    C().VictoryPoints = 9;
    // Taken after CreatePlayerAsync, since adding to the list may move its elements and leave an
    // earlier reference dangling.
    auto& gone = state->Players[3];
    gone.VictoryPoints = 12;
    gone.Disabled = true;
    Put(A(), forest, Top);
    Put(A(), mountain, Bottom, contract::BuildingType::City);
    PutRoad(*state, A(), EdgeOf(*state, forest, Top, TopLeft));
    A().Bridges.push_back(std::make_shared<M::Building::RoadModel>());
    rules.Get<IStatsLogic>()->TrackDiscards(state, B().PlayerId);

    players->CompleteGame(state);

    // A copy of the last message; stats below refers into it, so it has to live until the end of
    // the test.
    const auto sent = rules.events->sent.back();
    const auto& stats = sent.event.get_if<contract::GameCompleteEvent>()->Stats.Stats;
    ASSERT_EQ(stats.size(), 4u);
    std::vector<std::pair<Guid, int>> ranking;
    for (const auto& row : stats) {
        ranking.emplace_back(row.PlayerId, row.Placement);
    }
    EXPECT_EQ(ranking, (std::vector<std::pair<Guid, int>>{
                           {A().PlayerId, 1}, {B().PlayerId, 2}, {C().PlayerId, 2}, {gone.PlayerId, 3}}));
    // Rows come in ranking order, so row 0 is A, and row 1 is B with the one discard tracked
    // above.
    EXPECT_EQ(stats[0].Villages, 1);
    EXPECT_EQ(stats[0].Cities, 1);
    EXPECT_EQ(stats[0].RoadsBridges, 2); // a road and a bridge
    EXPECT_EQ(stats[1].Discards, 1);
    // Not to the human who left but still has a connection.
    EXPECT_EQ(sent.to, "room");
    EXPECT_EQ(sent.excluded, std::vector<std::string>{"gone"});
    EXPECT_EQ(rules.host->finished.size(), 1u);
}

// Rows in order: one human with a bot plays on, a bot alone is over, two humans play on, and one
// human without bots is over.
TEST_F(PlayersLogicTest, TheGameIsOverWhenNoHumanIsLeftOrOneHumanAmongHumans)
{
    struct Case
    {
        std::vector<bool> bots;
        std::vector<bool> disabled;
        bool over;
    };
    const Case cases[] = {
        {{false, false, true}, {true, false, false}, false},
        {{false, false, true}, {true, true, false}, true},
        {{false, false, false}, {true, false, false}, false},
        {{false, false, false}, {true, true, false}, true},
    };
    for (const auto& c : cases) {
        // Both flags are written for all three seats, so no row inherits anything from the row
        // before.
        for (std::size_t i = 0; i < 3; ++i) {
            state->Players[i].IsBot = c.bots[i];
            state->Players[i].Disabled = c.disabled[i];
        }
        EXPECT_EQ(players->IsGameOver(state), c.over);
    }
}

// At power 3 the answer depends on CulturePolitics: 2 refuses a further step and 3 allows it.
// Below 3 it is allowed even with 0.
TEST_F(PlayersLogicTest, MilitaryStopsAtThreeWithoutBarracks)
{
    const std::tuple<int, int, bool> cases[] = {{2, 0, true}, {3, 2, false}, {3, 3, true}};
    for (const auto& [power, politics, allowed] : cases) {
        A().MilitaryPower = power;
        A().CulturePolitics = politics;
        EXPECT_EQ(players->AvailableAddMilitary(A()), allowed) << power << " " << politics;
    }
}

TEST_F(PlayersLogicTest, MilitaryUpgradePaysAndAnnouncesAndRemovalStopsAtZero)
{
    Give(A(), Ore, 1);
    Give(A(), Wheat, 1);
    players->UpgradeMilitaryIfAvailable(state, A().PlayerId);
    EXPECT_EQ(A().MilitaryPower, 1);
    EXPECT_EQ(Amount(A(), Ore), 0);
    players->UpgradeMilitaryIfAvailable(state, A().PlayerId); // cannot pay
    EXPECT_EQ(A().MilitaryPower, 1);
    // B starts at 0, so the removal has nothing to take and must not go negative.
    players->RemoveMilitary(state, B().PlayerId, true);
    EXPECT_EQ(B().MilitaryPower, 0);
    // One event for the one paid upgrade; the refused attempt announces none.
    EXPECT_EQ(Sent<contract::UpgradeMilitaryEvent>().size(), 1u);
}

// The expected 13 is the starting 9 plus 2 for the walled city and 2 for the metropolis. The
// metropolis has a wall too, but that does not earn a second 2, which would make 15.
TEST_F(PlayersLogicTest, WalledCitiesAndMetropolisesEachAddTwoToTheSafeHand)
{
    const auto city = Put(A(), forest, Top, contract::BuildingType::City);
    const auto metropolis = Put(A(), mountain, Bottom, contract::BuildingType::Metropolis);
    Put(A(), forest, Top, contract::BuildingType::CityWall);
    // Places the wall on the metropolis's own corner by reusing its coordinate.
    PutBuilding(*state, A(), metropolis->NodeCoordinate, contract::BuildingType::CityWall);
    players->UpdateSafeHand(state, A().PlayerId);
    EXPECT_EQ(A().SafeHand, 13);
    ASSERT_EQ(Sent<contract::PlayerSafeHandUpdatedEvent>().size(), 1u);
    EXPECT_EQ(Sent<contract::PlayerSafeHandUpdatedEvent>()[0].Count, 13);
}

TEST_F(PlayersLogicTest, InGameStatisticsSumEveryPlayersThrows)
{
    auto stats = rules.Get<IStatsLogic>();
    stats->TrackPlayerDiceThrows(state, A().PlayerId, 8);
    stats->TrackPlayerDiceThrows(state, A().PlayerId, 7);
    stats->TrackPlayerDiceThrows(state, A().PlayerId, 7);
    stats->TrackPlayerDiceThrows(state, B().PlayerId, 7);
    // C asks without having thrown, and the reply goes to C's connection alone, yet it holds the
    // totals of A and B: one 8, and two 7s plus one 7.
    players->SendGameStats(state, C().PlayerId);
    ASSERT_EQ(rules.events->sent.size(), 1u);
    EXPECT_EQ(rules.events->sent[0].to, C().ConnectionId);
    const auto& record = rules.events->sent[0].event.get_if<contract::GameStatsEvent>()->Stats;
    // In the order the sums first came up, as the back end's dictionary keeps them.
    const std::vector<std::pair<std::int32_t, std::int32_t>> entries(record.DiceThrowsStats.begin(),
                                                                     record.DiceThrowsStats.end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::int32_t, std::int32_t>>{{8, 1}, {7, 3}}));
}

// Only A's first call changes a flag. The second repeats it, and B is set to the value already
// held.
TEST_F(PlayersLogicTest, AwayFlagIsAnnouncedOnlyWhenItChanges)
{
    players->PlayerStateAfk(state, A().PlayerId, true);
    players->PlayerStateAfk(state, A().PlayerId, true);
    players->PlayerStateAfk(state, B().PlayerId, false);
    EXPECT_EQ(Sent<contract::PlayerStateAfkEvent>().size(), 1u);
}

// A raid is kept in two places, on the raiding player and on the tile, and both must be cleared
// together or they would disagree.
TEST_F(PlayersLogicTest, ASevenLiftsEveryRaid)
{
    A().Raid = M::RaidModel{forest, A().PlayerId, B().PlayerId, {}};
    Hex(forest).HasRaid = true;
    players->ResetDicesThrown(state);
    EXPECT_FALSE(A().Raid.has_value());
    EXPECT_FALSE(Hex(forest).HasRaid);
}

} // namespace
} // namespace BrimholtGameplay::Testing
