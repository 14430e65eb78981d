/*
 * Links tiles by searching for their positions and converts between column and row, axial, cube
 * and screen coordinates. It works on the caller's flat list of tiles and keeps no state; only
 * linking writes to the tiles. A point is looked up by scaling it to axial values, rounding these
 * through cube coordinates and scanning the list for a tile with the same axial position.
 */
#include "engine/core/board/hex_creation_extension.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace BrimholtGameplay::Board {

using Models::Map::HexModel;

namespace {

bool IsEvenRow(float row) noexcept
{
    // Works for negative rows too: fmod gives -0 for -2, which equals 0, and -1 for -3.
    return std::fmod(row, 2.0f) == 0.0f;
}

std::size_t Index(HexDirection direction)
{
    // A negative direction turns into a huge unsigned number, so the one comparison below catches
    // both ends of the range.
    const auto index = static_cast<std::size_t>(static_cast<int>(direction));
    if (index >= Models::Map::HexNeighborCount) {
        throw std::out_of_range("Index was outside the bounds of the array.");
    }
    return index;
}

// Floor division, for the axial shift of negative rows.
std::int32_t FloorHalf(std::int32_t value) noexcept
{
    // Plain division rounds toward zero and would give -1 for -3; this gives -2, and also -2 for
    // -4.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

} // namespace

std::int32_t HexCreationExtension::Truncate(float value) noexcept
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // As a float this limit is 2147483648, one more than an int32 holds, hence >= and not >.
    if (value >= 2147483647.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

Guid HexCreationExtension::GetHexIdAtPosition(std::span<const HexModel> hexes, float x, float y) noexcept
{
    for (const auto& hex : hexes) {
        // Exact comparison is enough for whole columns and rows, where a step of 1 is exact in
        // float. If two tiles share a position, the first wins.
        if (hex.Position.x == x && hex.Position.y == y) {
            return hex.Id;
        }
    }
    return Guid{};
}

// Runs six linear searches per tile, so the cost grows with the square of the tile count.
void HexCreationExtension::LinkNeighbors(std::span<HexModel> hexes, std::int32_t, std::int32_t)
{
    for (auto& hex : hexes) {
        const float x = hex.Position.x;
        const float y = hex.Position.y;
        const bool even = IsEvenRow(y);
        std::array<Guid, Models::Map::HexNeighborCount> ids{};
        // The slots run clockwise from the upper right, so that opposite sides are three apart.
        // For column 2 in even row 2, slot 0 is column 3 of row 1; in odd row 1 it is column 2 of
        // row 0.
        ids[0] = GetHexIdAtPosition(hexes, even ? x + 1 : x, y - 1);
        ids[1] = GetHexIdAtPosition(hexes, x + 1, y);
        ids[2] = GetHexIdAtPosition(hexes, even ? x + 1 : x, y + 1);
        ids[3] = GetHexIdAtPosition(hexes, even ? x : x - 1, y + 1);
        ids[4] = GetHexIdAtPosition(hexes, x - 1, y);
        ids[5] = GetHexIdAtPosition(hexes, even ? x : x - 1, y - 1);
        hex.Neighbors = ids;
    }
}

Vector2 HexCreationExtension::CalcHexScreenPos(const HexModel& hex) noexcept
{
    return CalcHexScreenPos(hex.Position);
}

Vector2 HexCreationExtension::CalcHexScreenPos(const Vector2& position) noexcept
{
    const std::int32_t c = Truncate(position.x);
    const std::int32_t r = Truncate(position.y);
    constexpr float inner = HexagonValues::InnerRadius;
    float x = static_cast<float>(c) * inner * 2.0f;
    // Even rows sit half a tile to the right: column 1 of row 0 lands at x = 17.32 + 8.66, about
    // 25.98. The bit test holds for negative rows as well.
    if ((r & 1) == 0) {
        x += inner;
    }
    const float y = static_cast<float>(r) * inner * 1.7320508f;
    return {x, y};
}

std::array<Vector2, 6> HexCreationExtension::GetNeighborCoordinates(const HexModel& hex) noexcept
{
    return GetNeighborCoordinates(hex.Position);
}

std::array<Vector2, 6> HexCreationExtension::GetNeighborCoordinates(const Vector2& position) noexcept
{
    // The result follows the table's order, not that of Neighbors, so it must not be indexed by
    // HexDirection.
    const auto& offsets = IsEvenRow(position.y) ? EvenRowNeighbourOffsets : OddRowNeighbourOffsets;
    std::array<Vector2, 6> result{};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        result[i] = {position.x + static_cast<float>(offsets[i].first),
                     position.y + static_cast<float>(offsets[i].second)};
    }
    return result;
}

HexDirection HexCreationExtension::GetOpposite(HexDirection direction)
{
    const auto d = static_cast<int>(Index(direction));
    // Relies on the clockwise slot order of LinkNeighbors: 1 gives 4, and 5 gives 2.
    return static_cast<HexDirection>(d < 3 ? d + 3 : d - 3);
}

const Guid& HexCreationExtension::GetNeighborId(const HexModel& hex, HexDirection direction)
{
    return hex.Neighbors[Index(direction)];
}

void HexCreationExtension::SetNeighbor(HexModel& hex, HexDirection direction, HexModel& cell)
{
    // Sets both sides of the link. A bad direction throws here before either tile is changed;
    // tiles linked there earlier keep their own links.
    hex.Neighbors[Index(direction)] = cell.Id;
    cell.Neighbors[Index(GetOpposite(direction))] = hex.Id;
}

float HexCreationExtension::GetDistance(const HexModel& first, const HexModel& second) noexcept
{
    const Vector2 a = CalcHexScreenPos(first);
    const Vector2 b = CalcHexScreenPos(second);
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    // The distance is in screen units, not in steps: two adjacent tiles of a row are about 17.32
    // apart.
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

float HexCreationExtension::GetDistance(const HexModel&, const HexModel&, bool)
{
    throw std::logic_error("The method or operation is not implemented.");
}

AxialCoordinates HexCreationExtension::AxialLocalPos(const HexModel& hex) noexcept
{
    const std::int32_t r = Truncate(hex.Position.y);
    // In 64 bits: the subtraction cannot overflow for a saturated row.
    const auto shift = (static_cast<std::int64_t>(r) - (r & 1)) / 2;
    // Column 5 in row 3 has shift 1 and gives Q 4, R 3. Taking off the odd bit first makes the
    // division exact, so negative rows agree with LocalToAxial.
    return {static_cast<std::int32_t>(Truncate(hex.Position.x) - shift), r};
}

CubeCoordinates HexCreationExtension::CubeLocalPos(const HexModel& hex) noexcept
{
    const AxialCoordinates axial = AxialLocalPos(hex);
    return AxialToCube(axial);
}

AxialCoordinates HexCreationExtension::LocalToAxial(std::int32_t x, std::int32_t y) noexcept
{
    return {x - FloorHalf(y), y};
}

Vector2 HexCreationExtension::AxialToLocal(std::int32_t q, std::int32_t r) noexcept
{
    // Undoes LocalToAxial by adding the same half row: Q 4, R 3 gives column 5, row 3.
    return {static_cast<float>(q + FloorHalf(r)), static_cast<float>(r)};
}

CubeCoordinates HexCreationExtension::AxialToCube(const AxialCoordinates& axial) noexcept
{
    return AxialToCube(axial.Q, axial.R);
}

CubeCoordinates HexCreationExtension::AxialToCube(std::int32_t q, std::int32_t r) noexcept
{
    // The middle value is chosen to make the sum 0: 4 and 3 give (4, -7, 3).
    return {q, -q - r, r};
}

AxialCoordinates HexCreationExtension::CubeToAxial(const CubeCoordinates& cube) noexcept
{
    // Y is dropped without loss while the sum is 0, since it follows from the other two.
    return {cube.X, cube.Z};
}

AxialCoordinates HexCreationExtension::CubeToAxial(std::int32_t x, std::int32_t, std::int32_t z) noexcept
{
    return {x, z};
}

AxialCoordinates HexCreationExtension::CubeToAxial(std::int32_t x, std::int32_t z) noexcept
{
    return {x, z};
}

CubeCoordinates HexCreationExtension::CubeRound(float x, float y, float z) noexcept
{
    // nearbyint rounds halves to even under the default rounding mode.
    float rx = std::nearbyint(x);
    float ry = std::nearbyint(y);
    float rz = std::nearbyint(z);
    const float dx = std::fabs(rx - x);
    const float dy = std::fabs(ry - y);
    const float dz = std::fabs(rz - z);
    // Rounding each value alone can break the zero sum, so the one with the largest error is
    // rebuilt from the others. For (0.4, 0.3, -0.7) rounding gives (0, 0, -1); x is furthest off
    // and becomes 1, giving (1, 0, -1).
    if (dx > dy && dx > dz) {
        rx = -ry - rz;
    } else if (dy > dz) {
        ry = -rx - rz;
    } else {
        rz = -rx - ry;
    }
    return {Truncate(rx), Truncate(ry), Truncate(rz)};
}

AxialCoordinates HexCreationExtension::AxialRound(float q, float r) noexcept
{
    // The third value is derived first because the repair in CubeRound assumes a sum of 0.
    const CubeCoordinates cube = CubeRound(q, -q - r, r);
    return {cube.X, cube.Z};
}

const HexModel& HexCreationExtension::AxialToHex(const AxialCoordinates& axial, std::span<const HexModel> hexes)
{
    for (const auto& hex : hexes) {
        if (AxialLocalPos(hex) == axial) {
            // The reference points into the caller's list and lasts only as long as that tile
            // stays in place.
            return hex;
        }
    }
    throw std::out_of_range("Index was outside the bounds of the array.");
}

const HexModel& HexCreationExtension::CubeToHex(const CubeCoordinates& cube, std::span<const HexModel> hexes)
{
    // Y plays no part in the match, so a cube value whose sum is not 0 can still find a tile.
    return AxialToHex({cube.X, cube.Z}, hexes);
}

const HexModel& HexCreationExtension::PixelToHex(const Vector3& point, std::span<const HexModel> hexes)
{
    const float q = (point.x * 0.57735026f - point.z * 0.33333334f) / HexagonValues::OuterRadius;
    const float r = point.z * 0.6666667f / HexagonValues::OuterRadius;
    // A point whose rounded coordinates match no tile in the list ends in the std::out_of_range of
    // AxialToHex, so callers must expect it for points off the board.
    return AxialToHex(AxialRound(q, r), hexes);
}

} // namespace BrimholtGameplay::Board
