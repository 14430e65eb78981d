/*
 * Registers one fake per rule service in a LogicCatalogue, with a single FakeRules object behind
 * them that holds the knobs and the journal. A test builds FakeRules, gets the catalogue from
 * FakeRuleCatalogue and lets the provider create the fakes from it. Fakes that store or send
 * derive from FakeBase, which needs Initialize to have bound the provider first; the rest just
 * hold the rules reference. Game data lives in the state passed to a call, so the fakes keep no
 * game progress of their own. Bot steps are chained through the host's scheduler instead of direct
 * calls.
 */
#pragma once

// Small stand-ins for the rule services, enough for the phases to run whole games against: they keep the
// turn order, place pieces where they are asked to (or refuse a chosen tile), throw fixed dice and send the
// events the real rules send, to the same addressees. What they are asked to do beyond that is journaled.

#include "contract/events/base_event.hpp"
#include "contract/game/stats_records.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/manager/logic_catalogue.hpp"
#include "engine/core/services/logic_keys.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"
#include "engine/core/triggers/state_updated_trigger.hpp"
#include "tests/engine/core/support/stub_rules.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BrimholtTest {

// Building configuration ids of the test rules.
inline const contract::Guid kVillageConfig = contract::Guid::Parse("00000000-0000-0000-0000-0000000000b0");
inline const contract::Guid kCityConfig = contract::Guid::Parse("00000000-0000-0000-0000-0000000000b1");
inline const contract::Guid kWallConfig = contract::Guid::Parse("00000000-0000-0000-0000-0000000000b2");
inline const contract::Guid kRoadConfig = contract::Guid::Parse("00000000-0000-0000-0000-0000000000b3");

// Lists the four ids above so that they can be looked up. PlaceBuilding takes the type of a new
// building from the config service by its config id, so a test that places buildings needs a
// service that knows these ids.
inline contract::BrimholtConfigDto TestConfig()
{
    contract::BuildingPlacingsConfigDto placings;
    placings.Buildings = std::vector<contract::BuildingPlacingConfigDto>{
        {kVillageConfig, 0, {}}, {kCityConfig, 1, {}}, {kWallConfig, 2, {}}, {kRoadConfig, 3, {}}};
    contract::BrimholtConfigDto config;
    config.BuildingPlacingsConfig = placings;
    return config;
}

// What the fakes share: the knobs a test turns and the journal of calls.
struct FakeRules
{
    // Entries are written on entry to a call, before any refusal, so a refused placement is
    // journaled too. Free placements carry the suffix " free", and some entries end with ids or a
    // payload.
    std::vector<std::string> calls;
    // A corner or edge that names this tile is refused, as the real rules refuse a place off the candidates.
    contract::Guid refusedHex = contract::Guid::Parse("00000000-0000-0000-0000-00000000dead");
    // The answer of IsWaitRoad for whichever player is asked about.
    bool waitRoad = false;
    // The tile of the one good corner the set-up offers (after the refused one), and of the far end of the one
    // bridge it offers from a corner.
    contract::Guid offeredHex = contract::Guid::Parse("00000000-0000-0000-0000-0000000000cc");
    contract::Guid bridgeEndHex = contract::Guid::Parse("00000000-0000-0000-0000-0000000000cd");
    // Returned as it is by SmartTradePlayer; while it is empty, no trade is found for anyone.
    std::optional<Models::Trading::AutoTradePossibilities> autoTrade;
    // With the defaults a throw is 3 and 4, a sum of 7, and it repeats until a test changes the
    // values.
    int dice1 = 3;
    int dice2 = 4;

