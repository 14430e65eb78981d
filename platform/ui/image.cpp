/*
 * Turns images and polygons into draw-list calls, in screen pixels and with the context's alpha
 * multiplied in. Image::Draw picks one of four routes: a textured quad when the object is rotated
 * or has an enabled mesh effect, a triangle fan for rounded pictures, a sprite call, or a plain
 * fill. Only the quad route runs ApplyMeshEffects, since effects need vertices to rewrite.
 * PolygonGraphic::Draw builds its own triangles around the rectangle's centre.
 */
#include "platform/ui/image.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::ui {

// Effects run in component order on the same vertices, so each one sees what the previous one
// wrote.
bool ApplyMeshEffects(const Node& node, std::span<render::Vertex> vertices, const Rect& rect)
{
    bool any = false;
    for (const auto& c : node.Components()) {
        if (const auto* effect = c->AsMeshEffect(); effect && effect->enabled) {
            effect->ModifyMesh(vertices, rect);
            any = true;
        }
    }
    return any;
}

namespace {

Color Faded(Color c, float alpha)
{
    return c.WithAlpha(c.a * alpha);
}

// The picture over a rounded rectangle, as a fan of triangles from its centre: each corner an arc of a few steps.
void RoundedPicture(render::DrawList& list, const Rect& screen, float radius, SpriteId sprite, Color c)
{
    constexpr int Steps = 8;
    constexpr int Points = 4 * (Steps + 1);
    // Limiting the radius to half the shorter side keeps the arcs from overlapping: a 100 by 60
    // picture with radius 50 uses 30. On a square, the largest radius makes all four centres meet,
    // which gives a disc.
    const float r = std::min({radius, screen.w * 0.5f, screen.h * 0.5f});
    // The corners' centres, clockwise on the screen from the upper right, and each arc's first angle.
    const std::array<Vec2, 4> centres{{{screen.Right() - r, screen.y + r},
                                       {screen.Right() - r, screen.Bottom() - r},
                                       {screen.x + r, screen.Bottom() - r},
                                       {screen.x + r, screen.y + r}}};
    const auto vertex = [&](Vec2 p) {
        // Texture coordinates are the point's fraction of the rectangle, so the picture is cut by
        // the corners, not squeezed. Width and height must not be zero; Image::Draw returns
        // earlier in that case.
        return render::Vertex{p, c, {(p.x - screen.x) / screen.w, (p.y - screen.y) / screen.h}};
    };
    std::array<render::Vertex, Points> rim{};
    for (int corner = 0; corner < 4; ++corner) {
        // With y down, the first corner sweeps from -90 degrees (up) to 0 (right), the next from 0
        // to 90 (down), and so on. This must match the order of centres.
        const float first = static_cast<float>(M_PI) * (static_cast<float>(corner) * 0.5f - 0.5f);
        for (int step = 0; step <= Steps; ++step) {
            const float angle = first + static_cast<float>(M_PI) * 0.5f * static_cast<float>(step) / Steps;
            const Vec2 p{centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)};
            // Each corner stores 9 points, both arc ends included, so corner 2, step 3 lands at 2
            // * 9 + 3 = 21. The straight sides come from joining one arc's last point to the next
            // one's first.
            rim[corner * (Steps + 1) + step] = vertex(p);
        }
    }
    const render::Vertex centre = vertex(screen.Center());
    std::array<render::Vertex, 3 * Points> fan{};
    for (int i = 0; i < Points; ++i) {
        fan[3 * i] = centre;
        fan[3 * i + 1] = rim[i];
        // The modulo joins point 35 back to point 0 and closes the outline.
        fan[3 * i + 2] = rim[(i + 1) % Points];
    }
    list.Geometry(fan.data(), static_cast<std::uint32_t>(fan.size()), sprite);
}

} // namespace

