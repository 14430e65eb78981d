#include "platform/ui/canvas.hpp"

#include "platform/ui/canvas_group.hpp"

#include <algorithm>

namespace platform::ui {

Canvas::Canvas(Vec2 referenceResolution)
    : root_(std::make_unique<Node>("Canvas")), reference_(referenceResolution), screen_(referenceResolution),
      logical_(referenceResolution)
{
    root_->SetAnchors({0, 0}, {0, 0});
    root_->EditTransform().pivot = {0, 0};
}

void Canvas::SetScreenSize(Vec2 pixels)
{
    screen_ = pixels;
    scale_ = std::min(pixels.x / reference_.x, pixels.y / reference_.y);
    if (scale_ <= 0) {
        scale_ = 1;
    }
    logical_ = {pixels.x / scale_, pixels.y / scale_};
}

void Canvas::Layout()
{
    RectTransform& t = root_->EditTransform();
    t.sizeDelta = logical_;
    t.anchoredPosition = {0, 0};
    t.scale = {1, 1};
    const std::uint64_t revision = Node::StructureRevision();
    // Asks what reported a change and what must be asked every frame (so that next frame compares against this one).
    const bool changed = root_->TakeChanges();
    // No object added, removed, turned on or off, and no new size since the last pass.
    const bool sameShape = revision == laidOutRevision_ && logical_ == laidOutSize_ && scale_ == laidOutScale_;
    if (!changed && settled_ && sameShape) {
        return;
    }
    // Only values changed and the last pass settled: what did not change keeps its rectangles.
    context_.skipUnchanged = settled_ && sameShape;
    context_.moved = false;
    context_.anyMoved = false;
    context_.underLayout = false;
    ++context_.passes;
    root_->Layout(Rect{0, 0, logical_.x, logical_.y}, Affine{{0, 0}, {scale_, scale_}}, context_);
    context_.skipUnchanged = false;
    // A settling pass that moved nothing of an unchanged tree leaves the picture as the last pass drew it.
    const bool same = !changed && !context_.anyMoved && sameShape;
    // A change the pass itself made to the tree's shape shows as a new revision, and lays out again next frame.
    laidOutRevision_ = revision;
    laidOutSize_ = logical_;
    laidOutScale_ = scale_;
    settled_ = !context_.moved;
    needsDraw_ = needsDraw_ || !same;
}

void Canvas::RebuildLayout(Node& node)
{
    // Rectangles change outside the frame's pass: the next frame lays out and draws.
    Node::NoteStructureChange();
    Node* parent = node.Parent();
    if (!parent) {
        Layout();
        return;
    }
    node.Layout(Rect{0, 0, parent->LocalRect().w, parent->LocalRect().h}, parent->ToScreen(), context_);
}

void Canvas::Draw(render::DrawList& list) const
{
    list.Clear();
    DrawContext context(list);
    root_->Draw(context);
    needsDraw_ = false;
}

bool GroupsAllowInteraction(const Node& node)
{
    for (const Node* n = &node; n; n = n->Parent()) {
        if (!n->HoldsCanvasGroup()) {
            continue;
        }
        if (const auto* g = n->GetComponent<CanvasGroup>()) {
            if (!g->interactable) {
                return false;
            }
            if (g->ignoreParentGroups) {
                return true;
            }
        }
    }
    return true;
}

bool GroupsAllowRaycasts(const Node& node)
{
    for (const Node* n = &node; n; n = n->Parent()) {
        if (!n->HoldsCanvasGroup()) {
            continue;
        }
        if (const auto* g = n->GetComponent<CanvasGroup>()) {
            if (!g->blocksRaycasts) {
                return false;
            }
            if (g->ignoreParentGroups) {
                return true;
            }
        }
    }
    return true;
}

namespace {

// Depth-first from the last child: the first hit is the one drawn on top.
Node* HitTest(const Node& node, Vec2 p, bool groupsBlock)
{
    if (!node.ActiveSelf()) {
        return nullptr;
    }
    if (const auto* g = node.GetComponent<CanvasGroup>()) {
        groupsBlock = g->ignoreParentGroups ? !g->blocksRaycasts : (groupsBlock || !g->blocksRaycasts);
    }
    const Rect rect = node.ScreenRect();
    if (const auto* mask = node.GetComponent<Mask>(); mask && mask->enabled && !rect.Contains(p)) {
        return nullptr;
    }
    const auto children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Node* hit = HitTest(**it, p, groupsBlock)) {
            return hit;
        }
    }
    if (groupsBlock) {
        return nullptr;
    }
    std::optional<bool> inside;
    for (const auto& c : node.Components()) {
        if (const auto own = c->RayHits(p)) {
            if (*own) {
                return const_cast<Node*>(&node);
            }
            continue;
        }
        if (c->IsRaycastTarget()) {
            if (!inside) {
                inside = node.ContainsScreenPoint(p);
            }
            if (*inside) {
                return const_cast<Node*>(&node);
            }
        }
    }
    return nullptr;
}

} // namespace

Node* RaycastFrom(const Node& root, Vec2 screenPoint)
{
    return HitTest(root, screenPoint, false);
}

Node* Canvas::Raycast(Vec2 screenPoint) const
{
    return RaycastFrom(*root_, screenPoint);
}

} // namespace platform::ui
