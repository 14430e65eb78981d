/*
 * Moves content inside a viewport in two ways: a clamped scroll view and a free pan-and-zoom
 * camera. The scroll view keeps one offset that dragging, the wheel, inertia and layout all
 * change, and each path ends in the same step that clamps it and writes it to the content's
 * transform. The camera keeps a centre and a zoom, converts between screen and world with them,
 * and writes them to the content before layout. Both take input in screen pixels and divide by the
 * screen scale where canvas or world units are needed.
 */
#include "platform/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

Node* ScrollRect::View() const
{
    Node* v = viewport.Get();
    return v ? v : &Owner();
}

// The furthest scroll on each axis, zero where the content fits. Content of 300 by 1000 in a view
// of 300 by 400 gives {0, 600}.
Vec2 ScrollRect::MaxOffset() const
{
    const Node* c = content.Get();
    if (!c) {
        return {};
    }
    const Vec2 view = View()->LocalSize();
    // The content is anchored to one corner, so its size is its size delta (as its layout group fitted it).
    const Vec2 size = c->Transform().sizeDelta;
    return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

Vec2 ScrollRect::NormalizedPosition() const
{
    const Vec2 max = MaxOffset();
    return {max.x > 0 ? offset_.x / max.x : 0.0f, max.y > 0 ? offset_.y / max.y : 0.0f};
}

// Unlike MoveBy, this does not raise the change signal.
void ScrollRect::SetNormalizedPosition(Vec2 position)
{
    const Vec2 max = MaxOffset();
    offset_ = {std::clamp(position.x, 0.0f, 1.0f) * max.x, std::clamp(position.y, 0.0f, 1.0f) * max.y};
    Apply();
}

// The delta is the way the content should move, so it is subtracted: dragging up by 10 raises the
// offset by 10. The comparison comes after the clamp, so pushing against an end raises no signal.
void ScrollRect::MoveBy(Vec2 canvasDelta)
{
    const Vec2 before = offset_;
    if (horizontal) {
        offset_.x -= canvasDelta.x;
    }
    if (vertical) {
        offset_.y -= canvasDelta.y;
    }
    Apply();
    if (!(before == offset_)) {
        valueChanged_.Raise(NormalizedPosition());
    }
}

void ScrollRect::Apply()
{
    Node* c = content.Get();
    if (!c) {
        return;
    }
    const Vec2 max = MaxOffset();
    offset_ = {std::clamp(offset_.x, 0.0f, max.x), std::clamp(offset_.y, 0.0f, max.y)};
    RectTransform& t = c->EditTransform();
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0, 1};
    // The offset counts y downward while the transform counts it upward, so a positive y here
    // lifts the content as the list scrolls on.
    t.anchoredPosition = {-offset_.x, offset_.y};
}

void ScrollRect::OnBeginDrag(PointerEventData&)
{
    dragging_ = enabled;
    // Taking hold of a list that is still gliding stops it.
    velocity_ = {};
    lastOffset_ = offset_;
}

void ScrollRect::Update(double deltaSeconds)
{
    const float dt = static_cast<float>(deltaSeconds);
    if (dt <= 0) {
        return;
    }
    if (dragging_) {
        // The speed of the finger, smoothed over a few frames, is what a release hands on.
        const Vec2 now = (offset_ - lastOffset_) * (1.0f / dt);
        // At 60 frames a second the blend is about 1/6: a drag of 10 units in the first frame
        // measures 600 units a second and brings the velocity from 0 to 100. A finger held still
        // lets it sink back toward zero.
        velocity_ = Lerp(velocity_, now, std::min(1.0f, dt * 10));
        lastOffset_ = offset_;
        return;
    }
    if (!inertia || !enabled || (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1)) {
        velocity_ = {};
        return;
    }
    // Raising the rate to the power dt makes the slowdown independent of the frame rate: at 0.135,
    // a speed of 1000 is 135 after one second however many frames that took.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    const Vec2 before = offset_;
    offset_ = offset_ + velocity_ * dt;
    Apply();
    // Reaching an end stops the motion along that axis.
    if (offset_.x != before.x + velocity_.x * dt) {
        velocity_.x = 0;
    }
    if (offset_.y != before.y + velocity_.y * dt) {
        velocity_.y = 0;
    }
    if (!(before == offset_)) {
        valueChanged_.Raise(NormalizedPosition());
    }
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    // A drag that began while the view was switched off stays ignored, even if it is switched on
    // midway.
    if (!enabled || !dragging_) {
        return;
    }
    // Screen pixels become canvas units: 30 pixels at scale 2 move the content by 15.
    const Vec2 scale = View()->ToScreen().scale;
    MoveBy({data.delta.x / scale.x, data.delta.y / scale.y});
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    if (!enabled) {
        return;
    }
    // The wheel's positive y scrolls toward the start, as on every desktop.
    MoveBy({-data.scrollDelta.x * scrollSensitivity, data.scrollDelta.y * scrollSensitivity});
}

