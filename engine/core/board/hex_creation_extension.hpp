// Neighbour linking, screen positions and coordinate conversions of the offset-row grid.
#pragma once

#include "engine/core/board/grid_types.hpp"
#include "engine/core/models/map/map_description.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace BrimholtGameplay::Board {

struct HexCreationExtension
{
    using HexModel = Models::Map::HexModel;
    using Offset = std::pair<std::int32_t, std::int32_t>;

    // (column, row) offsets: upper left, upper right, left, right, lower left, lower right.
    static constexpr std::array<Offset, 6> EvenRowNeighbourOffsets{{{0, -1}, {1, -1}, {-1, 0}, {1, 0}, {0, 1}, {1, 1}}};
    static constexpr std::array<Offset, 6> OddRowNeighbourOffsets{
        {{-1, -1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}}};

    // Refills every tile's Neighbors from the tiles' positions; width and height are unused.
    static void LinkNeighbors(std::span<HexModel> hexes, std::int32_t width = 0, std::int32_t height = 0);
    static Guid GetHexIdAtPosition(std::span<const HexModel> hexes, float x, float y) noexcept;

    // The 2D centre the board views draw the tile at, in single precision.
    static Vector2 CalcHexScreenPos(const HexModel& hex) noexcept;
    static Vector2 CalcHexScreenPos(const Vector2& position) noexcept;

    // The six neighbour positions in offset-table order; positions outside the map included.
    static std::array<Vector2, 6> GetNeighborCoordinates(const HexModel& hex) noexcept;
    static std::array<Vector2, 6> GetNeighborCoordinates(const Vector2& position) noexcept;

    static HexDirection GetOpposite(HexDirection direction);
    // Checked: a direction outside 0..5 throws std::out_of_range.
    static const Guid& GetNeighborId(const HexModel& hex, HexDirection direction);
    static void SetNeighbor(HexModel& hex, HexDirection direction, HexModel& cell);

    static float GetDistance(const HexModel& first, const HexModel& second) noexcept;
    // Not implemented: always throws std::logic_error.
    [[noreturn]] static float GetDistance(const HexModel& first, const HexModel& second, bool withCost);

    static AxialCoordinates AxialLocalPos(const HexModel& hex) noexcept;
    static CubeCoordinates CubeLocalPos(const HexModel& hex) noexcept;
    static AxialCoordinates LocalToAxial(std::int32_t x, std::int32_t y) noexcept;
    static Vector2 AxialToLocal(std::int32_t q, std::int32_t r) noexcept;
    static CubeCoordinates AxialToCube(const AxialCoordinates& axial) noexcept;
    static CubeCoordinates AxialToCube(std::int32_t q, std::int32_t r) noexcept;
    static AxialCoordinates CubeToAxial(const CubeCoordinates& cube) noexcept;
    static AxialCoordinates CubeToAxial(std::int32_t x, std::int32_t y, std::int32_t z) noexcept;
    static AxialCoordinates CubeToAxial(std::int32_t x, std::int32_t z) noexcept;
    // Nearest whole cube coordinates, halves to even, the largest error recomputed.
    static CubeCoordinates CubeRound(float x, float y, float z) noexcept;
    static AxialCoordinates AxialRound(float q, float r) noexcept;
    // The first tile with those coordinates; none throws std::out_of_range.
    static const HexModel& AxialToHex(const AxialCoordinates& axial, std::span<const HexModel> hexes);
    static const HexModel& CubeToHex(const CubeCoordinates& cube, std::span<const HexModel> hexes);
    static const HexModel& PixelToHex(const Vector3& point, std::span<const HexModel> hexes);

    // Float to integer, toward zero; saturates instead of overflowing on outside data.
    static std::int32_t Truncate(float value) noexcept;
};

} // namespace BrimholtGameplay::Board
