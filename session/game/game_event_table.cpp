/*
 * Turns typed game events into bus commands. InitializeEventHandlers fills a map owned by the
 * caller with one handler per event kind, and the helper Row ties the key to the record type, so a
 * handler body runs only with a record of its own type. The handler passes fields through, or has
 * the mapper turn contract records into rules-engine models, and publishes the result as a
 * command. Handlers keep no state beyond references to the services. Where a row publishes two
 * commands, their order is part of the behaviour. DroppedEventTypes lists kinds that have no row.
 */
#include "session/game/game_event_table.hpp"

#include <array>

#include "app/commands/game_commands.hpp"
#include "engine/core/models/models.hpp"
#include "session/game/game_model_commands.hpp"

namespace session {

namespace {

namespace C = contract;
namespace M = BrimholtGameplay::Models;

// Registers a handler for one event record: an absent event or another record under the same kind does nothing.
template <class Event, class Handler> void Row(EventHandlerTable& table, Handler handler)
{
    // Key and type check both come from Event, so the two cannot drift apart. The handler is moved
    // into the closure because the parameter ends with this call. The stored closure is const and
    // copyable, as std::function needs, so a handler must be copyable and callable as const.
    table[C::EventTraits<Event>::kType] = [handler = std::move(handler)](const C::BaseEvent& event) {
        if (const Event* typed = event.get_if<Event>()) {
            handler(*typed);
        }
    };
}

// Maps the record first and then stamps the type on the resulting object. Roads and bridges arrive
// in the same RoadDto, so the caller supplies the difference: the rows for a placed and a removed
// road pass Road, the row for a placed bridge passes Bridge.
std::shared_ptr<M::RoadModel> RoadOfType(const app::IMapper& mapper, const C::RoadDto& dto,
                                         contract::BuildingType buildingType)
{
    auto road = mapper.Map<std::shared_ptr<M::RoadModel>>(dto);
    road->BuildingType = buildingType;
    return road;
}

} // namespace

// The order of the rows has no effect as long as each kind has one row. With two rows for one
// kind, the later one would silently win.
void InitializeEventHandlers(EventHandlerTable& table, const EventTableServices& services)
{
    // The lambdas capture these references, which are bound to the service objects themselves and
    // not to the struct or this stack frame. Handlers therefore stay valid after the return, even
    // if the struct was a temporary. Capturing the struct by reference instead would leave them
    // dangling once it is gone.
    app::ICommandsProvider& bus = services.Commands;
    const auto& config = services.Config;
    IEngineConsole& console = services.Console;
    const app::IMapper& mapper = services.Mapper;

    // The generic lambda learns its record type from Row's template argument. The mapped list is a
    // temporary that is moved into the command, while the config id passes through unmapped.
    Row<C::AvailableHousesEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(
            AvailableHousesCmd(mapper.Map<std::vector<M::NodeCoordinateModel>>(e.AvailableHouses), e.BuildingConfigId));
    });
    Row<C::AvailableRoadsEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(AvailableRoadsCmd(mapper.Map<std::vector<M::RoadCoordinateModel>>(e.AvailableRoads)));
    });
    Row<C::BuildingPlacedEvent>(table, [&bus, &mapper, &config](const auto& e) {
        auto building = mapper.Map<std::shared_ptr<M::BuildingModel>>(e.PlacedBuilding);
        // The type is looked up in the configuration by the ConfigId of the piece just mapped, so
        // the mapping has to come first. It is set before publishing because the command hands out
        // a pointer to this same object.
        building->BuildingType = config.BuildingPlacingConfig().GetBuildingById(building->ConfigId).Type();
        bus.PublishCommand(BuildingPlacedCmd(std::move(building)));
    });
    Row<C::DiceThrowEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(DicesThrownCmd(mapper.Map<M::DiceThrowModel>(e.Data)));
    });
    Row<C::GameCompleteEvent>(table, [&bus](const auto& e) { bus.PublishCommand(app::GameCompleteCmd(e.Stats)); });
    Row<C::GameInitializeEvent>(table, [&bus](const auto&) { bus.PublishCommand(app::GameInitializeCmd{}); });
    Row<C::MapBuiltEvent>(table, [&bus, &mapper](const auto& e) {
        // This command has no constructor that takes the map. It starts with a null pointer, which
        // must be filled before the command is published.
        MapBuiltCmd command;
        command.MapModel = mapper.Map<std::shared_ptr<M::MapModel>>(e.Map);
        bus.PublishCommand(command);
    });
    Row<C::PlayerJoinedEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(PlayerJoinGameCmd(mapper.Map<std::shared_ptr<M::GamePlayerModel>>(e.PlayerGameDto)));
    });
    Row<C::PlayerResourcesUpdateEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(
            PlayerResourcesUpdateCmd(e.PlayerId, mapper.Map<std::vector<M::ResourceWithAmountModel>>(e.Resources)));
    });
    // The end time comes before the round type, which is the order of the constructor's parameters
    // and not of the command's fields.
    Row<C::PlayerRoundEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(
            PlayerRoundCmd(mapper.Map<std::shared_ptr<M::GamePlayerModel>>(e.Player), e.EndTurnTimeUtc, e.RoundType));
    });
    Row<C::RoadPlacedEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(RoadPlacedCmd(RoadOfType(mapper, e.PlacedRoad, contract::BuildingType::Road)));
    });
    Row<C::UpgradeMilitaryEvent>(table, [&bus](const auto& e) {
        bus.PublishCommand(app::PlayerUpgradeMilitaryCmd(e.PlayerId, e.MilitaryPower));
    });
    Row<C::AvailableRaidPlacesEvent>(
        table, [&bus](const auto& e) { bus.PublishCommand(app::AvailableRaidPlacesCmd(e.AvailableHexes)); });
    Row<C::PlaceRaidEvent>(
        table, [&bus, &mapper](const auto& e) { bus.PublishCommand(RaidPlacedCmd(mapper.Map<M::RaidModel>(e.Raid))); });
    // The one row that uses the console. The line is logged before publishing, so it appears even
    // if publishing throws.
    Row<C::BarbariansUpdateEvent>(table, [&bus, &console](const auto& e) {
        console.Log("BarbariansUpdateCmd");
        bus.PublishCommand(app::BarbariansUpdateCmd(e.BarbariansStep, e.BarbariansStrength, e.RealmStrength));
    });
    // The outcome is published first and the HUD block second, the reverse of the row for a rolled
    // seven.
    Row<C::BarbariansLoseEvent>(table, [&bus](const auto& e) {
        bus.PublishCommand(app::BarbariansLoseCmd(e.Data));
        bus.PublishCommand(app::GameHudBlockedUICmd{});
    });
    // Same pair in the same order as for a loss, with the win event's data in the first command.
    Row<C::BarbariansWinEvent>(table, [&bus](const auto& e) {
        bus.PublishCommand(app::BarbariansWinCmd(e.Data));
        bus.PublishCommand(app::GameHudBlockedUICmd{});
    });
    Row<C::PlayerVictoryPointsChangedEvent>(table, [&bus](const auto& e) {
        bus.PublishCommand(app::PlayerVictoryPointsChangedCmd(e.PlayerId, e.VictoryPoints));
    });
    Row<C::PlayerCultureUpdatedEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(PlayerCultureUpdatedCmd(e.PlayerId, e.CultureType, e.CultureLevel,
                                                   mapper.Map<M::ResourceWithAmountModel>(e.Resource)));
    });
    Row<C::MetropolisAddedEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(MetropolisAddedCmd(mapper.Map<M::MetropolisModel>(e.Metropolis)));
    });
    Row<C::PlayerDevCardAddedEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(PlayerDevCardAddedCmd(e.PlayerId, mapper.Map<M::DevCardModel>(e.DevCard)));
    });
    // The command has no player id of its own, so whatever a receiver learns comes from the mapped
    // port.
    Row<C::PlayerPortAddedEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(PlayerPortAddedCmd(mapper.Map<M::PortModel>(e.Port)));
    });
    // Both sides of the change travel in one command, the current player with their points and
    // then the previous one, so a receiver need not remember the earlier holder.
    Row<C::PortAuthorityChangedEvent>(table, [&bus](const auto& e) {
        bus.PublishCommand(
            app::PortAuthorityChangedCmd(e.PlayerId, e.VictoryPoints, e.PreviousPlayerId, e.PreviousVictoryPoints));
    });
    Row<C::LogMessageEvent>(
        table, [&bus](const auto& e) { bus.PublishCommand(app::LogMessageCmd(e.Message, e.MessageType)); });
    Row<C::PrepareDiceThrowEvent>(table, [&bus](const auto&) { bus.PublishCommand(app::PrepareDiceThrowCmd{}); });
    // Both lists map to the same vector type, so swapping the two arguments would still compile
    // and present bridges as roads.
    Row<C::AvailableRoadsAndBridgesEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(
            AvailableRoadsAndBridgesCmd(mapper.Map<std::vector<M::RoadCoordinateModel>>(e.AvailableRoads),
                                        mapper.Map<std::vector<M::RoadCoordinateModel>>(e.AvailableBridges)));
    });
    Row<C::BridgePlacedEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(BridgePlacedCmd(RoadOfType(mapper, e.PlacedRoad, contract::BuildingType::Bridge)));
    });
    Row<C::AvailableBridgesEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(AvailableBridgesCmd(mapper.Map<std::vector<M::RoadCoordinateModel>>(e.AvailableBridges)));
    });
    Row<C::PlayerDiceSevenRollEvent>(table, [&bus](const auto& e) {
        // The HUD is blocked before the discard is asked for.
        bus.PublishCommand(app::GameHudBlockedUICmd{});
        bus.PublishCommand(app::PlayerDiceSevenRollCmd(e.PlayerId));
    });
    Row<C::PlayerTradeEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(
            PlayerTradeCmd(e.PlayerId, mapper.Map<std::vector<M::ResourceWithAmountModel>>(e.Resources)));
    });
    // The removal goes out before the immunity command for the same hex. The second command takes
    // PlayerRaidId only; PlayerUnraidId is carried by the first alone.
    Row<C::RemovedRaidManuallyEvent>(table, [&bus](const auto& e) {
        bus.PublishCommand(app::PlayerRemoveRaidManuallyCmd(e.RemovedHexId, e.PlayerRaidId, e.PlayerUnraidId));
        bus.PublishCommand(app::PlaceImmunityUICmd(e.RemovedHexId, e.PlayerRaidId));
    });
    Row<C::PlayerRaidedPlacesEvent>(
        table, [&bus](const auto& e) { bus.PublishCommand(app::PlayerRaidedPlacesCmd(e.RaidedHexes)); });
    Row<C::GameStartedEvent>(table, [&bus](const auto&) { bus.PublishCommand(app::GameStartedCmd{}); });
    Row<C::IslandExploredEvent>(table,
                                [&bus](const auto& e) { bus.PublishCommand(app::IslandExploredCmd(e.PlayerId)); });
    Row<C::PlayerLongestRouteChangedEvent>(
        table, [&bus](const auto& e) { bus.PublishCommand(app::PlayerLongestRouteChangedCmd(e.PlayerId)); });
    // Unlike the row above, which names one player, this one passes both the old and the new
    // player, old first.
    Row<C::GameLongestRouteChangedEvent>(table, [&bus](const auto& e) {
        bus.PublishCommand(app::GameLongestRouteChangedCmd(e.OldLongestRoutePlayerId, e.NewLongestRoutePlayerId));
    });
    Row<C::AutoTradeDataEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(AutoTradeDataCmd(mapper.Map<std::vector<M::ResourceWithAmountModel>>(e.MissingResources),
                                            mapper.Map<std::vector<M::AutoTradeOption>>(e.TradeOptions)));
    });
    // Walls are offered as building models held by value, whereas houses, roads and bridges are
    // offered as coordinates.
    Row<C::AvailableWallsEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(AvailableWallsCmd(mapper.Map<std::vector<M::BuildingModel>>(e.Buildings)));
    });
    Row<C::PlayerSafeHandUpdatedEvent>(
        table, [&bus](const auto& e) { bus.PublishCommand(app::PlayerSafeHandUpdatedCmd(e.PlayerId, e.Count)); });
    // A removal is described by node and type alone, with no building model, so a receiver has to
    // find its own piece by the coordinate.
    Row<C::BuildingRemovedEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(BuildingRemovedCmd(mapper.Map<M::NodeCoordinateModel>(e.NodeCoordinate),
                                              contract::AsBuildingType(e.BuildingType)));
    });
    Row<C::DevCardUsedEvent>(table, [&bus](const auto& e) {
        // An absent payload reaches the receivers as the empty text, as a card without a choice sends it.
        bus.PublishCommand(app::DevCardUsedCmd(e.PlayerId, e.DevCardId, e.Payload.value_or(std::string())));
    });
    Row<C::GameStatsEvent>(table, [&bus](const auto& e) { bus.PublishCommand(app::GameStatsCmd(e.Stats)); });
    Row<C::PlayerDevCardRemovedEvent>(
        table, [&bus](const auto& e) { bus.PublishCommand(app::PlayerDevCardRemovedCmd(e.PlayerId, e.DevCardId)); });
    // Five lists passed by position: roads, bridges, villages, cities, walls. The first two share
    // a type, and so do the next two, so a swap within either pair compiles and mislabels the
    // places.
    Row<C::AvailableBuildingsEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(AvailableBuildingsCmd(mapper.Map<std::vector<M::RoadCoordinateModel>>(e.AvailableRoads),
                                                 mapper.Map<std::vector<M::RoadCoordinateModel>>(e.AvailableBridges),
                                                 mapper.Map<std::vector<M::NodeCoordinateModel>>(e.AvailableVillages),
                                                 mapper.Map<std::vector<M::NodeCoordinateModel>>(e.AvailableCities),
                                                 mapper.Map<std::vector<M::BuildingModel>>(e.AvailableWalls)));
    });
    // The road gets the same type stamp as a placed one, so only the command type tells the two
    // cases apart.
    Row<C::RoadRemovedEvent>(table, [&bus, &mapper](const auto& e) {
        bus.PublishCommand(RoadRemovedCmd(RoadOfType(mapper, e.Road, contract::BuildingType::Road)));
    });
    Row<C::PlayerStateAfkEvent>(
        table, [&bus](const auto& e) { bus.PublishCommand(app::PlayerStateAfkCmd(e.PlayerId, e.IsAfk)); });
}

std::span<const contract::EventType> DroppedEventTypes()
{
    using enum contract::EventType;
    // Static storage is needed because the function returns a span, which only points at the
    // elements; with an ordinary local array it would dangle after the return. The array size is
    // deduced from the list, so adding a kind takes one line.
    static constexpr std::array kDropped{
        GameConfig,
        OperationResult,
        LobbyAcceptReadyTimerStarted,
        LobbyAcceptReadyTimerAborted,
        LobbyOptionsUpdated,
        LobbyPlayerJoined,
        LobbyPlayerLeft,
        LobbyPlayerReadyStateUpdated,
        LobbyLoaded,
        LobbyListUpdated,
        LobbyGameInitializing,
        LobbyForceExit,
        LobbyChatMessage,
        DevCardsUpdated,
        ResourcesUpdated,
        Cheat,
        GameChatMessage,
        PlayerDisabled,
        PlayerOnline,
        PlayerSessionInfo,
    };
    return kDropped;
}

} // namespace session
