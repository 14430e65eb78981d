// A village, city or wall on a corner; taps report the corner through the model.
#pragma once

#include "gui/board/base_building_view.hpp"

namespace gui::board {

class BuildingView : public platform::ui::Cloneable<BuildingView, BaseBuildingView>
{
  public:
    using Corner = BrimholtGameplay::Models::Coordinates::NodeCoordinateModel;

    const std::shared_ptr<Corner>& Coordinates() const { return coordinates_; }

    // At the corner spot's position (in the piece's container), at scale 1.
    virtual void Setup(BuildingModelPtr buildingModel, std::shared_ptr<Corner> coordinates, platform::ui::Vec2 position,
                       BuildingClick onClick, bool preview, bool showTransparent);
    // Writes its own corner into the model first: all previews of one offer share the model.
    void OnClick() override;

  private:
    std::shared_ptr<Corner> coordinates_;
};

} // namespace gui::board
