/*
 * Scans a tile's production rows in order and answers a pointer into the config itself, so it
 * holds only while that config lives unchanged; a tile without a production table yields null,
 * like one without the wanted row.
 */
#include "engine/rules/board/building_provider.hpp"

#include "contract/config/brimholt_config_types.hpp"

namespace BrimholtGameplay {

const contract::BuildingProductionConfigDto*
BuildingProvider::GetProductionByBuildingType(const contract::TileProductionConfigDto& tileProduction,
                                              BuildingType buildingType)
{
    const BuildingType wanted = buildingType == BuildingType::Metropolis ? BuildingType::City : buildingType;
    if (!tileProduction.Productions) {
        return nullptr;
    }
    for (const auto& row : *tileProduction.Productions) {
        if (row.Type() == wanted) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace BrimholtGameplay
