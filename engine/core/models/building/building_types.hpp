// The pieces placed on the board and the metropolis record.
#pragma once

#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/coordinates/road_coordinate_model.hpp"

#include <cstdint>
#include <memory>

namespace BrimholtGameplay::Models::Building {

// Codes of BaseBuildingModel::BuildingType.
inline constexpr std::int32_t BuildingTypeVillage = 0;
inline constexpr std::int32_t BuildingTypeCity = 1;
inline constexpr std::int32_t BuildingTypeCityWall = 2;
inline constexpr std::int32_t BuildingTypeRoad = 3;
inline constexpr std::int32_t BuildingTypeBridge = 4;
inline constexpr std::int32_t BuildingTypeMetropolis = 5;

struct BaseBuildingModel
{
    Guid Id{};
    Guid ConfigId{};
    std::int32_t BuildingType = 0;
    Guid OwnerId{};
};

// A piece on a corner (village, city, city wall, metropolis). Pieces are held by
// std::shared_ptr: one object sits in the record's list and in its owner's list.
struct BuildingModel : BaseBuildingModel
{
    std::shared_ptr<Coordinates::NodeCoordinateModel> NodeCoordinate;
};

// A piece on an edge (road or bridge).
struct RoadModel : BaseBuildingModel
{
    std::shared_ptr<Coordinates::RoadCoordinateModel> RoadCoordinateModel;
};

struct MetropolisModel
{
    Guid PlayerId{};
    Guid BuildingId{};
    BrimholtCultureType CultureType{};
};

} // namespace BrimholtGameplay::Models::Building