    // Compares whole entries, not prefixes. With a journal of "PlaceRoad", "PlaceRoad free" and
    // "PlaceRoad free", Count("PlaceRoad") gives 1 and Count("PlaceRoad free") gives 2.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// The provider-facing part every fake needs: store through the phase, send through the host.
class FakeBase
{
  protected:
    explicit FakeBase(FakeRules& rules) : rules_(rules) {}
    void Bind(Core::IBrimholtLogicProvider& provider) { provider_ = &provider; }
    // Goes through the same trigger route as other state updates instead of writing to a store
    // directly, so the phase sees the new state.
    void Store(const StatePtr& state) { provider_->TriggerAsync(Triggers::StateUpdatedTrigger(state)); }
    // Looked up on each use and not cached, so the fakes hold no shared pointers to one another
    // and do not depend on the order in which the services are created.
    std::shared_ptr<Core::IEventBrimholtService> Events() { return provider_->GetLogic<Core::IEventBrimholtService>(); }
    std::shared_ptr<Core::IInnerActionsLogic> Scheduler() { return provider_->GetLogic<Core::IInnerActionsLogic>(); }
    std::shared_ptr<IPlayersLogic> Players() { return provider_->GetLogic<IPlayersLogic>(); }
    // Reaches the room of the given state. The connections in excluded are handed to the event
    // service to be left out; by default there are none.
    void ToRoom(const StatePtr& state, const contract::BaseEvent& event, contract::BrimholtRoomEventType type,
                std::vector<std::string> excluded = {})
    {
        Events()->SendEventToRoomAsync(state->RoomId, event, type, excluded);
    }
    // Addresses the player by ConnectionId and not by PlayerId, so the player must carry the
    // connection that the test listens on.
    void ToPlayer(const Models::GamePlayerModel& player, const contract::BaseEvent& event,
                  contract::BrimholtRoomEventType type)
    {
        Events()->SendEventToUserAsync(player.ConnectionId, event, type);
    }
    // Finds the addressee of the "available places" events. In the backward pass it is the unmoved
    // player with the highest OrderIndex, otherwise the one with the lowest. Both ways throw when
    // nobody is left to move: forward here, on the null pointer, and backward inside
    // GetCurrentMoveBackwardPlayer.
    Models::GamePlayerModel& Current(const StatePtr& state, bool backward)
    {
        if (backward) {
            return Players()->GetCurrentMoveBackwardPlayer(state);
        }
        auto* current = Players()->GetCurrentMovePlayer(state);
        if (current == nullptr) {
            throw std::logic_error("no current player");
        }
        return *current;
    }
    // A corner touches several tiles, so it is enough that one of them, in whatever direction, is
    // the given tile.
    bool Names(const Models::Coordinates::NodeCoordinateModel& corner, const contract::Guid& hex) const
    {
        return std::any_of(corner.AttachedHexes.begin(), corner.AttachedHexes.end(),
                           [&](const auto& pair) { return pair.second == hex; });
    }

    FakeRules& rules_;
    Core::IBrimholtLogicProvider* provider_ = nullptr;
};

// Keeps the turn order without a stored "current player": who is on move follows from Disabled,
// PlayerMoved and OrderIndex each time it is asked. Changing one of those fields therefore changes
// whose turn it is at once.
class FakePlayersLogic final : public StubPlayersLogic, FakeBase
{
  public:
    explicit FakePlayersLogic(FakeRules& rules) : FakeBase(rules) {}
    void Initialize(Core::IBrimholtLogicProvider& provider) override { Bind(provider); }

