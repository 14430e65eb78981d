// A tile left to chance: its template and its dice number; the tile picture stays the template's.
#pragma once

#include "gui/board/ui_resource_hex_view.hpp"

namespace gui::board {

class UIRandomHexView final : public platform::ui::Cloneable<UIRandomHexView, UIResourceHexView>
{
  public:
    UIHexViewType HexType() const override { return UIHexViewType::Random; }
    void SetupTile(const HexModel& /*hexModel*/) override {}
};

} // namespace gui::board
