#pragma once

#include "engine/core/models/building/building_types.hpp"

#include <cstdint>

namespace contract {
struct TileProductionConfigDto;
struct BuildingProductionConfigDto;
} // namespace contract

namespace BrimholtGameplay {

// The victory points of corner pieces, and what a tile gives a building type.
class BuildingProvider
{
  public:
    static constexpr std::int32_t VillageVictoryPoints = 1;
    static constexpr std::int32_t CityVictoryPoints = 2;
    static constexpr std::int32_t MetropolisVictoryPoints = 4;

    // The first row of that type, a metropolis produces as a city; none when the tile has no such row.
    static const contract::BuildingProductionConfigDto*
    GetProductionByBuildingType(const contract::TileProductionConfigDto& tileProduction, BuildingType buildingType);
};

} // namespace BrimholtGameplay
