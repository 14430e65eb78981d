/*
 * Shows one tile by switching on one of three sub-views and filling in its pictures. SetupTile
 * hides all three first, so a reused view keeps nothing of its former kind.
 */
#include "gui/board/ui_editor_hex_view.hpp"

#include "gui/board/clone_refs.hpp"
#include "gui/board/ui_preview_hex_view.hpp"

#include <stdexcept>

namespace gui::board {

UIHexViewType UIEditorHexView::HexType() const
{
    // Throws on every call, so these views cannot go to code that asks for a kind, as the game
    // board does with its water ring.
    throw std::logic_error("The method or operation is not implemented.");
}

void UIEditorHexView::SetupTile(const HexModel& hexModel)
{
    Show(resourceHexView, false);
    Show(waterHexView, false);
    Show(portHexView, false);
    // Ports are tested before water, so a tile that is both shows the port.
    if (hexModel.HasPort()) {
        Show(portHexView, true);
        UISeaPortHexView::ShowPortIcon(hexModel, portIcon);
        UISeaPortHexView::ShowLinkToward(hexModel, links);
        return;
    }
    if (hexModel.IsWater) {
        Show(waterHexView, true);
        return;
    }
    Show(resourceHexView, true);
    // The fog overlay of the base view is left alone here.
    if (hexModel.FogOfWar && !hexModel.RevealFogOfWar) {
        ShowFogPicture();
        return;
    }
    ShowLandPicture(hexModel, TilePictureOr(hexModel, land.defaultImage));
}

void UIEditorHexView::RemapReferences(const platform::ui::CloneMap& map)
{
    UIResourceHexView::RemapReferences(map);
    RemapRef(resourceHexView, map);
    RemapRef(waterHexView, map);
    RemapRef(portHexView, map);
    for (auto& l : links) {
        RemapRef(l.link, map);
    }
    RemapRef(portIcon, map);
}

} // namespace gui::board
