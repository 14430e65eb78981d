#include "engine/rules/board/placement_rules.hpp"

#include "engine/core/board/node_factory.hpp"

#include "tests/engine/rules/test_board.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace BrimholtGameplay::Testing {
namespace {

using D = NodeDirectionType;
namespace BT = M::Building;

// Three land tiles in a row, water below them, a port on the left facing the first land tile, and a land
// tile above disabled during set-up:
//
//        D
//    P  L0  L1  L2
//  W2  W0  W1
struct PlacementBoard
{
    PlacementBoard()
    {
        TestBoard builder;
        l0 = builder.Land(0, 0, 6);
        l1 = builder.Land(1, 0, 8);
        l2 = builder.Land(2, 0, 5);
        w0 = builder.Water(0, 1);
        w1 = builder.Water(1, 1);
        w2 = builder.Water(-1, 1);
        port = builder.Port(-1, 0, TestId(0xE0, 1), l0);
        disabled = builder.Land(1, -1, 4);
        builder.Tile(disabled).IsDisabledOnInitial = true;
        state = builder.Build();
        AddPlayer(*state, 1);
        AddPlayer(*state, 2);
    }

    M::GamePlayerModel& Me() { return state->Players[0]; }
    M::GamePlayerModel& Other() { return state->Players[1]; }
    NodeCoordinatePtr Corner(const Guid& tile, D direction) const { return CornerOf(*state, tile, direction); }
    RoadCoordinatePtr Edge(const Guid& tile, D a, D b) const { return EdgeOf(*state, tile, a, b); }

    Guid l0, l1, l2, w0, w1, w2, port, disabled;
    StatePtr state;
};

struct CornerCase
{
    std::string name;
    std::function<NodeCoordinatePtr(PlacementBoard&)> setUp; // places pieces, answers the corner to test
    bool inSetup;
    bool available;
};

class CornerTest : public ::testing::TestWithParam<CornerCase>
{
};

TEST_P(CornerTest, DecidesByTilesAndDistance)
{
    PlacementBoard board;
    const NodeCoordinatePtr corner = GetParam().setUp(board);
    BoardIndex index(*board.state);
    EXPECT_EQ(Placement::AvailableForBuildNode(index, *corner, GetParam().inSetup), GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(
    Placement, CornerTest,
    ::testing::Values(
        CornerCase{"OnlyWater", [](PlacementBoard& b) { return b.Corner(b.w0, D::Bottom); }, false, false},
        CornerCase{"OnlyWaterInSetup", [](PlacementBoard& b) { return b.Corner(b.w0, D::Bottom); }, true, false},
        CornerCase{"OneLandTwoWater", [](PlacementBoard& b) { return b.Corner(b.l0, D::Bottom); }, true, true},
        CornerCase{"PortAndWaterOnly", [](PlacementBoard& b) { return b.Corner(b.port, D::Bottom); }, false, false},
        CornerCase{"DisabledTileInSetup", [](PlacementBoard& b) { return b.Corner(b.l0, D::TopRight); }, true, false},
        CornerCase{"DisabledTileLater", [](PlacementBoard& b) { return b.Corner(b.l0, D::TopRight); }, false, true},
        CornerCase{"HoldsABuilding",
                   [](PlacementBoard& b) {
                       PutBuilding(*b.state, b.Other(), b.Corner(b.l1, D::Top));
                       return b.Corner(b.l1, D::Top);
                   },
                   false, false},
        CornerCase{"NextToAnyoneElsesVillage",
                   [](PlacementBoard& b) {
                       PutBuilding(*b.state, b.Other(), b.Corner(b.l1, D::Top));
                       return b.Corner(b.l1, D::TopRight);
                   },
                   false, false},
        CornerCase{"NextToOwnVillage",
                   [](PlacementBoard& b) {
                       PutBuilding(*b.state, b.Me(), b.Corner(b.l1, D::Top));
                       return b.Corner(b.l1, D::TopLeft);
                   },
                   true, false},
        CornerCase{"NextToACityWall",
                   [](PlacementBoard& b) {
                       PutBuilding(*b.state, b.Other(), b.Corner(b.l1, D::Bottom), contract::BuildingType::CityWall);
                       return b.Corner(b.l1, D::BottomRight);
                   },
                   false, false},
        CornerCase{"TwoCornersAway",
                   [](PlacementBoard& b) {
                       PutBuilding(*b.state, b.Other(), b.Corner(b.l1, D::Top));
                       return b.Corner(b.l1, D::BottomRight);
                   },
                   false, true}),
    [](const auto& param) { return param.param.name; });

TEST(CandidateCorners, WithoutBuildingsEveryFreeCornerForVillageAndCity)
{
    PlacementBoard board;
    BoardIndex index(*board.state);
    const auto every = Placement::EveryAvailableCorner(index, false);
    ASSERT_FALSE(every.empty());
    bool askedForType = false;
    const auto forVillage =
        Placement::CandidateCorners(index, board.Me(), false, [&] { return askedForType = true, false; });
    const auto forCity =
        Placement::CandidateCorners(index, board.Me(), false, [&] { return askedForType = true, true; });
    EXPECT_EQ(forVillage, every);
    EXPECT_EQ(forCity, every);
    EXPECT_FALSE(askedForType) << "the configuration is not needed before the player owns a building";
    for (const auto& corner : every) {
        const auto* node = index.FindNode(*corner);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->NodeCoordinate, corner) << "candidates are the board's own corner objects";
    }
}

TEST(CandidateCorners, VillagesOnlyAtTheEndsOfOwnRoadsAndBridges)
{
    PlacementBoard board;
    PutBuilding(*board.state, board.Me(), board.Corner(board.l1, D::Top));
    {
        BoardIndex index(*board.state);
        EXPECT_TRUE(Placement::CandidateCorners(index, board.Me(), false, [] { return false; }).empty());
    }
    // Two roads from the village, each ending one corner short of a free corner; then one more road each way
    // ending on the same free corner (l1's BottomRight is reached from both sides of the tile).
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::Top, D::TopRight));
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::TopRight, D::BottomRight));
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::Top, D::TopLeft));
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::TopLeft, D::BottomLeft));
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::BottomLeft, D::Bottom));
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::Bottom, D::BottomRight));
    BoardIndex index(*board.state);
    const auto corners = Placement::CandidateCorners(index, board.Me(), false, [] { return false; });
    // Every free end is listed once per road ending there; the ends next to the village fail the distance rule.
    for (const D direction : {D::BottomRight, D::Bottom, D::BottomLeft}) {
        EXPECT_EQ(std::count(corners.begin(), corners.end(), board.Corner(board.l1, direction)), 2);
    }
    EXPECT_EQ(corners.size(), 6u);
}

