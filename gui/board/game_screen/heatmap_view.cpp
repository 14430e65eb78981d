/*
 * Draws a heat picture over the board's corners and lets the player tap some of them. Setup turns
 * the corner weights into a 0 to 1 scale and the colours into a gradient, then removes the old
 * picture. It next lets CreateNode draw each corner's half of its edges, and adds the tappable
 * points last. The scale, the gradient and the map pointer are shared state that CreateNode and
 * GetNodeColor read, so they must be set before any drawing. A tap on a point runs through
 * PointView to the callback given to Setup.
 */
#include "gui/board/game_screen/heatmap_view.hpp"

#include "gui/board/touch_area.hpp"

#include "gui/framework/widgets/ui_gradient.hpp"
#include "platform/ui/image.hpp"

#include <algorithm>
#include <cmath>

namespace gui::board {

namespace {

using BrimholtGameplay::Models::Map::HexModel;
using BrimholtGameplay::Models::Map::MapModel;
using platform::ui::Color;
using platform::ui::Vec2;

// Returns a pointer into the map's own list, valid only while that list is unchanged. An empty or
// unknown id gives null.
const HexModel* FindHex(const MapModel& map, const contract::Guid& id)
{
    if (id == contract::Guid{}) {
        return nullptr;
    }
    const auto found = std::find_if(map.Hexes.begin(), map.Hexes.end(), [&](const HexModel& h) { return h.Id == id; });
    return found == map.Hexes.end() ? nullptr : &*found;
}

bool Attached(const BrimholtGameplay::Models::Coordinates::NodeCoordinateModel& corner, const contract::Guid& hex)
{
    return std::any_of(corner.AttachedHexes.begin(), corner.AttachedHexes.end(),
                       [&](const auto& entry) { return entry.second == hex; });
}

// Reads NodeModel and NodeCoordinate unchecked; Setup tests both before it calls this.
bool IsTouchingDisabledTile(const NodeView& nodeView, const MapModel& mapModel)
{
    for (const auto& [direction, id] : nodeView.NodeModel()->NodeCoordinate->AttachedHexes) {
        const auto* hex = FindHex(mapModel, id);
        if (hex != nullptr && hex->IsDisabledOnInitial) {
            return true;
        }
    }
    return false;
}

Vec2 PositionOf(const NodeView& view)
{
    return view.Owner().Transform().anchoredPosition;
}

} // namespace

void PointView::Setup(NodeModelPtr nodeModel, Color color, std::function<void(const NodeModelPtr&)> onClick)
{
    _nodeModel = std::move(nodeModel);
    _onNodeClicked = std::move(onClick);
    // The colour goes to the first child's image, so the dot must exist before Setup is called.
    // Without it the click handler is still stored.
    if (Owner().ChildCount() > 0) {
        if (auto* image = Owner().Child(0)->GetComponent<platform::ui::Image>()) {
            image->SetColor(color);
        }
    }
}

void PointView::OnClick()
{
    if (_onNodeClicked) {
        _onNodeClicked(_nodeModel);
    }
}

HeatmapView::HeatmapView(std::vector<Color> gradientColors, HeatmapLook look)
    : _gradientColors(std::move(gradientColors)), look_(look)
{
}

Color HeatmapView::GetNodeColor(const BrimholtGameplay::Models::Map::NodeModel& node) const
{
    // The weight is scaled by the reciprocal of the highest one: with a highest of 8, a weight of
    // 4 gives 0.125 * 4 = 0.5, the middle of the scale.
    return _colorGradient.Evaluate(_highestWeightParam * static_cast<float>(node.Weight));
}

platform::ui::Node& HeatmapView::Place(const char* name, const NodeView& at, Vec2 size)
{
    // The new object copies the corner's anchors as well as its position, since an anchored
    // position means the same spot only under the same anchors.
    platform::ui::Node& node = Owner().CreateChild(name);
    const auto& spot = at.Owner().Transform();
    node.EditTransform().anchorMin = spot.anchorMin;
    node.EditTransform().anchorMax = spot.anchorMax;
    node.SetAnchoredPosition(spot.anchoredPosition);
    node.SetSize(size);
    return node;
}

void HeatmapView::Setup(const std::vector<NodeView*>& nodeViews, const MapModel& mapModel,
                        const std::vector<CornerPtr>& availableHouses,
                        std::function<void(const NodeModelPtr&)> onNodeClicked)
{
    _nodeViews = nodeViews;
    _mapModel = &mapModel;
    int highest = 0;
    for (const auto* view : _nodeViews) {
        highest = std::max(highest, view->NodeModel() ? view->NodeModel()->Weight : 0);
    }
    // Zero stands in when no corner has weight, which avoids a division by zero.
    _highestWeightParam = highest > 0 ? 1.0f / static_cast<float>(highest) : 0.0f;

    std::vector<platform::graphics::ColorKey> colors;
    std::vector<platform::graphics::AlphaKey> alphas;
    const std::size_t n = _gradientColors.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Spreads the colours evenly: three get the times 0, 0.5 and 1. A single colour gets 0,
        // because n - 1 would be a zero divisor.
        const float time = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        colors.push_back({_gradientColors[i], time});
        alphas.push_back({_gradientColors[i].a, time});
    }
    _colorGradient.SetKeys(std::move(colors), std::move(alphas));

