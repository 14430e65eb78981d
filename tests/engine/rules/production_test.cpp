/*
 * Checks what a dice throw or a building corner yields, from the pieces a player has and the tiles
 * around them. ProductionFixture lays out a small board whose water, port and raided tiles carry a
 * matching number but must not produce. The table-driven suite places pieces for player 0, throws
 * a sum and compares the whole hand, then the number of events and stores. The later tests cover
 * the roll of seven, with its scripted random draws, and the two methods that hand out resources
 * without a throw.
 */
#include "engine/rules/economy/resources_logic.hpp"

#include "tests/engine/rules/rule_harness.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace BrimholtGameplay::Testing {
namespace {

using D = NodeDirectionType;
namespace BT = M::Building;

//   P  L0  L1  L2       (forest 6, hills 6, mountain 8; the port also carries a 6)
//     W0  F             (water with a 6; field 6 under a raid)
struct ProductionFixture
{
    ProductionFixture()
    {
        TestBoard builder;
        l0 = builder.Land(0, 0, 6, Forest);
        l1 = builder.Land(1, 0, 6, Hills);
        l2 = builder.Land(2, 0, 8, Mountain);
        w0 = builder.Water(0, 1);
        // Water and port get a 6 like the forest, so a throw of 6 shows that their kind excludes
        // them and not a missing number.
        builder.Tile(w0).AssignedDiceNumber = 6;
        port = builder.Port(-1, 0, WoodPort, l0);
        builder.Tile(port).AssignedDiceNumber = 6;
        field = builder.Land(1, 1, 6, Field);
        builder.Tile(field).HasRaid = true;
        state = builder.Build();
        AddPlayer(*state, 1);
        AddPlayer(*state, 2);
        AddPlayer(*state, 3);
        logic = harness.Add<IResourcesLogic>(std::make_shared<ResourcesLogic>());
        harness.InitializeAll();
    }

    M::GamePlayerModel& P(int k) { return state->Players[static_cast<std::size_t>(k)]; }
    NodeCoordinatePtr Corner(const Guid& tile, D d) const { return CornerOf(*state, tile, d); }

    // Takes the two dice separately; thrower is a player index and defaults to player 0.
    StatePtr Throw(int value1, int value2, int thrower = 0)
    {
        M::Dice::DiceThrowModel thrown;
        thrown.PlayerId = P(thrower).PlayerId;
        thrown.Value1 = value1;
        thrown.Value2 = value2;
        return logic->ThrownDices(state, thrown);
    }

    // Drops entries with amount 0, so a hand that lists a resource it has none of equals one that
    // does not. The map also makes the comparison independent of the hand's order.
    std::map<Guid, int> Hand(int k)
    {
        std::map<Guid, int> hand;
        for (const auto& entry : P(k).Resources) {
            if (entry.Amount != 0) {
                hand[entry.ResourceId] = entry.Amount;
            }
        }
        return hand;
    }

