#include "engine/rules/board/building_provider.hpp"

#include "contract/config/brimholt_config_types.hpp"

namespace BrimholtGameplay {

const contract::BuildingProductionConfigDto*
BuildingProvider::GetProductionByBuildingType(const contract::TileProductionConfigDto& tileProduction,
                                              std::int32_t buildingType)
{
    const std::int32_t wanted = buildingType == BuildingTypeMetropolis ? BuildingTypeCity : buildingType;
    if (!tileProduction.Productions) {
        return nullptr;
    }
    for (const auto& row : *tileProduction.Productions) {
        if (row.BuildingType == wanted) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace BrimholtGameplay
