/*
 * Takes a game from its creation to the moment it can be prepared. The first state fills the
 * stored model with room, map and options and passes to the second, which seats and removes
 * players until a start request finds enough of them. Handlers fetch the shared model, change it
 * and store it before they announce anything or enter the next state, so what follows works on the
 * stored values.
 */
#include "engine/core/states/awaiting_players_state.hpp"
#include "engine/core/states/initialize_state.hpp"
#include "engine/core/states/phase_support.hpp"
#include "engine/core/states/prepair_game_state.hpp"
#include "engine/core/triggers/setup_triggers.hpp"

#include <algorithm>

namespace BrimholtGameplay::States {

using contract::BrimholtRoomEventType;

InitializeState::InitializeState(std::shared_ptr<IPlayersLogic> playersLogic,
                                 std::shared_ptr<Core::IEventBrimholtService> eventBrimholtService)
    : _playersLogic(std::move(playersLogic)), _eventBrimholtService(std::move(eventBrimholtService))
{
}

// Names the state that OnInitializeGameTrigger enters; a change to one needs the same change to
// the other.
std::vector<std::type_index> InitializeState::AllowedTransitions() const
{
    return {typeid(AwaitingPlayersState)};
}

// Nothing can be set up on entry, as room, map and options arrive only with the trigger.
void InitializeState::OnEnter(const StatePtr&) {}

void InitializeState::ConfigureTriggers()
{
    AddTrigger(&InitializeState::OnInitializeGameTrigger);
}

void InitializeState::OnInitializeGameTrigger(const Triggers::InitializeGameTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    state->RoomId = trigger.RoomId;
    state->MatchId = trigger.MatchId;
    state->MapId = trigger.Map.MapGuidId;
    state->MapModel = ToMapModel(trigger.Map);
    state->GameOptions = trigger.GameOptions;
    // Stored before the transition because AwaitingPlayersState takes its seat limit from this map
    // and these options.
    UpdateStateAsync(state);
    _eventBrimholtService->SendEventToRoomAsync(state->RoomId, contract::GameInitializeEvent{},
                                                BrimholtRoomEventType::GameInitialize, {});
    EnterAsync<AwaitingPlayersState>();
}

AwaitingPlayersState::AwaitingPlayersState(std::shared_ptr<IPlayersLogic> playersLogic,
                                           std::shared_ptr<Core::IEventBrimholtService> eventBrimholtService,
                                           std::shared_ptr<Core::IBrimholtLogger> logger)
    : _playersLogic(std::move(playersLogic)), _eventBrimholtService(std::move(eventBrimholtService)),
      _logger(std::move(logger))
{
}

std::vector<std::type_index> AwaitingPlayersState::AllowedTransitions() const
{
    return {typeid(PrepairGameState)};
}

void AwaitingPlayersState::OnEnter(const StatePtr& stateModel)
{
    UpdateStateAsync(stateModel);
}

void AwaitingPlayersState::ConfigureTriggers()
{
    AddTrigger(&AwaitingPlayersState::PlayerJoined);
    AddTrigger(&AwaitingPlayersState::PlayerLeft);
    AddTrigger(&AwaitingPlayersState::StartGame);
}

void AwaitingPlayersState::PlayerJoined(const Triggers::PlayerJoinedTrigger& trigger)
{
    const auto& join = trigger.PlayerJoinDto;
    auto state = GetBrimholtStateModel();
    // A seat beyond what the map or the game's options take is refused (0 sets no limit); a returning player
    // keeps the seat he had.
    std::int64_t maxPlayers = state->MapModel ? state->MapModel->MaxPlayers : 0;
    // The smaller positive limit wins. Map 4 and options 3 give 3, map 0 and options 3 give 3, map
    // 4 and options 0 give 4, and 0 in both leaves the game open to any number.
    if (state->GameOptions && state->GameOptions->MaximumPlayers > 0 &&
        (maxPlayers <= 0 || state->GameOptions->MaximumPlayers < maxPlayers)) {
        maxPlayers = state->GameOptions->MaximumPlayers;
    }
    // Seats are counted over the whole player list, disabled players included. At a limit of 3
    // with 3 seated, a new id is refused while an id already in the list passes on.
    if (FindPlayer(*state, join.PlayerId) == nullptr && maxPlayers > 0 &&
        static_cast<std::int64_t>(state->Players.size()) >= maxPlayers) {
        _logger->LogWarning(kGameFull);
        return;
    }
    const auto items = ToItemModels(join.Items);
    state =
        _playersLogic->CreatePlayerAsync(state, join.PlayerId, join.IsBot, join.ConnectionId, join.PlayerName, items);
    UpdateStateAsync(state);
    // Looked up in the state that came back from the creation, so the event carries the player as
    // stored; if the player is not in it, nothing is announced.
    if (const auto* player = FindPlayer(*state, join.PlayerId)) {
        _eventBrimholtService->SendEventToRoomAsync(state->RoomId,
                                                    contract::PlayerJoinedEvent::Create(ToPlayerGameDto(*player)),
                                                    BrimholtRoomEventType::PlayerJoinGame, {});
    }
}

void AwaitingPlayersState::PlayerLeft(const Triggers::PlayerLeftTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    state = _playersLogic->RemovePlayerAsync(state, trigger.PlayerId);
    UpdateStateAsync(state);
}

void AwaitingPlayersState::StartGame(const Triggers::StartGameTrigger&)
{
    // A game needs two players who take turns; with fewer the set-up could not run.
    const auto state = GetBrimholtStateModel();
    // Disabled players keep their entry but do not count: 3 seated with 2 disabled gives 1 and the
    // start is refused. The state is not left then, so a later start request can succeed after
    // more players join.
    const auto active = std::count_if(state->Players.begin(), state->Players.end(),
                                      [](const GamePlayerModel& player) { return !player.Disabled; });
    if (active < 2) {
        _logger->LogWarning(kNotEnoughPlayers);
        return;
    }
    EnterAsync<PrepairGameState>();
}

} // namespace BrimholtGameplay::States