    StatePtr CreatePlayerAsync(StatePtr state, const Guid& playerId, bool isBot, const std::string& connectionId,
                               const std::string& playerName,
                               const std::vector<Models::PlayerGameItemModel>& items) override
    {
        // A known id means a player coming back: the entry is enabled again and the other
        // arguments are ignored, so connection, name and items stay as they were first stored.
        // Without this check the list would hold the same player twice.
        for (auto& player : state->Players) {
            if (player.PlayerId == playerId) {
                player.Disabled = false;
                return state;
            }
        }
        Models::GamePlayerModel player;
        player.PlayerId = playerId;
        player.IsBot = isBot;
        player.ConnectionId = connectionId;
        player.PlayerName = playerName;
        player.Items = items;
        player.SafeHand = 9;
        state->Players.push_back(std::move(player));
        return state;
    }
    // The player is disabled but stays in the list, so buildings and OrderIndex survive, a later
    // CreatePlayerAsync can bring the player back, and CompleteGame still writes a stats row. An
    // unknown id changes nothing.
    StatePtr RemovePlayerAsync(StatePtr state, const Guid& playerId) override
    {
        for (auto& player : state->Players) {
            if (player.PlayerId == playerId) {
                player.Disabled = true;
            }
        }
        return state;
    }
    // The order is that of joining, with no shuffle, so tests can tell in advance who moves: the
    // first to join gets 0, the second 1.
    StatePtr SetupPlayersOrderAsync(StatePtr state) override
    {
        for (std::size_t i = 0; i < state->Players.size(); ++i) {
            state->Players[i].OrderIndex = static_cast<std::int32_t>(i);
        }
        return state;
    }
    // Null means that everyone still in the game has moved this round. The pointer leads into
    // state->Players, so a change made through it changes the state itself.
    Models::GamePlayerModel* GetCurrentMovePlayer(StatePtr state) override { return Pick(*state, false); }
    // Unlike the forward lookup this one throws when nobody is left, so callers must not use it to
    // test for the end of the backward pass; HasNotMovedPlayers answers that.
    Models::GamePlayerModel& GetCurrentMoveBackwardPlayer(StatePtr state) override
    {
        auto* player = Pick(*state, true);
        if (player == nullptr) {
            throw std::invalid_argument("No player to move backward");
        }
        return *player;
    }
    // Marks the player on move, which hands the turn to the next one. With players 0, 1 and 2,
    // calls in a row mark 0, then 1, then 2; a fourth call finds nobody and does nothing.
    StatePtr PlayerMoved(StatePtr state) override
    {
        if (auto* player = Pick(*state, false)) {
            player->PlayerMoved = true;
        }
        return state;
    }
    // Marks from the far end: with players 0, 1 and 2 the order is 2, 1, 0. A fourth call throws,
    // since the backward lookup does.
    StatePtr PlayerBackwardMoved(StatePtr state) override
    {
        GetCurrentMoveBackwardPlayer(state).PlayerMoved = true;
        return state;
    }
    // The direction does not matter here, because a lowest unmoved player exists exactly when a
    // highest one does.
    bool HasNotMovedPlayers(StatePtr state) override { return Pick(*state, false) != nullptr; }
    // Clearing PlayerMoved is what makes players eligible again; until then Pick finds nobody
    // after a full pass. Disabled players are reset too, but Pick still skips them.
    StatePtr NewRound(StatePtr state) override
    {
        for (auto& player : state->Players) {
            player.PlayerMoved = false;
            player.HasTurnRaid = false;
            player.DevCardModifiers.clear();
        }
        return state;
    }
    StatePtr PlayerStateAfk(StatePtr state, const Guid& playerId, bool isAfk) override
    {
        auto& player = state->GetPlayerById(playerId);
        const bool afk = contract::HasFlag(player.PlayerState, contract::GamePlayerState::AFK);
        // Nothing is sent when the flag already has the wanted value, so repeating a call does not
        // repeat the event.
        if (afk == isAfk) {
            return state;
        }
        // Sets or clears the AFK bit alone; other flags in PlayerState are kept.
        player.PlayerState = isAfk ? (player.PlayerState | contract::GamePlayerState::AFK)
                                   : (player.PlayerState & ~contract::GamePlayerState::AFK);
        ToRoom(state, contract::PlayerStateAfkEvent{playerId, isAfk}, contract::BrimholtRoomEventType::PlayerStateAfk);
        return state;
    }
    // Two ways to end: no enabled human is left, or the game has no bots and fewer than two
    // players are enabled. One human against a bot plays on, two humans of whom one has left are
    // finished, and an empty player list counts as over.
    bool IsGameOver(StatePtr state) override
    {
        const auto& players = state->Players;
        const bool anyHumanActive =
            std::any_of(players.begin(), players.end(), [](const auto& p) { return !p.IsBot && !p.Disabled; });
        if (!anyHumanActive) {
            return true;
        }
        // Looks at disabled players as well, so a bot that has been disabled still makes this a
        // game with bots.
        const bool allHuman = std::none_of(players.begin(), players.end(), [](const auto& p) { return p.IsBot; });
        const auto active = std::count_if(players.begin(), players.end(), [](const auto& p) { return !p.Disabled; });
        return allHuman && active < 2;
    }
    void CompleteGame(StatePtr state) override
    {
        contract::GameCompleteStatsDto stats;
        std::vector<std::string> excluded;
        for (const auto& player : state->Players) {
            contract::PlayerGameCompleteStatsDto row;
            row.PlayerId = player.PlayerId;
            row.VictoryPoints = player.VictoryPoints;
            stats.Stats.push_back(row);
            // Humans who have left get a row in the stats but not the event. An empty ConnectionId
            // is not added, as there is no connection to exclude.
            if (!player.IsBot && player.Disabled && !player.ConnectionId.empty()) {
                excluded.push_back(player.ConnectionId);
            }
        }
        ToRoom(state, contract::GameCompleteEvent{stats}, contract::BrimholtRoomEventType::GameComplete, excluded);
        // Comes after the room event, so the players are told before the host is informed that the
        // game is finished. Both receive the same stats.
        Scheduler()->InvokeGameFinished(stats);
    }
    void SendPlayersToUser(StatePtr state, const Guid& triggerPlayerId) override
    {
        const auto& to = state->GetPlayerById(triggerPlayerId);
        // Sends one event per player in the list, including the receiver and disabled players.
        // Only PlayerId is filled in on the dto.
        for (const auto& player : state->Players) {
            contract::PlayerGameDto dto;
            dto.PlayerId = player.PlayerId;
            ToPlayer(to, contract::PlayerJoinedEvent::Create(dto), contract::BrimholtRoomEventType::PlayerJoinGame);
        }
    }
    void SendGameStats(StatePtr state, const Guid& triggerPlayerId) override
    {
        ToPlayer(state->GetPlayerById(triggerPlayerId), contract::GameStatsEvent{},
                 contract::BrimholtRoomEventType::GameStats);
    }
    StatePtr UpgradeMilitaryIfAvailable(StatePtr state, const Guid&) override
    {
        rules_.calls.push_back("UpgradeMilitary");
        return state;
    }

