/*
 * Turns a drag into a new anchored position for the board, held within bounds derived from its
 * scaled size and the viewport's.
 */
#include "gui/board/camera/board_pan.hpp"

#include <algorithm>

namespace gui::camera {

using platform::ui::Vec2;

Vec2 PanBounds(const platform::ui::Node& content, float scale)
{
    const Vec2 size = content.Transform().sizeDelta;
    const Vec2 view = content.Parent() ? content.Parent()->LocalSize() : Vec2{};
    // Content 1000 wide at scale 2 in a viewport 1200 wide may move 400 either way; at scale 1 the
    // bound is 0.
    return {std::max((size.x * scale - view.x) * 0.5f, 0.0f), std::max((size.y * scale - view.y) * 0.5f, 0.0f)};
}

Vec2 ClampToBounds(const platform::ui::Node& content, Vec2 position, float scale)
{
    const Vec2 b = PanBounds(content, scale);
    // A bound is at least 0, so clamp's low limit cannot pass its high one.
    return {std::clamp(position.x, -b.x, b.x), std::clamp(position.y, -b.y, b.y)};
}

void BoardPan::OnDrag(platform::ui::PointerEventData& data)
{
    platform::ui::Node* c = content.Get();
    if (!enabled || c == nullptr) {
        return;
    }
    const Vec2 screenScale = Owner().ToScreen().scale;
    // Screen deltas grow downward, anchored positions upward.
    const Vec2 delta{data.delta.x / screenScale.x, -data.delta.y / screenScale.y};
    auto& t = c->EditTransform();
    t.anchoredPosition = ClampToBounds(*c, t.anchoredPosition + delta, t.scale.x);
}

} // namespace gui::camera
