/*
 * Pins down the board's geometry with tables of worked cases: where a tile lands in the content,
 * how large the content must be, and how a straight piece is turned and stretched between two
 * points. Each test builds its own values and shares nothing with the others.
 */
#include "gui/board/board_layout.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace gui::board {
namespace {

using BrimholtGameplay::Board::GridGenerationSettings;
using BrimholtGameplay::Models::Map::HexModel;

TEST(BoardLayout, HexPositionsShiftEvenRowsAndRunDownward)
{
    const BoardLayout layout{75, 2, 10, 3, -5, {200, 200}};
    struct Case
    {
        float column, row;
        Vec2 expected;
    };
    // Column 3, row 2 gives x = (51.96 + 8.66) * 2 + 10 + 100 = 231.24, where 8.66 is the even
    // row's shift, and y = 30 * 3 - 5 + 100 = 185. The 100 is half the size of 200.
    const Case cases[] = {
        {0, 0, {8.6602545f * 2 + 110, 0 * 3 - 5 + 100.0f}},
        {0, 1, {0 * 2 + 110, 15 * 3 - 5 + 100.0f}},
        {3, 2, {(17.320509f * 3 + 8.6602545f) * 2 + 110, 30 * 3 - 5 + 100.0f}},
        {2.9f, 1.7f, {17.320509f * 2 * 2 + 110, 15 * 3 - 5 + 100.0f}}, // positions truncate
    };
    for (const auto& c : cases) {
        HexModel hex;
        hex.Position = {c.column, c.row};
        const Vec2 p = layout.HexPosition(hex);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.column << "," << c.row;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.column << "," << c.row;
    }
}

TEST(BoardLayout, ContentSizeTakesTheLargerOfSettingsAndMap)
{
    const BoardLayout layout{75, 1, 0, 1, 0, {200, 200}};
    struct Case
    {
        const char* name;
        GridGenerationSettings settings;
        std::vector<Vec2> positions;
        Vec2 expected;
    };
    // A tile in column 11 needs (11 + 1) * 75 = 900, plus 200 and half a step cut to 37; row 9
    // needs 10 * 75 = 750. Each axis takes its own largest tile, and absurd or negative positions
    // add nothing.
    const Case cases[] = {
        {"settings only", {10, 8}, {}, {987, 800}},
        {"map inside the settings", {10, 8}, {{9, 7}, {0, 0}}, {987, 800}},
        {"map wider and taller than the settings", {10, 8}, {{11, 2}, {3, 9}}, {200 + 900 + 37, 200 + 750}},
        {"no settings", {0, 0}, {{10, 8}}, {200 + 825 + 37, 200 + 675}},
        {"tiles far off or before the grid", {10, 8}, {{1e9f, 1}, {-5, 2}, {2, 1e9f}}, {987, 800}},
    };
    for (const auto& c : cases) {
        std::vector<HexModel> hexes;
        for (const Vec2 p : c.positions) {
            hexes.emplace_back(p.x, p.y);
        }
        const Vec2 size = layout.ContentSize(c.settings, hexes);
        EXPECT_FLOAT_EQ(size.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(size.y, c.expected.y) << c.name;
    }
}

TEST(EdgeStretch, TurnsTheLengthAxisFromStartToEnd)
{
    struct Case
    {
        Vec2 start, end;
        float rotation, length;
    };
    // Zero rotation points along +y, so the result is the direction's angle from +x less 90: (-30,
    // 40) lies at 126.87 and gives 36.87, with length 50.
    const Case cases[] = {
        {{0, 0}, {0, 100}, 0, 100},
        {{0, 0}, {100, 0}, -90, 100},
        {{0, 0}, {0, -50}, -180, 50},
        {{10, 10}, {-20, 50}, 36.869896f, 50},
    };
    for (const auto& c : cases) {
        const EdgeStretch s = EdgeStretch::Between(c.start, c.end);
        EXPECT_NEAR(s.rotation, c.rotation, 1e-3f);
        EXPECT_NEAR(s.length, c.length, 1e-3f);
    }
}

} // namespace
} // namespace gui::board
