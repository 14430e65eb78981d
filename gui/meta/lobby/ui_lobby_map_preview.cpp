/*
 * Draws a map as a flat picture of hexagons that fills as much of the panel as its shape allows.
 * Show throws away the earlier tiles, finds the largest tile size that fits, and creates one child
 * per hex in the colour that TerrainColor picks. The map is read during the call and not kept, so
 * a later change to it needs another Show. The panel must have its size in sizeDelta, because that
 * is the area the tiles are fitted to.
 */
#include "gui/meta/lobby/ui_lobby_map_preview.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/config/config_ids.hpp"
#include "gui/framework/look.hpp"
#include "platform/ui/image.hpp"

namespace gui {

namespace {

// The order of the tests matters: a port under fog still shows as sea, and the fog test comes
// before the terrain table so that a hidden tile does not give its terrain away.
platform::ui::Color TerrainColor(const BrimholtGameplay::Models::HexModel& hex)
{
    namespace Ids = app::config::ConfigIds;
    using platform::ui::Color;
    // A port lies in the sea; fog hides what lies under it until found.
    if (hex.IsWater || hex.HasPort() || hex.TileConfigId == Ids::SeaTile) {
        return look::SeaLight;
    }
    if (hex.FogOfWar && !hex.RevealFogOfWar) {
        return Color::FromRgb(0x0d1b2a, 0.85f);
    }
    const std::pair<const contract::Guid*, std::uint32_t> colors[] = {
        {&Ids::ForestTile, 0x2e7d32},   {&Ids::FieldTile, 0xf9a825}, {&Ids::HillsTile, 0xc1440e},
        {&Ids::MountainTile, 0x78909c}, {&Ids::SheepTile, 0x9ccc65}, {&Ids::GoldTile, 0xffd54f},
        {&Ids::SwampTile, 0x8d6e63},    {&Ids::RandomTile, 0x8d6e63}};
    for (const auto& [id, rgb] : colors) {
        if (hex.TileConfigId == *id) {
            return Color::FromRgb(rgb);
        }
    }
    return look::SeaLight;
}

} // namespace

void UILobbyMapPreview::Show(const BrimholtGameplay::Models::MapModel* map)
{
    platform::ui::Node& owner = Owner();
    // The loop ends only because Destroy takes the child out of the owner at once; a delayed
    // removal would keep the count above zero forever.
    while (owner.ChildCount() > 0) {
        owner.Child(owner.ChildCount() - 1)->Destroy();
    }
    // Reset before the early return, so TileCount is 0 when there is nothing to show.
    tiles_ = 0;
    if (map == nullptr || map->Hexes.empty()) {
        return;
    }
    // Odd rows sit half a tile to the right; rows overlap by a quarter of a tile.
    float maxX = 0, maxY = 0;
    for (const auto& hex : map->Hexes) {
        maxX = std::max(maxX, hex.Position.x);
        maxY = std::max(maxY, hex.Position.y);
    }
    const platform::ui::Vec2 area = owner.Transform().sizeDelta;
    // The extra 1.5 columns are the last tile's own width and the half-tile shift of odd rows.
    // Each row adds 0.75 of a height and the last one takes a full height. A pointy hexagon is
    // 2/√3, or 1.1547, times as high as wide. With maxX 6, maxY 4 and an area of 750 by 600 there
    // are 7.5 columns and 4 rows; the width is the smaller of 100 and 129.9, so 100, the height
    // 115.47, left 0 and top about 69.
    const float columns = maxX + 1.5f;
    const float rows = maxY * 0.75f + 1.0f;
    const float width = std::min(area.x / columns, area.y / (rows * 1.1547f));
    const float height = width * 1.1547f;
    const float left = (area.x - columns * width) * 0.5f;
    const float top = (area.y - rows * height) * 0.5f;
    for (const auto& hex : map->Hexes) {
        platform::ui::Node& tile = owner.CreateChild("Hex");
        auto& t = tile.EditTransform();
        t.anchorMin = t.anchorMax = {0, 1};
        t.pivot = {0, 1};
        // Rounding keeps a row stored as 2.9999 odd, where a plain cast would make it 2. In the
        // example above, the tile at (2, 3) is shifted by 50 and lands at x 250, y about -329.
        const float shift = (static_cast<int>(std::lround(hex.Position.y)) % 2 != 0) ? width * 0.5f : 0.0f;
        t.anchoredPosition = {left + hex.Position.x * width + shift, -(top + hex.Position.y * height * 0.75f)};
        t.sizeDelta = {width, height};
        auto& shape = tile.AddComponent<platform::ui::PolygonGraphic>();
        shape.points = platform::ui::PolygonGraphic::PointyHexagon();
        shape.fill = TerrainColor(hex);
        shape.edge = platform::ui::Color::FromRgb(0x0d1b2a, 0.5f);
        shape.edgeWidth = 2;
        shape.raycastTarget = false;
        ++tiles_;
    }
}

} // namespace gui
