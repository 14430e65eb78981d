/*
 * Turns pointer positions into calls on the components of canvas nodes. A raycast finds the node
 * under the pointer, and the nearest node up its parent chain that implements the wanted handler
 * interface gets the event through Send. A pointer slot carries the press, click target and drag
 * from PointerDown through PointerMove to PointerUp or PointerCancel. Handlers may destroy nodes,
 * which is why hits and targets are kept as NodeRef and read again after handlers have run.
 * Keyboard focus is a single reference shared by the pointers.
 */
#include "platform/input/pointer_router.hpp"

#include "platform/ui/component.hpp"

#include <algorithm>
#include <vector>

namespace platform::input {

namespace {

// A node counts as a receiver as soon as one of its components implements the interface, found by
// dynamic_cast.
template <typename Handler> bool Handles(const Node& node)
{
    for (const auto& c : node.Components()) {
        if (dynamic_cast<const Handler*>(c.get())) {
            return true;
        }
    }
    return false;
}

// The node itself or its nearest ancestor with a receiver of that kind.
template <typename Handler> Node* FindHandler(Node* start)
{
    for (Node* n = start; n; n = n->Parent()) {
        if (Handles<Handler>(*n)) {
            return n;
        }
    }
    return nullptr;
}

// Calls every component of the node that implements Handler, in component order. A null node or
// one inactive in the hierarchy gets nothing, so callers may pass the result of a failed lookup.
template <typename Handler, typename Call> void Send(Node* node, Call call)
{
    if (!node || !node->ActiveInHierarchy()) {
        return;
    }
    // A receiver may change the object's components; index the current list each time.
    NodeRef guard = node->Ref();
    // The guard is tested before the node is touched, so a handler that destroys the node ends the
    // loop.
    for (std::size_t i = 0; guard && i < node->Components().size(); ++i) {
        if (auto* h = dynamic_cast<Handler*>(node->Components()[i].get())) {
            call(*h);
        }
    }
}

} // namespace

PointerRouter::Pointer& PointerRouter::At(int pointerId)
{
    // Slot 0 is the mouse and ids past the last slot share it: id 15 lands in slot 10, while
    // data.pointerId still says 15.
    const int index = std::clamp(pointerId, 0, MaxPointers - 1);
    Pointer& p = pointers_[static_cast<std::size_t>(index)];
    p.data.pointerId = pointerId;
    p.data.dpi = canvas_.Dpi();
    return p;
}

Node* PointerRouter::Hovered(int pointerId) const
{
    const int index = std::clamp(pointerId, 0, MaxPointers - 1);
    return pointers_[static_cast<std::size_t>(index)].hovered.Get();
}

// Sends exits and enters for the change from the old hovered node to hit; null stands for no node
// on either side.
void PointerRouter::UpdateHover(Pointer& p, Node* hit)
{
    Node* old = p.hovered.Get();
    if (old == hit) {
        return;
    }
    // Exit from the old object up to the common ancestor, enter from below it down to the new object. Both chains
    // are held by weak references: a receiver may destroy objects of either.
    Node* common = nullptr;
    // Finds the nearest shared ancestor. Going from C in A/B/C to D in A/D gives A: C and B get an
    // exit, D gets an enter, A hears nothing. Without a shared ancestor both whole chains are
    // notified.
    for (Node* a = old; a && !common; a = a->Parent()) {
        for (Node* b = hit; b; b = b->Parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    std::vector<NodeRef> leaving, entering;
    for (Node* n = old; n && n != common; n = n->Parent()) {
        leaving.push_back(n->Ref());
    }
    for (Node* n = hit; n && n != common; n = n->Parent()) {
        entering.push_back(n->Ref());
    }
    const NodeRef hitRef = hit ? hit->Ref() : NodeRef{};
    // Stored before any handler runs, so one that asks Hovered already gets the new node.
    p.hovered = hitRef;
    p.data.hovered = hit;
    for (const NodeRef& n : leaving) {
        Send<ui::IPointerExitHandler>(n.Get(), [&](auto& h) { h.OnPointerExit(p.data); });
    }
    // The chain was gathered from the inside out; walking it backwards enters parents before their
    // children.
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        Send<ui::IPointerEnterHandler>(it->Get(), [&](auto& h) { h.OnPointerEnter(p.data); });
    }
    // The event data holds a raw pointer, so it is read again from the reference in case a handler
    // destroyed the node.
    p.data.hovered = hitRef.Get();
}

void PointerRouter::PointerDown(int pointerId, Vec2 position, PointerButton button)
{
    Pointer& p = At(pointerId);
    // The delta needs the previous position, so it is taken before the position is overwritten.
    p.data.delta = position - p.data.position;
    p.data.position = position;
    p.data.pressPosition = position;
    p.data.button = button;
    p.data.dragging = false;
    p.down = true;
    p.dragging = false;
    const NodeRef hitRef = [&] {
        Node* hit = canvas_.Raycast(position);
        return hit ? hit->Ref() : NodeRef{};
    }();
    UpdateHover(p, hitRef.Get());

    // Pressing anything else takes the focus away from a text field.
    Node* focusTarget = FindHandler<ui::IFocusHandler>(hitRef.Get());
    if (focusTarget != focus_.Get()) {
        SetFocus(focusTarget);
    }

    Node* press = FindHandler<ui::IPointerDownHandler>(hitRef.Get());
    Node* click = FindHandler<ui::IPointerClickHandler>(hitRef.Get());
    // An object that handles clicks but not presses is still recorded as pressed, so that event
    // data can name it.
    if (!press) {
        press = click;
    }
    p.data.pressed = press;
    p.press = press ? press->Ref() : NodeRef{};
    // Kept apart from the press target: a child may take the press while its parent takes the
    // click.
    p.clickTarget = click ? click->Ref() : NodeRef{};
    p.eligibleForClick = true;
    p.data.clickCount = 1;
    Send<ui::IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(p.data); });
    // A receiver may have destroyed what was hit.
    Node* drag = FindHandler<ui::IDragHandler>(hitRef.Get());
    p.drag = drag ? drag->Ref() : NodeRef{};
}

