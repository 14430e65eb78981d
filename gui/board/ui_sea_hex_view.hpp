// Water tiles: their template only.
#pragma once

#include "gui/board/ui_base_hex_view.hpp"

namespace gui::board {

class UISeaHexView : public platform::ui::Cloneable<UISeaHexView, UIBaseHexView>
{
  public:
    UIHexViewType HexType() const override { return UIHexViewType::Sea; }
};

} // namespace gui::board
