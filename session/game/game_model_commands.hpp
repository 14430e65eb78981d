/*
 * Carries rules-engine models over the bus in small structs, where the struct type gives the
 * meaning even when two payloads look alike. All but MapBuiltCmd take their values in a
 * constructor, by value, and move the models into the fields, so freshly mapped ones go in without
 * a deep copy. Payloads held by value are copied along with a command. Those held by shared_ptr
 * stay one object behind all copies, so a write through one pointer is visible to every holder. No
 * constructor checks its input, so empty lists and null pointers pass through.
 */
#pragma once
// The game records of the bus whose fields are rules-engine models (the shell cannot include the engine): those the
// game controller's event table publishes, then the display records of the client game cache. Fields are set at
// creation and never changed after publishing.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/bus/base_command.hpp"
#include "contract/enums/brimholt_culture_type.hpp"
#include "contract/game/game_types.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"
#include "engine/core/models/models.hpp"

namespace session {

namespace M = BrimholtGameplay::Models;

// One command covers one building configuration: the id applies to the whole list of nodes.
struct AvailableHousesCmd : app::BaseCommand
{
    AvailableHousesCmd(std::vector<M::NodeCoordinateModel> houses, contract::Guid buildingConfigId)
        : AvailableHouses(std::move(houses)), BuildingConfigId(buildingConfigId)
    {
    }
    std::vector<M::NodeCoordinateModel> AvailableHouses;
    contract::Guid BuildingConfigId;
};

struct AvailableRoadsCmd : app::BaseCommand
{
    // The bridges command takes the same vector type. Being explicit, neither constructor lets a
    // bare vector turn into a command without the caller naming which one is meant.
    explicit AvailableRoadsCmd(std::vector<M::RoadCoordinateModel> roads) : AvailableRoads(std::move(roads)) {}
    std::vector<M::RoadCoordinateModel> AvailableRoads;
};

struct AvailableBridgesCmd : app::BaseCommand
{
    explicit AvailableBridgesCmd(std::vector<M::RoadCoordinateModel> bridges) : AvailableBridges(std::move(bridges)) {}
    std::vector<M::RoadCoordinateModel> AvailableBridges;
};

// Delivers both lists at once, so a receiver need not wait for two separate commands and match
// them up.
struct AvailableRoadsAndBridgesCmd : app::BaseCommand
{
    AvailableRoadsAndBridgesCmd(std::vector<M::RoadCoordinateModel> roads, std::vector<M::RoadCoordinateModel> bridges)
        : AvailableRoads(std::move(roads)), AvailableBridges(std::move(bridges))
    {
    }
    std::vector<M::RoadCoordinateModel> AvailableRoads;
    std::vector<M::RoadCoordinateModel> AvailableBridges;
};

struct AvailableWallsCmd : app::BaseCommand
{
    explicit AvailableWallsCmd(std::vector<M::BuildingModel> buildings) : Buildings(std::move(buildings)) {}
    std::vector<M::BuildingModel> Buildings;
};

// Joins the lists of the roads, bridges and walls commands with the nodes for villages and cities,
// so a receiver gets one snapshot and can replace its offers together.
struct AvailableBuildingsCmd : app::BaseCommand
{
    AvailableBuildingsCmd(std::vector<M::RoadCoordinateModel> roads, std::vector<M::RoadCoordinateModel> bridges,
                          std::vector<M::NodeCoordinateModel> villages, std::vector<M::NodeCoordinateModel> cities,
                          std::vector<M::BuildingModel> walls)
        : RoadCoordinates(std::move(roads)), BridgeCoordinates(std::move(bridges)),
          VillageCoordinates(std::move(villages)), CityCoordinates(std::move(cities)), Walls(std::move(walls))
    {
    }
    std::vector<M::RoadCoordinateModel> RoadCoordinates;
    std::vector<M::RoadCoordinateModel> BridgeCoordinates;
    std::vector<M::NodeCoordinateModel> VillageCoordinates;
    std::vector<M::NodeCoordinateModel> CityCoordinates;
    std::vector<M::BuildingModel> Walls;
};

struct BuildingPlacedCmd : app::BaseCommand
{
    explicit BuildingPlacedCmd(std::shared_ptr<M::BuildingModel> building) : BuildingModel(std::move(building)) {}
    // The member has the same name as its type, so inside the struct the type must keep its M::
    // qualifier.
    std::shared_ptr<M::BuildingModel> BuildingModel;
};

struct BuildingRemovedCmd : app::BaseCommand
{
    BuildingRemovedCmd(M::NodeCoordinateModel node, contract::BuildingType buildingType)
        : NodeCoordinate(std::move(node)), BuildingType(buildingType)
    {
    }
    M::NodeCoordinateModel NodeCoordinate;
    // The constructor's argument takes the place of this initializer: a command built with Road
    // holds Road, not Village.
    contract::BuildingType BuildingType = contract::BuildingType::Village;
};

// One record type per meaning: road placed, road removed and bridge placed all carry a road piece.
struct RoadPlacedCmd : app::BaseCommand
{
    explicit RoadPlacedCmd(std::shared_ptr<M::RoadModel> road) : Road(std::move(road)) {}
    std::shared_ptr<M::RoadModel> Road;
};

// The event table maps this road from the removal event, so a receiver should match it by its
// contents and not expect the pointer of the road placed earlier.
struct RoadRemovedCmd : app::BaseCommand
{
    explicit RoadRemovedCmd(std::shared_ptr<M::RoadModel> road) : Road(std::move(road)) {}
    std::shared_ptr<M::RoadModel> Road;
};

struct BridgePlacedCmd : app::BaseCommand
{
    explicit BridgePlacedCmd(std::shared_ptr<M::RoadModel> road) : Road(std::move(road)) {}
    std::shared_ptr<M::RoadModel> Road;
};

// Default-constructed with a null map; the publisher assigns the map before sending, and receivers
// share that one object.
struct MapBuiltCmd : app::BaseCommand
{
    std::shared_ptr<M::MapModel> MapModel;
};

struct DicesThrownCmd : app::BaseCommand
{
    explicit DicesThrownCmd(M::DiceThrowModel diceThrow) : DiceThrowModel(std::move(diceThrow)) {}
    M::DiceThrowModel DiceThrowModel;
};

// The player record is shared: the client cache keeps the object it receives here.
struct PlayerRoundCmd : app::BaseCommand
{
    // The parameters put the end time before the type, while the initializers follow the field
    // order, because members are initialized in the order they are declared.
    PlayerRoundCmd(std::shared_ptr<M::GamePlayerModel> player, contract::DateTime endTurnTimeUtc,
                   contract::RoundType type)
        : Player(std::move(player)), Type(type), EndTurnTimeUtc(endTurnTimeUtc)
    {
    }
    std::shared_ptr<M::GamePlayerModel> Player;
    contract::RoundType Type{};
    contract::DateTime EndTurnTimeUtc;
};

struct PlayerJoinGameCmd : app::BaseCommand
{
    explicit PlayerJoinGameCmd(std::shared_ptr<M::GamePlayerModel> player) : Player(std::move(player)) {}
    std::shared_ptr<M::GamePlayerModel> Player;
};

struct PlayerResourcesUpdateCmd : app::BaseCommand
{
    PlayerResourcesUpdateCmd(contract::Guid playerId, std::vector<M::ResourceWithAmountModel> resources)
        : PlayerId(playerId), Resources(std::move(resources))
    {
    }
    contract::Guid PlayerId;
    std::vector<M::ResourceWithAmountModel> Resources;
};

// Has the same fields as PlayerResourcesUpdateCmd but comes from the trade event; the separate
// type lets receivers treat a trade differently from an update.
struct PlayerTradeCmd : app::BaseCommand
{
    PlayerTradeCmd(contract::Guid playerId, std::vector<M::ResourceWithAmountModel> resources)
        : PlayerId(playerId), Resources(std::move(resources))
    {
    }
    contract::Guid PlayerId;
    std::vector<M::ResourceWithAmountModel> Resources;
};

struct AutoTradeDataCmd : app::BaseCommand
{
    AutoTradeDataCmd(std::vector<M::ResourceWithAmountModel> missing, std::vector<M::AutoTradeOption> options)
        : MissingResources(std::move(missing)), Options(std::move(options))
    {
    }
    std::vector<M::ResourceWithAmountModel> MissingResources;
    std::vector<M::AutoTradeOption> Options;
};

struct PlayerPortAddedCmd : app::BaseCommand
{
    explicit PlayerPortAddedCmd(M::PortModel port) : Port(std::move(port)) {}
    M::PortModel Port;
};

// Holds a single resource with its amount, where the update and trade commands hold a list.
struct PlayerCultureUpdatedCmd : app::BaseCommand
{
    PlayerCultureUpdatedCmd(contract::Guid playerId, contract::BrimholtCultureType cultureType,
                            std::int32_t cultureLevel, M::ResourceWithAmountModel resource)
        : PlayerId(playerId), CultureType(cultureType), CultureLevel(cultureLevel), Resource(std::move(resource))
    {
    }
    contract::Guid PlayerId;
    contract::BrimholtCultureType CultureType{};
    std::int32_t CultureLevel = 0;
    M::ResourceWithAmountModel Resource;
};

struct MetropolisAddedCmd : app::BaseCommand
{
    explicit MetropolisAddedCmd(M::MetropolisModel metropolis) : Metropolis(std::move(metropolis)) {}
    M::MetropolisModel Metropolis;
};

struct PlayerDevCardAddedCmd : app::BaseCommand
{
    PlayerDevCardAddedCmd(contract::Guid playerId, M::DevCardModel devCard)
        : PlayerId(playerId), DevCard(std::move(devCard))
    {
    }
    contract::Guid PlayerId;
    M::DevCardModel DevCard;
};

// Comes straight from the event table. PlayerPlaceRaidCmd below has the same payload but is sent
// by the cache, so the type tells a receiver which stage it is reacting to.
struct RaidPlacedCmd : app::BaseCommand
{
    explicit RaidPlacedCmd(M::RaidModel raid) : Raid(std::move(raid)) {}
    M::RaidModel Raid;
};

// Records that no component publishes or receives.
struct MapBuiltUICmd : app::BaseCommand
{
    // The map is shared by pointer but the nodes are separate values, so a later change inside the
    // map does not show up in this list.
    MapBuiltUICmd(std::shared_ptr<M::MapModel> map, std::vector<M::Map::NodeModel> nodes)
        : MapModel(std::move(map)), Nodes(std::move(nodes))
    {
    }
    std::shared_ptr<M::MapModel> MapModel;
    std::vector<M::Map::NodeModel> Nodes;
};

// Gains and losses sit in two lists of the same type, added first, so the order of the arguments
// is all that separates them.
struct PlayerMultiTradeCmd : app::BaseCommand
{
    PlayerMultiTradeCmd(contract::Guid playerId, std::vector<M::ResourceWithAmountModel> added,
                        std::vector<M::ResourceWithAmountModel> removed)
        : PlayerId(playerId), AddedResources(std::move(added)), RemovedResources(std::move(removed))
    {
    }
    contract::Guid PlayerId;
    std::vector<M::ResourceWithAmountModel> AddedResources;
    std::vector<M::ResourceWithAmountModel> RemovedResources;
};

// ---- published by the client game cache

struct PlayerResourcesUpdateUICmd : app::BaseCommand
{
    // Same shape as PlayerResourcesUpdateCmd, but a type of its own, so display receivers can
    // react to the cache without also taking the event's command.
    PlayerResourcesUpdateUICmd(contract::Guid playerId, std::vector<M::ResourceWithAmountModel> addedResources)
        : PlayerId(playerId), AddedResources(std::move(addedResources))
    {
    }
    contract::Guid PlayerId;
    std::vector<M::ResourceWithAmountModel> AddedResources;
};

struct PlayerPlaceRaidCmd : app::BaseCommand
{
    explicit PlayerPlaceRaidCmd(M::RaidModel raid) : Raid(std::move(raid)) {}
    M::RaidModel Raid;
};

// Differs from PlayerPlaceRaidCmd by type alone; the raid model inside does not say whether it was
// placed or removed.
struct PlayerRemoveRaidCmd : app::BaseCommand
{
    explicit PlayerRemoveRaidCmd(M::RaidModel raid) : Raid(std::move(raid)) {}
    M::RaidModel Raid;
};

// The building is the cached piece itself (already turned into a village) or the one read from a card's payload.
struct RazeCityCmd : app::BaseCommand
{
    // Both pointers are shared. Since the building can be the cached piece, a receiver that writes
    // through it changes the cache too.
    RazeCityCmd(std::shared_ptr<M::BuildingModel> building, std::shared_ptr<M::GamePlayerModel> player)
        : BuildingModel(std::move(building)), Player(std::move(player))
    {
    }
    std::shared_ptr<M::BuildingModel> BuildingModel;
    std::shared_ptr<M::GamePlayerModel> Player;
};

} // namespace session
