/*
 * Pins the geometry of the hex grid: which tiles GridFactory keeps and links, and how
 * HexCreationExtension turns column and row into screen, axial and cube coordinates and back. Rows
 * are staggered: even rows are one tile shorter and start half a tile further right, so the row's
 * parity decides both neighbours and screen positions. Generated maps are compared with fixed
 * tiles and links, and the last test feeds in coordinates far beyond any map.
 */
#include "engine/core/board/grid_factory.hpp"
#include "engine/core/board/hex_creation_extension.hpp"
#include "engine/core/board/map_model_extension.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace BrimholtGameplay::Board {
namespace {

using Models::Map::HexModel;
using Models::Map::MapModel;
using X = HexCreationExtension;

std::uint32_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// The tile must exist. The reference points into the map, which therefore has to outlive it.
const HexModel& At(const MapModel& map, float column, float row)
{
    const HexModel* hex = MapModelExtension::HexByCoordinates(map, {column, row});
    EXPECT_NE(hex, nullptr) << column << "," << row;
    return *hex;
}

TEST(GridFactory, ElevenByNineHas94TilesWithShortEvenRows)
{
    GridGenerationSettings settings{11, 9};
    const MapModel map = GridFactory{}.Generate(settings);
    // Five even rows of 10 and four odd rows of 11 give 50 + 44 = 94.
    ASSERT_EQ(map.Hexes.size(), 94u);
    for (int row = 0; row < 9; ++row) {
        const int columns = row % 2 == 0 ? 10 : 11;
        for (int column = 0; column < 11; ++column) {
            const bool present = MapModelExtension::HexByCoordinates(map, {float(column), float(row)}) != nullptr;
            EXPECT_EQ(present, column < columns) << column << "," << row;
        }
    }
    // Row-major order survives the trimming.
    EXPECT_EQ(map.Hexes[10].Position, (Vector2{0, 1}));
}

TEST(GridFactory, NeighboursOfTheExampleTiles)
{
    GridGenerationSettings settings{11, 9};
    const MapModel map = GridFactory{}.Generate(settings);
    struct Case
    {
        Vector2 tile;
        std::array<std::optional<Vector2>, 6> expected; // HexDirection order
    };
    // The six places go round the tile: previous row right, same row right, next row right, next
    // row left, same row left, previous row left. (10,1) has nothing on its right because even
    // rows end at column 9, so (10,0) and (10,2) do not exist.
    const Case cases[] = {
        {{0, 0}, {std::nullopt, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}, std::nullopt, std::nullopt}},
        {{10, 1}, {std::nullopt, std::nullopt, std::nullopt, Vector2{9, 2}, Vector2{9, 1}, Vector2{9, 0}}},
        {{5, 4}, {Vector2{6, 3}, Vector2{6, 4}, Vector2{6, 5}, Vector2{5, 5}, Vector2{4, 4}, Vector2{5, 3}}},
    };
    for (const auto& c : cases) {
        const HexModel& hex = At(map, c.tile.x, c.tile.y);
        for (std::size_t d = 0; d < 6; ++d) {
            // A side without a neighbour holds the nil id.
            const Guid expected = c.expected[d] ? At(map, c.expected[d]->x, c.expected[d]->y).Id : Guid{};
            EXPECT_EQ(hex.Neighbors[d], expected) << c.tile.x << "," << c.tile.y << " direction " << d;
        }
    }
}

TEST(GridFactory, SmallAndCorrectedSizes)
{
    struct Case
    {
        std::int32_t width, height;
        std::int32_t correctedWidth, correctedHeight;
        std::vector<Vector2> tiles;
    };
    // An even row loses its last tile, so at width 1 it is empty: a 1 x 3 grid keeps only (0,1)
    // from row 1.
    const Case cases[] = {
        {0, -3, 1, 1, {}}, // the only tile is the last of an even row
        {2, 1, 2, 1, {{0, 0}}},
        {1, 3, 1, 3, {{0, 1}}},
    };
    for (const auto& c : cases) {
        GridGenerationSettings settings{c.width, c.height};
        const MapModel map = GridFactory{}.Generate(settings);
        // Generate writes the corrected size back into the settings it was given, so 0 x -3 reads
        // 1 x 1 afterwards.
        EXPECT_EQ(settings.WorldWidth, c.correctedWidth);
        EXPECT_EQ(settings.WorldHeight, c.correctedHeight);
        ASSERT_EQ(map.Hexes.size(), c.tiles.size()) << c.width << "x" << c.height;
        for (std::size_t i = 0; i < c.tiles.size(); ++i) {
            EXPECT_EQ(map.Hexes[i].Position, c.tiles[i]);
            for (const auto& id : map.Hexes[i].Neighbors) {
                // The single tile left must not keep a link to a tile that was trimmed away.
                EXPECT_EQ(id, Guid{});
            }
        }
    }
}

