// Building logic: set-up, candidate places and the reports of available places.
#include "engine/rules/board/building_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/map_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/port_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/rules/board/board_index.hpp"
#include "engine/rules/board/building_provider.hpp"
#include "engine/rules/board/placement_rules.hpp"
#include "engine/rules/players/player_queries.hpp"
#include "engine/rules/support/rule_context.hpp"
#include "engine/rules/support/rule_records.hpp"

#include <algorithm>
#include <stdexcept>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using RoomEvent = contract::BrimholtRoomEventType;
using RuleSupport::Items;
namespace BT = Models::Building;

// Must run before the other methods, which use these members without testing them. The results are
// stored as returned and none of the services is called here. The provider is kept by address, so
// it has to outlive this object if it is used later.
void BuildingLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    provider_ = &provider;
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    players_ = provider.GetLogic<IPlayersLogic>();
    resources_ = provider.GetLogic<IResourcesLogic>();
    config_ = provider.GetLogic<Core::IBrimholtConfigService>();
    barbarians_ = provider.GetLogic<IBarbariansLogic>();
    ports_ = provider.GetLogic<IPortLogic>();
    culture_ = provider.GetLogic<ICultureLogic>();
    map_ = provider.GetLogic<IMapLogic>();
    logger_ = provider.GetLogic<Core::IBrimholtLogger>();
    devCards_ = provider.GetLogic<IDevCardLogic>();
}

const contract::BuildingPlacingsConfigDto& BuildingLogic::Placings() const
{
    // Asked of the config service on each call instead of being kept, so callers work with
    // whatever configuration the service holds at that moment.
    return config_->BuildingPlacingConfig();
}

// ---- candidate places ------------------------------------------------------------------------------------------

bool BuildingLogic::AvailableForBuildNode(StatePtr state,
                                          const Models::Coordinates::NodeCoordinateModel& coordinateModel, bool anywere)
{
    // The index lives for this one call. Its constructor throws std::logic_error when the state
    // has no runtime board, which holds for each method here that makes one.
    BoardIndex index(*state);
    return Placement::AvailableForBuildNode(index, coordinateModel, anywere);
}

NodeCoordinateList BuildingLogic::GetCoordinatesToPlaceBuilding(StatePtr state, GamePlayerModel& player,
                                                                const Guid& buildingConfigId, bool anywere)
{
    BoardIndex index(*state);
    // The city question is handed over as a callback, so the config entry is looked up when
    // CandidateCorners asks for it and not before. The callback captures by reference and must not
    // be kept beyond this call.
    return Placement::CandidateCorners(index, player, anywere, [&] {
        return Placings().GetBuildingById(buildingConfigId).Type() == BuildingType::City;
    });
}

RoadCoordinateList BuildingLogic::GetCoordinatesToPlaceRoad(StatePtr state, GamePlayerModel& player)
{
    BoardIndex index(*state);
    // State and index must describe the same game: the index holds pointers into this state's
    // board.
    return Placement::CandidateRoads(*state, index, player);
}

RoadCoordinateList BuildingLogic::GetCoordinatesToPlaceBridge(StatePtr state, GamePlayerModel& player)
{
    BoardIndex index(*state);
    return Placement::CandidateBridges(*state, index, player);
}

// Offers the edges for one given corner during set-up, unlike the two methods above, which take no
// corner. The first list of the pair holds roads and the second bridges, the order in which
// SendAvailableRoadsAndBridges unpacks them.
std::pair<RoadCoordinateList, RoadCoordinateList> BuildingLogic::GetCoordinatesToPlaceBridgeAndRoad(
    StatePtr state, const Models::Coordinates::NodeCoordinateModel& coordinateModel, GamePlayerModel& player)
{
    BoardIndex index(*state);
    return Placement::SetupEdges(index, coordinateModel, player);
}

// Tells whether the player can both pay for a building and place it. The type is turned into its
// config entry once, and the entry's id then serves the price check and the search for corners.
bool BuildingLogic::IsBuildingAvailableToBuild(StatePtr state, const Guid& playerId, BuildingType buildingType)
{
    GamePlayerModel& player = state->GetPlayerById(playerId);
    const auto& entry = Placings().GetBuildingByType(buildingType);
    const bool enough = resources_->EnoughForBuilding(state, playerId, entry.BuildingId);
    // Road is searched along edges and any other type by corner; the wrappers below pass Village,
    // City and Road. The search runs even when the resources fall short, so it costs the same
    // either way. The corner search passes false for anywere.
    const bool anyPlace = buildingType == BuildingType::Road
                              ? !GetCoordinatesToPlaceRoad(state, player).empty()
                              : !GetCoordinatesToPlaceBuilding(state, player, entry.BuildingId, false).empty();
    return enough && anyPlace;
}

