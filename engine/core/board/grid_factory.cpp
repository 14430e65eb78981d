/*
 * Builds a rectangle of tiles row by row, links neighbours, shortens the even rows and then clears
 * the links that lead to removed tiles. The tiles are linked while the rectangle is still whole,
 * so the clearing has to come last. The caller's settings are corrected in place before they are
 * used.
 */
#include "engine/core/board/grid_factory.hpp"

#include "engine/core/board/board_errors.hpp"
#include "engine/core/board/hex_creation_extension.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

namespace BrimholtGameplay::Board {

using Models::Map::HexModel;
using Models::Map::MapModel;

namespace {

MapModel CreateGrid(const GridGenerationSettings& settings)
{
    MapModel map;
    // Needs sides of at least 1, which ValidateSettings has ensured: a negative side would turn
    // into a huge size here.
    map.Hexes.reserve(static_cast<std::size_t>(settings.WorldWidth) * static_cast<std::size_t>(settings.WorldHeight));
    for (std::int32_t row = 0; row < settings.WorldHeight; ++row) {
        for (std::int32_t column = 0; column < settings.WorldWidth; ++column) {
            // Position holds column and row, not screen units.
            map.Hexes.emplace_back(static_cast<float>(column), static_cast<float>(row));
        }
    }
    return map;
}

// Even rows sit half a tile to the right: their last tile would stick out, so it goes.
void DeleteEveryLastOnEverySecond(MapModel& map)
{
    std::vector<float> evenRows;
    for (const auto& hex : map.Hexes) {
        const float row = hex.Position.y;
        if (std::fmod(row, 2.0f) == 0.0f && std::find(evenRows.begin(), evenRows.end(), row) == evenRows.end()) {
            evenRows.push_back(row);
        }
    }
    for (const float row : evenRows) {
        auto last = map.Hexes.end();
        for (auto it = map.Hexes.begin(); it != map.Hexes.end(); ++it) {
            // Picks the tile by its largest column, not by its place in the list. On a grid one
            // column wide this removes the even rows entirely.
            if (it->Position.y == row && (last == map.Hexes.end() || it->Position.x > last->Position.x)) {
                last = it;
            }
        }
        map.Hexes.erase(last);
    }
}

// Replaces links to ids no longer in the map by the default Guid, the same value LinkNeighbors
// leaves where there is no neighbour.
void Verify(MapModel& map)
{
    std::unordered_set<Guid, GuidHash> ids;
    for (const auto& hex : map.Hexes) {
        ids.insert(hex.Id);
    }
    for (auto& hex : map.Hexes) {
        for (auto& neighbor : hex.Neighbors) {
            if (!ids.contains(neighbor)) {
                neighbor = Guid{};
            }
        }
    }
}

} // namespace

void GridFactory::ValidateSettings(GridGenerationSettings& settings) noexcept
{
    if (settings.WorldHeight < 1) {
        settings.WorldHeight = 1;
    }
    if (settings.WorldWidth < 1) {
        settings.WorldWidth = 1;
    }
}

MapModel GridFactory::Generate(GridGenerationSettings& settings)
{
    ValidateSettings(settings);
    // Runs after the correction, so a side of 0 or less becomes 1 and is not refused. The largest
    // grid, 64 x 64, starts with 4096 tiles and loses one in each of its 32 even rows, leaving
    // 4064.
    if (settings.WorldWidth > MaxGridSide || settings.WorldHeight > MaxGridSide) {
        throw InvalidMapError("grid of " + std::to_string(settings.WorldWidth) + " x " +
                              std::to_string(settings.WorldHeight) + " is larger than " + std::to_string(MaxGridSide) +
                              " x " + std::to_string(MaxGridSide));
    }
    MapModel map = CreateGrid(settings);
    HexCreationExtension::LinkNeighbors(map.Hexes);
    DeleteEveryLastOnEverySecond(map);
    Verify(map);
    return map;
}

} // namespace BrimholtGameplay::Board
