// Where a board puts its tiles: grid position to canvas position, and the size of the scrollable content.
#pragma once

#include "engine/core/board/grid_types.hpp"
#include "engine/core/models/map/map_description.hpp"
#include "platform/draw/ui_types.hpp"

#include <span>

namespace gui::board {

using platform::ui::Vec2;

// The designer's values of one board: hex view side, per-axis scale and shift, and the border round the grid.
struct BoardLayout
{
    int childSize = 0;
    float xExtend = 1;
    float xShift = 0;
    float yExtend = 1;
    float yShift = 0;
    Vec2 additionalMapBorder{200, 200};

    // The tile's screen position on the board (y down: rows run downward), even rows shifted right by half a hex.
    Vec2 HexPosition(const BrimholtGameplay::Models::Map::HexModel& hex) const;
    // The same for a grid position (column, row) that may hold no tile.
    Vec2 GridPosition(const decltype(BrimholtGameplay::Models::Map::HexModel::Position)& position) const;

    // Content width and height. A map larger than the settings widens them, so no tile falls outside.
    Vec2 ContentSize(const BrimholtGameplay::Board::GridGenerationSettings& settings,
                     std::span<const BrimholtGameplay::Models::Map::HexModel> hexes) const;
};

// The turn (degrees) and length of an edge piece from one corner to another, with its length axis pointing up
// in the unturned template.
struct EdgeStretch
{
    float rotation = 0;
    float length = 0;

    static EdgeStretch Between(Vec2 start, Vec2 end);
};

} // namespace gui::board
