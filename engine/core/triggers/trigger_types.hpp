#pragma once

// The records the triggers carry, named as the triggers name them.

#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "contract/hub/hub_types.hpp"
#include "contract/map/map_records.hpp"
#include "engine/core/models/coordinates/node_coordinate_model.hpp"
#include "engine/core/models/model_types.hpp"
#include "engine/core/models/resources/resource_types.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

using contract::BrimholtCultureType;
using contract::CheatType;
using contract::GameMapDetailsDto;
using contract::GameOptionsDto;
using contract::GamePlayerJoinDto;
using contract::NodeCoordinateDto;
using contract::RaidDto;
using contract::ResourceMultiTradingDto;
using contract::ResourceTradingDto;
using contract::ResourceWithAmountConfigDto;
using contract::RoadCoordinateDto;
using Models::RaidModel;
using Models::Coordinates::NodeCoordinateModel;
using Models::Resources::ResourceWithAmountModel;

} // namespace BrimholtGameplay
