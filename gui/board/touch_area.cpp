#include "gui/board/touch_area.hpp"

#include "gui/board/node_view.hpp"
#include "platform/ui/canvas_group.hpp"

#include <algorithm>
#include <cmath>

namespace gui::board {

using platform::ui::Node;
using platform::ui::Rect;
using platform::ui::Vec2;

namespace {

void Gather(const Node& node, std::vector<const TouchArea*>& out)
{
    if (const auto* area = node.GetComponent<TouchArea>()) {
        out.push_back(area);
    }
    for (const auto& child : node.Children()) {
        Gather(*child, out);
    }
}

} // namespace

Vec2 TouchArea::Centre() const
{
    // A turned place (an edge's tap square turned about its corner) has its centre turned with it.
    const Node& owner = Owner();
    return owner.TurnOnScreen(owner.ScreenRect().Center());
}

float TouchArea::Radius() const
{
    // The root's transform to the screen is the canvas's scale of logical units to pixels.
    const Node* root = &Owner();
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    const float touch = TouchSize * std::abs(root->ToScreen().scale.x);
    // A place drawn larger than a finger (a tile's marker near in) is hit across its own square too.
    const auto own = Owner().ScreenRect();
    return std::max(touch, std::min(own.w, own.h)) * 0.5f;
}

Rect TouchArea::HitRect() const
{
    const Vec2 c = Centre();
    const float r = Radius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

bool TouchArea::Live() const
{
    if (!enabled || !Owner().ActiveInHierarchy() || !platform::ui::GroupsAllowRaycasts(Owner())) {
        return false;
    }
    // A corner spot stays in the tree under a building, closed for taps.
    const auto* spot = Owner().GetComponent<NodeView>();
    return spot == nullptr || spot->IsActive();
}

bool TouchArea::Reaches(Vec2 screenPoint) const
{
    const float r = Radius();
    return (screenPoint - Centre()).Length() <= r;
}

std::optional<bool> TouchArea::RayHits(Vec2 screenPoint) const
{
    if (!Reaches(screenPoint) || !Live()) {
        return false;
    }
    const auto* group = Owner().GetComponentInParent<TouchAreaGroup>();
    return group == nullptr || group->Nearest(screenPoint) == this;
}

const std::vector<const TouchArea*>& TouchAreaGroup::Areas() const
{
    const auto revision = Node::StructureRevision();
    if (!hasGathered_ || revision != gathered_) {
        areas_.clear();
        Gather(Owner(), areas_);
        gathered_ = revision;
        hasGathered_ = true;
    }
    return areas_;
}

const TouchArea* TouchAreaGroup::Nearest(Vec2 screenPoint) const
{
    const TouchArea* nearest = nullptr;
    float best = 0;
    for (const auto* area : Areas()) {
        const float d = (screenPoint - area->Centre()).Length();
        if ((nearest == nullptr || d < best) && d <= area->Radius() && area->Live()) {
            nearest = area;
            best = d;
        }
    }
    return nearest;
}

TouchArea* TouchAreaOf(const Node& node)
{
    if (auto* own = node.GetComponent<TouchArea>()) {
        return own;
    }
    for (const auto& child : node.Children()) {
        if (auto* area = child->GetComponent<TouchArea>()) {
            return area;
        }
    }
    return nullptr;
}

} // namespace gui::board
