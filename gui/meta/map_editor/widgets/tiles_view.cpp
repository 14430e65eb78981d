/*
 * Fills the tile palette, adds the fog-of-war entry to it and keeps the three tooltips in step
 * with the selection. Tile clicks run through the palette to the callback built in Setup; fog of
 * war has its own path.
 */
#include "gui/meta/map_editor/widgets/tiles_view.hpp"

#include "gui/board/ui_map_display.hpp"

namespace gui {

const contract::Guid TilesView::RandomTileId = contract::Guid::Parse(board::UIMapDisplay::RandomTileGuid);
const contract::Guid TilesView::SeaTileId = contract::Guid::Parse(board::UIMapDisplay::SeaTileGuid);

void TilesView::Setup(std::function<void(const contract::Guid&)> onTileSelected,
                      const std::vector<app::config::TileConfig>& tiles, const Sprites& sprites)
{
    // The caller hears of the selection before the tooltip changes, and an empty callback is
    // allowed. The lambda keeps `this`, so the view must stay where it is while the palette can
    // call it.
    palette_.Build(
        [onTileSelected = std::move(onTileSelected), this](const contract::Guid& id) {
            if (onTileSelected) {
                onTileSelected(id);
            }
            ChangeTileTooltip(id);
        },
        tiles,
        [&sprites](ItemSelectView& item, const app::config::TileConfig& tile, auto onClick) {
            item.Setup(tile.Id, sprites(tile), tile.Name, std::move(onClick));
        });
    palette_.Add(*parts_.fogOfWarItem);
    parts_.fogOfWarItem->SetSelected(false);
    parts_.fogOfWarItem->Owner().SetAsLastSibling();
    ChangeTileTooltip(contract::Guid{});
}

void TilesView::OnItemClick(const contract::Guid& tileId)
{
    palette_.OnItemClick(tileId);
}

void TilesView::OnFogOfWarClicked()
{
    // Order matters: the fog item belongs to the palette too, so it is selected after the
    // unmarking, and ChangeTileTooltip hides the mystery hint that is then shown.
    palette_.Unmark();
    parts_.fogOfWarItem->SetSelected(true);
    ChangeTileTooltip(contract::Guid{});
    parts_.mysteryTileTooltip->SetActive(true);
}

void TilesView::ChangeTileTooltip(const contract::Guid& tileId)
{
    // At most one hint shows: the random tile gives the random one, the sea or a default Guid
    // none, other ids the disabled one.
    parts_.disabledTileTooltip->SetActive(tileId != RandomTileId && tileId != contract::Guid{} && tileId != SeaTileId);
    parts_.mysteryTileTooltip->SetActive(false);
    parts_.randomTileTooltip->SetActive(tileId == RandomTileId);
}

} // namespace gui