TEST(GridFactory, RefusesGridsOverTheBound)
{
    // The bound applies to each side and not to the number of tiles: 65 x 9 is far smaller than
    // the 64 x 64 accepted below.
    GridGenerationSettings settings{65, 9};
    EXPECT_THROW(GridFactory{}.Generate(settings), std::runtime_error);
    GridGenerationSettings largest{64, 64};
    // 32 of the 64 rows are even and lack one tile each, hence 4096 - 32 = 4064.
    EXPECT_EQ(GridFactory{}.Generate(largest).Hexes.size(), 64u * 64u - 32u);
}

TEST(HexCreationExtension, ScreenPositionsToTheLastBit)
{
    struct Case
    {
        Vector2 position;
        float x, y;
    };
    // Columns are about 17.32 apart and rows 15, and even rows start 8.66 further right. For (2,2)
    // that gives 2 x 17.32 + 8.66 = 43.30 and 2 x 15 = 30. (2.9, 1.7) is taken as (2,1), an odd
    // row: 2 x 17.32 = 34.64.
    const Case cases[] = {
        {{0, 0}, 8.6602545f, 0.0f},
        {{1, 0}, 25.980762f, 0.0f},
        {{0, 1}, 0.0f, 15.000001f},
        {{2, 2}, 43.301273f, 30.000002f},
        {{2.9f, 1.7f}, 34.641018f, 15.000001f}, // truncated toward zero first
    };
    for (const auto& c : cases) {
        const Vector2 p = X::CalcHexScreenPos(c.position);
        EXPECT_EQ(Bits(p.x), Bits(c.x)) << c.position.x << "," << c.position.y << " -> " << p.x;
        EXPECT_EQ(Bits(p.y), Bits(c.y)) << c.position.x << "," << c.position.y << " -> " << p.y;
    }
    EXPECT_EQ(Bits(GridGenerationSettings{11, 9}.GetRealWorldWidth()), Bits(11 * 17.320509f));
}

TEST(HexCreationExtension, NeighbourCoordinatesFollowTheRowParity)
{
    const auto even = X::GetNeighborCoordinates(Vector2{3, 2});
    const auto odd = X::GetNeighborCoordinates(Vector2{3, 1});
    // This list goes row by row, left before right, and so differs from the HexDirection order of
    // Neighbors. An even row reaches columns 3 and 4 in the rows next to it, an odd row columns 2
    // and 3.
    const std::array<Vector2, 6> evenExpected{{{3, 1}, {4, 1}, {2, 2}, {4, 2}, {3, 3}, {4, 3}}};
    const std::array<Vector2, 6> oddExpected{{{2, 0}, {3, 0}, {2, 1}, {4, 1}, {2, 2}, {3, 2}}};
    EXPECT_EQ(even, evenExpected);
    EXPECT_EQ(odd, oddExpected);
    // Outside the map too.
    EXPECT_EQ(X::GetNeighborCoordinates(Vector2{0, 0})[0], (Vector2{0, -1}));
}

TEST(HexCreationExtension, OppositesAndCheckedNeighbourAccess)
{
    for (int d = 0; d < 6; ++d) {
        const auto opposite = X::GetOpposite(static_cast<HexDirection>(d));
        // Opposite sides are three steps apart on a ring of six, so applying it twice leads back
        // to the start.
        EXPECT_EQ(static_cast<int>(opposite), (d + 3) % 6);
        EXPECT_EQ(X::GetOpposite(opposite), static_cast<HexDirection>(d));
    }
    HexModel a(0, 0), b(1, 0);
    // One call writes both ends of the link: b gets a as its Left neighbour.
    X::SetNeighbor(a, HexDirection::Right, b);
    EXPECT_EQ(X::GetNeighborId(a, HexDirection::Right), b.Id);
    EXPECT_EQ(X::GetNeighborId(b, HexDirection::Left), a.Id);
    // 6 is one past the last direction and must be refused before it is used as an index.
    EXPECT_THROW(X::GetNeighborId(a, static_cast<HexDirection>(6)), std::out_of_range);
    EXPECT_THROW(X::GetDistance(a, b, true), std::logic_error);
    EXPECT_FLOAT_EQ(X::GetDistance(a, b), 17.320509f);
}

