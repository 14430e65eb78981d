// Players logic: joining, turn order, moves and rounds, raids lifted, the away flag.
#include "engine/rules/players/players_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "contract/events/game_events.hpp"
#include "engine/core/board/map_model_extension.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/rules/support/player_rules.hpp"
#include "engine/rules/support/rule_context.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using RoomEvent = contract::BrimholtRoomEventType;

// Must run before the methods that use the services: CreatePlayerAsync reads config_ and stats_,
// and PlayerStateAfk sends through events_. The provider is kept as a plain pointer, so it has to
// outlive this object.
void PlayersLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    provider_ = &provider;
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    resources_ = provider.GetLogic<IResourcesLogic>();
    config_ = provider.GetLogic<Core::IBrimholtConfigService>();
    barbarians_ = provider.GetLogic<IBarbariansLogic>();
    stats_ = provider.GetLogic<IStatsLogic>();
    building_ = provider.GetLogic<IBuildingLogic>();
    innerActions_ = provider.GetLogic<Core::IInnerActionsLogic>();
}

void PlayersLogic::Store(const StatePtr& state)
{
    RuleSupport::Store(*provider_, state);
}

// Seats a new player with one card of each plain resource, or brings back one who is already in
// the list. For a returning player isBot, playerName and items are ignored, and his hand,
// buildings and turn position stay as they were.
StatePtr PlayersLogic::CreatePlayerAsync(StatePtr state, const Guid& playerId, bool isBot,
                                         const std::string& connectionId, const std::string& playerName,
                                         const std::vector<Models::PlayerGameItemModel>& items)
{
    for (auto& player : state->Players) {
        if (player.PlayerId == playerId) {
            // A returning player keeps his record; his new connection is the one events must reach.
            player.Disabled = false;
            player.ConnectionId = connectionId;
            return state;
        }
    }
    const auto& config = config_->GetConfig();
    std::vector<Models::Resources::ResourceWithAmountModel> hand;
    // Keyed by id, so that a later configuration row with the same id replaces an earlier one.
    std::map<Guid, int> tracked;
    // The map sorts by id; this list keeps the configuration's order for the rows handed to the
    // statistics.
    std::vector<Guid> trackedOrder;
    if (config.ResourcesConfig) {
        for (const auto& resource : RuleSupport::Items(config.ResourcesConfig->Resources)) {
            // Commodities and the random resource are not part of the starting hand.
            if (resource.IsCommodity || resource.IsRandom) {
                continue;
            }
            hand.push_back({resource.Id, 1});
            // Has to be asked before the assignment below, which would make the id present. A
            // repeated id thus enters the order once and yields one statistics row.
            if (!tracked.contains(resource.Id)) {
                trackedOrder.push_back(resource.Id);
            }
            tracked[resource.Id] = 1;
        }
    }
    GamePlayerModel player;
    player.PlayerId = playerId;
    player.SafeHand = StartSafeHand;
    player.IsBot = isBot;
    player.ConnectionId = connectionId;
    player.PlayerName = playerName;
    player.Resources = hand;
    player.Items = items;
    ResourceConfigAmountList collected;
    for (const auto& id : trackedOrder) {
        ResourceWithAmountConfigDto row;
        row.ResourceId = id;
        row.Amount = tracked[id];
        collected.push_back(row);
    }
    // The starting cards are reported as collected before the player joins the list, so the state
    // passed here does not hold him yet.
    stats_->TrackResources(state, playerId, collected);
    state->Players.push_back(std::move(player));
    return state;
}

// The record is only flagged, never erased, which lets CreatePlayerAsync find it when the player
// returns. An unknown id changes nothing.
StatePtr PlayersLogic::RemovePlayerAsync(StatePtr state, const Guid& playerId)
{
    for (auto& player : state->Players) {
        if (player.PlayerId == playerId) {
            player.Disabled = true;
            break;
        }
    }
    return state;
}

StatePtr PlayersLogic::SetupPlayersOrderAsync(StatePtr state)
{
    // Turn order is the list order, starting at 0. Disabled players get an index too, so their
    // place is still there if they return.
    int index = 0;
    for (auto& player : state->Players) {
        player.OrderIndex = index++;
    }
    return state;
}

// Finds whose turn it is in either direction. With indices 0, 1, 2 and player 0 already moved,
// forward gives 1 and backward gives 2; if 2 is disabled, backward gives 1 as well.
GamePlayerModel* PlayersLogic::CurrentInOrder(Models::BrimholtStateModel& state, bool backward)
{
    // Sorting pointers leaves the state's own list untouched, and the result points at the real
    // record, so callers can mark it.
    std::vector<GamePlayerModel*> order;
    for (auto& player : state.Players) {
        order.push_back(&player);
    }
    // The stable sort keeps players with equal indices in list order, in both directions.
    std::stable_sort(order.begin(), order.end(), [backward](const GamePlayerModel* a, const GamePlayerModel* b) {
        return backward ? a->OrderIndex > b->OrderIndex : a->OrderIndex < b->OrderIndex;
    });
    for (auto* player : order) {
        if (!player->Disabled && !player->PlayerMoved) {
            return player;
        }
    }
    return nullptr;
}

