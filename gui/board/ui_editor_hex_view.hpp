// Tiles of the map editor: land, water or port sub-view; ports show their icon and the link toward the tile they
// serve, land its picture, fog, disabled overlay and dice badge. These views are never sorted by kind.
#pragma once

#include "gui/board/ui_resource_hex_view.hpp"
#include "gui/board/ui_sea_port_hex_view.hpp"

#include <vector>

namespace gui::board {

class UIEditorHexView final : public platform::ui::Cloneable<UIEditorHexView, UIResourceHexView>
{
  public:
    platform::ui::Node* resourceHexView = nullptr;
    platform::ui::Node* waterHexView = nullptr;
    platform::ui::Node* portHexView = nullptr;
    std::vector<UIPortLinks> links;
    platform::ui::Image* portIcon = nullptr;

    UIHexViewType HexType() const override;
    void SetupTile(const HexModel& hexModel) override;
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

} // namespace gui::board
