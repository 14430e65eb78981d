// The piece under a road or bridge: keeps its template's colour and takes no taps.
#pragma once

#include "gui/board/road_view.hpp"

namespace gui::board {

class RoadBackgroundView final : public platform::ui::Cloneable<RoadBackgroundView, RoadView>
{
  public:
    void SetupColor(platform::ui::Color /*color*/) override {}
    void OnClick() override {}
};

} // namespace gui::board
