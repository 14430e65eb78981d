/*
 * Checks how the map logic turns a bare tile layout into a playable board, and what it does with
 * that board afterwards. The fixture lays out two islands separated by water and runs the
 * preparation once, so each test starts from a finished board. The tests then look at corner
 * weights, at which edges take roads or bridges, at the reward for reaching a new island, and at
 * sending the map. Corners are shared objects, so edges and corners are compared by identity
 * rather than by position.
 */
#include "engine/rules/board/map_logic.hpp"

#include "engine/rules/board/board_preparation.hpp"
#include "engine/rules/board/port_logic.hpp"
#include "tests/engine/rules/rule_harness.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace BrimholtGameplay::Testing {
namespace {

using D = NodeDirectionType;

// Two islands: l0-l1 and l3, with water between them and below.
//   l0  l1  w2  l3
//     w0  w1
struct MapFixture
{
    MapFixture()
    {
        TestBoard builder;
        l0 = builder.Land(0, 0, 6, Forest);
        l1 = builder.Land(1, 0, 8, Hills);
        w2 = builder.Water(2, 0);
        l3 = builder.Land(3, 0, 5, Mountain);
        w0 = builder.Water(0, 1);
        w1 = builder.Water(1, 1);
        // The state is taken without the board having been prepared, because PrepareMap is what
        // these tests exercise.
        state = builder.Unprepared();
        AddPlayer(*state, 1);
        AddPlayer(*state, 2);
        logic = harness.Add<IMapLogic>(std::make_shared<MapLogic>());
        harness.Add<IPortLogic>(std::make_shared<PortLogic>());
        harness.InitializeAll();
        // Preparation comes last: it needs the tiles in the state and the services initialised.
        logic->PrepareMap(state);
    }

    M::GamePlayerModel& P(int k) { return state->Players[static_cast<std::size_t>(k)]; }

    // (is a bridge place, is a road place) of the edge between two corners of a tile.
    std::pair<bool, bool> Kinds(const Guid& tile, D a, D b) const
    {
        // An edge can be stored in either direction, so both orders of its two corners are tried.
        const auto ca = CornerOf(*state, tile, a);
        const auto cb = CornerOf(*state, tile, b);
        auto in = [&](const std::vector<M::Map::MapRoadModel>& places) {
            return std::any_of(places.begin(), places.end(), [&](const auto& place) {
                const auto& c = place.Coordinates;
                return (c->Node1 == ca && c->Node2 == cb) || (c->Node1 == cb && c->Node2 == ca);
            });
        };
        return {in(state->GameMap->Bridges), in(state->GameMap->Roads)};
    }