  private:
    // The single rule for whose turn it is, used by both directions. Disabled players and those
    // who have moved are skipped, and the result is null when nobody remains. The comparison is
    // strict, so on equal OrderIndex the player earlier in the list wins.
    static Models::GamePlayerModel* Pick(Models::BrimholtStateModel& state, bool highest)
    {
        Models::GamePlayerModel* best = nullptr;
        for (auto& player : state.Players) {
            if (player.Disabled || player.PlayerMoved) {
                continue;
            }
            if (best == nullptr ||
                (highest ? player.OrderIndex > best->OrderIndex : player.OrderIndex < best->OrderIndex)) {
                best = &player;
            }
        }
        return best;
    }
};

// Places pieces without checking cost, distance or ownership; the one ground for refusal is
// refusedHex. isFree affects nothing but the journal entry.
class FakeBuildingLogic final : public StubBuildingLogic, FakeBase
{
  public:
    explicit FakeBuildingLogic(FakeRules& rules) : FakeBase(rules) {}
    void Initialize(Core::IBrimholtLogicProvider& provider) override { Bind(provider); }

    StatePtr PlaceBuilding(StatePtr state, const Guid& playerId, const Guid& buildingConfigId,
                           const Models::Coordinates::NodeCoordinateModel& nodeCoordinate, bool isFree) override
    {
        rules_.calls.push_back(isFree ? "PlaceBuilding free" : "PlaceBuilding");
        // A refusal hands back the state unchanged, with no store and no event, so a caller can
        // recognise it by the number of buildings staying the same.
        if (Names(nodeCoordinate, rules_.refusedHex)) {
            return state;
        }
        auto building = std::make_shared<Models::Building::BuildingModel>();
        building->Id = NewGuid();
        building->ConfigId = buildingConfigId;
        building->BuildingType = provider_->GetLogic<Core::IBrimholtConfigService>()
                                     ->BuildingPlacingConfig()
                                     .GetBuildingById(buildingConfigId)
                                     .Type();
        building->OwnerId = playerId;
        // The building gets its own coordinate object, so it does not depend on how long the
        // caller's corner lives.
        building->NodeCoordinate = std::make_shared<Models::Coordinates::NodeCoordinateModel>(nodeCoordinate);
        // The same object goes into the state's list and the player's list, so a change to the
        // building shows in both. Adding it to one alone would make lookups by state and by player
        // disagree.
        state->Buildings.push_back(building);
        state->GetPlayerById(playerId).Buildings.push_back(building);
        // Stored before the event goes out, so whoever reacts to the event finds the building
        // already in the state.
        Store(state);
        ToRoom(state, contract::BuildingPlacedEvent{}, contract::BrimholtRoomEventType::BuildingPlaced);
        return state;
    }
    StatePtr PlaceRoad(StatePtr state, const Guid& playerId, const Models::Coordinates::RoadCoordinateModel& edge,
                       bool isFree) override
    {
        return Place(state, playerId, edge, isFree, false);
    }
    StatePtr PlaceBridge(StatePtr state, const Guid& playerId, const Models::Coordinates::RoadCoordinateModel& edge,
                         bool isFree) override
    {
        return Place(state, playerId, edge, isFree, true);
    }
    // The list of places is empty; what a test can check is the addressee, who depends on the
    // direction of the pass, and the config id, which tells a village offer from a city offer.
    void SendAvailableVillage(StatePtr state, bool, bool backward) override
    {
        ToPlayer(Current(state, backward), contract::AvailableHousesEvent{{}, kVillageConfig},
                 contract::BrimholtRoomEventType::AvailableHouses);
    }
    void SendAvailableCity(StatePtr state, bool, bool backward) override
    {
        ToPlayer(Current(state, backward), contract::AvailableHousesEvent{{}, kCityConfig},
                 contract::BrimholtRoomEventType::AvailableHouses);
    }
    void SendAvailableRoadsAndBridges(StatePtr state, const Models::Coordinates::NodeCoordinateModel&,
                                      bool backward) override
    {
        ToPlayer(Current(state, backward), contract::AvailableRoadsAndBridgesEvent{},
                 contract::BrimholtRoomEventType::AvailableRoadsAndBridges);
    }
    // The player id is ignored: the event goes to the player on move in the forward order, and the
    // call throws if there is none.
    void SendAllAvailableBuildingsToPlayer(StatePtr state, const Guid&) override
    {
        ToPlayer(Current(state, false), contract::AvailableBuildingsEvent{},
                 contract::BrimholtRoomEventType::AvailableBuildings);
    }
    void GetAvailableBuildingPlace(StatePtr state, const Guid&) override
    {
        ToPlayer(Current(state, false), contract::AvailableHousesEvent{},
                 contract::BrimholtRoomEventType::AvailableHouses);
    }
    // Replays the board to one player, with one event per building and then one per road. The
    // events are empty, so their number and order are what a test can compare.
    void SendAllBuildingsToPlayer(StatePtr state, const Guid& triggerPlayerId) override
    {
        const auto& to = state->GetPlayerById(triggerPlayerId);
        for (std::size_t i = 0; i < state->Buildings.size(); ++i) {
            ToPlayer(to, contract::BuildingPlacedEvent{}, contract::BrimholtRoomEventType::BuildingPlaced);
        }
        for (std::size_t i = 0; i < state->Roads.size(); ++i) {
            ToPlayer(to, contract::RoadPlacedEvent{}, contract::BrimholtRoomEventType::RoadPlaced);
        }
    }
    // Reads the type that PlaceBuilding took from the config, so the answer depends on the config
    // mapping the city id to the City type.
    bool PlayerHasCity(StatePtr state, const Guid& playerId) override
    {
        const auto& buildings = state->GetPlayerById(playerId).Buildings;
        return std::any_of(buildings.begin(), buildings.end(),
                           [](const auto& b) { return b->BuildingType == contract::BuildingType::City; });
    }
    BuildingList GetPlayerCitiesWithoutWall(StatePtr, Models::GamePlayerModel& player) override
    {
        BuildingList cities;
        for (const auto& building : player.Buildings) {
            if (building->BuildingType == contract::BuildingType::City) {
                cities.push_back(building);
            }
        }
        return cities;
    }