    RuleHarness harness;
    std::shared_ptr<ResourcesLogic> logic;
    Guid l0, l1, l2, w0, port, field;
    StatePtr state;
};

struct Piece
{
    // A pointer to member, because the case table is built before any fixture exists; the test
    // resolves it to a tile id on its own fixture.
    Guid ProductionFixture::*tile;
    D corner;
    contract::BuildingType type = contract::BuildingType::Village;
};

struct ProductionCase
{
    std::string name;
    std::vector<Piece> pieces;
    int sum;
    bool aqueduct;
    std::map<Guid, int> gains;
};

class Production : public ::testing::TestWithParam<ProductionCase>
{
};

TEST_P(Production, YieldsByTheTilesOfTheSum)
{
    const ProductionCase& c = GetParam();
    ProductionFixture f;
    for (const auto& piece : c.pieces) {
        PutBuilding(*f.state, f.P(0), f.Corner(f.*(piece.tile), piece.corner), piece.type);
    }
    if (c.aqueduct) {
        // Science level 3 is what gives the aqueduct.
        f.P(0).CultureScience = 3;
    }
    // Splits the sum over two dice: 6 becomes 3 and 3, 8 becomes 4 and 4.
    f.Throw(c.sum / 2, c.sum - c.sum / 2);
    EXPECT_EQ(f.Hand(0), c.gains);
    // A player who gains nothing causes no store and no event.
    const auto hands = f.harness.events->Of<contract::PlayerResourcesUpdateEvent>();
    // Everything gained in one throw is announced and stored together, so two resources still make
    // one event.
    EXPECT_EQ(hands.size(), c.gains.empty() ? 0u : 1u);
    EXPECT_EQ(f.harness.stores, c.gains.empty() ? 0 : 1);
}

using PF = ProductionFixture;

// The bottom-right corner of l0 touches forest, hills and water, so a village there gets one wood
// and one clay on a 6. A village on its top corner adds one more wood to a city's two, making 3. A
// raided tile counts as producing nothing, so the aqueduct still pays. With no draw queued, the
// aqueduct's random resource is wool. The case names become test names, for which GoogleTest
// accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Production, Production,
    ::testing::Values(
        ProductionCase{"VillageOnTwoTilesOfTheSum", {{&PF::l0, D::BottomRight}}, 6, false, {{Wood, 1}, {Clay, 1}}},
        ProductionCase{"CityTakesTheCityRow",
                       {{&PF::l0, D::BottomRight, contract::BuildingType::City}},
                       6,
                       false,
                       {{Wood, 2}, {Clay, 2}}},
        // The city's row once for the city, and the wall's own row (forest walls yield paper) once for the wall.
        ProductionCase{"WalledCity",
                       {{&PF::l0, D::BottomRight, contract::BuildingType::City},
                        {&PF::l0, D::BottomRight, contract::BuildingType::CityWall}},
                       6,
                       false,
                       {{Wood, 2}, {Clay, 2}, {Paper, 1}}},
        ProductionCase{"MetropolisYieldsLikeACity",
                       {{&PF::l0, D::BottomRight, contract::BuildingType::Metropolis}},
                       6,
                       false,
                       {{Wood, 2}, {Clay, 2}}},
        ProductionCase{"VillageAndCityOnOneTile",
                       {{&PF::l0, D::Top}, {&PF::l0, D::BottomRight, contract::BuildingType::City}},
                       6,
                       false,
                       {{Wood, 3}, {Clay, 2}}},
        ProductionCase{
            "PortAndWaterNeverYield", {{&PF::l0, D::BottomLeft}, {&PF::l0, D::Bottom}}, 6, false, {{Wood, 2}}},
        ProductionCase{"RaidedTileYieldsForNobody", {{&PF::l1, D::Bottom}}, 6, false, {{Clay, 1}}},
        ProductionCase{"OtherSumYieldsNothing", {{&PF::l0, D::BottomRight}}, 8, false, {}},
        ProductionCase{"AqueductWhenNothingIsProduced", {{&PF::l0, D::BottomRight}}, 8, true, {{Wool, 1}}},
        ProductionCase{"AqueductWhenOnlyARaidedTileShows", {{&PF::field, D::Bottom}}, 6, true, {{Wool, 1}}},
        ProductionCase{"AqueductNotNeededWhenProducing", {{&PF::l0, D::BottomRight}}, 6, true, {{Wood, 1}, {Clay, 1}}}),
    [](const auto& param) { return param.param.name; });