TEST(CandidateCorners, CitiesAreOwnVillagesInPlacingOrder)
{
    PlacementBoard board;
    const auto earlier = PutBuilding(*board.state, board.Me(), board.Corner(board.l2, D::Bottom));
    PutBuilding(*board.state, board.Me(), board.Corner(board.l0, D::Top), contract::BuildingType::City);
    const auto later = PutBuilding(*board.state, board.Me(), board.Corner(board.l1, D::Top));
    PutBuilding(*board.state, board.Other(), board.Corner(board.l1, D::TopLeft)); // a neighbour changes nothing
    BoardIndex index(*board.state);
    const auto corners = Placement::CandidateCorners(index, board.Me(), false, [] { return true; });
    EXPECT_EQ(corners, (NodeCoordinateList{earlier->NodeCoordinate, later->NodeCoordinate}));
}

TEST(CandidateRoads, NotPastAForeignBuildingUntilOwnRoadReachesTheFarEnd)
{
    PlacementBoard board;
    PutBuilding(*board.state, board.Me(), board.Corner(board.l1, D::Bottom));
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::Bottom, D::BottomRight));
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::BottomRight, D::TopRight));
    PutBuilding(*board.state, board.Other(), board.Corner(board.l1, D::TopRight));
    const auto beyond = board.Edge(board.l1, D::TopRight, D::Top);
    {
        BoardIndex index(*board.state);
        const auto roads = Placement::CandidateRoads(*board.state, index, board.Me());
        EXPECT_FALSE(Placement::ContainsEdge(roads, index, *beyond));
        // The place leading up to the foreign village from the other side of it is still offered elsewhere.
        EXPECT_TRUE(Placement::ContainsEdge(roads, index, *board.Edge(board.l1, D::Bottom, D::BottomLeft)));
    }
    // Own roads reach the far end (l1's Top) from the other side: now the place joins two own roads.
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::Bottom, D::BottomLeft));
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::BottomLeft, D::TopLeft));
    PutRoad(*board.state, board.Me(), board.Edge(board.l1, D::TopLeft, D::Top));
    BoardIndex index(*board.state);
    EXPECT_TRUE(Placement::ContainsEdge(Placement::CandidateRoads(*board.state, index, board.Me()), index, *beyond));
}

