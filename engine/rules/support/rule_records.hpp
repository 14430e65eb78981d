#pragma once

#include "contract/game/board_records.hpp"
#include "contract/game/game_types.hpp"
#include "engine/core/models/models.hpp"
#include "engine/core/services/rule_service_types.hpp"

#include <vector>

namespace BrimholtGameplay::RuleRecords {

// The exchanged forms of the models the board and economy rules announce, by the engine's mapper pairs:
// member by member and list element by list element in order; a piece's building type is not carried.
contract::NodeCoordinateDto ToDto(const Models::Coordinates::NodeCoordinateModel& corner);
contract::RoadCoordinateDto ToDto(const Models::Coordinates::RoadCoordinateModel& edge);
contract::BuildingDto ToDto(const Models::Building::BuildingModel& building);
contract::RoadDto ToDto(const Models::Building::RoadModel& road);
contract::PortDto ToDto(const Models::PortModel& port);
contract::MapDto ToDto(const Models::Map::MapModel& map);

std::vector<contract::NodeCoordinateDto> ToDtos(const NodeCoordinateList& corners);
std::vector<contract::RoadCoordinateDto> ToDtos(const RoadCoordinateList& edges);
std::vector<contract::BuildingDto> ToDtos(const BuildingList& buildings);

// A hand as announced: every entry in hand order, 0 entries included.
std::vector<ResourceWithAmountConfigDto> ToDtos(const std::vector<Models::Resources::ResourceWithAmountModel>& hand);

} // namespace BrimholtGameplay::RuleRecords