bool BuildingLogic::IsVillageAvailableToBuild(StatePtr state, const Guid& playerId)
{
    return IsBuildingAvailableToBuild(state, playerId, BuildingType::Village);
}

bool BuildingLogic::IsCityAvailableToBuild(StatePtr state, const Guid& playerId)
{
    return IsBuildingAvailableToBuild(state, playerId, BuildingType::City);
}

bool BuildingLogic::IsRoadAvailableToBuild(StatePtr state, const Guid& playerId)
{
    return IsBuildingAvailableToBuild(state, playerId, BuildingType::Road);
}

// Lists each resource that the player's buildings can yield, without repeats and in the order
// found. The path runs from building to touching tile, from the tile's config id to its production
// entry, and from there to the row for the building's type; a gap at any step skips that tile.
std::vector<Guid> BuildingLogic::ProducedResources(StatePtr state, const contract::BrimholtConfigDto& config,
                                                   const Guid& playerId)
{
    // Declared outside the try block so that the resources found before an exception survive it
    // and are returned.
    std::vector<Guid> produced;
    try {
        // Inside the try block on purpose: an unknown player or a state without a board is logged
        // and gives an empty list instead of an exception.
        const GamePlayerModel& player = state->GetPlayerById(playerId);
        BoardIndex index(*state);
        // A missing production config goes through Items as nullopt, so the loops below need no
        // separate test for it.
        const auto& productions = config.TileProductionsConfig ? Items(config.TileProductionsConfig->Productions)
                                                               : Items<contract::TileProductionConfigDto>(std::nullopt);
        for (const auto& building : player.Buildings) {
            for (const auto& [direction, tileId] : building->NodeCoordinate->AttachedHexes) {
                const Models::Map::HexModel* tile = index.Tile(tileId);
                // Corners at the rim carry ids that belong to no tile, so a null here is ordinary
                // and not an error.
                if (tile == nullptr) {
                    continue;
                }
                const contract::TileProductionConfigDto* production = nullptr;
                for (const auto& entry : productions) {
                    // The first entry for the tile's config id wins; later entries with the same
                    // id are not read.
                    if (entry.TileConfigId == tile->TileConfigId) {
                        production = &entry;
                        break;
                    }
                }
                if (production == nullptr) {
                    continue;
                }
                // The yield depends on the building's type as well as the tile, so the same tile
                // can add different resources for a village and a city.
                const auto* row = BuildingProvider::GetProductionByBuildingType(*production, building->BuildingType);
                if (row == nullptr) {
                    continue;
                }
                for (const auto& resource : Items(row->Resources)) {
                    // A linear search keeps the order of discovery: finding A, B and A again gives
                    // A, B. Amounts are not added up.
                    if (std::find(produced.begin(), produced.end(), resource.ResourceId) == produced.end()) {
                        produced.push_back(resource.ResourceId);
                    }
                }
            }
        }
    } catch (const std::exception& ex) {
        // What was found before the failure stands: a resource found then would have been found by a search for
        // it alone, and one not found then would have met the same failure.
        logger_->LogError(ex, "Error while listing the resources of the player's buildings");
    }
    return produced;
}

bool BuildingLogic::BuildingHasWall(const Models::Building::BuildingModel& building, const GamePlayerModel& player)
{
    return Placement::BuildingHasWall(building, player);
}

// Metropolis is a building type of its own and does not appear here. The list holds pointers to
// the player's own buildings, so a change made through it changes the game.
BuildingList BuildingLogic::GetPlayerCitiesWithoutWall(StatePtr, GamePlayerModel& player)
{
    BuildingList cities;
    for (const auto& building : player.Buildings) {
        if (building->BuildingType == BuildingType::City && !Placement::BuildingHasWall(*building, player)) {
            cities.push_back(building);
        }
    }
    return cities;
}

// The counterpart of the method above: with the same player, each city falls into exactly one of
// the two lists, since both ask the same wall test.
BuildingList BuildingLogic::GetPlayerCitiesWithWall(StatePtr, GamePlayerModel& player)
{
    BuildingList cities;
    for (const auto& building : player.Buildings) {
        if (building->BuildingType == BuildingType::City && Placement::BuildingHasWall(*building, player)) {
            cities.push_back(building);
        }
    }
    return cities;
}

bool BuildingLogic::PlayerHasCity(StatePtr state, const Guid& playerId)
{
    // Asks for City alone; metropolises are covered by the method below.
    return PlayerQueries::HasBuildingOfType(state->GetPlayerById(playerId), BuildingType::City);
}

