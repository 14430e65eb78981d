/*
 * Declares the class that puts pieces on corners and edges, upgrades, downgrades or removes them,
 * and moves the longest-route title. A placing checks the place and the means to pay, changes the
 * records, and only then charges for a piece that is not free. A corner placing ends by measuring
 * the routes of the other players, because their pieces may now be cut; adding or removing an edge
 * piece ends by measuring the route of its owner. The operations work through collaborators that
 * start out null, so Initialize has to run before them.
 */
#pragma once

#include "engine/core/services/building_logic_interface.hpp"

#include <memory>

namespace contract {
// A forward declaration is enough here, because the class only takes or returns these two types by
// reference.
struct BuildingPlacingsConfigDto;
struct BuildingPlacingConfigDto;
} // namespace contract

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
class IBrimholtConfigService;
class IBrimholtLogger;
} // namespace BrimholtGameplay::Core

namespace BrimholtGameplay {

// The logic interfaces can stay incomplete in this header: a shared_ptr member does not need the
// full type, but a source file that calls through one must include its interface.
class IPlayersLogic;
class IResourcesLogic;
class IBarbariansLogic;
class IPortLogic;
class ICultureLogic;
class IMapLogic;
class IDevCardLogic;
class BoardIndex;

// The pieces on the board. Keeps no game data between calls: every answer is computed from the state it is
// given. A piece is placed only on a place of the player's current candidate list (the set-up list during
// set-up); any other request changes nothing, as a refused payment does.
class BuildingLogic final : public IBuildingLogic
{
  public:
    void Initialize(Core::IBrimholtLogicProvider& provider) override;

    // An unknown corner throws, while a place that is not offered or cannot be paid for returns
    // the given state. A caller that must tell a refusal from a success has to compare the board,
    // as no flag is returned.
    StatePtr PlaceBuilding(StatePtr state, const Guid& playerId, const Guid& buildingConfigId,
                           const Models::Coordinates::NodeCoordinateModel& nodeCoordinate, bool isFree) override;
    // isFree set to false does not always mean a charge: a free road held by the player is
    // honoured as well.
    StatePtr PlaceRoad(StatePtr state, const Guid& playerId,
                       const Models::Coordinates::RoadCoordinateModel& roadCoordinate, bool isFree) override;
    // The piece is found by its Id, and by its type, which picks the road or the bridge list; a
    // piece not found there leaves the state as it was.
    StatePtr RemoveRoad(StatePtr state, const Models::Building::RoadModel& roadModel) override;
    StatePtr PlaceBridge(StatePtr state, const Guid& playerId,
                         const Models::Coordinates::RoadCoordinateModel& roadCoordinate, bool isFree) override;

    void SendAvailableRoads(StatePtr state, bool backward) override;
    void SendAvailableRoadsAndBridges(StatePtr state, Models::GamePlayerModel& player) override;
    void SendAvailableRoadsAndBridges(StatePtr state, const Models::Coordinates::NodeCoordinateModel& coordinateModel,
                                      bool backward) override;
    void SendAvailableVillage(StatePtr state, bool anywere, bool backward) override;
    void SendAvailableCity(StatePtr state, bool anywere, bool backward) override;
    void GetAvailableBuildingPlace(StatePtr state, const Guid& buildingConfigId) override;
    void GetAvailableWallsPlace(StatePtr state, const Guid& playerId) override;

    BuildingList GetPlayerCitiesWithoutWall(StatePtr state, Models::GamePlayerModel& player) override;
    BuildingList GetPlayerCitiesWithWall(StatePtr state, Models::GamePlayerModel& player) override;
    // Turns the building back into a village and takes down its wall, if there is one. An unknown
    // id changes nothing.
    StatePtr RazeCity(StatePtr state, const Guid& playerId, const Guid& buildingId) override;
    void SendAvailableMetropolis(StatePtr stateModel, Models::GamePlayerModel& player,
                                 BrimholtCultureType cultureType) override;
    // The reverse of the metropolis upgrade: the same record becomes a city again and the owner
    // loses the two points between them. Another type of building, or an unknown id, changes
    // nothing.
    StatePtr DowngradeMetropolisToCity(StatePtr state, const Guid& playerId, const Guid& buildingId) override;
    bool PlayerHasCity(StatePtr state, const Guid& playerId) override;
    bool PlayerHasMetropolis(StatePtr state, const Guid& playerId) override;

    NodeCoordinateList GetCoordinatesToPlaceBuilding(StatePtr state, Models::GamePlayerModel& player,
                                                     const Guid& buildingConfigId, bool anywere) override;
    RoadCoordinateList GetCoordinatesToPlaceRoad(StatePtr state, Models::GamePlayerModel& player) override;
    bool IsVillageAvailableToBuild(StatePtr state, const Guid& playerId) override;
    bool IsCityAvailableToBuild(StatePtr state, const Guid& playerId) override;
    bool IsRoadAvailableToBuild(StatePtr state, const Guid& playerId) override;
    std::vector<Guid> ProducedResources(StatePtr state, const contract::BrimholtConfigDto& config,
                                        const Guid& playerId) override;
    bool AvailableForBuildNode(StatePtr state, const Models::Coordinates::NodeCoordinateModel& coordinateModel,
                               bool anywere) override;
    std::pair<RoadCoordinateList, RoadCoordinateList>
    GetCoordinatesToPlaceBridgeAndRoad(StatePtr state, const Models::Coordinates::NodeCoordinateModel& coordinateModel,
                                       Models::GamePlayerModel& player) override;
    RoadCoordinateList GetCoordinatesToPlaceBridge(StatePtr state, Models::GamePlayerModel& player) override;

