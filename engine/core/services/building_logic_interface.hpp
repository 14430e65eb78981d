#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// The pieces on the board: where they may stand, placing, upgrading and razing them, roads and bridges,
// the longest route, and the reports of available places to one player. Placements are accepted only on
// a place of the player's current candidate list.
class IBuildingLogic : public Core::ILogic
{
  public:
    // Placing, upgrading and razing corner pieces. PlaceBuilding fails with "Node not found" for a corner
    // that is not on the board.
    virtual StatePtr PlaceBuilding(StatePtr state, const Guid& playerId, const Guid& buildingConfigId,
                                   const Models::Coordinates::NodeCoordinateModel& nodeCoordinate, bool isFree) = 0;

    // Roads and bridges; both fail with "Node not found" when an end is not on the board.
    virtual StatePtr PlaceRoad(StatePtr state, const Guid& playerId,
                               const Models::Coordinates::RoadCoordinateModel& roadCoordinate, bool isFree) = 0;
    // Reads only Id and BuildingType (3 a road, anything else a bridge).
    virtual StatePtr RemoveRoad(StatePtr state, const Models::Building::RoadModel& roadModel) = 0;
    virtual StatePtr PlaceBridge(StatePtr state, const Guid& playerId,
                                 const Models::Coordinates::RoadCoordinateModel& roadCoordinate, bool isFree) = 0;

    // Reports to one player's connection. "backward" picks the current player of the backward order.
    virtual void SendAvailableRoads(StatePtr state, bool backward) = 0;
    virtual void SendAvailableRoadsAndBridges(StatePtr state, Models::GamePlayerModel& player) = 0;
    virtual void SendAvailableRoadsAndBridges(StatePtr state,
                                              const Models::Coordinates::NodeCoordinateModel& coordinateModel,
                                              bool backward) = 0;
    virtual void SendAvailableVillage(StatePtr state, bool anywere, bool backward) = 0;
    virtual void SendAvailableCity(StatePtr state, bool anywere, bool backward) = 0;
    virtual void GetAvailableBuildingPlace(StatePtr state, const Guid& buildingConfigId) = 0;
    // Reports to the current player; the id is not read.
    virtual void GetAvailableWallsPlace(StatePtr state, const Guid& playerId) = 0;

    virtual BuildingList GetPlayerCitiesWithoutWall(StatePtr state, Models::GamePlayerModel& player) = 0;
    virtual BuildingList GetPlayerCitiesWithWall(StatePtr state, Models::GamePlayerModel& player) = 0;
    // A walled city loses its wall and becomes a village (-1 point); stores and announces nothing of its own.
    virtual StatePtr RazeCity(StatePtr state, const Guid& playerId, const Guid& buildingId) = 0;
    virtual void SendAvailableMetropolis(StatePtr stateModel, Models::GamePlayerModel& player,
                                         BrimholtCultureType cultureType) = 0;
    virtual StatePtr DowngradeMetropolisToCity(StatePtr state, const Guid& playerId, const Guid& buildingId) = 0;
    virtual bool PlayerHasCity(StatePtr state, const Guid& playerId) = 0;
    virtual bool PlayerHasMetropolis(StatePtr state, const Guid& playerId) = 0;

    // Candidate places; each answer is a new list of the board's own coordinate objects.
    virtual NodeCoordinateList GetCoordinatesToPlaceBuilding(StatePtr state, Models::GamePlayerModel& player,
                                                             const Guid& buildingConfigId, bool anywere) = 0;
    virtual RoadCoordinateList GetCoordinatesToPlaceRoad(StatePtr state, Models::GamePlayerModel& player) = 0;
    virtual bool IsVillageAvailableToBuild(StatePtr state, const Guid& playerId) = 0;
    virtual bool IsCityAvailableToBuild(StatePtr state, const Guid& playerId) = 0;
    virtual bool IsRoadAvailableToBuild(StatePtr state, const Guid& playerId) = 0;
    // The resources that some building of the player yields from a tile it touches, by its type: each once, in
    // the order the buildings and their tiles find them. A failure is logged and ends the list where it struck.
    virtual std::vector<Guid> ProducedResources(StatePtr state, const contract::BrimholtConfigDto& config,
                                                const Guid& playerId) = 0;
    // The corner test: land around it, free, and no building on an adjacent corner; "anywere" is the
    // set-up form, which also refuses tiles disabled on initial.
    virtual bool AvailableForBuildNode(StatePtr state, const Models::Coordinates::NodeCoordinateModel& coordinateModel,
                                       bool anywere) = 0;
    // The free road and bridge places beside the player's set-up building on the corner: (roads, bridges).
    virtual std::pair<RoadCoordinateList, RoadCoordinateList>
    GetCoordinatesToPlaceBridgeAndRoad(StatePtr state, const Models::Coordinates::NodeCoordinateModel& coordinateModel,
                                       Models::GamePlayerModel& player) = 0;
    virtual RoadCoordinateList GetCoordinatesToPlaceBridge(StatePtr state, Models::GamePlayerModel& player) = 0;

    // Every piece on the board, to the reconnecting player's connection only.
    virtual void SendAllBuildingsToPlayer(StatePtr state, const Guid& triggerPlayerId) = 0;
    // The current player's places of every kind; the id is not read.
    virtual void SendAllAvailableBuildingsToPlayer(StatePtr state, const Guid& playerId) = 0;
    virtual void SendAvailableBuildingsToPlayer(StatePtr state, Models::GamePlayerModel& player,
                                                const NodeCoordinateList& coordinates, BuildingType buildingType) = 0;
    virtual bool BuildingHasWall(const Models::Building::BuildingModel& building,
                                 const Models::GamePlayerModel& player) = 0;
};

} // namespace BrimholtGameplay
