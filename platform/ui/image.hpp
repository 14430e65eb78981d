// Graphics: a sprite or colour rectangle (simple or nine-sliced, optionally rounded), and filled polygons such as
// hex tiles. Mesh effects may rewrite a graphic's vertex colours before it is drawn.
#pragma once

#include "platform/draw/draw_list.hpp"
#include "platform/draw/material.hpp"
#include "platform/ui/component.hpp"

#include <memory>
#include <span>
#include <vector>

namespace platform::ui {

// A step that rewrites the vertices of the graphic on the same object before drawing. Positions are in the
// graphic's own space, y up, from (0, 0) at its lower-left corner to (width, height).
class MeshEffect : public Component
{
  public:
    bool enabled = true;
    const MeshEffect* AsMeshEffect() const noexcept final { return this; }
    virtual void ModifyMesh(std::span<render::Vertex> vertices, const Rect& rect) const = 0;
    // An effect's own fields are unknown here: one that compares them answers for itself; others redraw.
    bool TakeChange() override { return true; }
};

// Applies every enabled mesh effect of the object; returns whether there was one.
bool ApplyMeshEffects(const Node& node, std::span<render::Vertex> vertices, const Rect& rect);

class Image final : public Cloneable<Image>
{
  public:
    enum class Type : std::uint8_t { Simple, Sliced };

    SpriteId sprite = NoSprite;
    Color color{};
    Color tint{}; // multiplied with the colour; set by controls for their visual states
    Type type = Type::Simple;
    render::Borders borders{}; // sliced sprites, in sprite pixels
    float cornerRadius = 0;    // colour fills without a sprite, in canvas units
    // A simple picture cut to the rounded corners too: a square photo in a round chip shows as a disc.
    bool roundPicture = false;
    bool raycastTarget = true;
    std::shared_ptr<graphics::Material> material; // none: the normal look

    Image() = default;
    explicit Image(Color c, float radius = 0) : color(c), cornerRadius(radius) {}
    Image(SpriteId s, Color c) : sprite(s), color(c) {}

    void Draw(DrawContext& context) const override;
    bool IsRaycastTarget() const override { return raycastTarget; }
    bool TakeChange() override
    {
        return seen_.Take(sprite, color, tint, type, borders.left, borders.top, borders.right, borders.bottom,
                          cornerRadius, roundPicture);
    }

  private:
    Seen<SpriteId, Color, Color, Type, float, float, float, float, float, bool> seen_;
};

// A filled convex polygon with an optional darker edge; points are fractions of the rectangle, y down.
class PolygonGraphic final : public Cloneable<PolygonGraphic>
{
  public:
    std::vector<Vec2> points;
    Color fill{};
    Color edge{0, 0, 0, 0};
    float edgeWidth = 0; // canvas units, drawn inside the outline
    bool raycastTarget = true;

    static std::vector<Vec2> PointyHexagon(); // a hex with a corner on top, filling its square rectangle's width

    void Draw(DrawContext& context) const override;
    bool IsRaycastTarget() const override { return raycastTarget; }
    bool TakeChange() override { return seen_.Take(points, fill, edge, edgeWidth); }

  private:
    Seen<std::vector<Vec2>, Color, Color, float> seen_;
};

} // namespace platform::ui