    RuleHarness harness;
    std::shared_ptr<MapLogic> logic;
    Guid l0, l1, w2, l3, w0, w1;
    StatePtr state;
};

TEST(PrepareMap, BuildsTheBoardAndClearsTheMap)
{
    MapFixture f;
    // Preparation moves the tile layout: it leaves the state itself and is found inside the game
    // map.
    EXPECT_FALSE(f.state->MapModel.has_value());
    ASSERT_TRUE(f.state->GameMap.has_value());
    ASSERT_TRUE(f.state->GameMap->MapModel.has_value());
    EXPECT_EQ(f.state->GameMap->MapModel->Hexes.size(), 6u);
    // A 6 and an 8 meet at l0's bottom-right corner with a water tile: weights 5 + 5.
    const auto corner = CornerOf(*f.state, f.l0, D::BottomRight);
    for (const auto& node : f.state->GameMap->Nodes) {
        if (node.NodeCoordinate == corner) {
            EXPECT_EQ(node.Weight, 10);
        }
    }
    // Preparing neither saves the game nor tells anyone; sending the map is a separate call.
    EXPECT_EQ(f.harness.stores, 0);
    EXPECT_TRUE(f.harness.events->sent.empty());
}

TEST(PrepareMap, ClassifiesEveryEdgeOnce)
{
    MapFixture f;
    struct Edge
    {
        std::string name;
        // A pointer to member lets each row name a tile of the fixture, which is resolved against
        // f in the loop below.
        Guid MapFixture::*tile;
        D a, b;
        bool bridge, road;
    };
    // The tiles beside an edge decide its kind. Land alone gives a road place, land with water
    // gives both, and two water tiles give a bridge place only. A water tile at the rim of the map
    // gives both, although no land lies beside it.
    const std::vector<Edge> edges = {
        {"RimOfLand", &MapFixture::l0, D::Top, D::TopLeft, false, true},
        {"LandAndLand", &MapFixture::l0, D::TopRight, D::BottomRight, false, true},
        {"LandAndWater", &MapFixture::l0, D::BottomRight, D::Bottom, true, true},
        {"WaterAndWater", &MapFixture::w0, D::TopRight, D::BottomRight, true, false},
        {"RimOfWater", &MapFixture::w0, D::Bottom, D::BottomLeft, true, true},
    };
    for (const auto& e : edges) {
        EXPECT_EQ(f.Kinds(f.*(e.tile), e.a, e.b), std::make_pair(e.bridge, e.road)) << e.name;
    }
    for (const auto* places : {&f.state->GameMap->Roads, &f.state->GameMap->Bridges}) {
        // The set starts afresh for each list, since an edge may stand in both lists but only once
        // in either.
        std::set<std::pair<const void*, const void*>> seen;
        for (std::size_t k = 0; k < places->size(); ++k) {
            const auto& c = (*places)[k].Coordinates;
            const void* a = c->Node1.get();
            const void* b = c->Node2.get();
            // The two corners are put in address order, so A-B and B-A count as the same edge.
            EXPECT_TRUE(seen.insert(a < b ? std::pair{a, b} : std::pair{b, a}).second) << "an edge listed twice";
            EXPECT_TRUE((*places)[k].IsEmpty);
        }
    }
    // An edge of both kinds is one object, numbered by its place among the road places.
    for (std::size_t k = 0; k < f.state->GameMap->Roads.size(); ++k) {
        EXPECT_EQ(f.state->GameMap->Roads[k].Coordinates->Id, static_cast<int>(k));
    }
}

TEST(Islands, FirstBuildingOnANewIslandScoresOnceAndNotInSetup)
{
    MapFixture f;
    // l0 and l1 touch and form one island; w2 cuts l3 off as the second.
    ASSERT_EQ(f.state->GameMap->Islands.size(), 2u);
    const auto home = CornerOf(*f.state, f.l0, D::Top);
    const auto away = CornerOf(*f.state, f.l3, D::Top);
    // Building during set-up marks the island as known to the player without a reward, so the
    // later call in a normal round on the same corner earns nothing either.
    f.logic->TryExploreIsland(f.state, f.P(0).PlayerId, *home, M::BrimholtStateType::InitialVillageBuilding);
    f.logic->TryExploreIsland(f.state, f.P(0).PlayerId, *home, M::BrimholtStateType::PlayerRound);
    EXPECT_EQ(f.P(0).VictoryPoints, 0) << "the set-up island never rewards its settler";
    f.logic->TryExploreIsland(f.state, f.P(0).PlayerId, *away, M::BrimholtStateType::PlayerRound);
    // The repeated call must change nothing: one point, one event and one report in total for the
    // second island.
    f.logic->TryExploreIsland(f.state, f.P(0).PlayerId, *away, M::BrimholtStateType::PlayerRound);
    EXPECT_EQ(f.P(0).VictoryPoints, 1);
    EXPECT_EQ(f.harness.events->Of<contract::IslandExploredEvent>().size(), 1u);
    EXPECT_EQ(f.harness.players->victoryPointReports.size(), 1u);
    // A corner touching no land tile of any island changes nothing.
    f.logic->TryExploreIsland(f.state, f.P(1).PlayerId, *CornerOf(*f.state, f.w0, D::Bottom),
                              M::BrimholtStateType::PlayerRound);
    EXPECT_EQ(f.P(1).VictoryPoints, 0);
}

TEST(SendMap, ToTheRoomAndToOnePlayer)
{
    MapFixture f;
    f.logic->SendMapToPlayers(f.state);
    f.logic->SendMapToPlayer(f.state, f.P(1).PlayerId);
    const auto& sent = f.harness.events->sent;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].to, "room");
    EXPECT_EQ(sent[1].to, f.P(1).ConnectionId);
    EXPECT_EQ(sent[1].event.get_if<contract::MapBuiltEvent>()->Map.Hexes.size(), 6u);
    // This id belongs to neither player, and asking for him raises an exception instead of being
    // ignored.
    EXPECT_THROW(f.logic->SendMapToPlayer(f.state, TestId(0x90, 77)), std::exception);
}

} // namespace
} // namespace BrimholtGameplay::Testing
