/*
 * Shows a preview tile by switching on one of two child nodes, water or land, and then choosing
 * the land picture. The inherited SetupViewData calls SetupTile and then writes the dice number,
 * so the code here leaves the number alone.
 */
#include "gui/board/ui_preview_hex_view.hpp"

#include "gui/board/clone_refs.hpp"
#include "gui/board/ui_hex_model_extension.hpp"

#include <stdexcept>

namespace gui::board {

platform::ui::SpriteId TilePictureOr(const HexModel& hexModel, platform::ui::SpriteId fallback)
{
    const auto* config = UIHexModelExtension::GetTileConfig(hexModel);
    const auto sprite = config ? UIHexModelExtension::Sprite(config->Sprite) : platform::ui::NoSprite;
    return sprite != platform::ui::NoSprite ? sprite : fallback;
}

UIHexViewType UIPreviewHexView::HexType() const
{
    throw std::logic_error("The method or operation is not implemented.");
}

void UIPreviewHexView::SetupTile(const HexModel& hexModel)
{
    // Both go off first, so a view set up again for another tile doesn't keep the old node
    // showing.
    for (auto* sub : {resourceHexView, waterHexView}) {
        if (sub) {
            sub->SetActive(false);
        }
    }
    // A port tile counts as water here even when IsWater is false.
    if (hexModel.HasPort() || hexModel.IsWater) {
        if (waterHexView) {
            waterHexView->SetActive(true);
        }
        return;
    }
    if (resourceHexView) {
        resourceHexView->SetActive(true);
    }
    if (land.image == nullptr) {
        return;
    }
    if (hexModel.FogOfWar && !hexModel.RevealFogOfWar) {
        land.image->SetSprite(land.fogOfWarImage);
        return;
    }
    land.image->Owner().SetActive(true);
    // RandomTile wins over a configured picture.
    land.image->SetSprite(hexModel.RandomTile ? randomTile : TilePictureOr(hexModel, land.defaultImage));
}

void UIPreviewHexView::RemapReferences(const platform::ui::CloneMap& map)
{
    UIResourceHexView::RemapReferences(map);
    RemapRef(resourceHexView, map);
    RemapRef(waterHexView, map);
}

} // namespace gui::board
