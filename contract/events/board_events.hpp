#pragma once
// Events of the board and around it: offers to one player, pieces, map and routes, ports, raids, barbarians,
// culture and development cards.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "contract/game/stats_records.hpp"
#include "contract/value/guid.hpp"

namespace contract {

// ---- offers to one player -----------------------------------------------------------------------------------------

struct AvailableRoadsEvent
{
    std::vector<RoadCoordinateDto> AvailableRoads;

    BH_RECORD(AvailableRoadsEvent, BH_F(AvailableRoads));
};

struct AvailableBridgesEvent
{
    std::vector<RoadCoordinateDto> AvailableBridges;

    BH_RECORD(AvailableBridgesEvent, BH_F(AvailableBridges));
};

struct AvailableRoadsAndBridgesEvent
{
    std::vector<RoadCoordinateDto> AvailableRoads;
    std::vector<RoadCoordinateDto> AvailableBridges;

    BH_RECORD(AvailableRoadsAndBridgesEvent, BH_F(AvailableRoads), BH_F(AvailableBridges));
};

// Corners for a village, a city or (the player's cities) a metropolis.
struct AvailableHousesEvent
{
    std::vector<NodeCoordinateDto> AvailableHouses;
    Guid BuildingConfigId;

    BH_RECORD(AvailableHousesEvent, BH_F(AvailableHouses), BH_F(BuildingConfigId));
};

struct AvailableWallsEvent
{
    std::vector<BuildingDto> Buildings;

    BH_RECORD(AvailableWallsEvent, BH_F(Buildings));
};

// Walls are offered as buildings, cities as corners.
struct AvailableBuildingsEvent
{
    std::vector<RoadCoordinateDto> AvailableRoads;
    std::vector<RoadCoordinateDto> AvailableBridges;
    std::vector<BuildingDto> AvailableWalls;
    std::vector<NodeCoordinateDto> AvailableCities;
    std::vector<NodeCoordinateDto> AvailableVillages;

    BH_RECORD(AvailableBuildingsEvent, BH_F(AvailableRoads), BH_F(AvailableBridges), BH_F(AvailableWalls),
              BH_F(AvailableCities), BH_F(AvailableVillages));
};

struct AvailableRaidPlacesEvent
{
    std::vector<Guid> AvailableHexes;

    BH_RECORD(AvailableRaidPlacesEvent, BH_F(AvailableHexes));
};

// Tiles touching the player's buildings that carry a raid against that player.
struct PlayerRaidedPlacesEvent
{
    std::vector<Guid> RaidedHexes;

    BH_RECORD(PlayerRaidedPlacesEvent, BH_F(RaidedHexes));
};

// ---- pieces, map and routes ---------------------------------------------------------------------------------------

// The whole piece after the change, also when only its type changed.
struct BuildingPlacedEvent
{
    BuildingDto PlacedBuilding;

    BH_RECORD(BuildingPlacedEvent, BH_F(PlacedBuilding));
};

struct RoadPlacedEvent
{
    RoadDto PlacedRoad;

    BH_RECORD(RoadPlacedEvent, BH_F(PlacedRoad));
};

// Same layout as RoadPlacedEvent; only the tag and the event type tell them apart.
struct BridgePlacedEvent
{
    RoadDto PlacedRoad;

    BH_RECORD(BridgePlacedEvent, BH_F(PlacedRoad));
};

struct BuildingRemovedEvent
{
    NodeCoordinateDto NodeCoordinate;
    std::int32_t BuildingType = 0; // a contract::BuildingType, as its number

    BH_RECORD(BuildingRemovedEvent, BH_F(NodeCoordinate), BH_F(BuildingType));
};

struct RoadRemovedEvent
{
    RoadDto Road;

    BH_RECORD(RoadRemovedEvent, BH_F(Road));
};

struct MapBuiltEvent
{
    MapDto Map;

    BH_RECORD(MapBuiltEvent, BH_F(Map));
};

struct IslandExploredEvent
{
    Guid PlayerId;

    BH_RECORD(IslandExploredEvent, BH_F(PlayerId));
};

struct PlayerLongestRouteChangedEvent
{
    Guid PlayerId;

