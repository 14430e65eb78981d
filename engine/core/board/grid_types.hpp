// Tile geometry, grid sizes and the axial and cube coordinate values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace BrimholtGameplay::Board {

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Compares the floats exactly, without tolerance: computed points that differ by a rounding
    // step are unequal.
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct HexagonValues
{
    // Centre to corner.
    static constexpr float OuterRadius = 10.0f;
    // Centre to edge: OuterRadius * sqrt(3) / 2 in single precision.
    static constexpr float InnerRadius = 8.66025447845459f;
    // One less than the size of Vertices, whose last entry repeats the first to close the outline.
    static constexpr std::int32_t HexVerticesCount = 6;
    static constexpr std::int32_t HexSides = 6;
    // The outline in the x-z plane from the top, clockwise, closed.
    static constexpr std::array<Vector3, 7> Vertices{{
        {0.0f, 0.0f, OuterRadius},
        {InnerRadius, 0.0f, 0.5f * OuterRadius},
        {InnerRadius, 0.0f, -0.5f * OuterRadius},
        {0.0f, 0.0f, -OuterRadius},
        {-InnerRadius, 0.0f, -0.5f * OuterRadius},
        {-InnerRadius, 0.0f, 0.5f * OuterRadius},
        {0.0f, 0.0f, OuterRadius},
    }};
};

struct GridGenerationSettings
{
    std::int32_t WorldWidth = 0;
    std::int32_t WorldHeight = 0;

    // The factor is twice InnerRadius, the step between columns: 10 columns give about 173.2. The
    // half-tile shift of alternate rows is not counted.
    float GetRealWorldWidth() const noexcept { return static_cast<float>(WorldWidth) * 17.320509f; }
    // The factor is 1.5 * OuterRadius, the step between rows. Both factors are literals and must
    // follow a change of the radius.
    float GetRealWorldHeight() const noexcept { return static_cast<float>(WorldHeight) * 15.0f; }
};

// R is the row itself; Q is the column less half the row, as LocalToAxial computes it.
struct AxialCoordinates
{
    std::int32_t Q = 0;
    std::int32_t R = 0;

    friend bool operator==(const AxialCoordinates&, const AxialCoordinates&) = default;
    std::string ToString() const { return std::to_string(Q) + " " + std::to_string(R); }
};

// X + Y + Z is 0 for values made by AxialToCube; the struct itself does not enforce it.
struct CubeCoordinates
{
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;

    friend bool operator==(const CubeCoordinates&, const CubeCoordinates&) = default;
    std::string ToString() const { return std::to_string(X) + " " + std::to_string(Y) + " " + std::to_string(Z); }
};

} // namespace BrimholtGameplay::Board