TEST(CandidateRoads, RoadsAndBridgesKeepToTheirOwnKind)
{
    PlacementBoard board;
    // l0's Bottom corner joins l0 and two water tiles; the edge l0 Bottom-BottomLeft lies between land and
    // water, so it is a road place and a bridge place.
    PutBuilding(*board.state, board.Me(), board.Corner(board.l0, D::Bottom));
    const auto shore = board.Edge(board.l0, D::Bottom, D::BottomLeft);
    {
        BoardIndex index(*board.state);
        EXPECT_TRUE(Placement::ContainsEdge(Placement::CandidateRoads(*board.state, index, board.Me()), index, *shore));
        EXPECT_TRUE(
            Placement::ContainsEdge(Placement::CandidateBridges(*board.state, index, board.Me()), index, *shore));
    }
    // A bridge on the shore edge: no road may go there, and the bridge's far end feeds bridges only.
    PutRoad(*board.state, board.Me(), shore, contract::BuildingType::Bridge);
    PutRoad(*board.state, board.Me(), board.Edge(board.l0, D::Bottom, D::BottomRight));
    BoardIndex index(*board.state);
    const auto roads = Placement::CandidateRoads(*board.state, index, board.Me());
    const auto bridges = Placement::CandidateBridges(*board.state, index, board.Me());
    EXPECT_FALSE(Placement::ContainsEdge(roads, index, *shore));
    EXPECT_FALSE(Placement::ContainsEdge(bridges, index, *shore));
    EXPECT_FALSE(Placement::ContainsEdge(bridges, index, *board.Edge(board.l0, D::Bottom, D::BottomRight)))
        << "an edge with a road is no bridge candidate";
    // At the bridge's far end: the water-only edge is offered as a bridge, never as a road, and the edge
    // along the port tile (both kinds) as a bridge only, since bridges do not extend roads.
    const auto farSea = EdgeOf(*board.state, board.Corner(board.w2, D::Top), board.Corner(board.w2, D::TopLeft));
    const auto alongPort = board.Edge(board.l0, D::BottomLeft, D::TopLeft);
    EXPECT_TRUE(Placement::ContainsEdge(bridges, index, *farSea));
    EXPECT_FALSE(Placement::ContainsEdge(roads, index, *farSea));
    EXPECT_TRUE(Placement::ContainsEdge(bridges, index, *alongPort));
    EXPECT_FALSE(Placement::ContainsEdge(roads, index, *alongPort));
}

TEST(SetupEdges, OnlyBesideTheBuildingOnThatCorner)
{
    PlacementBoard board;
    PutBuilding(*board.state, board.Me(), board.Corner(board.l0, D::Bottom));
    BoardIndex index(*board.state);
    const auto [roads, bridges] = Placement::SetupEdges(index, *board.Corner(board.l0, D::Bottom), board.Me());
    EXPECT_EQ(roads.size(), 2u) << "the edge between the two water tiles is no road place";
    EXPECT_EQ(bridges.size(), 3u);
    const auto [noRoads, noBridges] = Placement::SetupEdges(index, *board.Corner(board.l1, D::Top), board.Me());
    EXPECT_TRUE(noRoads.empty());
    EXPECT_TRUE(noBridges.empty());
}

TEST(Walls, CandidatesAreUnwalledCitiesAndMetropolises)
{
    PlacementBoard board;
    auto& me = board.Me();
    PutBuilding(*board.state, me, board.Corner(board.l0, D::Top));
    const auto city = PutBuilding(*board.state, me, board.Corner(board.l1, D::Top), contract::BuildingType::City);
    const auto walled = PutBuilding(*board.state, me, board.Corner(board.l2, D::Top), contract::BuildingType::City);
    PutBuilding(*board.state, me, board.Corner(board.l2, D::Top), contract::BuildingType::CityWall);
    const auto metropolis =
        PutBuilding(*board.state, me, board.Corner(board.l1, D::Bottom), contract::BuildingType::Metropolis);
    EXPECT_EQ(Placement::AvailableWalls(me), (BuildingList{city, metropolis}));
    EXPECT_TRUE(Placement::BuildingHasWall(*walled, me));
    EXPECT_FALSE(Placement::BuildingHasWall(*city, me));
}

// A board made by the node factory tells each corner where its node is, and the index goes there first; the place is
// a hint it checks, so a list in another order, a place out of range or a copy of the corner still finds its node.
TEST(BoardIndex, ACornersBoardPlaceIsAHintThatIsChecked)
{
    PlacementBoard placement;
    M::BrimholtStateModel state;
    state.GameMap = Board::NodeFactory().GenerateRuntimeModel(*placement.state->GameMap->MapModel);
    auto& nodes = state.GameMap->Nodes;
    ASSERT_GT(nodes.size(), 3u);
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"as made", [] {}},
        {"list turned round", [&] { std::reverse(nodes.begin(), nodes.end()); }},
        {"places out of range",
         [&] {
             for (auto& node : nodes) {
                 node.NodeCoordinate->BoardSlot = nodes.size() + 7;
             }
         }},
    };
    for (const auto& [name, change] : cases) {
        change();
        BoardIndex index(state);
        for (const auto& node : nodes) {
            EXPECT_EQ(index.FindNode(*node.NodeCoordinate), &node) << name;
        }
        // A copy names the same corner but is not the board's object: found by equality, never by its place.
        const M::Coordinates::NodeCoordinateModel copy = *nodes[2].NodeCoordinate;
        EXPECT_EQ(index.FindNode(copy), &nodes[2]) << name;
        M::Coordinates::NodeCoordinateModel stranger;
        stranger.BoardSlot = 1;
        EXPECT_EQ(index.FindNode(stranger), nullptr) << name;
    }
}

} // namespace
} // namespace BrimholtGameplay::Testing