void ScrollRect::OnLayout(LayoutContext& context)
{
    // Let the content fit itself first, so the clamp sees this frame's size.
    if (Node* c = content.Get(); c && c->ActiveSelf()) {
        for (const auto& component : c->Components()) {
            component->PreLayout(context);
        }
    }
    // Content that has shrunk pulls the offset back into range here, without a change signal.
    Apply();
}

void ScrollRect::RemapReferences(const CloneMap& map)
{
    content = Remap(content, map);
    viewport = Remap(viewport, map);
}

std::unique_ptr<Component> ScrollRect::Clone() const
{
    auto copy = std::make_unique<ScrollRect>(*this);
    copy->valueChanged_.Clear();
    // The copy has received no drag of its own, so no end event would clear the flag.
    copy->dragging_ = false;
    return copy;
}

float WorldView::ScreenScale() const
{
    return HasOwner() ? Owner().ToScreen().scale.x : 1.0f;
}

void WorldView::SetZoom(float zoom)
{
    // minZoom must stay above zero, since the screen-to-world conversions divide by the zoom, and
    // must not exceed maxZoom, which std::clamp requires.
    zoom_ = std::clamp(zoom, minZoom, maxZoom);
}

// With the viewport centre at (400, 300), camera centre (100, 50), zoom 2 and scale 1, world (110,
// 50) lands at (420, 300). ScreenToWorld is the exact inverse and must change along with this.
Vec2 WorldView::WorldToScreen(Vec2 world) const
{
    const Vec2 centre = Owner().ScreenRect().Center();
    return centre + (world - center_) * (zoom_ * ScreenScale());
}

Vec2 WorldView::ScreenToWorld(Vec2 screen) const
{
    const Vec2 centre = Owner().ScreenRect().Center();
    return center_ + (screen - centre) * (1.0f / (zoom_ * ScreenScale()));
}

void WorldView::PanBy(Vec2 screenDelta)
{
    // The camera moves against the pointer so that the content follows it.
    center_ = center_ - screenDelta * (1.0f / (zoom_ * ScreenScale()));
}

void WorldView::ZoomAt(Vec2 screenPoint, float factor)
{
    // The world point under the pointer stays under it.
    const Vec2 anchor = ScreenToWorld(screenPoint);
    // The anchor has to be read before this. The new centre uses the clamped zoom, so at a zoom
    // limit the view stays put. From centre 0 and zoom 1, doubling at 100 pixels right of the
    // middle gives centre 100 - 100/2 = 50.
    SetZoom(zoom_ * factor);
    const Vec2 centre = Owner().ScreenRect().Center();
    center_ = anchor - (screenPoint - centre) * (1.0f / (zoom_ * ScreenScale()));
}

void WorldView::OnDrag(PointerEventData& data)
{
    if (dragToPan) {
        PanBy(data.delta);
    }
}

void WorldView::OnScroll(PointerEventData& data)
{
    if (dragToPan && data.scrollDelta.y != 0) {
        ZoomAt(data.position, data.scrollDelta.y > 0 ? wheelZoomStep : 1.0f / wheelZoomStep);
    }
}

void WorldView::PreLayout(LayoutContext&)
{
    Node* c = content.Get();
    if (!c) {
        return;
    }
    // Content's upper-left corner sits at the viewport centre minus the camera centre, scaled by the zoom.
    RectTransform& t = c->EditTransform();
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = {0, 1};
    t.scale = {zoom_, zoom_};
    // Centre (100, 50) at zoom 2 puts the corner 200 left of and 100 above the viewport's middle.
    t.anchoredPosition = {-center_.x * zoom_, center_.y * zoom_};
}

} // namespace platform::ui
