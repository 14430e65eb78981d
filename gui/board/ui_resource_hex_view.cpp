/*
 * Dresses a land tile from its model. SetupViewData runs the base set-up, then the virtual
 * SetupTile, which subclasses replace to choose their own picture, and last writes the dice
 * number. Template parts may be missing, so each is checked for null before use.
 */
#include "gui/board/ui_resource_hex_view.hpp"

#include "gui/board/clone_refs.hpp"
#include "gui/board/ui_hex_model_extension.hpp"

#include <string>

namespace gui::board {

void UIResourceHexView::Show(platform::ui::Node* node, bool active)
{
    if (node) {
        node->SetActive(active);
    }
}

void UIResourceHexView::ShowFogPicture()
{
    Show(land.numberImage, false);
    if (land.image) {
        land.image->SetSprite(land.fogOfWarImage);
    }
}

void UIResourceHexView::ShowLandPicture(const HexModel& hexModel, platform::ui::SpriteId sprite)
{
    if (land.image) {
        // Switched on again because SetupTile hides this node for a tile without configuration.
        land.image->Owner().SetActive(true);
        land.image->SetSprite(sprite);
    }
    Show(land.disableObject, hexModel.IsDisabledOnInitial);
    // With number 0 the badge is hidden, though SetupViewData still writes "0" into the text; with
    // 8 it shows.
    Show(land.numberImage, hexModel.AssignedDiceNumber > 0);
}

void UIResourceHexView::SetupViewData(const HexModel& hexModel, HexClick onHexClick)
{
    UIBaseHexView::SetupViewData(hexModel, std::move(onHexClick));
    SetupTile(hexModel);
    if (land.numberText) {
        land.numberText->SetText(std::to_string(hexModel.AssignedDiceNumber));
    }
}

void UIResourceHexView::SetupTile(const HexModel& hexModel)
{
    platform::ui::Node* picture = land.image ? &land.image->Owner() : nullptr;
    const auto* config = UIHexModelExtension::GetTileConfig(hexModel);
    // Tested before fog, so a fogged tile without configuration gets no fog picture.
    if (config == nullptr) {
        Show(picture, false);
        return;
    }
    if (hexModel.FogOfWar && !hexModel.RevealFogOfWar) {
        ShowFogPicture();
        ShowFog();
        return;
    }
    const auto sprite = UIHexModelExtension::Sprite(config->Sprite);
    ShowLandPicture(hexModel, sprite != platform::ui::NoSprite ? sprite : land.defaultImage);
}

void UIResourceHexView::SetFade(bool isActive)
{
    if (land.layout) {
        // Unfading sets plain white, not a colour remembered from before the fade.
        land.layout->SetColor(isActive ? land.fadedLayoutColor : platform::ui::Color{1, 1, 1, 1});
    }
    Show(land.fadeImage, isActive);
}

void UIResourceHexView::SetDisable(bool isDisable)
{
    Show(land.disableObject, isDisable);
}

void UIResourceHexView::SetTextColor(platform::ui::Color textColor)
{
    if (land.numberText) {
        land.numberText->SetColor(textColor);
    }
}

void UIResourceHexView::RemapReferences(const platform::ui::CloneMap& map)
{
    // A new node or component pointer in ResourceHexParts needs its own line here, or a copy would
    // keep pointing into its template.
    UIBaseHexView::RemapReferences(map);
    RemapRef(land.fadeImage, map);
    RemapRef(land.layout, map);
    RemapRef(land.image, map);
    RemapRef(land.numberText, map);
    RemapRef(land.disableObject, map);
    RemapRef(land.numberImage, map);
}

} // namespace gui::board
