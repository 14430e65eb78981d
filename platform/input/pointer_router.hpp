// Routes pointer presses, moves, releases and wheel scrolls to the top-most receiver on a canvas, with enter and
// exit along the hierarchy, click on release over the pressed object, a drag threshold, and keyboard focus.
#pragma once

#include "platform/ui/canvas.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/signal.hpp"

#include <array>
#include <string_view>

namespace platform::input {

using ui::Node;
using ui::NodeRef;
using ui::PointerButton;
using ui::PointerEventData;
using ui::Vec2;

class PointerRouter
{
  public:
    static constexpr int MaxPointers = 11; // the mouse and ten touches

    explicit PointerRouter(ui::Canvas& canvas) : canvas_(canvas) {}

    // Pixels the pointer must move from its press before a drag starts; 10 at 160 dpi scaled by the density.
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    float DragThreshold() const { return dragThreshold_; }

    void PointerDown(int pointerId, Vec2 position, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position, PointerButton button = PointerButton::Left);
    // Ends a touch without a click (the system took it away).
    void PointerCancel(int pointerId);
    void Scroll(Vec2 position, Vec2 delta);

    // Typed text and editing keys go to the focused object; returns whether it took them.
    bool TextInput(std::string_view utf8);
    bool Key(ui::IFocusHandler::Key key);
    Node* Focused() const { return focus_.Get(); }
    void SetFocus(Node* node);
    // Raised with whether a text-taking object now has focus (the SDL layer starts and stops text input).
    ui::Signal<bool>& FocusChanged() { return focusChanged_; }

    Node* Hovered(int pointerId) const;
    bool IsPointerOverUi(int pointerId) const { return Hovered(pointerId) != nullptr; }

  private:
    struct Pointer
    {
        bool down = false;
        PointerEventData data;
        NodeRef hovered;
        NodeRef press; // receives up (and click when eligible)
        NodeRef clickTarget;
        NodeRef drag; // potential or active drag receiver
        bool eligibleForClick = false;
        bool dragging = false;
    };

    Pointer& At(int pointerId);
    void UpdateHover(Pointer& p, Node* hit);

    ui::Canvas& canvas_;
    std::array<Pointer, MaxPointers> pointers_{};
    float dragThreshold_ = 10;
    NodeRef focus_;
    ui::Signal<bool> focusChanged_;
};

} // namespace platform::input
