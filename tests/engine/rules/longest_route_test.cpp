#include "engine/rules/board/longest_route.hpp"

#include "tests/engine/rules/test_board.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BrimholtGameplay::Testing {
namespace {

using D = NodeDirectionType;

// A piece along one side of a tile: tile index into the fixture's tiles, the two corners of that side.
struct Side
{
    int tile;
    D from;
    D to;
    contract::BuildingType type = contract::BuildingType::Road;
};

// A corner named by a tile and a direction.
struct At
{
    int tile;
    D corner;
};

struct RouteCase
{
    std::string name;
    std::vector<Side> pieces;
    std::vector<At> foreignBuildings;
    std::vector<At> ownBuildings;
    int expected;
};

// The centre tile and its right neighbour, with land all around them.
struct RouteBoard
{
    RouteBoard()
    {
        TestBoard builder;
        tiles = {builder.Land(0, 0), builder.Land(1, 0)};
        builder.Land(0, -1);
        builder.Land(1, -1);
        builder.Land(-1, 0);
        builder.Land(0, 1);
        builder.Land(-1, 1);
        builder.Land(2, -1);
        builder.Land(1, 1);
        state = builder.Build();
        AddPlayer(*state, 1);
        AddPlayer(*state, 2);
        me = &state->Players[0];
        other = &state->Players[1];
    }

    NodeCoordinatePtr Corner(const At& at) const { return CornerOf(*state, tiles[at.tile], at.corner); }

    void Put(const Side& side)
    {
        PutRoad(*state, *me, EdgeOf(*state, tiles[side.tile], side.from, side.to), side.type);
    }

    std::vector<Guid> tiles;
    StatePtr state;
    M::GamePlayerModel* me;
    M::GamePlayerModel* other;
};

// The six sides of the centre tile, clockwise from the top.
const std::vector<Side> kRing = {{0, D::Top, D::TopRight},       {0, D::TopRight, D::BottomRight},
                                 {0, D::BottomRight, D::Bottom}, {0, D::Bottom, D::BottomLeft},
                                 {0, D::BottomLeft, D::TopLeft}, {0, D::TopLeft, D::Top}};

std::vector<Side> Take(int count)
{
    return {kRing.begin(), kRing.begin() + count};
}

std::vector<Side> With(std::vector<Side> pieces, const std::vector<Side>& more)
{
    pieces.insert(pieces.end(), more.begin(), more.end());
    return pieces;
}

// The centre tile's top-right corner is the right tile's top-left; this tail leaves it over the right tile.
const std::vector<Side> kTail = {{1, D::TopLeft, D::Top}, {1, D::Top, D::TopRight}};

class LongestRouteShapes : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(LongestRouteShapes, CountsTheLongestTrail)
{
    const RouteCase& c = GetParam();
    RouteBoard board;
    for (const auto& side : c.pieces) {
        board.Put(side);
    }
    for (const auto& at : c.foreignBuildings) {
        PutBuilding(*board.state, *board.other, board.Corner(at));
    }
    for (const auto& at : c.ownBuildings) {
        PutBuilding(*board.state, *board.me, board.Corner(at));
    }
    EXPECT_EQ(LongestRoute::Calculate(*board.state, *board.me), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LongestRouteShapes,
    ::testing::Values(RouteCase{"NoPieces", {}, {}, {}, 0}, RouteCase{"OnePiece", Take(1), {}, {}, 1},
                      RouteCase{"ChainOfFive", Take(5), {}, {}, 5}, RouteCase{"ClosedLoopOfSix", kRing, {}, {}, 6},
                      // Two arms of 2 and one of 1 at one corner: a trail uses two arms.
                      RouteCase{"ForkTwoTwoOne",
                                {{0, D::TopLeft, D::Top},
                                 {0, D::Top, D::TopRight},
                                 {0, D::TopRight, D::BottomRight},
                                 {0, D::BottomRight, D::Bottom},
                                 {1, D::TopLeft, D::Top}},
                                {},
                                {},
                                4},
                      // The tail runs into the loop and the trail goes round it: a walk that may not reuse a corner's
                      // third piece, or shares one visited set between branches, stops short.
                      RouteCase{"LoopWithTail", With(kRing, kTail), {}, {}, 8},
                      RouteCase{"TailListedFirst", With(kTail, kRing), {}, {}, 8},
                      RouteCase{"ForeignVillageCutsChainAfterThird", Take(5), {{0, D::Bottom}}, {}, 3},
                      RouteCase{"ForeignVillageOnMiddleCorner", Take(4), {{0, D::BottomRight}}, {}, 2},
                      // A trail may begin and end on foreign buildings; it only may not pass through one.
                      RouteCase{"ForeignBuildingsOnBothEnds", Take(2), {{0, D::Top}, {0, D::BottomRight}}, {}, 2},
                      RouteCase{"ForeignBuildingInsideLoop", kRing, {{0, D::Bottom}}, {}, 6},
                      RouteCase{"OwnVillageNeverBlocks", Take(4), {}, {{0, D::BottomRight}}, 4},
                      RouteCase{"BridgesJoinRoads",
                                {{0, D::Top, D::TopRight, contract::BuildingType::Bridge},
                                 {0, D::TopRight, D::BottomRight},
                                 {0, D::BottomRight, D::Bottom, contract::BuildingType::Bridge}},
                                {},
                                {},
                                3},
                      RouteCase{"BridgeCutByForeignVillage",
                                {{0, D::Top, D::TopRight, contract::BuildingType::Bridge},
                                 {0, D::TopRight, D::BottomRight, contract::BuildingType::Bridge}},
                                {{0, D::TopRight}},
                                {},
                                1}),
    [](const auto& param) { return param.param.name; });

TEST(LongestRoute, AnswerDoesNotDependOnPieceOrder)
{
    // Every rotation and the reverse of the loop-with-tail list give the same length.
    std::vector<Side> pieces = With(kRing, kTail);
    for (int reversed = 0; reversed < 2; ++reversed) {
        for (std::size_t shift = 0; shift < pieces.size(); ++shift) {
            std::vector<Side> order = pieces;
            std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shift), order.end());
            RouteBoard board;
            for (const auto& side : order) {
                board.Put(side);
            }
            EXPECT_EQ(LongestRoute::Calculate(*board.state, *board.me), 8) << "shift " << shift;
        }
        std::reverse(pieces.begin(), pieces.end());
    }
}

} // namespace
} // namespace BrimholtGameplay::Testing
