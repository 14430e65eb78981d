/*
 * Lays a road piece along an edge by turning and sizing its node from two corner positions, and
 * reports taps with the edge filled in. The long Setup stores the edge, lets the base class take
 * the model, then places the node at the start corner and stretches it.
 */
#include "gui/board/road_view.hpp"

#include "gui/board/board_layout.hpp"
#include "gui/board/clone_refs.hpp"

namespace gui::board {

void RoadView::Setup(BuildingModelPtr roadModel, std::shared_ptr<Edge> coordinates, platform::ui::Vec2 start,
                     platform::ui::Vec2 end, BuildingClick onClick, bool isPreview, bool showTransparent)
{
    coordinates_ = std::move(coordinates);
    BaseBuildingView::Setup(std::move(roadModel), std::move(onClick), isPreview, showTransparent);
    Owner().SetAnchoredPosition(start);
    Owner().SetScale({1, 1});
    UpdateVisual(start, end);
}

void RoadView::Setup(const BuildingModelPtr& buildingModel)
{
    // Without a model the piece keeps the colour it already has.
    if (buildingModel) {
        SetupColor(buildingModel->Color);
    }
}

void RoadView::UpdateVisual(platform::ui::Vec2 start, platform::ui::Vec2 end)
{
    const EdgeStretch stretch = EdgeStretch::Between(start, end);
    Owner().SetRotation(stretch.rotation);
    Owner().SetSize({BaseRoadWidth, stretch.length});
    // An icon on the road's own node was sized just above; going on would reset its position to
    // zero and lose the start corner.
    if (icon && &icon->Owner() != &Owner()) {
        // A picture wider than the core runs from the same corner, turned with it.
        platform::ui::Node& picture = icon->Owner();
        picture.SetAnchoredPosition({0, 0});
        picture.SetRotation(stretch.rotation);
        picture.SetSize({picture.Transform().sizeDelta.x, stretch.length});
    }
    if (hitArea) {
        // Children are laid out unturned, so the tap square is placed and turned on its own.
        hitArea->SetAnchoredPosition((end - start) * 0.5f);
        hitArea->SetRotation(stretch.rotation);
    }
}

void RoadView::DisablePreview()
{
    BaseBuildingView::DisablePreview();
    if (BuildingModel()) {
        SetupColor(BuildingModel()->Color);
    }
}

void RoadView::OnClick()
{
    if (BuildingModel()) {
        // Written before Report, so whoever receives the building finds the tapped edge in it.
        BuildingModel()->RoadCoordinate = coordinates_;
    }
    Report();
}

void RoadView::RemapReferences(const platform::ui::CloneMap& map)
{
    BaseBuildingView::RemapReferences(map);
    RemapRef(hitArea, map);
}

} // namespace gui::board