    while (Owner().ChildCount() > 0) {
        Owner().Child(Owner().ChildCount() - 1)->Destroy();
    }
    // The pointers in the list belonged to the children just destroyed, so it is emptied before
    // anything can use them.
    points_.clear();
    segments_ = 0;
    if (highest == 0) {
        return; // nothing weighs anything: no heat to show
    }
    // All segments and squares are created before the first point, so the points come after them
    // among the children.
    for (const auto* view : _nodeViews) {
        CreateNode(*view);
    }
    for (const auto* view : _nodeViews) {
        const auto& node = view->NodeModel();
        if (!node || node->Weight == 0 || !node->NodeCoordinate) {
            continue;
        }
        const bool offered = std::any_of(availableHouses.begin(), availableHouses.end(), [&](const CornerPtr& c) {
            return c && c->Equals(node->NodeCoordinate.get());
        });
        if (!offered || IsTouchingDisabledTile(*view, mapModel)) {
            continue;
        }
        // The touch area is larger than the visible dot, by default 200 against 90 units. Both
        // images refuse raycasts so that they do not take the tap from it.
        auto& hit = Place("Point", *view, {look_.pointHitSize, look_.pointHitSize});
        hit.AddComponent<TouchArea>();
        auto& dot = hit.CreateChild("Dot");
        dot.SetSize({look_.pointSize, look_.pointSize});
        auto& ring = dot.AddComponent<platform::ui::Image>(GetNodeColor(*node), look_.pointSize * 0.5f);
        ring.raycastTarget = false;
        auto& centre = dot.CreateChild("Centre");
        centre.SetSize({look_.pointSize * 0.4f, look_.pointSize * 0.4f});
        centre.AddComponent<platform::ui::Image>(Color::FromRgb(0xf2f2f2), look_.pointSize * 0.2f).raycastTarget =
            false;
        auto& point = hit.AddComponent<PointView>();
        point.Setup(node, GetNodeColor(*node), onNodeClicked);
        points_.push_back(&point);
    }
}

// Draws only this corner's half of each edge; the neighbour draws the other half when its own turn
// comes.
void HeatmapView::CreateNode(const NodeView& nodeView)
{
    const auto& node = nodeView.NodeModel();
    if (!node || node->Weight == 0 || !node->NodeCoordinate) {
        return;
    }
    std::vector<contract::Guid> water;
    for (const auto& [direction, id] : node->NodeCoordinate->AttachedHexes) {
        if (id == contract::Guid{}) {
            continue;
        }
        const auto* hex = FindHex(*_mapModel, id);
        if (hex == nullptr) {
            return; // a tile the map does not know: this corner draws nothing
        }
        if (hex->HasPort() || hex->IsWater) {
            water.push_back(id);
        }
    }
    const Color own = GetNodeColor(*node);
    std::vector<std::pair<const void*, const void*>> drawn;
    for (const auto& neighbourId : node->NodeCoordinate->AttachedNodes) {
        const auto found = std::find_if(_nodeViews.begin(), _nodeViews.end(), [&](const NodeView* v) {
            return v->NodeModel() && v->NodeModel()->Id == neighbourId;
        });
        if (found == _nodeViews.end() || (*found)->NodeModel()->Weight == 0) {
            continue;
        }
        const auto& neighbour = *(*found)->NodeModel();
        if (water.size() == 2 && Attached(*neighbour.NodeCoordinate, water[0]) &&
            Attached(*neighbour.NodeCoordinate, water[1])) {
            continue; // the edge runs between two water tiles
        }
        // The list is local and this corner comes first in each pair, so it only catches a
        // neighbour listed twice. The reverse pair belongs to the neighbour's call.
        const std::pair<const void*, const void*> edge{node->NodeCoordinate.get(), neighbour.NodeCoordinate.get()};
        if (std::find(drawn.begin(), drawn.end(), edge) != drawn.end()) {
            continue;
        }
        const Vec2 d = PositionOf(**found) - PositionOf(nodeView);
        const float length = d.Length();
        // Converts radians to degrees, then takes off 90 because an unrotated segment points
        // upwards. A neighbour straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
        const float angle = std::atan2(d.y, d.x) * 57.29578f - 90.0f;
        const Vec2 unit = length > 0.00001f ? d * (1.0f / length) : Vec2{};
        auto& segment = Place("Segment", nodeView, {look_.segmentWidth, length * 0.5f});
        // With the pivot at the middle of its lower end, the segment starts at the corner, turns
        // around it and reaches halfway: 50 units for an edge of 100.
        segment.EditTransform().pivot = {0.5f, 0};
        segment.SetAnchoredPosition(segment.Transform().anchoredPosition + unit * look_.gradientOffset);
        segment.SetRotation(angle);
        auto& image = segment.AddComponent<platform::ui::Image>(Color{1, 1, 1, 1});
        image.raycastTarget = false;
        segment.AddComponent<UIGradient>().SetColors(GetNodeColor(neighbour), own);
        drawn.push_back(edge);
        ++segments_;
        // One square is added per drawn edge, turned to match it. A corner with three drawn edges
        // has three, and one with none has no square.
        auto& square = Place("Square", nodeView, {look_.squareSize, look_.squareSize});
        square.SetRotation(angle);
        square.AddComponent<platform::ui::Image>(own).raycastTarget = false;
    }
}

} // namespace gui::board
