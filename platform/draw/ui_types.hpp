// Plain geometry and colour records shared by the canvas, the renderers and the tweens.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::ui {

struct Vec2
{
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Scales each axis on its own; this is neither a dot nor a cross product.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

// Screen-space rectangle: x right, y down, (x, y) is the top-left corner.
struct Rect
{
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // The left and top edges are inside, the right and bottom ones outside, so a point on the
    // border shared by two adjoining rectangles belongs to just one of them. A rectangle of zero
    // width or height contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr Rect Intersect(const Rect& o) const
    {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        const float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        // Without overlap the size is clamped to 0 instead of going negative: spans 0..10 and
        // 15..20 give l = 15, r = 10 and a width of 0.
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Linear colour, channels 0..1.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Bits above the low 24 are ignored, so alpha comes from the parameter alone: 0xff8000 gives r
    // = 1, g = 128/255, b = 0.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1.0f)
    {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

// t is not clamped: a value outside 0..1 extrapolates, and channels can then leave 0..1.
constexpr Color Lerp(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Nine positions of content inside a rectangle.
enum class Alignment : std::uint8_t {
    // HorizontalFactor and VerticalFactor compute with these values, so the entries must stay row
    // by row, three to a row, counting from 0.
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

constexpr float HorizontalFactor(Alignment a)
{
    // The remainder is the column: MiddleRight is 5, 5 % 3 = 2, which gives 1; centre gives 0.5
    // and left 0.
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
constexpr float VerticalFactor(Alignment a)
{
    // Integer division gives the row: LowerLeft is 6, 6 / 3 = 2, which gives 1.
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

// Sprites are referred to by a small id handed out by the sprite catalogue; 0 is "no sprite".
using SpriteId = std::uint32_t;
inline constexpr SpriteId NoSprite = 0;

struct FontSpec
{
    float size = 28;
    bool bold = false;
    friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

} // namespace platform::ui
