/*
 * Tints a graphic's vertices by where each lies in the rectangle. ModifyMesh turns the angle into
 * a direction, projects each vertex onto it to get t, and multiplies the vertex colour by the mix,
 * color2 at t = 0 and color1 at t = 1.
 */
#include "gui/framework/widgets/ui_gradient.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gui {

using platform::ui::Color;

namespace {

// Vertex colours are stored as 8-bit channels.
float Quantized(float channel)
{
    return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

} // namespace

void UIGradient::SetColors(Color first, Color second)
{
    color1 = first;
    color2 = second;
}

void UIGradient::ModifyMesh(std::span<platform::render::Vertex> vertices, const platform::ui::Rect& rect) const
{
    if (!enabled || rect.w <= 0 || rect.h <= 0) {
        return; // a graphic without area has no direction to follow
    }
    const double radians = angle * std::numbers::pi / 180.0;
    double dx = std::cos(radians), dy = std::sin(radians);
    if (!ignoreRatio) {
        // A 200 by 100 rectangle at 45 degrees gives (0.354, 0.707), normalized to about (0.447,
        // 0.894).
        dx *= rect.h / rect.w;
        const double length = std::hypot(dx, dy);
        if (length <= 1e-5) {
            dx = dy = 0;
        } else {
            dx /= length;
            dy /= length;
        }
    }
    for (auto& vertex : vertices) {
        const double u = (vertex.position.x - rect.x) / rect.w - 0.5;
        const double v = (vertex.position.y - rect.y) / rect.h - 0.5;
        // At angle 0 a vertex at rect.y has v = -0.5, so t = 0. At 45 degrees a corner can reach
        // 1.207, hence the clamp.
        const auto t = static_cast<float>(std::clamp(dy * u + dx * v + 0.5, 0.0, 1.0));
        const Color tint{color2.r + (color1.r - color2.r) * t, color2.g + (color1.g - color2.g) * t,
                         color2.b + (color1.b - color2.b) * t, color2.a + (color1.a - color2.a) * t};
        Color& c = vertex.color;
        c = {Quantized(c.r * tint.r), Quantized(c.g * tint.g), Quantized(c.b * tint.b), Quantized(c.a * tint.a)};
    }
}

} // namespace gui