    BH_RECORD(PlayerLongestRouteChangedEvent, BH_F(PlayerId));
};

struct GameLongestRouteChangedEvent
{
    std::optional<Guid> OldLongestRoutePlayerId; // absent: nobody held the bonus
    std::optional<Guid> NewLongestRoutePlayerId; // absent: nobody holds it now

    BH_RECORD(GameLongestRouteChangedEvent, BH_F(OldLongestRoutePlayerId), BH_F(NewLongestRoutePlayerId));
};

struct PlayerPortAddedEvent
{
    PortDto Port;

    BH_RECORD(PlayerPortAddedEvent, BH_F(Port));
};

// The previous holder is the empty id, with 0 points, when there was none.
struct PortAuthorityChangedEvent
{
    Guid PlayerId;
    std::int32_t VictoryPoints = 0;
    Guid PreviousPlayerId;
    std::int32_t PreviousVictoryPoints = 0;

    BH_RECORD(PortAuthorityChangedEvent, BH_F(PlayerId), BH_F(VictoryPoints), BH_F(PreviousPlayerId),
              BH_F(PreviousVictoryPoints));
};

// ---- raids, barbarians, culture and cards -------------------------------------------------------------------------

struct PlaceRaidEvent
{
    RaidDto Raid;

    BH_RECORD(PlaceRaidEvent, BH_F(Raid));
};

struct RemovedRaidManuallyEvent
{
    Guid RemovedHexId;   // becomes immune
    Guid PlayerRaidId;   // who had placed the raid
    Guid PlayerUnraidId; // who removed it

    BH_RECORD(RemovedRaidManuallyEvent, BH_F(RemovedHexId), BH_F(PlayerRaidId), BH_F(PlayerUnraidId));
};

struct BarbariansUpdateEvent
{
    std::int32_t BarbariansStep = 0;
    std::int32_t BarbariansStrength = 0;
    std::int32_t RealmStrength = 0;

    BH_RECORD(BarbariansUpdateEvent, BH_F(BarbariansStep), BH_F(BarbariansStrength), BH_F(RealmStrength));
};

struct BarbariansLoseEvent
{
    BarbariansLoseDto Data;

    BH_RECORD(BarbariansLoseEvent, BH_F(Data));
};

struct BarbariansWinEvent
{
    BarbariansWinDto Data;

    BH_RECORD(BarbariansWinEvent, BH_F(Data));
};

// Follows the BuildingPlacedEvent of the same building.
struct MetropolisAddedEvent
{
    MetropolisDto Metropolis;

    BH_RECORD(MetropolisAddedEvent, BH_F(Metropolis));
};

struct PlayerCultureUpdatedEvent
{
    Guid PlayerId;
    BrimholtCultureType CultureType{};
    std::int32_t CultureLevel = 0;        // after the raise
    ResourceWithAmountConfigDto Resource; // the stock left of the commodity paid

    BH_RECORD(PlayerCultureUpdatedEvent, BH_F(PlayerId), BH_F(CultureType), BH_F(CultureLevel), BH_F(Resource));
};

struct PlayerDevCardAddedEvent
{
    Guid PlayerId;
    DevCardDto DevCard;

    BH_RECORD(PlayerDevCardAddedEvent, BH_F(PlayerId), BH_F(DevCard));
};

struct PlayerDevCardRemovedEvent
{
    Guid PlayerId;
    Guid DevCardId;

    BH_RECORD(PlayerDevCardRemovedEvent, BH_F(PlayerId), BH_F(DevCardId));
};

// The payload is the player's choices as JSON text, relayed byte for byte (absent and empty stay apart).
struct DevCardUsedEvent
{
    Guid PlayerId;
    Guid DevCardId;
    std::optional<std::string> Payload;

    BH_RECORD(DevCardUsedEvent, BH_F(PlayerId), BH_F(DevCardId), BH_F(Payload));
};

// Never sent and never read here.
struct DevCardsUpdatedEvent
{
    Guid PlayerId;
    std::vector<DevCardDto> DevCards;

    BH_RECORD(DevCardsUpdatedEvent, BH_F(PlayerId), BH_F(DevCards));
};

} // namespace contract
