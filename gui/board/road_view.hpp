// A road on an edge: the template's picture tinted with the owner's colour, turned and stretched from the start
// corner to the end corner. Its picture may be wider than its core; its tap area is a square at the edge's
// middle, turned with it.
#pragma once

#include "gui/board/base_building_view.hpp"

namespace gui::board {

class RoadView : public platform::ui::Cloneable<RoadView, BaseBuildingView>
{
  public:
    using Edge = BrimholtGameplay::Models::Coordinates::RoadCoordinateModel;
    static constexpr float BaseRoadWidth = 12;

    platform::ui::Node* hitArea = nullptr; // set in the template; kept at the edge's middle

    const std::shared_ptr<Edge>& Coordinates() const { return coordinates_; }

    // Positions are the corner spots' in the piece's container (y up); the template's pivot sits at the middle of
    // its start edge.
    void Setup(BuildingModelPtr roadModel, std::shared_ptr<Edge> coordinates, platform::ui::Vec2 start,
               platform::ui::Vec2 end, BuildingClick onClick, bool isPreview, bool showTransparent);
    void UpdateVisual(platform::ui::Vec2 start, platform::ui::Vec2 end);
    void DisablePreview() override;
    void OnClick() override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    void Setup(const BuildingModelPtr& buildingModel) override;

  private:
    std::shared_ptr<Edge> coordinates_;
};

} // namespace gui::board
