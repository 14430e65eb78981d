#pragma once
// Where the camera brings the board so that what a player must see or tap lies inside its viewport (the screen's free
// area): the island when the game screen opens, the places and tiles of each offer when it comes.
#include "platform/draw/ui_types.hpp"

#include <optional>
#include <vector>

namespace platform::ui {
class Node;
}

namespace gui::camera {

// One thing to show: a rectangle of the board in its content's units (y down from the content's upper-left corner),
// widened on the screen by a pad that does not grow with the zoom (the disc a finger hits round a place), in the
// viewport's units.
struct FramedItem
{
    platform::ui::Rect rect;
    float pad = 0;
};

struct BoardFraming
{
    // Each must lie inside the viewport, clear of its edges by the margin where there is room.
    std::vector<FramedItem> items;
    // The island: while it fits whole at the scale chosen, it stands centred.
    std::vector<FramedItem> whole;
    // The scale at which the places offered stand a finger apart; the board zooms in to it where the items leave
    // room.
    float atLeast = 0;
};

// What the camera keeps between a framing's items and the viewport's edges, in the viewport's units.
inline constexpr float FramingMargin = 16;

struct FramingTarget
{
    float scale = 1;
    platform::ui::Vec2 position; // the content's anchored position: its centre from the viewport's, y up
};

// The zoom and position for the framing, for a content anchored and pivoted at the centre of its parent, the
// viewport. The scale is the current one, or the one that fits the whole island, or atLeast (no further than
// maxZoom), whichever is largest, but no larger than the items allow. The position keeps every item inside and stays
// within the bounds of the hand panning; at a new zoom it centres the island when it shows it whole, else the items,
// and at the zoom it has it moves the board no further than it must. None when there is nothing to show.
std::optional<FramingTarget> FrameBoard(const platform::ui::Node& content, const BoardFraming& framing, float maxZoom,
                                        float margin);

} // namespace gui::camera
