/*
 * Exercises two rule services on the shared player fixture: discarding after a seven, and raiding
 * another player's tile. The discard tests follow a hand from the seven to the loss of half of it,
 * which happens at once for other players and computer players, but waits on a player state for a
 * person who rolled. The raid tests follow a raid from the offered places through its placing and
 * payment to its being bought off. Both groups call the services directly and then read the player
 * models, the tiles and the recorded events.
 */
#include "contract/events/board_events.hpp"
#include "contract/events/game_events.hpp"
#include "engine/core/services/card_discard_logic_interface.hpp"
#include "engine/core/services/raid_logic_interface.hpp"
#include "engine/rules/support/player_rules.hpp"
#include "tests/engine/rules/support/player_rules_fixture.hpp"

namespace BrimholtGameplay::Testing {
namespace {

using contract::GamePlayerState;
using NodeDirectionType::Bottom;
using NodeDirectionType::Top;

// ---- discards -----------------------------------------------------------------------------------------------------

class DiscardTest : public PlayerRulesFixture
{
  protected:
    // The base fixture is constructed before this initialiser runs, so the service can already be
    // looked up here.
    std::shared_ptr<ICardDiscardLogic> discards = rules.Get<ICardDiscardLogic>();

    int Hand(const M::GamePlayerModel& p) { return static_cast<int>(RuleSupport::HandSize(p)); }
    // A player without a statistics entry counts as having discarded 0 times.
    int Discards(const Guid& id)
    {
        for (const auto& s : state->Stats.PlayerStats) {
            if (s.PlayerId == id) {
                return s.Discards;
            }
        }
        return 0;
    }
};

TEST_F(DiscardTest, OthersAboveTheSafeHandLoseHalfAtRandom)
{
    // Nine cards are still safe. Above that the loss is half rounded down: 11 loses 5 and keeps 6,
    // 15 loses 7 and keeps 8.
    const std::pair<int, int> cases[] = {{9, 9}, {10, 5}, {11, 6}, {15, 8}};
    for (const auto& [held, kept] : cases) {
        // The same state serves all four cases, so the hand left by the previous case has to go
        // first.
        B().Resources.clear();
        Give(B(), Ore, held - 1);
        Give(B(), Wool, 1);
        discards->TryDiscardRandomResources(state, A().PlayerId);
        EXPECT_EQ(Hand(B()), kept) << held;
    }
    // The hand of 9 lost nothing and is not counted, which leaves the hands of 10, 11 and 15.
    EXPECT_EQ(Discards(B().PlayerId), 3); // one per seven that cost cards
    EXPECT_EQ(Sent<contract::PlayerResourcesUpdateEvent>().size(), 3u);
}

TEST_F(DiscardTest, APersonWhoRolledChoosesHalfOfWhatHeHolds)
{
    Give(A(), Ore, 8);
    Give(A(), Wood, 4);
    discards->TryDiscardRandomResources(state, A().PlayerId);
    EXPECT_TRUE(A().HasState(GamePlayerState::DiscardCardsAwaited));
    ASSERT_EQ(Sent<contract::PlayerDiceSevenRollEvent>().size(), 1u);
    // For a person the seven only records the debt and announces it; the cards stay until a choice
    // arrives.
    EXPECT_EQ(Hand(A()), 12);

    // With 12 cards held, exactly 6 are owed. Several of these lists do add up to 6, such as 8 - 2
    // or 3 + 3, so checking the total alone would let them through; amounts must also be
    // non-negative and covered per kind after summing repeats.
    const std::vector<ResourceConfigAmountList> refused = {
        {{Ore, 5}},             // five, not six
        {{Ore, 7}},             // seven
        {{Wood, 5}, {Ore, 1}},  // more wood than held
        {{Wood, 3}, {Wood, 3}}, // the same kind twice, six in all but only four held
        {{Ore, 8}, {Wood, -2}}, // a negative amount
        {{Cloth, 6}},           // not held at all
    };
    for (const auto& discard : refused) {
        discards->DiscardResourcesFromPlayer(state, A().PlayerId, discard);
        EXPECT_TRUE(A().HasState(GamePlayerState::DiscardCardsAwaited));
        EXPECT_EQ(Hand(A()), 12);
    }
    EXPECT_EQ(rules.logger->Count("WARNING", "Discard refused"), static_cast<int>(refused.size()));
    for (const auto& line : rules.logger->lines) {
        // Lines with other messages pass; a refusal must have been logged without arguments.
        EXPECT_TRUE(line.message != "Discard refused" || line.args.empty()) << "the warning names nothing";
    }
    discards->DiscardResourcesFromPlayer(state, A().PlayerId, {{Ore, 4}, {Wood, 2}});
    EXPECT_FALSE(A().HasState(GamePlayerState::DiscardCardsAwaited));
    EXPECT_EQ(Hand(A()), 6);
    // The six refused attempts left no trace in the statistics.
    EXPECT_EQ(Discards(A().PlayerId), 1);
    // Three is exactly half of the 6 cards left, so the amount is not what stops this call; the
    // awaited state is gone.
    discards->DiscardResourcesFromPlayer(state, A().PlayerId, {{Ore, 3}}); // nothing owed any more
    EXPECT_EQ(Hand(A()), 6);
}

TEST_F(DiscardTest, AnOwedDiscardIsMadeAtRandomAtTheEndOfTheMoveIfStillAbove)
{
    Give(A(), Ore, 12);
    discards->TryDiscardRandomResources(state, A().PlayerId);
    discards->TryDiscardRandomResourcesFromPlayer(state, A().PlayerId);
    EXPECT_EQ(Hand(A()), 6);
    EXPECT_FALSE(A().HasState(GamePlayerState::DiscardCardsAwaited));

    discards->TryDiscardRandomResources(state, A().PlayerId); // 6 cards: nothing owed
    // The state is set by hand to get a debt with a hand that is no longer above the limit. The
    // debt must then be dropped without taking cards, or the player would stay stuck in the
    // awaited state.
    A().AddState(GamePlayerState::DiscardCardsAwaited);
    discards->TryDiscardRandomResourcesFromPlayer(state, A().PlayerId);
    EXPECT_EQ(Hand(A()), 6);
    EXPECT_FALSE(A().HasState(GamePlayerState::DiscardCardsAwaited));
}

TEST_F(DiscardTest, AComputerPlayerWhoRolledLosesHalfAtOnce)
{
    // A computer player is never put in the awaited state; 10 cards become 5 within the same call.
    A().IsBot = true;
    Give(A(), Ore, 10);
    discards->TryDiscardRandomResources(state, A().PlayerId);
    EXPECT_EQ(Hand(A()), 5);
    EXPECT_FALSE(A().HasState(GamePlayerState::DiscardCardsAwaited));
}

// ---- raids --------------------------------------------------------------------------------------------------------

class RaidTest : public PlayerRulesFixture
{
  protected:
    // B's building makes the mountain tile a place to raid. A's single military point pays for one
    // raid, and B's single point pays for buying it off.
    RaidTest()
    {
        Put(B(), mountain, Top);
        A().MilitaryPower = 1;
        B().MilitaryPower = 1;
    }
    M::RaidModel Raid(const Guid& tile) { return M::RaidModel{tile, A().PlayerId, B().PlayerId, {}}; }
    std::shared_ptr<IRaidLogic> raids = rules.Get<IRaidLogic>();
};

TEST_F(RaidTest, ARaidTakesAResourceForAPointOfMilitaryOncePerRound)
{
    // B holds a single card, so the resource taken can only be wool.
    Give(B(), Wool, 1);
    const auto places = raids->GetAvailableRaidPlaces(state, A().PlayerId);
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front(), mountain);
    // The total over all hands is kept to prove that the card moves from B to A and is neither
    // created nor lost.
    const auto before = ResourcesInHands(*state);
    raids->SetRaid(state, Raid(mountain));
    ExpectResourcesConserved(before, *state, "raid");
    ASSERT_TRUE(A().Raid.has_value());
    EXPECT_EQ(A().Raid->ReceiveResourceId, Wool);
    EXPECT_EQ(A().MilitaryPower, 0);
    EXPECT_TRUE(Hex(mountain).HasRaid);
    EXPECT_EQ(Sent<contract::PlaceRaidEvent>().size(), 1u);
    // The point is given back so that an empty military cannot be the reason the second raid
    // fails.
    A().MilitaryPower = 1;
    raids->SetRaid(state, Raid(pasture)); // once per round
    EXPECT_EQ(A().Raid->HexId, mountain);
}

TEST_F(RaidTest, OnlyOfferedPlacesAreAccepted)
{
    Hex(mountain).IsImmune = true;
    raids->SetRaid(state, Raid(mountain)); // immune tile
    EXPECT_FALSE(A().Raid.has_value());
    Hex(mountain).IsImmune = false;
    contract::GameOptionsDto options = *state->GameOptions;
    options.Immunity = contract::ImmunityType::VP5;
    state->GameOptions = options;
    // Under this option a player with 4 points is still protected, while 5 points, set further
    // down, open him to raids.
    B().VictoryPoints = 4;
    EXPECT_TRUE(raids->GetAvailableRaidPlaces(state, A().PlayerId).empty());
    raids->SetRaid(state, Raid(mountain)); // immune player
    EXPECT_FALSE(A().Raid.has_value());
    B().VictoryPoints = 5;
    raids->SetRaid(state, Raid(forest)); // B has no building there
    EXPECT_FALSE(A().Raid.has_value());
    raids->SetRaid(state, Raid(mountain));
    EXPECT_TRUE(A().Raid.has_value());
    // The three refused raids above therefore stored nothing.
    EXPECT_EQ(rules.stores, 2); // the barbarian update and the raid's own store
}

TEST_F(RaidTest, TheRaidedPlayerBuysTheRaidOffAndTheTileStaysImmune)
{
    // No card is given to B in this test, yet the raid is placed all the same.
    raids->SetRaid(state, Raid(mountain));
    raids->RemoveRaidManually(state, C().PlayerId, mountain); // not the raided player
    EXPECT_TRUE(Hex(mountain).HasRaid);
    raids->GetPlayerRaidedPlaces(state, B().PlayerId);
    ASSERT_EQ(Sent<contract::PlayerRaidedPlacesEvent>().size(), 1u);
    EXPECT_EQ(Sent<contract::PlayerRaidedPlacesEvent>()[0].RaidedHexes, std::vector<Guid>{mountain});
    raids->RemoveRaidManually(state, B().PlayerId, mountain);
    EXPECT_FALSE(Hex(mountain).HasRaid);
    EXPECT_TRUE(Hex(mountain).IsImmune);
    EXPECT_EQ(B().MilitaryPower, 0);
    // Buying off also clears the raid held by the raider, not just the mark on the tile.
    EXPECT_FALSE(A().Raid.has_value());
    const auto places = raids->GetAvailableRaidPlaces(state, A().PlayerId);
    EXPECT_EQ(std::count(places.begin(), places.end(), mountain), 0);
}

} // namespace
} // namespace BrimholtGameplay::Testing
