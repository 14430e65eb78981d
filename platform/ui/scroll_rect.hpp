// A scroll view: a content object moved inside a viewport by dragging and the wheel, clamped to its extent; it can
// be switched off (the board camera does that while it owns the pointer).
#pragma once

#include "platform/ui/component.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/signal.hpp"

namespace platform::ui {

class ScrollRect final : public Cloneable<ScrollRect>,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler
{
  public:
    NodeRef content;  // anchored to the viewport's upper-left corner by the scroll view
    NodeRef viewport; // the scroll view's own object when empty
    bool horizontal = false;
    bool vertical = true;
    bool enabled = true;
    float scrollSensitivity = 40;    // canvas units per wheel step
    bool inertia = true;             // a flicked list keeps moving after the finger lifts
    float decelerationRate = 0.135f; // share of the speed left after one second

    // 0 at the start (top or left), 1 at the end, as far as the content is larger than the viewport.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 Offset() const { return offset_; }
    Signal<Vec2>& ValueChanged() { return valueChanged_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void OnLayout(LayoutContext& context) override;
    void Update(double deltaSeconds) override;
    void RemapReferences(const CloneMap& map) override;
    std::unique_ptr<Component> Clone() const override;
    bool TakeChange() override
    {
        return seen_.Take(offset_, content.Get(), viewport.Get(), horizontal, vertical, enabled);
    }
    Vec2 Velocity() const { return velocity_; }

  private:
    Node* View() const;
    Vec2 MaxOffset() const;
    void MoveBy(Vec2 canvasDelta);
    void Apply();

    Vec2 offset_{}; // how far the content is scrolled, canvas units, y down
    Vec2 lastOffset_{};
    Vec2 velocity_{}; // canvas units per second
    bool dragging_ = false;
    Signal<Vec2> valueChanged_;
    Seen<Vec2, Node*, Node*, bool, bool, bool> seen_;
};

// A pan-and-zoom camera over a world content object: the board's view. World coordinates are the content's local
// space (y down from its upper-left corner).
class WorldView final : public Cloneable<WorldView>,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IScrollHandler
{
  public:
    NodeRef content;
    float minZoom = 0.25f;
    float maxZoom = 4;
    bool dragToPan = true; // the viewer's own pan; the game's camera drives it through PanBy and ZoomAt
    float wheelZoomStep = 1.1f;

    Vec2 Center() const { return center_; }
    float Zoom() const { return zoom_; }
    void SetCenter(Vec2 world) { center_ = world; }
    void SetZoom(float zoom);
    void PanBy(Vec2 screenDelta);
    void ZoomAt(Vec2 screenPoint, float factor);

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void PreLayout(LayoutContext& context) override;
    void RemapReferences(const CloneMap& map) override { content = Remap(content, map); }
    bool TakeChange() override { return seen_.Take(center_, zoom_, content.Get()); }

  private:
    float ScreenScale() const;

    Vec2 center_{};
    float zoom_ = 1;
    Seen<Vec2, float, Node*> seen_;
};

} // namespace platform::ui
