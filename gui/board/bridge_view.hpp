// A bridge on an edge: drawn like a road, from its own template's picture.
#pragma once

#include "gui/board/road_view.hpp"

namespace gui::board {

class BridgeView final : public platform::ui::Cloneable<BridgeView, RoadView>
{
  public:
    void SetIconSprite(platform::ui::SpriteId /*sprite*/) override {}
};

} // namespace gui::board
