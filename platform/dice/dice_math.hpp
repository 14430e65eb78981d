// The few 3-D records the dice need: points and directions of the dice table's world (y up, z toward the viewer),
// unit quaternions for orientations, and a body's pose. Plain values, free of the physics library.
#pragma once

#include <cmath>

namespace platform::dice {

struct Vec3
{
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const
    {
        const float length = Length();
        return length > 0 ? Vec3{x / length, y / length, z / length} : Vec3{};
    }
};

constexpr float Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t)
{
    return a + (b - a) * t;
}

struct Quat
{
    float w = 1;
    float x = 0;
    float y = 0;
    float z = 0;

    static Quat FromAxisAngle(Vec3 axis, float radians)
    {
        const Vec3 n = axis.Normalized();
        const float s = std::sin(radians * 0.5f);
        return {std::cos(radians * 0.5f), n.x * s, n.y * s, n.z * s};
    }
    // The shortest turn that takes the unit direction `from` onto the unit direction `to`.
    static Quat Between(Vec3 from, Vec3 to)
    {
        const float d = Dot(from, to);
        if (d < -0.999999f) {
            Vec3 axis = Cross({1, 0, 0}, from);
            if (axis.Length() < 1e-4f) {
                axis = Cross({0, 1, 0}, from);
            }
            return FromAxisAngle(axis, 3.14159265f);
        }
        const Vec3 c = Cross(from, to);
        return Quat{1 + d, c.x, c.y, c.z}.Normalized();
    }

    friend constexpr Quat operator*(Quat a, Quat b)
    {
        return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
    }
    Quat Normalized() const
    {
        const float n = std::sqrt(w * w + x * x + y * y + z * z);
        return n > 0 ? Quat{w / n, x / n, y / n, z / n} : Quat{};
    }
    constexpr Quat Conjugate() const { return {w, -x, -y, -z}; }
    constexpr Vec3 Rotate(Vec3 v) const
    {
        const Vec3 q{x, y, z};
        const Vec3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }
};

// Normalised linear blend along the shorter arc: close enough to a slerp between the poses of two physics steps.
inline Quat Nlerp(Quat a, Quat b, float t)
{
    const float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    const float s = d < 0 ? -1.0f : 1.0f;
    return Quat{a.w + (s * b.w - a.w) * t, a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t,
                a.z + (s * b.z - a.z) * t}
        .Normalized();
}

struct Pose
{
    Vec3 position;
    Quat orientation;
};

} // namespace platform::dice
