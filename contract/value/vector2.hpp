#pragma once
// The two-float vector of a tile's position (column X, row Y). On MessagePack it is always two bare float32 values,
// counted as one element of the record that holds it.
namespace contract {

struct Vector2
{
    float X = 0.0f;
    float Y = 0.0f;

    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

} // namespace contract
