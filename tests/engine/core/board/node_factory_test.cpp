/*
 * Builds tile grids with GridFactory, turns them into corners with NodeFactory and checks the
 * result as a graph. Count condenses a node list into totals for a table of expected values, while
 * ExpectSoundCorners checks rules that do not depend on the grid's size. The later tests fix the
 * corner order on a single tile, the new ids of a second build, the contents of the runtime board
 * and the comparer that matches two nodes.
 */
#include "engine/core/board/grid_factory.hpp"
#include "engine/core/board/node_factory.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace BrimholtGameplay::Board {
namespace {

using Models::Map::HexModel;
using Models::Map::MapModel;
using Models::Map::NodeModel;

struct Counts
{
    std::size_t corners = 0;
    std::map<std::size_t, std::size_t> byAdjacentCount; // adjacent corners -> corners
    std::size_t withEmptyTile = 0;
};

Counts Count(const std::vector<NodeModel>& nodes)
{
    Counts counts;
    counts.corners = nodes.size();
    for (const auto& node : nodes) {
        ++counts.byAdjacentCount[node.NodeCoordinate->AttachedNodes.size()];
        // A corner of a lone tile has two empty neighbours but must count once, hence the break:
        // that grid gives 6, not 12.
        for (const auto& [direction, id] : node.NodeCoordinate->AttachedHexes) {
            if (IsEmpty(id)) {
                ++counts.withEmptyTile;
                break;
            }
        }
    }
    return counts;
}

// The width is not the number of tiles in a row: 2 by 1 yields one tile and 3 by 1 yields two.
MapModel Grid(std::int32_t width, std::int32_t height)
{
    GridGenerationSettings settings{width, height};
    return GridFactory{}.Generate(settings);
}

// Every corner's invariants: three pairs in distinct directions, each (direction, tile) pair of
// every tile in exactly one corner, adjacency symmetric and without repeats, weight 0.
void ExpectSoundCorners(const MapModel& map, const std::vector<NodeModel>& nodes)
{
    std::map<std::pair<NodeDirectionType, Guid>, int> seen;
    std::map<Guid, const NodeModel*> byId;
    for (const auto& node : nodes) {
        // The pointers lead into the caller's vector, which must not change while this check runs.
        byId[node.Id] = &node;
        EXPECT_EQ(node.NodeCoordinate->AttachedHexes.size(), 3u);
        EXPECT_EQ(node.Weight, 0);
        for (const auto& [direction, id] : node.NodeCoordinate->AttachedHexes) {
            if (!IsEmpty(id)) {
                ++seen[{direction, id}];
            }
        }
    }
    for (const auto& hex : map.Hexes) {
        for (int d = 0; d < 6; ++d) {
            // operator[] creates a missing pair with 0, so a tile corner that no node names fails
            // just as one named twice does.
            EXPECT_EQ((seen[{static_cast<NodeDirectionType>(d), hex.Id}]), 1);
        }
    }
    for (const auto& node : nodes) {
        const auto& adjacent = node.NodeCoordinate->AttachedNodes;
        EXPECT_EQ(std::set<Guid>(adjacent.begin(), adjacent.end()).size(), adjacent.size());
        for (const auto& other : adjacent) {
            // Stops before byId[other] could insert a null pointer for an unknown id and the next
            // line dereference it. The ASSERT leaves only this helper; the calling test goes on.
            ASSERT_TRUE(byId.contains(other));
            const auto& back = byId[other]->NodeCoordinate->AttachedNodes;
            EXPECT_NE(std::find(back.begin(), back.end(), node.Id), back.end());
        }
    }
}

TEST(NodeFactory, CountsOfTheParts)
{
    struct Case
    {
        const char* name;
        MapModel map;
        std::size_t corners;
        std::map<std::size_t, std::size_t> byAdjacentCount;
        std::size_t withEmptyTile;
    };
    // The 11x9 figures bear each other out. Links: (40*2 + 186*3) / 2 = 319, and by Euler's
    // formula 319 - 226 + 1 = 94 tiles. These have 94*6 = 564 tile corners: 226 - 74 = 152 inner
    // nodes take three each (456), 40 rim nodes take one and the other 34 take two (108).
    Case cases[] = {
        {"one tile", Grid(2, 1), 6, {{2, 6}}, 6},
        {"two tiles in a row", Grid(3, 1), 10, {{2, 8}, {3, 2}}, 10},
        {"editor grid 11x9", Grid(11, 9), 226, {{2, 40}, {3, 186}}, 74},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto nodes = NodeFactory{}.CreateNodes(c.map);
        const Counts counts = Count(nodes);
        EXPECT_EQ(counts.corners, c.corners);
        // Whole maps are compared, so a corner with an unexpected number of neighbours fails by
        // its extra key.
        EXPECT_EQ(counts.byAdjacentCount, c.byAdjacentCount);
        EXPECT_EQ(counts.withEmptyTile, c.withEmptyTile);
        ExpectSoundCorners(c.map, nodes);
    }
}

TEST(NodeFactory, SingleTileCornersNameTheTileAndTwoEmptyNeighbours)
{
    const MapModel map = Grid(2, 1);
    const auto nodes = NodeFactory{}.CreateNodes(map);
    ASSERT_EQ(nodes.size(), 6u);
    // In tile order and corner-direction order: Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight.
    const NodeDirectionType expected[] = {NodeDirectionType::Top,        NodeDirectionType::TopLeft,
                                          NodeDirectionType::TopRight,   NodeDirectionType::Bottom,
                                          NodeDirectionType::BottomLeft, NodeDirectionType::BottomRight};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& pairs = nodes[i].NodeCoordinate->AttachedHexes;
        // at() throws if the direction is absent, which also fails the test.
        EXPECT_EQ(pairs.at(expected[i]), map.Hexes[0].Id);
        EXPECT_EQ(std::count_if(pairs.begin(), pairs.end(), [](const auto& p) { return IsEmpty(p.second); }), 2);
    }
    // Top is adjacent to TopLeft and TopRight.
    const auto& top = nodes[0].NodeCoordinate->AttachedNodes;
    EXPECT_EQ(std::set<Guid>(top.begin(), top.end()), (std::set<Guid>{nodes[1].Id, nodes[2].Id}));
}

