/*
 * Converts engine models into contract records by asking Mapping::Map for the wanted contract
 * type, which is the template argument of each call. The functions keep no state and only read
 * their argument. No conversion rule is written here, so a change to what a record carries belongs
 * with the mapper pairs.
 */
#include "engine/rules/support/rule_records.hpp"

#include "engine/core/mapping/brimholt_mapping_profile.hpp"

// The engine's mapper pairs, applied to what the board and economy rules announce.
namespace BrimholtGameplay::RuleRecords {

contract::NodeCoordinateDto ToDto(const Models::Coordinates::NodeCoordinateModel& corner)
{
    return Mapping::Map<contract::NodeCoordinateDto>(corner);
}

contract::RoadCoordinateDto ToDto(const Models::Coordinates::RoadCoordinateModel& edge)
{
    return Mapping::Map<contract::RoadCoordinateDto>(edge);
}

contract::BuildingDto ToDto(const Models::Building::BuildingModel& building)
{
    return Mapping::Map<contract::BuildingDto>(building);
}

contract::RoadDto ToDto(const Models::Building::RoadModel& road)
{
    return Mapping::Map<contract::RoadDto>(road);
}

contract::PortDto ToDto(const Models::PortModel& port)
{
    return Mapping::Map<contract::PortDto>(port);
}

// The list overloads differ by parameter type alone. If two of the list aliases ever named the
// same type, their definitions would clash.
std::vector<contract::NodeCoordinateDto> ToDtos(const NodeCoordinateList& corners)
{
    // The target is the whole vector type, so the mapper walks the list itself.
    return Mapping::Map<std::vector<contract::NodeCoordinateDto>>(corners);
}

std::vector<contract::RoadCoordinateDto> ToDtos(const RoadCoordinateList& edges)
{
    return Mapping::Map<std::vector<contract::RoadCoordinateDto>>(edges);
}

std::vector<contract::BuildingDto> ToDtos(const BuildingList& buildings)
{
    return Mapping::Map<std::vector<contract::BuildingDto>>(buildings);
}

std::vector<ResourceWithAmountConfigDto> ToDtos(const std::vector<Models::Resources::ResourceWithAmountModel>& hand)
{
    return Mapping::Map<std::vector<ResourceWithAmountConfigDto>>(hand);
}

contract::MapDto ToDto(const Models::Map::MapModel& map)
{
    return Mapping::Map<contract::MapDto>(map);
}

} // namespace BrimholtGameplay::RuleRecords