    // The set-up's candidates: a corner the rules refuse, then a good one; from a corner, no road and one bridge.
    NodeCoordinateList GetCoordinatesToPlaceBuilding(StatePtr, Models::GamePlayerModel&, const Guid&, bool) override
    {
        // The refused corner comes first on purpose for the caller's loop: placing there leaves
        // the state as it was, and the caller has to go on to the second corner to get a building.
        return {CornerOn(rules_.refusedHex), CornerOn(rules_.offeredHex)};
    }
    std::pair<RoadCoordinateList, RoadCoordinateList>
    GetCoordinatesToPlaceBridgeAndRoad(StatePtr, const Models::Coordinates::NodeCoordinateModel& corner,
                                       Models::GamePlayerModel&) override
    {
        auto bridge = std::make_shared<Models::Coordinates::RoadCoordinateModel>();
        // The bridge starts at the corner asked about, so it joins the building there; its far end
        // lies on bridgeEndHex.
        bridge->Node1 = std::make_shared<Models::Coordinates::NodeCoordinateModel>(corner);
        bridge->Node2 = CornerOn(rules_.bridgeEndHex);
        // Roads are the first list of the pair and bridges the second, so a caller that looks at
        // roads alone finds nothing to place.
        return {{}, {bridge}};
    }

  private:
    // Attaches a single tile, which is enough for Names to recognise the corner.
    static NodeCoordinatePtr CornerOn(const contract::Guid& hex)
    {
        auto corner = std::make_shared<Models::Coordinates::NodeCoordinateModel>();
        corner->AttachedHexes[contract::NodeDirectionType::Top] = hex;
        return corner;
    }
    // Shared by roads and bridges, which differ in journal name, type, target lists and event.
    // Both ends of the edge must be set, because both are dereferenced for the refusal check.
    StatePtr Place(StatePtr state, const Guid& playerId, const Models::Coordinates::RoadCoordinateModel& edge,
                   bool isFree, bool bridge)
    {
        rules_.calls.push_back(std::string(bridge ? "PlaceBridge" : "PlaceRoad") + (isFree ? " free" : ""));
        // One refused end is enough to refuse the whole edge, and then nothing is stored or sent.
        if (Names(*edge.Node1, rules_.refusedHex) || Names(*edge.Node2, rules_.refusedHex)) {
            return state;
        }
        auto road = std::make_shared<Models::Building::RoadModel>();
        road->Id = NewGuid();
        road->BuildingType = bridge ? contract::BuildingType::Bridge : contract::BuildingType::Road;
        road->OwnerId = playerId;
        // The copy of the edge keeps the placed piece apart from later changes to the caller's
        // edge object.
        road->RoadCoordinateModel = std::make_shared<Models::Coordinates::RoadCoordinateModel>(edge);
        auto& player = state->GetPlayerById(playerId);
        (bridge ? state->Bridges : state->Roads).push_back(road);
        (bridge ? player.Bridges : player.Roads).push_back(road);
        // As with buildings, the state is stored before the room hears of the piece.
        Store(state);
        if (bridge) {
            ToRoom(state, contract::BridgePlacedEvent{}, contract::BrimholtRoomEventType::RoadPlaced);
        } else {
            ToRoom(state, contract::RoadPlacedEvent{}, contract::BrimholtRoomEventType::RoadPlaced);
        }
        return state;
    }
};

class FakeMapLogic final : public StubMapLogic, FakeBase
{
  public:
    explicit FakeMapLogic(FakeRules& rules) : FakeBase(rules) {}
    void Initialize(Core::IBrimholtLogicProvider& provider) override { Bind(provider); }
    // Moves the map from the state's MapModel into GameMap. The copy has to come before the reset,
    // and the method is meant to run once: a second call would replace the prepared map with the
    // emptied MapModel.
    StatePtr PrepareMap(StatePtr state) override
    {
        state->GameMap = Models::Map::GameMapModel{};
        state->GameMap->MapModel = state->MapModel;
        state->MapModel.reset();
        return state;
    }
    void SendMapToPlayers(StatePtr state) override
    {
        ToRoom(state, contract::MapBuiltEvent{}, contract::BrimholtRoomEventType::MapBuilt);
    }
    void SendMapToPlayer(StatePtr state, const Guid& playerId) override
    {
        ToPlayer(state->GetPlayerById(playerId), contract::MapBuiltEvent{}, contract::BrimholtRoomEventType::MapBuilt);
    }
};

class FakeBarbariansLogic final : public StubBarbariansLogic
{
  public:
    // Takes the rules without using them, so that the catalogue can create it in the same way as
    // the other fakes.
    explicit FakeBarbariansLogic(FakeRules&) {}
    StatePtr Reset(StatePtr state) override
    {
        state->BarbarianStep = 0;
        return state;
    }
};

// Neither stores nor sends, so it has no need of FakeBase or the provider and keeps just the rules
// reference. The same holds for the other fakes here that do not derive from FakeBase.
class FakeCultureLogic final : public StubCultureLogic
{
  public:
    explicit FakeCultureLogic(FakeRules& rules) : rules_(rules) {}
    // The state is left as it was, so the journal entry is the sign that the phase asked for the
    // upgrade.
    Models::BrimholtStateOperation UpgradeCulture(StatePtr state, Models::GamePlayerModel&,
                                                  contract::BrimholtCultureType) override
    {
        rules_.calls.push_back("UpgradeCulture");
        return Models::BrimholtStateOperation(*state, false);
    }

