/*
 * Picks terrain names in proportion to their weights and logs failures met while a tile is being
 * set. A draw below the total weight is matched against running sums, so the order of the list
 * decides which numbers belong to which terrain.
 */
#include "engine/core/board/tile_setup.hpp"

namespace BrimholtGameplay::Board {

const Guid TileSetup::RandomTileGuid = ParseGuid("08401ad3-f93a-40f2-ae1d-acfd40a075de");

// The random source is kept by reference and must outlive this object.
TileSetup::TileSetup(BoardErrorLog errorLog, IRandomSource& randomLogic)
    : terrainProbabilityMap_{{"Forest", 20}, {"Field", 20}, {"Hills", 20}, {"Mountain", 20}, {"Sheep", 20}},
      errorLog_(std::move(errorLog)), randomLogic_(randomLogic)
{
}

std::int32_t TileSetup::TotalWeight() const noexcept
{
    std::int32_t total = 0;
    for (const auto& [name, weight] : terrainProbabilityMap_) {
        total += weight;
    }
    return total;
}

const std::string& TileSetup::WeightedRandomSelector()
{
    const std::int32_t r = randomLogic_.Next(TotalWeight());
    std::int32_t running = 0;
    for (const auto& [name, weight] : terrainProbabilityMap_) {
        running += weight;
        // With 20 for each terrain, a draw of 45 passes sums 20 and 40 and stops at 60, giving
        // Hills.
        if (running > r) {
            return name;
        }
    }
    // Only a source answering outside [0, TotalWeight) gets here.
    throw std::out_of_range("Random draw outside the terrain weights");
}

void TileSetup::LogTileError(const std::exception& error, const Models::Map::HexModel& hex) const
{
    if (errorLog_) {
        errorLog_(error, "Error while setting tile for hex {0}", {ToString(hex.Id)});
    }
}

} // namespace BrimholtGameplay::Board
