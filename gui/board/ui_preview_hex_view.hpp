// Tiles of the small map previews: water, or land with its picture (fog, chance or the configured one); the dice
// badge stays as the template has it. These views are never sorted by kind.
#pragma once

#include "gui/board/ui_resource_hex_view.hpp"

namespace gui::board {

class UIPreviewHexView final : public platform::ui::Cloneable<UIPreviewHexView, UIResourceHexView>
{
  public:
    platform::ui::Node* resourceHexView = nullptr;
    platform::ui::Node* waterHexView = nullptr;
    platform::ui::SpriteId randomTile = platform::ui::NoSprite;

    UIHexViewType HexType() const override;
    void SetupTile(const HexModel& hexModel) override;
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

// The configured picture of a land tile, or the fallback when it has no configuration or no picture.
platform::ui::SpriteId TilePictureOr(const HexModel& hexModel, platform::ui::SpriteId fallback);

} // namespace gui::board
