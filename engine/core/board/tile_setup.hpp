// Draws the terrain of every random tile when a game is prepared.
#pragma once

#include "engine/core/board/board_errors.hpp"
#include "engine/core/board/hex_model_extension.hpp"
#include "engine/core/board/random_source.hpp"
#include "engine/core/models/map/map_description.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace BrimholtGameplay::Board {

class TileSetup
{
  public:
    // 08401ad3-f93a-40f2-ae1d-acfd40a075de: the terrain id that marks a tile to draw.
    static const Guid RandomTileGuid;

    TileSetup(BoardErrorLog errorLog, IRandomSource& randomLogic);

    // Terrain names with their weights, in draw order.
    const std::vector<std::pair<std::string, std::int32_t>>& TerrainProbabilityMap() const noexcept
    {
        return terrainProbabilityMap_;
    }
    std::int32_t TotalWeight() const noexcept;

    // Every random tile gets the terrain of the first configuration named as drawn. Configs is
    // any sequence of tile configurations with Name and Id (the rules configuration's tiles).
    template <class Configs>
    Models::Map::MapModel& ProcessTiles(Models::Map::MapModel& mapModel, const Configs& configs);

    // One terrain name, drawn by weight.
    const std::string& WeightedRandomSelector();

  private:
    void LogTileError(const std::exception& error, const Models::Map::HexModel& hex) const;

    std::vector<std::pair<std::string, std::int32_t>> terrainProbabilityMap_;
    BoardErrorLog errorLog_;
    IRandomSource& randomLogic_;
};

template <class Configs>
Models::Map::MapModel& TileSetup::ProcessTiles(Models::Map::MapModel& mapModel, const Configs& configs)
{
    for (auto& hex : mapModel.Hexes) {
        if (hex.Id == Guid{}) {
            continue;
        }
        if (!hex.RandomTile && hex.TileConfigId != RandomTileGuid) {
            continue;
        }
        const std::string& name = WeightedRandomSelector();
        try {
            const auto* found = [&]() -> const Guid* {
                for (const auto& config : configs) {
                    if (config.Name == name) {
                        return &config.Id;
                    }
                }
                return nullptr;
            }();
            if (found == nullptr) {
                throw std::invalid_argument("No tile configuration named " + name);
            }
            HexModelExtension::SetTile(hex, *found);
        } catch (const std::exception& error) {
            LogTileError(error, hex);
            throw;
        }
    }
    return mapModel;
}

} // namespace BrimholtGameplay::Board