TEST(HexCreationExtension, CubeRoundHalvesToEvenAndFixesTheLargestError)
{
    // Rounding gives 0, -2 and 1, which sum to -1 where cube coordinates must sum to 0. The first
    // two are both off by 0.5; the middle one is recomputed as -(0 + 1) = -1.
    EXPECT_EQ(X::CubeRound(0.5f, -1.5f, 1.0f), (CubeCoordinates{0, -1, 1}));
    // 2.5 and -2.5 go to 2 and -2, which already sum to 0, so nothing is corrected.
    EXPECT_EQ(X::CubeRound(2.5f, -2.5f, 0.0f), (CubeCoordinates{2, -2, 0}));
    EXPECT_EQ(X::CubeRound(0.9f, -0.2f, -0.7f), (CubeCoordinates{1, 0, -1}));
    EXPECT_EQ(X::AxialRound(1.4f, 0.2f), (AxialCoordinates{1, 0}));
}

TEST(HexCreationExtension, AxialAndCubeConversions)
{
    HexModel hex(5, 3);
    // The column shifts by half the row, rounded down: 5 - 1 = 4 for row 3. The middle cube value
    // is then -(4 + 3) = -7.
    EXPECT_EQ(X::AxialLocalPos(hex), (AxialCoordinates{4, 3}));
    EXPECT_EQ(X::CubeLocalPos(hex), (CubeCoordinates{4, -7, 3}));
    EXPECT_EQ(X::LocalToAxial(5, 3), (AxialCoordinates{4, 3}));
    // Half of -3 rounds down to -2, giving 5 + 2 = 7; truncating to -1 would give 6.
    EXPECT_EQ(X::LocalToAxial(5, -3), (AxialCoordinates{7, -3})); // floor, not truncation
    EXPECT_EQ(X::AxialToLocal(4, 3), (Vector2{5, 3}));
    EXPECT_EQ(X::CubeToAxial(X::AxialToCube(4, 3)), (AxialCoordinates{4, 3}));
    // Only the first and last values are used; the middle one is dropped without a check that the
    // sum is 0.
    EXPECT_EQ(X::CubeToAxial(1, 2, 3), (AxialCoordinates{1, 3}));
    EXPECT_EQ((AxialCoordinates{4, -3}).ToString(), "4 -3");
    EXPECT_EQ((CubeCoordinates{1, -2, 1}).ToString(), "1 -2 1");

    GridGenerationSettings settings{5, 5};
    const MapModel map = GridFactory{}.Generate(settings);
    const HexModel& found = X::AxialToHex(X::AxialLocalPos(map.Hexes[7]), map.Hexes);
    EXPECT_EQ(found.Id, map.Hexes[7].Id);
    // The result is a reference, so a position without a tile has to be an exception and not null.
    EXPECT_THROW(X::AxialToHex({100, 100}, map.Hexes), std::out_of_range);
    EXPECT_EQ(X::PixelToHex({0.0f, 0.0f, 0.0f}, map.Hexes).Position, (Vector2{0, 0}));
}

TEST(HexCreationExtension, OutsidePositionsNeverOverflow)
{
    HexModel hex;
    // 3.0e9 does not fit a 32-bit int, and converting such a float directly is undefined in C++,
    // so the value has to be bounded first.
    hex.Position = {3.0e9f, -3.0e9f};
    const Vector2 p = X::CalcHexScreenPos(hex);
    EXPECT_GT(p.x, 0.0f);
    (void)X::AxialLocalPos(hex);
    hex.Position = {std::numeric_limits<float>::quiet_NaN(), 1.0f};
    // NaN has no integer value either and is defined here to become 0.
    EXPECT_EQ(X::Truncate(hex.Position.x), 0);
}

} // namespace
} // namespace BrimholtGameplay::Board
