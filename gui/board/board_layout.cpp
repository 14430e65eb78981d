/*
 * Turns grid positions into canvas positions by scale, shift and half the border, and sizes the
 * content that holds them. It also gives edge pieces their turn and length.
 */
#include "gui/board/board_layout.hpp"

#include "engine/core/board/hex_creation_extension.hpp"

#include <algorithm>
#include <cmath>

namespace gui::board {

Vec2 BoardLayout::HexPosition(const BrimholtGameplay::Models::Map::HexModel& hex) const
{
    return GridPosition(hex.Position);
}

Vec2 BoardLayout::GridPosition(const decltype(BrimholtGameplay::Models::Map::HexModel::Position)& position) const
{
    const auto p = BrimholtGameplay::Board::HexCreationExtension::CalcHexScreenPos(position);
    const float x = p.x * xExtend + (xShift + additionalMapBorder.x * 0.5f);
    const float y = p.y * yExtend + (yShift + additionalMapBorder.y * 0.5f);
    return {x, y};
}

Vec2 BoardLayout::ContentSize(const BrimholtGameplay::Board::GridGenerationSettings& settings,
                              std::span<const BrimholtGameplay::Models::Map::HexModel> hexes) const
{
    int width = settings.WorldWidth;
    int height = settings.WorldHeight;
    // A tile placed absurdly far off (a map from outside) widens nothing rather than overflowing the sums.
    constexpr float MaxExtent = 4096;
    for (const auto& hex : hexes) {
        // Checked before the cast to int. Columns count from 0, so a tile in column 6 needs a
        // width of 7.
        if (hex.Position.x >= 0 && hex.Position.x < MaxExtent && hex.Position.y >= 0 && hex.Position.y < MaxExtent) {
            width = std::max(width, static_cast<int>(hex.Position.x) + 1);
            height = std::max(height, static_cast<int>(hex.Position.y) + 1);
        }
    }
    // The extra half tile makes room for the shifted rows: with childSize 100, 7 columns and a
    // border of 200 the width is 950.
    return {additionalMapBorder.x + static_cast<float>(childSize * width + childSize / 2),
            additionalMapBorder.y + static_cast<float>(childSize * height)};
}

EdgeStretch EdgeStretch::Between(Vec2 start, Vec2 end)
{
    const Vec2 d = end - start;
    // Radians to degrees, less the template's upward 90: straight up gives 0, straight right gives
    // -90.
    return {std::atan2(d.y, d.x) * 57.29578f - 90.0f, d.Length()};
}

} // namespace gui::board
