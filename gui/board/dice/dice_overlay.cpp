/*
 * Paints the dice as flat screen triangles, relying on paint order to decide what covers what.
 * Draw gathers the active dice from the physics roller into a fixed array, sorts them from far to
 * near, then paints every shadow before the first face. DiceProjection turns world points into
 * screen points for both passes. The passes share one scratch vertex buffer, which is cleared
 * before each use, and DrawFaces also records the faces it paints for LastFaces.
 */
#include "gui/board/dice/dice_overlay.hpp"

#include "platform/graphics/material_renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace gui::dice {

using platform::dice::Cross;
using platform::dice::Dot;
using platform::dice::Vec3;
using platform::render::Vertex;
using platform::ui::Color;
using platform::ui::Rect;
using platform::ui::Vec2;

namespace {

constexpr int DissolveCells = 6; // per side of a face
// The rim's width on the threshold scale: at a dissolve of 0.5, cells below 0.5 are gone and those
// from 0.5 up to 0.58 glow.
constexpr float DissolveEdge = 0.08f;

// A fixed pseudo-random threshold per cell, so a dissolve eats the same cells in the same order every time.
float CellThreshold(std::size_t die, int number, int i, int j)
{
    // The signed products stay within int because number is at most 6 and i at most 5 (5 *
    // 83492791 = 417463955).
    std::uint32_t h = static_cast<std::uint32_t>(die * 73856093u) ^ static_cast<std::uint32_t>(number * 19349663) ^
                      static_cast<std::uint32_t>(i * 83492791) ^ static_cast<std::uint32_t>(j * 2654435761u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The result runs from 0 up to but not including 1, so an amount of 0 removes no cell and 1
    // would remove them all.
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

Color Scaled(Color c, float light, float alpha)
{
    return {c.r * light, c.g * light, c.b * light, c.a * alpha};
}

} // namespace

// The focal length is in screen units: a 40 degree view on a screen 1000 high gives 500 /
// tan(20°), about 1374. The camera must not look straight up or down, or the cross product with
// the world's up has no length. The members are declared in the order in which they depend on each
// other.
DiceProjection::DiceProjection(const DiceCameraSettings& camera, const Rect& screen)
    : position_(camera.position), forward_((camera.target - camera.position).Normalized()),
      right_(Cross(forward_, {0, 1, 0}).Normalized()), up_(Cross(right_, forward_)), centre_(screen.Center()),
      focal_(screen.h * 0.5f / std::tan(camera.fovDegrees * 0.5f * 3.14159265f / 180.0f))
{
}

ProjectedPoint DiceProjection::Project(Vec3 world) const
{
    const Vec3 d = world - position_;
    // The floor keeps the division finite for points level with or behind the camera.
    const float z = std::max(Dot(d, forward_), 0.01f);
    return {{centre_.x + focal_ * Dot(d, right_) / z, centre_.y - focal_ * Dot(d, up_) / z}, z};
}

Rect DiceOverlay::FaceCell(int number)
{
    // Out-of-range numbers fall back to the nearest face. Number 5 gives index 4, so column 1 and
    // row 1: the cell starts at x 1/3, y 1/2.
    const int index = std::clamp(number, 1, 6) - 1;
    return {static_cast<float>(index % 3) / 3.0f, static_cast<float>(index / 3) / 2.0f, 1.0f / 3.0f, 0.5f};
}

// A snapshot of one die for a single Draw. The index is its place in the roller's list, kept
// because sorting moves the views while the dissolve pattern and the recorded faces need the
// original number.
struct DiceOverlay::DieView
{
    std::size_t index = 0;
    const platform::dice::PhysicsDie* die = nullptr;
    float depth = 0;
    platform::ui::SpriteId sprite = platform::ui::NoSprite;
    Color color{};
    Color edge{1, 0.72f, 0.02f, 1};
    float dissolve = 0; // 0 whole, 1 gone
};

void DiceOverlay::RemapReferences(const platform::ui::CloneMap& map)
{
    // A cloned overlay still refers to the template's nodes until the map leads it to their
    // copies.
    roller_ = Remap(roller_, map);
    shadowPlane_ = Remap(shadowPlane_, map);
}

void DiceOverlay::Draw(platform::ui::DrawContext& context) const
{
    // Cleared before the early return, so LastFaces is empty rather than stale when there is no
    // roller.
    faces_.clear();
    platform::ui::Node* rollerObject = roller_.Get();
    auto* roller = rollerObject ? rollerObject->GetComponent<platform::dice::PhysicsDiceRoller>() : nullptr;
    if (!roller) {
        return;
    }
    const DiceProjection projection(camera_, Owner().ScreenRect());
    std::array<DieView, 8> views{};
    std::size_t count = 0;
    // Skipped dice take no slot; once eight views are filled, further dice are not painted.
    for (std::size_t i = 0; i < roller->Dice().size() && count < views.size(); ++i) {
        platform::ui::Node* object = roller->Dice()[i].Get();
        const platform::dice::PhysicsDie* die = roller->DieAt(i);
        if (!object || !die || !object->ActiveInHierarchy()) {
            continue;
        }
        DieView view;
        view.index = i;
        view.die = die;
        view.depth = projection.Project(die->CurrentPose().position).depth;
        if (const auto* renderer = platform::graphics::MaterialRenderer::FindIn(*object)) {
            if (const auto texture = renderer->Resolve<platform::graphics::TextureRef>("_MainTex");
                texture && sprites_ && !texture->address.empty()) {
                view.sprite = sprites_(texture->address);
            }
            view.color = renderer->Resolve<Color>("_Color").value_or(view.color);
            if (renderer->GetMaterial() && renderer->GetMaterial()->Shader().find("Dissolve") != std::string::npos) {
                view.dissolve = std::clamp(renderer->Resolve<float>("_DissolveAmount").value_or(0.0f), 0.0f, 1.0f);
                view.edge = renderer->Resolve<Color>("_EdgeColor").value_or(view.edge);
            }
        }
        views[count++] = view;
    }
    // Sorts only the filled part, since the remaining views have a null die.
    std::sort(views.begin(), views.begin() + static_cast<std::ptrdiff_t>(count),
              [](const DieView& a, const DieView& b) { return a.depth > b.depth; });

    // Stays fully transparent without an active shadow plane, and DrawShadow then returns at once.
    Color shadow{0, 0, 0, 0};
    if (platform::ui::Node* plane = shadowPlane_.Get(); plane && plane->ActiveInHierarchy()) {
        if (const auto* renderer = platform::graphics::MaterialRenderer::FindIn(*plane)) {
            shadow = renderer->Resolve<Color>("_ShadowColor").value_or(shadow);
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        DrawShadow(context, projection, views[k], shadow);
    }
    for (std::size_t k = 0; k < count; ++k) {
        DrawFaces(context, projection, views[k]);
    }
}

void DiceOverlay::DrawShadow(platform::ui::DrawContext& context, const DiceProjection& projection, const DieView& view,
                             Color color) const
{
    const float alpha = color.a * (1 - view.dissolve) * context.Alpha();
    const Vec3 light = camera_.light.Normalized();
    // A light that is nearly level or points upward would throw endless shadows, and the division
    // by light.y below needs a value clearly under zero.
    if (alpha <= 0 || light.y > -0.05f) {
        return;
    }
    // The die's corners cast along the light onto the table, and the hull of their shadows.
    const auto& pose = view.die->CurrentPose();
    const float h = view.die->Size() * 0.5f;
    std::array<Vec2, 8> points{};
    for (int c = 0; c < 8; ++c) {
        // The three bits of c choose the signs: c = 5 gives (h, -h, h).
        const Vec3 corner = pose.position + pose.orientation.Rotate({c & 1 ? h : -h, c & 2 ? h : -h, c & 4 ? h : -h});
        // Moves the corner along the light until y is 0: from height 2 with light.y -0.5 that
        // takes 4 steps. A corner below the table stays where it is.
        const Vec3 cast = corner + light * (-std::max(corner.y, 0.0f) / light.y);
        points[static_cast<std::size_t>(c)] = {cast.x, cast.z};
    }
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Positive for a left turn from o through a to p, zero when the three lie on one line.
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::array<Vec2, 16> hull{};
    std::size_t n = 0;
    for (const Vec2 p : points) {
        // Testing for zero as well drops repeated points and points in the middle of an edge.
        while (n >= 2 && turn(hull[n - 2], hull[n - 1], p) <= 0) {
            --n;
        }
        hull[n++] = p;
    }
    // The way back starts at the second to last point, as the last is already in the hull; the
    // lower bound keeps this chain from removing points of the first.
    for (std::size_t i = points.size() - 1, lower = n + 1; i-- > 0;) {
        while (n >= lower && turn(hull[n - 2], hull[n - 1], points[i]) <= 0) {
            --n;
        }
        hull[n++] = points[i];
    }
    --n; // the last point repeats the first
    scratch_.clear();
    const Color shade = color.WithAlpha(alpha);
    // The hull's y holds world z. The outline becomes a fan around its first point, so six corners
    // give four triangles.
    const Vec2 first = projection.Project({hull[0].x, 0.001f, hull[0].y}).screen;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        scratch_.push_back({first, shade, {}});
        scratch_.push_back({projection.Project({hull[i].x, 0.001f, hull[i].y}).screen, shade, {}});
        scratch_.push_back({projection.Project({hull[i + 1].x, 0.001f, hull[i + 1].y}).screen, shade, {}});
    }
    if (!scratch_.empty()) {
        context.List().Geometry(scratch_.data(), static_cast<std::uint32_t>(scratch_.size()));
    }
}

void DiceOverlay::DrawFaces(platform::ui::DrawContext& context, const DiceProjection& projection,
                            const DieView& view) const
{
    if (view.dissolve >= 1) {
        return;
    }
    const auto& pose = view.die->CurrentPose();
    const float h = view.die->Size() * 0.5f;
    const Vec3 towardLight = -camera_.light.Normalized();
    const float alpha = context.Alpha();
    for (int number = 1; number <= 6; ++number) {
        const Vec3 normal = view.die->WorldNormalOf(number);
        const Vec3 centre = pose.position + normal * h;
        // Tested against the line to the camera, as perspective makes the view direction differ
        // per face. The visible faces of a cube never cover each other, so they need no sorting.
        if (Dot(normal, projection.CameraPosition() - centre) <= 0) {
            continue; // turned away
        }
        const Vec3 up = view.die->WorldPictureUpOf(number);
        // Points right as seen from outside the die: up (0,1,0) and normal (0,0,1) give (1,0,0).
        const Vec3 right = Cross(up, normal);
        // Runs from 0.62 for a face turned from the light to 1 for one facing it.
        const float light = 0.62f + 0.38f * std::max(0.0f, Dot(normal, towardLight));
        const Rect cell = FaceCell(number);
        faces_.push_back({view.index, number, view.sprite, cell, normal});

        // The face in cells: one cell when whole, a grid of them while it dissolves.
        const int cells = view.dissolve > 0 ? DissolveCells : 1;
        scratch_.clear();
        for (int i = 0; i < cells; ++i) {
            for (int j = 0; j < cells; ++j) {
                Color color = Scaled(view.color, light, alpha);
                if (cells > 1) {
                    const float threshold = CellThreshold(view.index, number, i, j);
                    if (threshold < view.dissolve) {
                        continue;
                    }
                    if (threshold < view.dissolve + DissolveEdge) {
                        // The light factor is left out, so the rim glows equally on every face.
                        color = view.edge.WithAlpha(view.edge.a * alpha);
                    }
                }
                const float u0 = static_cast<float>(i) / static_cast<float>(cells);
                const float u1 = static_cast<float>(i + 1) / static_cast<float>(cells);
                const float v0 = static_cast<float>(j) / static_cast<float>(cells);
                const float v1 = static_cast<float>(j + 1) / static_cast<float>(cells);
                auto corner = [&](float u, float v) {
                    // u grows to the right and v downward, so (0, 0) is the top left corner of the
                    // face, matching the picture sheet.
                    const Vec3 p = centre + right * ((u * 2 - 1) * h) + up * ((1 - v * 2) * h);
                    return Vertex{projection.Project(p).screen, color, {cell.x + u * cell.w, cell.y + v * cell.h}};
                };
                const Vertex a = corner(u0, v0), b = corner(u1, v0), c = corner(u1, v1), d = corner(u0, v1);
                scratch_.insert(scratch_.end(), {a, b, c, a, c, d});
            }
        }
        if (!scratch_.empty()) {
            context.List().Geometry(scratch_.data(), static_cast<std::uint32_t>(scratch_.size()), view.sprite);
        }
    }
}

} // namespace gui::dice
