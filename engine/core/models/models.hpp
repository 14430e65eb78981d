// All engine models, with the sub-namespaces' names also reachable from BrimholtGameplay::Models
// so rule code can write Models::BuildingModel as well as Models::Building::BuildingModel.
#pragma once

#include "engine/core/models/brimholt_state_model.hpp"
#include "engine/core/models/building/building_types.hpp"
#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/coordinates/node_coordinate_model.hpp"
#include "engine/core/models/coordinates/road_coordinate_model.hpp"
#include "engine/core/models/dev_cards/dev_card_types.hpp"
#include "engine/core/models/map/game_map_model.hpp"
#include "engine/core/models/map/map_description.hpp"
#include "engine/core/models/model_errors.hpp"
#include "engine/core/models/model_types.hpp"
#include "engine/core/models/player/game_player_model.hpp"
#include "engine/core/models/resources/resource_types.hpp"
#include "engine/core/models/state_copy.hpp"
#include "engine/core/models/value_types.hpp"

namespace BrimholtGameplay::Models {

using Building::BaseBuildingModel;
using Building::BuildingModel;
using Building::MetropolisModel;
using Building::RoadModel;
using Coordinates::NodeCoordinateModel;
using Coordinates::RoadCoordinateModel;
using Culture::PlayerCultureModel;
using Culture::PlayerWaitMetropolisModel;
using DevCards::DevCardModel;
using DevCards::DevCardModifier;
using DevCards::DevCardModifierCrane;
using DevCards::DevCardModifierDiplomat;
using DevCards::DevCardModifierMedicine;
using DevCards::DevCardModifierMerchantFleet;
using DevCards::DevCardModifierRaze;
using DevCards::DevCardModifierRoad;
using Dice::DiceThrowModel;
using Experience::PlayerExperienceModel;
using Map::GameMapModel;
using Map::HexIsland;
using Map::HexModel;
using Map::MapModel;
using Map::MapRoadModel;
using Map::NodeModel;
using Resources::ResourceModel;
using Resources::ResourcesWithAmountModel;
using Resources::ResourceWithAmountEnumerable;
using Resources::ResourceWithAmountModel;
using Trading::AutoTradeOption;
using Trading::AutoTradePossibilities;
using Trading::ResourceMultiTradingModel;
using Trading::ResourceTradingModel;

} // namespace BrimholtGameplay::Models