void Image::Draw(DrawContext& context) const
{
    const Rect screen = Owner().ScreenRect();
    const Color c = Faded(color_ * tint_, context.Alpha());
    if (c.a <= 0 || screen.w <= 0 || screen.h <= 0) {
        return;
    }
    // A mesh effect needs vertices: the rectangle as two triangles in its own y-up space.
    bool hasEffect = false;
    // Looked up before any vertices are built, because the answer decides which route is taken.
    for (const auto& comp : Owner().Components()) {
        if (const auto* e = comp->AsMeshEffect(); e && e->enabled) {
            hasEffect = true;
        }
    }
    const bool turned = Owner().Transform().rotation != 0;
    if (hasEffect || turned) {
        // Drawn as a textured quad, so that a turn about the pivot keeps the picture whole.
        const Vec2 size = Owner().LocalSize();
        // Starts at the lower-left corner with y up, while texture v runs down, so the bottom
        // corners carry v = 1. Borders and corner radius play no part on this route.
        std::array<render::Vertex, 4> quad{{
            {{0, 0}, c, {0, 1}},
            {{size.x, 0}, c, {1, 1}},
            {{size.x, size.y}, c, {1, 0}},
            {{0, size.y}, c, {0, 0}},
        }};
        ApplyMeshEffects(Owner(), quad, Rect{0, 0, size.x, size.y});
        const Affine& m = Owner().ToScreen();
        for (auto& v : quad) {
            // Effects have finished by now, so y is flipped to point down before the screen
            // transform: in a graphic 50 high, y = 50 becomes 0, the top. The turn comes last, on
            // screen positions.
            v.position = Owner().TurnOnScreen(m.Apply({v.position.x, size.y - v.position.y}));
        }
        const std::array<render::Vertex, 6> tris{quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
        context.List().Geometry(tris.data(), static_cast<std::uint32_t>(tris.size()), sprite_);
        return;
    }
    // The radius is in canvas units and is scaled to pixels: 8 at scale 1.5 gives 12. A sprite
    // without roundPicture_ ignores it and takes the next branch.
    if (sprite_ != NoSprite && roundPicture_ && type_ == Type::Simple && cornerRadius_ > 0) {
        RoundedPicture(context.List(), screen, cornerRadius_ * Owner().ToScreen().scale.x, sprite_, c);
    } else if (sprite_ != NoSprite) {
        context.List().Sprite(screen, sprite_, c, type_ == Type::Sliced ? borders_ : render::Borders{},
                              Owner().ToScreen().scale.x);
    } else {
        context.List().Fill(screen, c, cornerRadius_ * Owner().ToScreen().scale.x);
    }
}

std::vector<Vec2> PolygonGraphic::PointyHexagon()
{
    std::vector<Vec2> points;
    for (int i = 0; i < 6; ++i) {
        // Starting at -90 degrees with y down puts the first corner at (0.5, 0), the top; the
        // second, at -30 degrees, is about (0.93, 0.25). Heights span 0 to 1 and widths about 0.07
        // to 0.93.
        const float angle = static_cast<float>(M_PI) / 180.0f * static_cast<float>(60 * i - 90);
        points.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    return points;
}

void PolygonGraphic::Draw(DrawContext& context) const
{
    if (points.size() < 3) {
        return;
    }
    const Rect r = Owner().ScreenRect();
    const float alpha = context.Alpha();
    // Maps a fractional point to the screen. The inset is measured along the line to the centre,
    // so a ring of 10 pixels at a regular hexagon's corners is about 8.7 thick across its sides. A
    // point nearer than the inset collapses to the centre instead of passing it.
    auto at = [&](Vec2 f, float inset) {
        // Pull the point toward the centre by inset screen pixels, for the edge ring.
        const Vec2 centre{0.5f, 0.5f};
        const Vec2 p{r.x + f.x * r.w, r.y + f.y * r.h};
        if (inset <= 0) {
            return p;
        }
        const Vec2 c{r.x + centre.x * r.w, r.y + centre.y * r.h};
        const Vec2 d = p - c;
        const float len = d.Length();
        return len > inset ? c + d * ((len - inset) / len) : c;
    };
    const float inset = edgeWidth * Owner().ToScreen().scale.x;
    const Color fillColor = Faded(fill, alpha);
    const Color edgeColor = Faded(edge, alpha);
    const bool drawEdge = inset > 0 && edgeColor.a > 0;
    std::array<render::Vertex, 96> buffer{};
    std::uint32_t n = 0;
    const Vec2 centre = r.Center();
    // The buffer sets this cap: the edge ring takes 6 vertices a side, and 16 * 6 = 96. Points
    // after the sixteenth are not drawn, so a larger cap needs a larger buffer.
    const std::size_t count = std::min<std::size_t>(points.size(), 16);
    for (std::size_t i = 0; i < count; ++i) {
        // When an edge is drawn the fill stops at its inner line, so a translucent edge does not
        // blend over the fill.
        const Vec2 a = at(points[i], drawEdge ? inset : 0);
        const Vec2 b = at(points[(i + 1) % count], drawEdge ? inset : 0);
        buffer[n++] = {centre, fillColor, {}};
        buffer[n++] = {a, fillColor, {}};
        buffer[n++] = {b, fillColor, {}};
    }
    context.List().Geometry(buffer.data(), n);
    if (drawEdge) {
        n = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Each side of the ring is a four-cornered strip between the outer and inner outline,
            // split into two triangles along the oa to ib diagonal.
            const Vec2 oa = at(points[i], 0), ob = at(points[(i + 1) % count], 0);
            const Vec2 ia = at(points[i], inset), ib = at(points[(i + 1) % count], inset);
            buffer[n++] = {oa, edgeColor, {}};
            buffer[n++] = {ob, edgeColor, {}};
            buffer[n++] = {ib, edgeColor, {}};
            buffer[n++] = {oa, edgeColor, {}};
            buffer[n++] = {ib, edgeColor, {}};
            buffer[n++] = {ia, edgeColor, {}};
        }
        context.List().Geometry(buffer.data(), n);
    }
}

} // namespace platform::ui
