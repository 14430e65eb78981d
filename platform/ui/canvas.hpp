// The root of a screen's canvas: a logical reference resolution scaled to the window with its aspect kept, the
// layout, update and draw passes, and the pointer ray test.
#pragma once

#include "platform/draw/draw_list.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"

#include <cstdint>
#include <memory>

namespace platform::ui {

// The top-most active object under the screen point within the tree of root, as Canvas::Raycast finds it: for
// services that hold an object of the canvas but not the canvas.
Node* RaycastFrom(const Node& root, Vec2 screenPoint);

class Canvas
{
  public:
    explicit Canvas(Vec2 referenceResolution = {1920, 1080});

    Node& Root() { return *root_; }
    const Node& Root() const { return *root_; }

    void SetMeasurer(ITextMeasurer* measurer)
    {
        context_.measurer = measurer;
        Node::NoteStructureChange(); // texts measure again
    }
    ITextMeasurer* Measurer() const { return context_.measurer; }

    // Window size in pixels. The canvas keeps the reference aspect's smaller side: the logical size grows along the
    // longer side, so edge-anchored elements stay at the edges.
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return screen_; }
    Vec2 LogicalSize() const { return logical_; }
    float Scale() const { return scale_; }
    float Dpi() const { return dpi_; }
    void SetDpi(float dpi)
    {
        dpi_ = dpi;
        Node::NoteStructureChange();
    }

    void Update(double deltaSeconds) { root_->Update(deltaSeconds); }
    // Lays the tree out when anything it depends on changed since the last layout, or when the last pass still
    // moved something (content-fitting groups settle over passes); an unchanged tree keeps its rectangles.
    void Layout();
    // Lays out one subtree again at once, inside its parent's last rectangle (after adding rows to a list, say).
    void RebuildLayout(Node& node);
    // After Layout: whether the tree may paint otherwise than at the last Draw. A frame that finds it false and
    // still holds its last picture has nothing to draw.
    bool NeedsDraw() const { return needsDraw_; }
    std::uint64_t LayoutPasses() const { return context_.passes; }
    void Draw(render::DrawList& list) const;

    // The top-most active object under the screen point whose graphic takes rays, honouring masks and groups that
    // do not block rays; null when nothing is hit.
    Node* Raycast(Vec2 screenPoint) const;

    Vec2 ScreenToLogical(Vec2 p) const { return {p.x / scale_, p.y / scale_}; }

  private:
    std::unique_ptr<Node> root_;
    Vec2 reference_;
    Vec2 screen_;
    Vec2 logical_;
    float scale_ = 1;
    float dpi_ = 96;
    mutable LayoutContext context_;
    // What the last layout was made for, and whether it moved nothing.
    std::uint64_t laidOutRevision_ = 0;
    Vec2 laidOutSize_{};
    float laidOutScale_ = 0;
    bool settled_ = false;
    mutable bool needsDraw_ = true;
};

} // namespace platform::ui