bool BuildingLogic::PlayerHasMetropolis(StatePtr state, const Guid& playerId)
{
    return PlayerQueries::HasBuildingOfType(state->GetPlayerById(playerId), BuildingType::Metropolis);
}

// ---- reports of available places -------------------------------------------------------------------------------

GamePlayerModel& BuildingLogic::ReportedPlayer(StatePtr state, bool backward)
{
    // The backward order has its own current player, returned by reference. The forward order
    // returns a pointer that may be null, so just that path needs the test below.
    if (backward) {
        return players_->GetCurrentMoveBackwardPlayer(state);
    }
    GamePlayerModel* player = players_->GetCurrentMovePlayer(state);
    if (player == nullptr) {
        // Callers use the result as a reference, so a missing player has to stop the report here,
        // before an event is built or sent.
        throw std::logic_error("No current move player to report to");
    }
    return *player;
}

// Serves villages and cities alike: the config id decides which corners qualify, and the report
// goes to the player whose move it is in the chosen order.
void BuildingLogic::SendAvailableHouses(StatePtr state, const Guid& buildingConfigId, bool anywere, bool backward)
{
    GamePlayerModel& player = ReportedPlayer(state, backward);
    contract::AvailableHousesEvent event;
    event.AvailableHouses =
        RuleRecords::ToDtos(GetCoordinatesToPlaceBuilding(state, player, buildingConfigId, anywere));
    // Villages and cities go out under the same room event type, so this id is what tells the
    // receiver which building the corners are for.
    event.BuildingConfigId = buildingConfigId;
    RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::AvailableHouses);
}

void BuildingLogic::SendAvailableVillage(StatePtr state, bool anywere, bool backward)
{
    // The type becomes a config id here, and GetCoordinatesToPlaceBuilding turns the id back into
    // a type, so both look-ups must agree in the placing config.
    SendAvailableHouses(state, Placings().GetBuildingByType(BuildingType::Village).BuildingId, anywere, backward);
}

void BuildingLogic::SendAvailableCity(StatePtr state, bool anywere, bool backward)
{
    SendAvailableHouses(state, Placings().GetBuildingByType(BuildingType::City).BuildingId, anywere, backward);
}

void BuildingLogic::SendAvailableRoads(StatePtr state, bool backward)
{
    // The player is settled first, and the places are then worked out for that same player, so the
    // list and its receiver cannot differ.
    GamePlayerModel& player = ReportedPlayer(state, backward);
    contract::AvailableRoadsEvent event;
    event.AvailableRoads = RuleRecords::ToDtos(GetCoordinatesToPlaceRoad(state, player));
    RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::AvailableRoads);
}

void BuildingLogic::SendAvailableBridges(StatePtr state, bool backward)
{
    GamePlayerModel& player = ReportedPlayer(state, backward);
    contract::AvailableBridgesEvent event;
    // The bridges travel in an event class of their own, although the room event type sent with it
    // is the one for roads.
    event.AvailableBridges = RuleRecords::ToDtos(GetCoordinatesToPlaceBridge(state, player));
    // The room event types have no member of their own for bridges.
    RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::AvailableRoads);
}

// Reports all candidate edges to the player passed in, whoever is on the move. The overload below
// differs in both respects: it picks the player by move order and reports the edges for one
// corner.
void BuildingLogic::SendAvailableRoadsAndBridges(StatePtr state, GamePlayerModel& player)
{
    contract::AvailableRoadsAndBridgesEvent event;
    // Each of these two calls builds and drops its own index. An edge with an open and a closed
    // tile is a place of both kinds, so it can appear in both lists.
    event.AvailableRoads = RuleRecords::ToDtos(GetCoordinatesToPlaceRoad(state, player));
    event.AvailableBridges = RuleRecords::ToDtos(GetCoordinatesToPlaceBridge(state, player));
    RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::AvailableRoadsAndBridges);
}

void BuildingLogic::SendAvailableRoadsAndBridges(StatePtr state,
                                                 const Models::Coordinates::NodeCoordinateModel& coordinateModel,
                                                 bool backward)
{
    GamePlayerModel& player = ReportedPlayer(state, backward);
    // Roads come first in the pair. Both names have the same list type, so swapping them would
    // compile and report each kind as the other.
    auto [roads, bridges] = GetCoordinatesToPlaceBridgeAndRoad(state, coordinateModel, player);
    contract::AvailableRoadsAndBridgesEvent event;
    event.AvailableRoads = RuleRecords::ToDtos(roads);
    event.AvailableBridges = RuleRecords::ToDtos(bridges);
    RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::AvailableRoadsAndBridges);
}

