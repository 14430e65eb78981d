// The pieces placed on the board and the metropolis record.
#pragma once

#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/coordinates/road_coordinate_model.hpp"

#include <cstdint>
#include <memory>

namespace BrimholtGameplay::Models::Building {

struct BaseBuildingModel
{
    Guid Id{};
    Guid ConfigId{};
    contract::BuildingType BuildingType = contract::BuildingType::Village;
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
