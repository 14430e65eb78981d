// Ports: the port's icon and one link toward the tile the port serves.
#pragma once

#include "gui/board/ui_sea_hex_view.hpp"

#include <vector>

namespace gui::board {

struct UIPortLinks
{
    contract::HexDirection Direction = contract::HexDirection::TopRight;
    platform::ui::Node* link = nullptr;
};

class UISeaPortHexView final : public platform::ui::Cloneable<UISeaPortHexView, UISeaHexView>
{
  public:
    std::vector<UIPortLinks> links;
    platform::ui::Image* portIcon = nullptr;

    UIHexViewType HexType() const override { return UIHexViewType::SeaPort; }
    // Drawn beneath the other tiles: the view moves to the first place among its siblings.
    void SetupViewData(const HexModel& hexModel, HexClick onHexClick) override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

    // Shows the first link toward the port's assigned neighbour, hiding the others; shared with the editor.
    static void ShowLinkToward(const HexModel& hexModel, const std::vector<UIPortLinks>& links);
    static void ShowPortIcon(const HexModel& hexModel, platform::ui::Image* icon);
};

} // namespace gui::board