// Null once every enabled player has moved, so the caller must test it; the backward counterpart
// throws instead.
GamePlayerModel* PlayersLogic::GetCurrentMovePlayer(StatePtr state)
{
    return CurrentInOrder(*state, false);
}

GamePlayerModel& PlayersLogic::GetCurrentMoveBackwardPlayer(StatePtr state)
{
    auto* player = CurrentInOrder(*state, true);
    if (player == nullptr) {
        // An argument error with no message of its own, as for any lookup that finds nobody.
        throw std::invalid_argument("");
    }
    return *player;
}

int PlayersLogic::GetNumberOfNotMovedPlayers(StatePtr state)
{
    // Uses the same condition as CurrentInOrder, so the count is above zero exactly when a current
    // player exists.
    return static_cast<int>(std::count_if(state->Players.begin(), state->Players.end(),
                                          [](const GamePlayerModel& p) { return !p.PlayerMoved && !p.Disabled; }));
}

bool PlayersLogic::HasNotMovedPlayers(StatePtr state)
{
    return GetNumberOfNotMovedPlayers(state) > 0;
}

StatePtr PlayersLogic::PlayerMoved(StatePtr state)
{
    // Nobody left to move: nothing to mark.
    if (auto* player = CurrentInOrder(*state, false)) {
        // Setting this flag is what passes the turn: the next search skips this player and finds
        // the one after him.
        player->PlayerMoved = true;
    }
    return state;
}

StatePtr PlayersLogic::PlayerBackwardMoved(StatePtr state)
{
    // Unlike PlayerMoved, this throws when nobody is left to move.
    GetCurrentMoveBackwardPlayer(state).PlayerMoved = true;
    return state;
}

StatePtr PlayersLogic::NewRound(StatePtr state)
{
    // Disabled players are reset as well, so one who returns during the round can still take his
    // turn.
    for (auto& player : state->Players) {
        player.PlayerMoved = false;
        player.HasTurnRaid = false;
        // Ends card effects that last one round, such as the crane discount read by
        // PlayerQueries::CultureUpgradeCost, whether used or not.
        player.DevCardModifiers.clear();
    }
    return state;
}

StatePtr PlayersLogic::AddBuildingToPlayer(StatePtr state, const Guid& playerId, BuildingPtr buildingModel)
{
    state->GetPlayerById(playerId).Buildings.push_back(std::move(buildingModel));
    return state;
}

StatePtr PlayersLogic::AddRoadToPlayer(StatePtr state, const Guid& playerId, RoadPtr road)
{
    state->GetPlayerById(playerId).Roads.push_back(std::move(road));
    return state;
}

StatePtr PlayersLogic::AddBridgeToPlayer(StatePtr state, const Guid& playerId, RoadPtr road)
{
    // Bridges share the road type but have their own list, so code walking Roads does not see
    // them.
    state->GetPlayerById(playerId).Bridges.push_back(std::move(road));
    return state;
}

void PlayersLogic::RemoveRaid(StatePtr state, const Guid& playerId)
{
    auto& player = state->GetPlayerById(playerId);
    // Having no raid is a normal case, which lets ResetDicesThrown call this for every player.
    if (!player.Raid) {
        return;
    }
    // The hex must be looked up before the reset below, because its id is stored in the raid
    // itself. Hex flag and player record are cleared together so that they agree.
    auto& hex = RuleSupport::HexById(*state, player.Raid->HexId);
    hex.HasRaid = false;
    player.Raid.reset();
}

void PlayersLogic::ResetDicesThrown(StatePtr state)
{
    for (auto& player : state->Players) {
        RemoveRaid(state, player.PlayerId);
    }
}

StatePtr PlayersLogic::PlayerStateAfk(StatePtr state, const Guid& playerId, bool isAfk)
{
    auto& player = state->GetPlayerById(playerId);
    const bool away = player.HasState(contract::GamePlayerState::AFK);
    // A repeated report of the same status stops here, so the room hears only of real changes.
    if (isAfk == away) {
        return state;
    }
    if (isAfk) {
        player.AddState(contract::GamePlayerState::AFK);
    } else {
        player.RemoveState(contract::GamePlayerState::AFK);
    }
    contract::PlayerStateAfkEvent event;
    event.PlayerId = playerId;
    event.IsAfk = isAfk;
    // Sent after the flag is changed, so the state already agrees with what the event says.
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::PlayerStateAfk);
    return state;
}

// Sends the requester one join event for each player in the list, himself and disabled players
// included; nobody else is addressed.
void PlayersLogic::SendPlayersToUser(StatePtr state, const Guid& triggerPlayerId)
{
    const auto& requester = state->GetPlayerById(triggerPlayerId);
    for (const auto& player : state->Players) {
        auto event = contract::PlayerJoinedEvent::Create(Mapping::Map<contract::PlayerGameDto>(player));
        RuleSupport::SendToPlayer(*events_, requester, event, RoomEvent::PlayerJoinGame);
    }
}

} // namespace BrimholtGameplay
