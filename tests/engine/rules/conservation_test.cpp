// The rules neither make nor lose resources: a throw yields exactly what the pieces on the thrown tiles earn, a
// purchase pays exactly the configured price to the bank, and a bank trade gives whole groups for what it buys.
// Each step runs on the real rules and is checked against what the configuration says it may do.

#include "engine/core/models/state_copy.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "tests/engine/rules/support/player_rules_fixture.hpp"
#include "tests/engine/support/logic_fakes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace BrimholtGameplay::Testing {
namespace {

using BrimholtTest::ConfigAmount;
using contract::BuildingType;
using D = NodeDirectionType;

// Judges a step by the change in each player's hand and not by a grand total, so units that reach
// or leave the wrong player are caught even when the sums agree.
class RuleConservation : public PlayerRulesFixture
{
  protected:
    // The tests call the rules directly and run no phase change first, so the state is put into
    // the player round here, before any test body.
    RuleConservation() { state->BrimholtStateType = M::BrimholtStateType::PlayerRound; }

    const contract::BrimholtConfigDto& Config() { return rules.config->config; }

    // Each player's change of hand over the step, against what `expected` says the step may do to that player.
    template <class Step, class Expected> void ExpectFlows(const std::string& name, Step step, Expected expected)
    {
        // The copy must be deep because the step changes the same state in place; a copy that
        // shared its players would show no change at all.
        const M::BrimholtStateModel before = M::DeepCopy(*state);
        step();
        // Players are paired by index, so a step run through here must not add, remove or reorder
        // them.
        for (std::size_t k = 0; k < state->Players.size(); ++k) {
            const auto& was = before.Players[k];
            const Hand change = Difference(HandOf(state->Players[k]), HandOf(was));
            // CheckFlow answers with an empty string when the change fits. The expectation is
            // worked out from the copy, so it depends on the board as it was before the step and
            // not on what the step left behind.
            EXPECT_EQ(CheckFlow(change, expected(before, was), BasicResources(Config())), "")
                << name << ", " << was.PlayerName;
        }
    }
};

TEST_F(RuleConservation, AThrowYieldsExactlyWhatThePiecesOnTheThrownTilesEarn)
{
    Put(A(), forest, D::Top);
    Put(A(), mountain, D::Bottom, BuildingType::City);
    Put(B(), field, D::Top, BuildingType::City);
    Put(C(), hills, D::Bottom);
    Put(C(), pasture, D::Top);
    auto resources = rules.Get<IResourcesLogic>();
    // The tiles carry 4, 10, 5, 9 and 6; 3 and 12 are on no tile.
    const std::vector<std::pair<int, int>> throws{{1, 3}, {4, 6}, {2, 3}, {4, 5}, {3, 3}, {1, 2}, {6, 6}};
    std::int64_t yielded = 0;
    for (const auto& [one, two] : throws) {
        const int sum = one + two;
        // Reads the state again on each call, so the same lambda gives the units in hands before
        // and after the throw.
        const auto total = [&] {
            std::int64_t units = 0;
            for (const auto& [id, amount] : ResourcesInHands(*state)) {
                units += amount;
            }
            return units;
        };
        const auto held = total();
        ExpectFlows(
            "a throw of " + std::to_string(sum),
            [&] {
                M::Dice::DiceThrowModel thrown;
                thrown.PlayerId = A().PlayerId;
                thrown.Value1 = one;
                thrown.Value2 = two;
                resources->ThrownDices(state, thrown);
            },
            [&](const M::BrimholtStateModel& before, const M::GamePlayerModel& was) {
                return ProductionOf(before, Config(), was, sum);
            });
        // Summed over the whole run and not demanded of each throw, because 3 and 12 rightly yield
        // nothing.
        yielded += total() - held;
    }
    EXPECT_GT(yielded, 0) << "the throws paid nothing: the check above would pass on any rule";
}

TEST_F(RuleConservation, APurchasePaysExactlyTheConfiguredPriceAndNothingElse)
{
    // Nine of each kind pays for the three purchases in a row without income in between, and it
    // also puts kinds outside the price in the hand, so a payment in the wrong kind would show.
    for (const auto& resource : {Wood, Ore, Wheat, Clay, Wool, Paper, Cloth}) {
        Give(A(), resource, 9);
    }
    const auto corner = Corner(forest, D::Top);
    Put(A(), forest, D::Top);
    auto building = rules.Get<IBuildingLogic>();
    auto players = rules.Get<IPlayersLogic>();
    struct Purchase
    {
        std::string name;
        std::function<void()> step;
        Hand price;
    };
    // The order matters: the city needs the village placed above, and the wall needs the city, on
    // the same corner.
    const std::vector<Purchase> purchases{
        {"a city on the village",
         [&] { building->PlaceBuilding(state, A().PlayerId, BuildingConfig(BuildingType::City), *corner, false); },
         CostOfType(Config(), BuildingType::City)},
        {"a wall round the city",
         [&] { building->PlaceBuilding(state, A().PlayerId, BuildingConfig(BuildingType::CityWall), *corner, false); },
         CostOf(Config(), BuildingConfig(BuildingType::CityWall))},
        {"a military raise", [&] { players->UpgradeMilitary(state, A().PlayerId); }, MilitaryUpgradeCost(Config())},
    };
    for (const auto& purchase : purchases) {
        // With an empty price the exact flow would be empty too, and a purchase that took nothing
        // would pass.
        ASSERT_FALSE(purchase.price.empty()) << purchase.name << " has a price in the configuration";
        ExpectFlows(purchase.name, purchase.step, [&](const M::BrimholtStateModel&, const M::GamePlayerModel& was) {
            ExpectedFlow flow;
            // Only the buyer's flow gets the price; for the other players it stays as constructed.
            if (was.PlayerId == A().PlayerId) {
                flow.exact = purchase.price; // a price is written as the change it makes
            }
            return flow;
        });
    }
    // The city takes over the village's entry while the wall adds one, so village, city and wall
    // leave two buildings, not three.
    EXPECT_EQ(A().Buildings.size(), 2u) << "the city and its wall were placed";
}

TEST_F(RuleConservation, ABankTradeGivesWholeGroupsForWhatItBuys)
{
    // The first two offers take three wood each, 8 - 3 - 3 = 2, which leaves exactly the two wood
    // of the third offer. That offer is therefore turned down for its size and not for an empty
    // hand.
    Give(A(), Wood, 8);
    Give(A(), Wheat, 3);
    auto resources = rules.Get<IResourcesLogic>();
    struct Offer
    {
        std::string name;
        std::vector<contract::ResourceWithAmountConfigDto> give;
        int ore;
    };
    const std::vector<Offer> offers{
        {"three wood for an ore", {ConfigAmount(Wood, 3)}, 1},
        {"three wood and three wheat for two ore", {ConfigAmount(Wood, 3), ConfigAmount(Wheat, 3)}, 2},
        {"a wood short of a group", {ConfigAmount(Wood, 2)}, 1},
    };
    for (const auto& offer : offers) {
        const Hand before = HandOf(A());
        contract::ResourceMultiTradingDto trade;
        trade.GiveResources = offer.give;
        trade.ReceiveResources = std::vector<contract::ResourceWithAmountConfigDto>{ConfigAmount(Ore, offer.ore)};
        resources->ResourceMultiTrade(state, trade);
        // This holds for the refused offer as well, where nothing changes, so it cannot tell a
        // trade from a refusal. The amounts after the loop do that: 1 + 2 = 3 ore received, and no
        // wheat left.
        EXPECT_TRUE(IsBankTrade(Difference(HandOf(A()), before), A())) << offer.name;
    }
    EXPECT_EQ(Amount(A(), Ore), 3) << "the two whole trades were made";
    EXPECT_EQ(Amount(A(), Wood), 2);
    EXPECT_EQ(Amount(A(), Wheat), 0);
}

} // namespace
} // namespace BrimholtGameplay::Testing