TEST(RollOfSeven, NoProductionThenTheSevenStepsAndTheLuckySeven)
{
    ProductionFixture f;
    f.state->GameOptions.emplace();
    f.state->GameOptions->EnableLuckySevenRaid = true;
    PutBuilding(*f.state, f.P(0), f.Corner(f.l0, D::BottomRight));
    f.P(0).VictoryPoints = 3;
    f.P(0).CultureScience = 3; // aqueduct
    f.P(1).VictoryPoints = 5;
    f.P(2).VictoryPoints = 5;
    f.harness.random->queue = {4}; // the lucky seven's draw: the fifth basic resource, clay
    // Player 1 throws, but the resources go to player 0, the lowest on points (3 against 5 and 5).
    // No tile carries a 7, so the village adds nothing.
    f.Throw(3, 4, 1);

    EXPECT_EQ(f.harness.players->calls, std::vector<std::string>{"ResetDicesThrown"});
    // The discards are triggered once for the whole throw.
    EXPECT_EQ(f.harness.discards->sevenDiscards, 1);
    EXPECT_EQ(f.harness.stats->calls, std::vector<std::string>{"TrackSelfSevenRolls"});
    // The single lowest player gets the lucky seven's resource, then the aqueduct's (the next draw, wool).
    EXPECT_EQ(f.Hand(0), (std::map<Guid, int>{{Clay, 1}, {Wool, 1}}));
    EXPECT_TRUE(f.Hand(1).empty());
    EXPECT_TRUE(f.Hand(2).empty());
}

// Players 0 and 1 share the lowest score of 2, so there is no single lowest player. Nobody has the
// aqueduct either, hence no gain and no store.
TEST(RollOfSeven, TiedLowestPlayersGetNoLuckySeven)
{
    ProductionFixture f;
    f.state->GameOptions.emplace();
    f.state->GameOptions->EnableLuckySevenRaid = true;
    f.P(0).VictoryPoints = 2;
    f.P(1).VictoryPoints = 2;
    f.P(2).VictoryPoints = 4;
    f.Throw(6, 1, 2);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(f.Hand(k).empty());
    }
    EXPECT_EQ(f.harness.stores, 0);
}

TEST(CityPlacingResources, VillageRowOfEachLandTileWithANumber)
{
    ProductionFixture f;
    // No building stands on the corner and no dice are thrown: the method works from the
    // coordinate alone, and the water tile there adds nothing despite its 6.
    f.logic->AddCityPlacingResourcesToPlayer(f.state, f.P(0).PlayerId, *f.Corner(f.l0, D::BottomRight));
    EXPECT_EQ(f.Hand(0), (std::map<Guid, int>{{Wood, 1}, {Clay, 1}}));
    // Only water and a port around: still stored and announced, with the unchanged hand.
    f.logic->AddCityPlacingResourcesToPlayer(f.state, f.P(1).PlayerId, *f.Corner(f.w0, D::BottomLeft));
    EXPECT_TRUE(f.Hand(1).empty());
    // One event per call, including the empty one, unlike a throw, where a player without gains is
    // left out.
    EXPECT_EQ(f.harness.events->Of<contract::PlayerResourcesUpdateEvent>().size(), 2u);
}

// Tiles are counted per occupied corner, whatever stands there: the walled city counts the forest
// once and the village once, and 2 times the factor 2 gives 4 wood.
TEST(TilesCount, WalledCityCountsItsTilesOnce)
{
    ProductionFixture f;
    PutBuilding(*f.state, f.P(0), f.Corner(f.l0, D::BottomRight), contract::BuildingType::City);
    PutBuilding(*f.state, f.P(0), f.Corner(f.l0, D::BottomRight), contract::BuildingType::CityWall);
    PutBuilding(*f.state, f.P(0), f.Corner(f.l0, D::Top));
    f.logic->AddResourcesByTilesCountToPlayer(f.state, f.P(0), 3 /* wood */, 2);
    EXPECT_EQ(f.Hand(0), (std::map<Guid, int>{{Wood, 4}})) << "two forest corners, times two";
    // No tile yields that resource type first: nothing at all.
    f.logic->AddResourcesByTilesCountToPlayer(f.state, f.P(0), 7 /* cloth */, 2);
    // The single store belongs to the wood call; the cloth call returns without storing.
    EXPECT_EQ(f.harness.stores, 1);
}

} // namespace
} // namespace BrimholtGameplay::Testing