  private:
    FakeRules& rules_;
};

class FakeDiceLogic final : public StubDiceLogic, FakeBase
{
  public:
    explicit FakeDiceLogic(FakeRules& rules) : FakeBase(rules) {}
    void Initialize(Core::IBrimholtLogicProvider& provider) override { Bind(provider); }
    // The room is told to prepare, then the throw is written and stored, and then the result is
    // sent, so the stored state already has the dice when DiceThrow arrives.
    StatePtr ThrowDice(StatePtr state, const Guid& playerId) override
    {
        rules_.calls.push_back("ThrowDice");
        ToRoom(state, contract::PrepareDiceThrowEvent{}, contract::BrimholtRoomEventType::PrepareDiceThrow);
        // Replaces earlier throws, so the list holds one throw, with the player who made it.
        state->ThrownDices = {Models::Dice::DiceThrowModel{playerId, rules_.dice1, rules_.dice2, {}}};
        state->DiceThrownThisTurn = true;
        Store(state);
        ToRoom(state, contract::DiceThrowEvent{contract::DiceThrowDto{playerId, rules_.dice1, rules_.dice2, {}}},
               contract::BrimholtRoomEventType::DiceThrow);
        return state;
    }
};

class FakeResourcesLogic final : public StubResourcesLogic
{
  public:
    explicit FakeResourcesLogic(FakeRules& rules) : rules_(rules) {}
    // Moves no resources; the journal shows that the trade reached the rules. The same goes for
    // the multi trade, under its own name.
    StatePtr ResourceTrade(StatePtr state, const contract::ResourceTradingDto&) override
    {
        rules_.calls.push_back("ResourceTrade");
        return state;
    }
    StatePtr ResourceMultiTrade(StatePtr state, const contract::ResourceMultiTradingDto&) override
    {
        rules_.calls.push_back("ResourceMultiTrade");
        return state;
    }

