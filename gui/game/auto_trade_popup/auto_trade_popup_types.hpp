#pragma once
// The parts of the automatic-trade popup and the picture record of one resource it shows.
#include <cstdint>

#include "contract/value/guid.hpp"
#include "platform/draw/ui_types.hpp"

namespace gui {

enum class AutoTradePopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    HandCaption,
    Hand,
    MissingCaption,
    Missing,
    OptionsCaption,
    Options,
    NoOptions,
    Parking,
};

// One resource or commodity of the hand row: its id and pictures. It stands where the HUD's resource slot model
// will, with the same fields the popup reads.
struct AutoTradeResourceModel
{
    contract::Guid Id;
    platform::ui::SpriteId Icon = platform::ui::NoSprite;
    platform::ui::SpriteId CardSprite = platform::ui::NoSprite;
    platform::ui::SpriteId CoverSprite = platform::ui::NoSprite;
};

} // namespace gui
