#pragma once
// The production chart's rows: one per kind of tile with what a village and a city on it produce.
#include "platform/draw/ui_types.hpp"

namespace gui {

struct ProductionChartTileModel
{
    platform::ui::SpriteId TileSprite = platform::ui::NoSprite;
    platform::ui::SpriteId VillageIcon = platform::ui::NoSprite;
    platform::ui::SpriteId VillageCover = platform::ui::NoSprite;
    platform::ui::SpriteId SityIcon1 = platform::ui::NoSprite;
    platform::ui::SpriteId SityCover1 = platform::ui::NoSprite;
    platform::ui::SpriteId SityIcon2 = platform::ui::NoSprite;
    platform::ui::SpriteId SityCover2 = platform::ui::NoSprite;
    bool IsRandomTile = false;
};

} // namespace gui