void PointerRouter::PointerMove(int pointerId, Vec2 position)
{
    Pointer& p = At(pointerId);
    p.data.delta = position - p.data.position;
    p.data.position = position;
    UpdateHover(p, canvas_.Raycast(position));
    if (!p.down) {
        return;
    }
    Node* drag = p.drag.Get();
    // The distance is measured from the press position, not from the last move, so slow movement
    // adds up: with a threshold of 10, four moves of 3 pixels in one direction start the drag on
    // the fourth, at 12.
    if (drag && !p.dragging && (position - p.data.pressPosition).Length() >= dragThreshold_) {
        p.dragging = true;
        p.data.dragging = true;
        Send<ui::IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(p.data); });
        // A drag taken by another object than the pressed one ends the press without a click.
        if (Node* press = p.press.Get(); press && press != drag) {
            Send<ui::IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p.data); });
            p.press = {};
            p.data.pressed = nullptr;
            p.eligibleForClick = false;
        }
    }
    // The move that starts the drag also delivers its first OnDrag, right after OnBeginDrag.
    if (p.dragging) {
        Send<ui::IDragHandler>(p.drag.Get(), [&](auto& h) { h.OnDrag(p.data); });
    }
}

void PointerRouter::PointerUp(int pointerId, Vec2 position, PointerButton button)
{
    Pointer& p = At(pointerId);
    p.data.delta = position - p.data.position;
    p.data.position = position;
    p.data.button = button;
    const NodeRef hitRef = [&] {
        Node* hit = canvas_.Raycast(position);
        return hit ? hit->Ref() : NodeRef{};
    }();
    Node* press = p.press.Get();
    Send<ui::IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p.data); });
    Node* clickUnderPointer = FindHandler<ui::IPointerClickHandler>(hitRef.Get());
    // The click handler is looked up again from the release point and must be the one found at the
    // press. Pressing a button's label and releasing on its icon therefore still clicks the
    // button.
    if (p.eligibleForClick && clickUnderPointer && clickUnderPointer == p.clickTarget.Get()) {
        Send<ui::IPointerClickHandler>(clickUnderPointer, [&](auto& h) { h.OnPointerClick(p.data); });
    }
    if (p.dragging) {
        Send<ui::IEndDragHandler>(p.drag.Get(), [&](auto& h) { h.OnEndDrag(p.data); });
    }
    // Cleared after up, click and end of drag were sent, so those handlers still see the pressed
    // object and the dragging flag.
    p.down = false;
    p.dragging = false;
    p.data.dragging = false;
    p.press = {};
    p.clickTarget = {};
    p.drag = {};
    p.data.pressed = nullptr;
    // A lifted finger hovers nothing; the mouse keeps hovering what is under it.
    UpdateHover(p, pointerId == 0 ? hitRef.Get() : nullptr);
}

