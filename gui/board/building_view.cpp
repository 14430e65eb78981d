/*
 * Places a piece at its corner spot and, on a tap, hands that corner to the model before the click
 * is reported.
 */
#include "gui/board/building_view.hpp"

namespace gui::board {

void BuildingView::Setup(BuildingModelPtr buildingModel, std::shared_ptr<Corner> coordinates,
                         platform::ui::Vec2 position, BuildingClick onClick, bool preview, bool showTransparent)
{
    coordinates_ = std::move(coordinates);
    BaseBuildingView::Setup(std::move(buildingModel), std::move(onClick), preview, showTransparent);
    Owner().SetAnchoredPosition(position);
    Owner().SetScale({1, 1});
}

void BuildingView::OnClick()
{
    // Without a model no corner is written, but the tap is still reported.
    if (BuildingModel()) {
        BuildingModel()->NodeCoordinate = coordinates_;
    }
    Report();
}

} // namespace gui::board