  private:
    FakeRules& rules_;
};

class FakeRaidLogic final : public StubRaidLogic, FakeBase
{
  public:
    explicit FakeRaidLogic(FakeRules& rules) : FakeBase(rules) {}
    void Initialize(Core::IBrimholtLogicProvider& provider) override { Bind(provider); }
    StatePtr SetRaid(StatePtr state, const Models::RaidModel&) override
    {
        rules_.calls.push_back("SetRaid");
        return state;
    }
    StatePtr RemoveRaidManually(StatePtr state, const Guid& currentPlayerId, const Guid& raidHexId) override
    {
        // The entry holds the player id and then the tile id, separated by spaces, so a test can
        // check that the phase passed both in the right order.
        rules_.calls.push_back("RemoveRaidManually " + currentPlayerId.ToString() + " " + raidHexId.ToString());
        return state;
    }
    // Goes to the player on move, while GetPlayerRaidedPlaces goes to the player named in the
    // call, who need not be on move.
    void GetAvailableRaidPlaces(StatePtr state) override
    {
        ToPlayer(Current(state, false), contract::AvailableRaidPlacesEvent{},
                 contract::BrimholtRoomEventType::AvailableRaidPlaces);
    }
    void GetPlayerRaidedPlaces(StatePtr state, const Guid& playerId) override
    {
        ToPlayer(state->GetPlayerById(playerId), contract::PlayerRaidedPlacesEvent{},
                 contract::BrimholtRoomEventType::PlayerRaidedPlaces);
    }
};

class FakeTradingLogic final : public StubTradingLogic
{
  public:
    explicit FakeTradingLogic(FakeRules& rules) : rules_(rules) {}
    std::optional<Models::Trading::AutoTradePossibilities> SmartTradePlayer(StatePtr, const Guid&,
                                                                            const ResourceAmountList&) override
    {
        return rules_.autoTrade;
    }

  private:
    FakeRules& rules_;
};

class FakeDevCardLogic final : public StubDevCardLogic
{
  public:
    explicit FakeDevCardLogic(FakeRules& rules) : rules_(rules) {}
    StatePtr UseDevCard(StatePtr state, const Guid&, const Guid&, const Payload& payload) override
    {
        // Without a payload the entry is "UseDevCard " with the space at the end, and Count has to
        // be given exactly that.
        rules_.calls.push_back("UseDevCard " + payload.value_or(""));
        return state;
    }
    bool IsWaitRoad(const Models::GamePlayerModel&) override { return rules_.waitRoad; }

  private:
    FakeRules& rules_;
};

class FakeCardDiscardLogic final : public StubCardDiscardLogic
{
  public:
    explicit FakeCardDiscardLogic(FakeRules& rules) : rules_(rules) {}
    // Does nothing and leaves no journal entry, unlike the chosen discard below, which is
    // journaled as "Discard".
    StatePtr TryDiscardRandomResourcesFromPlayer(StatePtr state, const Guid&) override { return state; }
    StatePtr DiscardResourcesFromPlayer(StatePtr state, const Guid&, const ResourceConfigAmountList&) override
    {
        rules_.calls.push_back("Discard");
        return state;
    }

  private:
    FakeRules& rules_;
};

// Plays set-up and turns in the real computer player's rhythm: one scheduled step after another.
class FakeBotLogic final : public StubBotLogic, FakeBase
{
  public:
    explicit FakeBotLogic(FakeRules& rules) : FakeBase(rules) {}
    void Initialize(Core::IBrimholtLogicProvider& provider) override { Bind(provider); }

    StatePtr ProcessVillageSetup(StatePtr state, const Guid& playerId) override
    {
        return SetupBuilding(state, playerId, kVillageConfig, true);
    }
    StatePtr ProcessCitySetup(StatePtr state, const Guid& playerId) override
    {
        return SetupBuilding(state, playerId, kCityConfig, false);
    }
    StatePtr ProcessRound(StatePtr state, const Guid& playerId) override
    {
        rules_.calls.push_back("BotRound");
        // Thrown through the dice service and not faked here, so a bot's throw leaves the same
        // journal entry, state change and events as a human's.
        provider_->GetLogic<IDiceLogic>()->ThrowDice(state, playerId);
        Schedule(std::make_shared<Triggers::Delay::Bot::BotCompleteRound>(playerId));
        return state;
    }
    // Chooses by the runtime type of the trigger. The initial road step and the general action
    // step are handled; a trigger that is neither throws, so a step sent here by mistake does not
    // pass unnoticed.
    StatePtr ProcessBotAction(StatePtr state, const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger) override
    {
        using namespace Triggers::Delay::Bot;
        using namespace Triggers::Delay::Bot::B1;
        if (const auto* road = dynamic_cast<const Bot1InitialRoadSetupTrigger*>(&trigger)) {
            Models::Coordinates::RoadCoordinateModel edge;
            // Position is the corner where SetupBuilding put the building, so the road starts at
            // that building.
            edge.Node1 = road->Position;
            edge.Node2 = FreshCorner();
            provider_->GetLogic<IBuildingLogic>()->PlaceRoad(state, road->PlayerId, edge, true);
            // The flag travels in the road trigger because village and city set-up share the road
            // step but end with different completion triggers.
            if (road->IsVillage) {
                Schedule(std::make_shared<Bot1CompleteVillageSetupTrigger>(road->PlayerId));
            } else {
                Schedule(std::make_shared<Bot1CompletePlayerCitySetupTrigger>(road->PlayerId));
            }
            return state;
        }
        if (dynamic_cast<const Bot1ActionTrigger*>(&trigger) != nullptr) {
            rules_.calls.push_back("BotAction");
            Schedule(std::make_shared<BotCompleteRound>(trigger.PlayerId));
            return state;
        }
        throw std::invalid_argument("Unknown trigger type");
    }

