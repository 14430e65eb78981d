/*
 * Checks which places the building rules report as free: the full list for a player, the list for
 * one building configuration and the metropolis list, plus a static production lookup. Each report
 * test builds its own ReportFixture, puts pieces straight onto the model, calls the real
 * BuildingLogic and reads the messages the harness recorded. Those messages pile up within a test,
 * so a check made after several calls has to look at the newest entry or the count.
 */
#include "engine/rules/board/building_logic.hpp"

#include "engine/rules/board/building_provider.hpp"
#include "engine/rules/board/map_logic.hpp"
#include "engine/rules/board/port_logic.hpp"
#include "engine/rules/economy/resources_logic.hpp"
#include "tests/engine/rules/rule_harness.hpp"

#include <gtest/gtest.h>

namespace BrimholtGameplay::Testing {
namespace {

using D = NodeDirectionType;
namespace BT = M::Building;

struct ReportFixture
{
    ReportFixture()
    {
        TestBoard builder;
        land = builder.Land(0, 0, 6);
        builder.Land(1, 0, 8);
        builder.Water(0, 1);
        state = builder.Build();
        AddPlayer(*state, 1);
        AddPlayer(*state, 2);
        // The rule objects are all added before InitializeAll, so one that looks up another while
        // initialising can find it.
        logic = harness.Add<IBuildingLogic>(std::make_shared<BuildingLogic>());
        harness.Add<IResourcesLogic>(std::make_shared<ResourcesLogic>());
        harness.Add<IPortLogic>(std::make_shared<PortLogic>());
        harness.Add<IMapLogic>(std::make_shared<MapLogic>());
        harness.InitializeAll();
    }

    // The index counts from zero: P(0) is the player added with number 1, and the tests rely on
    // him being the current player.
    M::GamePlayerModel& P(int k) { return state->Players[static_cast<std::size_t>(k)]; }

    RuleHarness harness;
    std::shared_ptr<BuildingLogic> logic;
    Guid land;
    StatePtr state;
};

TEST(AvailablePlaces, AllPlacesGoToTheCurrentPlayerWhateverIdIsGiven)
{
    ReportFixture f;
    auto city = PutBuilding(*f.state, f.P(0), CornerOf(*f.state, f.land, D::Bottom), contract::BuildingType::City);
    PutBuilding(*f.state, f.P(0), CornerOf(*f.state, f.land, D::Top));
    f.logic->SendAllAvailableBuildingsToPlayer(f.state, f.P(1).PlayerId);
    const auto& sent = f.harness.events->sent;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].to, f.P(0).ConnectionId);
    EXPECT_EQ(sent[0].type, RoomEvent::AvailableBuildings);
    const auto* event = sent[0].event.get_if<contract::AvailableBuildingsEvent>();
    ASSERT_NE(event, nullptr);
    // The two pieces feed different lists: the city can take a wall and the village can become a
    // city, so each list has one entry.
    ASSERT_EQ(event->AvailableWalls.size(), 1u);
    EXPECT_EQ(event->AvailableWalls[0].Id, city->Id);
    EXPECT_EQ(event->AvailableCities.size(), 1u) << "the village on top";
    EXPECT_TRUE(event->AvailableVillages.empty()) << "no roads yet";
    EXPECT_FALSE(event->AvailableRoads.empty());
    EXPECT_FALSE(event->AvailableBridges.empty()) << "the city stands on the shore";
}

TEST(AvailablePlaces, WhereAConfigurationMayGo)
{
    ReportFixture f;
    f.logic->GetAvailableBuildingPlace(f.state, BuildingConfig(contract::BuildingType::Metropolis));
    EXPECT_TRUE(f.harness.events->sent.empty()) << "the metropolis is offered by the culture rules";
    f.logic->GetAvailableBuildingPlace(f.state, BuildingConfig(contract::BuildingType::Bridge));
    ASSERT_EQ(f.harness.events->sent.size(), 1u);
    EXPECT_TRUE(f.harness.events->sent[0].event.holds<contract::AvailableBridgesEvent>());
    // Bridge places travel in their own event class but under the message type of roads, so the
    // type alone does not tell what the event holds.
    EXPECT_EQ(f.harness.events->sent[0].type, RoomEvent::AvailableRoads);
    f.logic->GetAvailableBuildingPlace(f.state, BuildingConfig(contract::BuildingType::Village));
    // The bridge message is still first in the list, so the village answer is read from the back.
    const auto* houses = f.harness.events->sent.back().event.get_if<contract::AvailableHousesEvent>();
    ASSERT_NE(houses, nullptr);
    EXPECT_EQ(houses->BuildingConfigId, BuildingConfig(contract::BuildingType::Village));
    EXPECT_FALSE(houses->AvailableHouses.empty()) << "a player without buildings may start anywhere";
}

TEST(AvailablePlaces, MetropolisReportListsEveryCity)
{
    ReportFixture f;
    PutBuilding(*f.state, f.P(0), CornerOf(*f.state, f.land, D::Bottom), contract::BuildingType::City);
    PutBuilding(*f.state, f.P(1), CornerOf(*f.state, f.land, D::BottomLeft)); // right next to it: no matter
    f.logic->SendAvailableMetropolis(f.state, f.P(0), BrimholtCultureType::Science);
    const auto& last = f.harness.events->sent.back();
    EXPECT_EQ(last.type, RoomEvent::AvailableMetropolis);
    EXPECT_EQ(last.event.get_if<contract::AvailableHousesEvent>()->AvailableHouses.size(), 1u);
}

TEST(BuildingProvider, MetropolisProducesAsACityAndTheFirstRowWins)
{
    contract::TileProductionConfigDto production;
    // Productions is an optional list and has to be created before rows can be pushed through it.
    production.Productions.emplace();
    production.Productions->push_back({1, std::vector<contract::ResourceWithAmountConfigDto>{{Ore, 2}}});
    production.Productions->push_back({1, std::vector<contract::ResourceWithAmountConfigDto>{{Ore, 9}}});
    // Both rows carry the same key 1 and differ in the amount, so 2 rather than 9 shows that the
    // search stops at the first match.
    const auto* row = BuildingProvider::GetProductionByBuildingType(production, contract::BuildingType::Metropolis);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Resources->front().Amount, 2);
    EXPECT_EQ(BuildingProvider::GetProductionByBuildingType(production, contract::BuildingType::CityWall), nullptr);
}

} // namespace
} // namespace BrimholtGameplay::Testing