void PointerRouter::PointerCancel(int pointerId)
{
    Pointer& p = At(pointerId);
    p.eligibleForClick = false;
    Send<ui::IPointerUpHandler>(p.press.Get(), [&](auto& h) { h.OnPointerUp(p.data); });
    if (p.dragging) {
        Send<ui::IEndDragHandler>(p.drag.Get(), [&](auto& h) { h.OnEndDrag(p.data); });
    }
    p = Pointer{};
}

// Uses the mouse's slot and offers the wheel to the nearest ancestor that scrolls.
void PointerRouter::Scroll(Vec2 position, Vec2 delta)
{
    Pointer& p = At(0);
    p.data.position = position;
    p.data.scrollDelta = delta;
    Node* hit = canvas_.Raycast(position);
    const NodeRef hitRef = hit ? hit->Ref() : NodeRef{};
    UpdateHover(p, hit);
    Send<ui::IScrollHandler>(FindHandler<ui::IScrollHandler>(hitRef.Get()), [&](auto& h) { h.OnScroll(p.data); });
    // The wheel amount belongs to this event alone; left in place, later moves and presses would
    // carry it too.
    p.data.scrollDelta = {};
}

// Moves the focus; null removes it. Setting the same node again sends no blur, focus or signal.
void PointerRouter::SetFocus(Node* node)
{
    Node* old = focus_.Get();
    if (old == node) {
        return;
    }
    // Changed before OnBlur, so a handler that asks Focused sees the new node.
    focus_ = node ? node->Ref() : NodeRef{};
    Send<ui::IFocusHandler>(old, [](auto& h) { h.OnBlur(); });
    bool takesText = false;
    Send<ui::IFocusHandler>(node, [&](auto& h) {
        h.OnFocus();
        takesText = takesText || h.TakesText();
    });
    // False when the focus was removed or no receiver on the node takes text.
    focusChanged_.Raise(takesText);
}

bool PointerRouter::TextInput(std::string_view utf8)
{
    bool used = false;
    // The handler stands before the || so that it runs even when an earlier one has used the text.
    Send<ui::IFocusHandler>(focus_.Get(), [&](auto& h) { used = h.OnTextInput(utf8) || used; });
    return used;
}

// Returns false for Escape when nothing has focus, which lets the caller treat it as the back key.
bool PointerRouter::Key(ui::IFocusHandler::Key key)
{
    bool used = false;
    bool takesText = false;
    Send<ui::IFocusHandler>(focus_.Get(), [&](auto& h) {
        used = h.OnKey(key) || used;
        takesText = takesText || h.TakesText();
    });
    // Enter and Escape end the editing of a text field.
    if (takesText && (key == ui::IFocusHandler::Key::Enter || key == ui::IFocusHandler::Key::Escape)) {
        SetFocus(nullptr);
        used = true;
    }
    return used;
}

} // namespace platform::input