    // A new id for the tile makes each corner distinct and keeps it off refusedHex, so bot
    // placements are not refused.
    static NodeCoordinatePtr FreshCorner()
    {
        auto corner = std::make_shared<Models::Coordinates::NodeCoordinateModel>();
        corner->AttachedHexes.insert(NodeDirectionType::Top, NewGuid());
        return corner;
    }

  private:
    StatePtr SetupBuilding(StatePtr state, const Guid& playerId, const Guid& config, bool village)
    {
        const auto corner = FreshCorner();
        provider_->GetLogic<IBuildingLogic>()->PlaceBuilding(state, playerId, config, *corner, true);
        // The corner is carried in the trigger, since the bot itself remembers nothing between
        // steps.
        Schedule(std::make_shared<Triggers::Delay::Bot::B1::Bot1InitialRoadSetupTrigger>(playerId, corner, village));
        return state;
    }
    // Hands the step to the host's scheduler with the common bot delay instead of running it here,
    // so a test controls the bot by driving the scheduler.
    void Schedule(std::shared_ptr<Triggers::Delay::Bot::BaseBotDelayTrigger> step)
    {
        Scheduler()->InvokeScheduleCommand(std::move(step), Triggers::Delay::Bot::BotStepDelay);
    }
};

class FakeCheatLogic final : public StubCheatLogic
{
  public:
    explicit FakeCheatLogic(FakeRules& rules) : rules_(rules) {}
    StatePtr HandleCheat(StatePtr state, contract::CheatType, const std::string& payload) override
    {
        rules_.calls.push_back("Cheat " + payload);
        // A visible mark on the state that a test can check besides the journal. It is set
        // whatever the cheat type or payload, and is neither stored nor sent from here.
        state->BarbarianStep = 5;
        return state;
    }

  private:
    FakeRules& rules_;
};

// The rows of every rule service the phases ask for, each served by its fake.
inline Core::LogicCatalogue FakeRuleCatalogue(FakeRules& rules)
{
    // Starts from the core defaults so that entries with no fake below remain available to the
    // provider.
    Core::LogicCatalogue catalogue = Core::LogicCatalogue::CoreDefaults();
    // The key has to be the type under which a caller asks for the service; a fake under another
    // key would not be found.
    const auto add = [&](std::type_index key, auto make) { catalogue.Register(key, make); };
    add(typeid(IPlayersLogic), [&rules] { return std::make_shared<FakePlayersLogic>(rules); });
    add(typeid(IBuildingLogic), [&rules] { return std::make_shared<FakeBuildingLogic>(rules); });
    // The building service is also asked for under a class key. Its factory makes a separate
    // instance, which behaves the same because journal, knobs and pieces live in FakeRules and the
    // state, not in the fake.
    add(typeid(Core::BuildingLogicClassKey), [&rules] { return std::make_shared<FakeBuildingLogic>(rules); });
    add(typeid(IMapLogic), [&rules] { return std::make_shared<FakeMapLogic>(rules); });
    add(typeid(IBarbariansLogic), [&rules] { return std::make_shared<FakeBarbariansLogic>(rules); });
    add(typeid(ICultureLogic), [&rules] { return std::make_shared<FakeCultureLogic>(rules); });
    add(typeid(IDiceLogic), [&rules] { return std::make_shared<FakeDiceLogic>(rules); });
    add(typeid(IResourcesLogic), [&rules] { return std::make_shared<FakeResourcesLogic>(rules); });
    add(typeid(IRaidLogic), [&rules] { return std::make_shared<FakeRaidLogic>(rules); });
    add(typeid(ITradingLogic), [&rules] { return std::make_shared<FakeTradingLogic>(rules); });
    add(typeid(IDevCardLogic), [&rules] { return std::make_shared<FakeDevCardLogic>(rules); });
    add(typeid(ICardDiscardLogic), [&rules] { return std::make_shared<FakeCardDiscardLogic>(rules); });
    add(typeid(IBotLogic), [&rules] { return std::make_shared<FakeBotLogic>(rules); });
    add(typeid(ICheatLogic), [&rules] { return std::make_shared<FakeCheatLogic>(rules); });
    return catalogue;
}

} // namespace BrimholtTest
