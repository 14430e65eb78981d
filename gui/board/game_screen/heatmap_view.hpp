#pragma once
// The set-up rounds' heat map: every corner coloured by its weight on a colour scale (the heaviest corner takes the
// scale's last colour), gradient segments to each weighted neighbour (none between two water tiles), and a
// tappable point on each offered corner that is not next to a tile closed for the first placements. A highest
// weight of 0 leaves the heat map empty; a scale of one colour is flat.
#include "engine/core/models/map/game_map_model.hpp"
#include "engine/core/models/map/map_description.hpp"
#include "gui/board/node_view.hpp"
#include "platform/graphics/color_gradient.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/pointer_events.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace gui::board {

using NodeModelPtr = std::shared_ptr<const BrimholtGameplay::Models::Map::NodeModel>;
using CornerPtr = std::shared_ptr<BrimholtGameplay::Models::Coordinates::NodeCoordinateModel>;

// One tappable point of the heat map.
class PointView final : public platform::ui::Cloneable<PointView>, public platform::ui::IPointerClickHandler
{
  public:
    void Setup(NodeModelPtr nodeModel, platform::ui::Color color, std::function<void(const NodeModelPtr&)> onClick);
    void OnClick();
    void OnPointerClick(platform::ui::PointerEventData&) override { OnClick(); }
    const NodeModelPtr& NodeModel() const { return _nodeModel; }

  private:
    NodeModelPtr _nodeModel;
    std::function<void(const NodeModelPtr&)> _onNodeClicked;
};

// The sizes of the heat map's parts, in the board's canvas units.
struct HeatmapLook
{
    float pointSize = 90;
    float pointHitSize = 200; // canvas units of the board: about 54 pixels at the widest view
    float squareSize = 28;
    float segmentWidth = 18;
    float gradientOffset = 0;
};

class HeatmapView final : public platform::ui::Cloneable<HeatmapView>
{
  public:
    explicit HeatmapView(std::vector<platform::ui::Color> gradientColors, HeatmapLook look = {});

    // Rebuilds the whole picture under the view's object from the board's corner views.
    void Setup(const std::vector<NodeView*>& nodeViews, const BrimholtGameplay::Models::Map::MapModel& mapModel,
               const std::vector<CornerPtr>& availableHouses, std::function<void(const NodeModelPtr&)> onNodeClicked);

    const std::vector<platform::ui::Color>& GradientColors() const { return _gradientColors; }
    platform::ui::Color GetNodeColor(const BrimholtGameplay::Models::Map::NodeModel& node) const;
    const std::vector<PointView*>& Points() const { return points_; }
    std::size_t SegmentCount() const { return segments_; }

  private:
    void CreateNode(const NodeView& nodeView);
    platform::ui::Node& Place(const char* name, const NodeView& at, platform::ui::Vec2 size);

    std::vector<platform::ui::Color> _gradientColors;
    HeatmapLook look_;
    platform::graphics::ColorGradient _colorGradient;
    std::vector<NodeView*> _nodeViews;
    const BrimholtGameplay::Models::Map::MapModel* _mapModel = nullptr;
    float _highestWeightParam = 0;
    std::vector<PointView*> points_;
    std::size_t segments_ = 0;
};

} // namespace gui::board