    // A replay for one player, not for the room; the state is only read.
    void SendAllBuildingsToPlayer(StatePtr state, const Guid& triggerPlayerId) override;
    void SendAllAvailableBuildingsToPlayer(StatePtr state, const Guid& playerId) override;
    void SendAvailableBuildingsToPlayer(StatePtr state, Models::GamePlayerModel& player,
                                        const NodeCoordinateList& coordinates, BuildingType buildingType) override;
    bool BuildingHasWall(const Models::Building::BuildingModel& building,
                         const Models::GamePlayerModel& player) override;

    // The longest route of a player and the title; called in pairs by the placing operations.
    int CalculateLongestRoute(StatePtr state, const Guid& playerId);
    // Expects the freshly measured length of one player's route, stores it, and then compares the
    // stored lengths of all players. A stale length for another player would therefore give the
    // title to the wrong one.
    StatePtr UpdateLongestPathPoints(StatePtr state, const Guid& playerId, int routeLength);

  private:
    const contract::BuildingPlacingsConfigDto& Placings() const;
    bool IsBuildingAvailableToBuild(StatePtr state, const Guid& playerId, BuildingType buildingType);
    Models::GamePlayerModel& ReportedPlayer(StatePtr state, bool backward);
    void SendAvailableHouses(StatePtr state, const Guid& buildingConfigId, bool anywere, bool backward);
    void SendAvailableBridges(StatePtr state, bool backward);

    // The place checks of the placing operations.
    bool OnCandidateCorner(const Models::BrimholtStateModel& state, const BoardIndex& index,
                           const Models::GamePlayerModel& player, const contract::BuildingPlacingConfigDto& config,
                           const Models::Map::NodeModel& node, bool isFree) const;
    // The common body of PlaceRoad and PlaceBridge. The type chooses the candidate list, the
    // config, the record list and the event.
    StatePtr PlaceEdgePiece(StatePtr state, const Guid& playerId,
                            const Models::Coordinates::RoadCoordinateModel& roadCoordinate, bool isFree,
                            BuildingType type);

    // Steps of PlaceBuilding; each answers the new or changed piece, or none when it refuses.
    BuildingPtr PlaceVillage(StatePtr state, Models::GamePlayerModel& player, const Models::Map::NodeModel& node,
                             const contract::BuildingPlacingConfigDto& config);
    // Used for a free city, which is a new piece; a paid one goes through UpgradeVillageToCity.
    BuildingPtr AddCity(StatePtr state, Models::GamePlayerModel& player, const Models::Map::NodeModel& node,
                        const contract::BuildingPlacingConfigDto& config);
    BuildingPtr AddCityWall(StatePtr state, Models::GamePlayerModel& player, const Models::Map::NodeModel& node,
                            const contract::BuildingPlacingConfigDto& config);
    // Changes the village record in place, so its Id, owner and corner stay the same.
    BuildingPtr UpgradeVillageToCity(StatePtr state, Models::GamePlayerModel& player,
                                     const Models::Map::NodeModel& node,
                                     const contract::BuildingPlacingConfigDto& config);
    // Called only after the culture rules have agreed to the metropolis.
    BuildingPtr UpgradeCityToMetropolis(StatePtr state, Models::GamePlayerModel& player,
                                        const Models::Map::NodeModel& node,
                                        const contract::BuildingPlacingConfigDto& config);
    // A new village or city on an empty corner, with its points and its port; none where a neighbour is taken.
    BuildingPtr PlaceNewCornerPiece(StatePtr& state, Models::GamePlayerModel& player,
                                    const Models::Map::NodeModel& node,
                                    const contract::BuildingPlacingConfigDto& config, std::int32_t victoryPoints);
    // Adds the new piece to the list of the whole board only; the calling step has to add it to
    // the player as well.
    BuildingPtr MakePiece(Models::BrimholtStateModel& state, const Models::GamePlayerModel& player,
                          const Models::Map::NodeModel& node, const contract::BuildingPlacingConfigDto& config);
    // Looks only at the neighbours of the corner; whether the corner itself may be used is settled
    // earlier by OnCandidateCorner.
    bool CornerSpacingAllows(const BoardIndex& index, const Models::Map::NodeModel& node) const;
    void TryExploreIsland(StatePtr state, const Models::GamePlayerModel& player, const Models::Map::NodeModel& node);
    // Measures again the players whose route may run through the corner; the player who placed the
    // piece is left out.
    StatePtr RecalculateBrokenRoutes(StatePtr state, const Guid& playerId,
                                     const Models::Coordinates::NodeCoordinateModel& corner);

    // A raw pointer that owns nothing, so the provider has to outlive this object. It is null
    // until set, and storing a state dereferences it.
    Core::IBrimholtLogicProvider* provider_ = nullptr;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<IPlayersLogic> players_;
    // Asked twice for a paid piece: whether the player has enough before anything changes, and for
    // the purchase once the piece stands.
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    // Updated when a free city is added and when a village becomes a city.
    std::shared_ptr<IBarbariansLogic> barbarians_;
    // Told of a new village or city; an upgrade keeps its corner and does not go through here.
    std::shared_ptr<IPortLogic> ports_;
    std::shared_ptr<ICultureLogic> culture_;
    std::shared_ptr<IMapLogic> map_;
    std::shared_ptr<Core::IBrimholtLogger> logger_;
    // Knows whether a player has a free road to spend, and is told of a placed piece after any
    // payment.
    std::shared_ptr<IDevCardLogic> devCards_;
};

} // namespace BrimholtGameplay