// The id is not used: the report concerns the current player in the forward order, whichever id
// the caller passes.
void BuildingLogic::GetAvailableWallsPlace(StatePtr state, const Guid&)
{
    GamePlayerModel& player = ReportedPlayer(state, false);
    contract::AvailableWallsEvent event;
    // Works from the player's own buildings alone, so no index is needed.
    event.Buildings = RuleRecords::ToDtos(Placement::AvailableWalls(player));
    RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::AvailableWalls);
}

// Offers the corners of all the player's cities, walled or not. The culture type has no influence
// on the list, so a caller that must narrow the choice by it has to do so elsewhere.
void BuildingLogic::SendAvailableMetropolis(StatePtr, GamePlayerModel& player, BrimholtCultureType)
{
    NodeCoordinateList corners;
    for (const auto& building : player.Buildings) {
        if (building->BuildingType == BuildingType::City) {
            corners.push_back(building->NodeCoordinate);
        }
    }
    contract::AvailableHousesEvent event;
    event.AvailableHouses = RuleRecords::ToDtos(corners);
    // The corners are those of cities, but the id is that of the metropolis, the building to be
    // placed there.
    event.BuildingConfigId = Placings().GetBuildingByType(BuildingType::Metropolis).BuildingId;
    RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::AvailableMetropolis);
}

// Sends corners that the caller has already chosen. They are not compared with the state, so the
// caller answers for their being free and allowed; an empty list is sent as well.
void BuildingLogic::SendAvailableBuildingsToPlayer(StatePtr, GamePlayerModel& player,
                                                   const NodeCoordinateList& coordinates, BuildingType buildingType)
{
    contract::AvailableHousesEvent event;
    event.AvailableHouses = RuleRecords::ToDtos(coordinates);
    event.BuildingConfigId = Placings().GetBuildingByType(buildingType).BuildingId;
    RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::AvailableHouses);
}

// Gathers roads, bridges, walls, cities and villages into a single event. The id is not used; the
// receiver is the current player in the forward order.
void BuildingLogic::SendAllAvailableBuildingsToPlayer(StatePtr state, const Guid&)
{
    GamePlayerModel& player = ReportedPlayer(state, false);
    const Guid cityConfig = Placings().GetBuildingByType(BuildingType::City).BuildingId;
    const Guid villageConfig = Placings().GetBuildingByType(BuildingType::Village).BuildingId;
    BoardIndex index(*state); // one index for the five lists: they read the same state
    // Makes a city question for a config id, to be answered when CandidateCorners calls it. The
    // inner lambda takes a copy of the id because it outlives the call to typeOf that created it.
    auto typeOf = [&](const Guid& configId) {
        return [&, configId] { return Placings().GetBuildingById(configId).Type() == BuildingType::City; };
    };
    contract::AvailableBuildingsEvent event;
    event.AvailableRoads = RuleRecords::ToDtos(Placement::CandidateRoads(*state, index, player));
    event.AvailableBridges = RuleRecords::ToDtos(Placement::CandidateBridges(*state, index, player));
    event.AvailableWalls = RuleRecords::ToDtos(Placement::AvailableWalls(player));
    // Cities and villages go through the same search, with the callback as the one difference.
    // False for anywere matches the way GetAvailableBuildingPlace asks for them.
    event.AvailableCities = RuleRecords::ToDtos(Placement::CandidateCorners(index, player, false, typeOf(cityConfig)));
    event.AvailableVillages =
        RuleRecords::ToDtos(Placement::CandidateCorners(index, player, false, typeOf(villageConfig)));
    RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::AvailableBuildings);
}

void BuildingLogic::GetAvailableBuildingPlace(StatePtr state, const Guid& buildingConfigId)
{
    // Turns a config id into the report that suits its type. The paths below all address the
    // current player in the forward order, so this does not serve the backward order.
    switch (Placings().GetBuildingById(buildingConfigId).Type()) {
    case BuildingType::Village:
    case BuildingType::City:
        SendAvailableHouses(state, buildingConfigId, false, false);
        break;
    case BuildingType::CityWall:
        // The id is passed on for the signature's sake; the wall report does not read it.
        GetAvailableWallsPlace(state, buildingConfigId);
        break;
    case BuildingType::Road:
        SendAvailableRoads(state, false);
        break;
    case BuildingType::Bridge:
        SendAvailableBridges(state, false);
        break;
    default:
        break; // a metropolis is offered by the culture rules
    }
}

} // namespace BrimholtGameplay
