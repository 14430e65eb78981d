#include "engine/rules/support/rule_records.hpp"

namespace BrimholtGameplay::RuleRecords {

contract::NodeCoordinateDto ToDto(const Models::Coordinates::NodeCoordinateModel& corner)
{
    contract::NodeCoordinateDto dto;
    for (const auto& [direction, tileId] : corner.AttachedHexes) {
        dto.AttachedHexes.emplace(direction, tileId);
    }
    return dto;
}

contract::RoadCoordinateDto ToDto(const Models::Coordinates::RoadCoordinateModel& edge)
{
    contract::RoadCoordinateDto dto;
    if (edge.Node1) {
        dto.Node1 = ToDto(*edge.Node1);
    }
    if (edge.Node2) {
        dto.Node2 = ToDto(*edge.Node2);
    }
    return dto;
}

contract::BuildingDto ToDto(const Models::Building::BuildingModel& building)
{
    contract::BuildingDto dto;
    dto.Id = building.Id;
    dto.ConfigId = building.ConfigId;
    dto.OwnerId = building.OwnerId;
    if (building.NodeCoordinate) {
        dto.NodeCoordinate = ToDto(*building.NodeCoordinate);
    }
    return dto;
}

contract::RoadDto ToDto(const Models::Building::RoadModel& road)
{
    contract::RoadDto dto;
    dto.Id = road.Id;
    dto.ConfigId = road.ConfigId;
    dto.OwnerId = road.OwnerId;
    if (road.RoadCoordinateModel) {
        dto.RoadCoordinateModel = ToDto(*road.RoadCoordinateModel);
    }
    return dto;
}

contract::PortDto ToDto(const Models::PortModel& port)
{
    contract::PortDto dto;
    dto.Id = port.Id;
    dto.ConfigId = port.ConfigId;
    dto.OwnerId = port.OwnerId;
    dto.HexId = port.HexId;
    return dto;
}

std::vector<contract::NodeCoordinateDto> ToDtos(const NodeCoordinateList& corners)
{
    std::vector<contract::NodeCoordinateDto> dtos;
    dtos.reserve(corners.size());
    for (const auto& corner : corners) {
        dtos.push_back(ToDto(*corner));
    }
    return dtos;
}

std::vector<contract::RoadCoordinateDto> ToDtos(const RoadCoordinateList& edges)
{
    std::vector<contract::RoadCoordinateDto> dtos;
    dtos.reserve(edges.size());
    for (const auto& edge : edges) {
        dtos.push_back(ToDto(*edge));
    }
    return dtos;
}

std::vector<contract::BuildingDto> ToDtos(const BuildingList& buildings)
{
    std::vector<contract::BuildingDto> dtos;
    dtos.reserve(buildings.size());
    for (const auto& building : buildings) {
        dtos.push_back(ToDto(*building));
    }
    return dtos;
}

std::vector<ResourceWithAmountConfigDto> ToDtos(const std::vector<Models::Resources::ResourceWithAmountModel>& hand)
{
    std::vector<ResourceWithAmountConfigDto> dtos;
    dtos.reserve(hand.size());
    for (const auto& entry : hand) {
        ResourceWithAmountConfigDto dto;
        dto.ResourceId = entry.ResourceId;
        dto.Amount = entry.Amount;
        dtos.push_back(dto);
    }
    return dtos;
}

} // namespace BrimholtGameplay::RuleRecords
