// Graphics: a sprite or colour rectangle (simple or nine-sliced, optionally rounded), and filled polygons such as
// hex tiles. Mesh effects may rewrite a graphic's vertex colours before it is drawn.
#pragma once

#include "platform/draw/draw_list.hpp"
#include "platform/draw/material.hpp"
#include "platform/ui/component.hpp"

#include <cstring>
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

// Most of a screen is pictures that never change: each reports its own changes, so that a still board is not
// asked about them every frame.
class Image final : public Cloneable<Image>
{
  public:
    enum class Type : std::uint8_t { Simple, Sliced };
    static constexpr bool ReportsOwnChanges = true;

    bool raycastTarget = true;
    std::shared_ptr<graphics::Material> material; // none: the normal look

    Image() = default;
    explicit Image(Color c, float radius = 0) : color_(c), cornerRadius_(radius) {}
    Image(SpriteId s, Color c) : sprite_(s), color_(c) {}

    SpriteId Sprite() const { return sprite_; }
    void SetSprite(SpriteId sprite) { Set(sprite_, sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Set(color_, color); }
    void SetAlpha(float alpha) { Set(color_, color_.WithAlpha(alpha)); }
    // Multiplied with the colour; set by controls for their visual states.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { Set(tint_, tint); }
    Type GetType() const { return type_; }
    void SetType(Type type) { Set(type_, type); }
    // Sliced sprites, in sprite pixels.
    const render::Borders& GetBorders() const { return borders_; }
    void SetBorders(const render::Borders& borders) { Set(borders_, borders); }
    // Colour fills without a sprite, in canvas units.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { Set(cornerRadius_, radius); }
    // A simple picture cut to the rounded corners too: a square photo in a round chip shows as a disc.
    bool RoundPicture() const { return roundPicture_; }
    void SetRoundPicture(bool round) { Set(roundPicture_, round); }

    void Draw(DrawContext& context) const override;
    bool IsRaycastTarget() const override { return raycastTarget; }
    bool TakeChange() override
    {
        const bool changed = changed_;
        changed_ = false;
        return changed;
    }

  private:
    // Byte for byte, as the canvas compares transforms: a NaN written twice is no change.
    template <typename T> void Set(T& field, const T& value)
    {
        if (std::memcmp(&field, &value, sizeof(T)) != 0) {
            field = value;
            changed_ = true;
            ReportChange();
        }
    }

    SpriteId sprite_ = NoSprite;
    Color color_{};
    Color tint_{};
    Type type_ = Type::Simple;
    render::Borders borders_{};
    float cornerRadius_ = 0;
    bool roundPicture_ = false;
    bool changed_ = true; // since the last TakeChange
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