TEST(NodeFactory, RebuildingGivesEqualCornersWithNewIds)
{
    const MapModel map = Grid(4, 3);
    const auto first = NodeFactory{}.CreateNodes(map);
    const auto second = NodeFactory{}.CreateNodes(map);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Comparing by index needs both runs to produce corners in the same order. The tile ids
        // agree because both runs read the same map.
        EXPECT_EQ(first[i].NodeCoordinate->AttachedHexes, second[i].NodeCoordinate->AttachedHexes);
        EXPECT_NE(first[i].Id, second[i].Id);
    }
}

TEST(NodeFactory, TheRuntimeBoardCarriesOnlyTheCorners)
{
    const MapModel map = Grid(3, 3);
    const auto board = NodeFactory{}.GenerateRuntimeModel(map);
    EXPECT_FALSE(board.Nodes.empty());
    EXPECT_FALSE(board.MapModel.has_value());
    EXPECT_TRUE(board.Roads.empty() && board.Bridges.empty() && board.Islands.empty());
}

TEST(NodeEqualityComparer, NeedsExactlyThreeMatches)
{
    const Guid t1 = NewGuid(), t2 = NewGuid(), t3 = NewGuid();
    auto make = [](Models::Coordinates::AttachedHexMap pairs) {
        NodeModel node;
        node.NodeCoordinate = std::make_shared<Models::Coordinates::NodeCoordinateModel>();
        node.NodeCoordinate->AttachedHexes = pairs;
        return node;
    };
    using D = NodeDirectionType;
    const NodeModel a = make({{D::Top, t1}, {D::BottomLeft, t2}, {D::BottomRight, t3}});
    const NodeModel b = make({{D::BottomRight, t3}, {D::BottomLeft, t2}, {D::Top, t1}});
    // Its two pairs both occur in a, so a comparer that only looked for differences among shared
    // pairs would accept it. It is tried on either side.
    const NodeModel two = make({{D::Top, t1}, {D::BottomLeft, t2}});
    NodeEqualityComparer equal;
    EXPECT_TRUE(equal(&a, &b));
    EXPECT_FALSE(equal(&two, &a));
    EXPECT_FALSE(equal(&a, &two));
    EXPECT_FALSE(equal(&a, nullptr));
}

} // namespace
} // namespace BrimholtGameplay::Board
