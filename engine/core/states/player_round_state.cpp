/*
 * Runs the turns of the main game as a loop that enters one phase again and again. Entering stores
 * the record, finds the current player, sets a deadline and tells the room; a computer player is
 * then handed to the bot rules. A turn ends through the player's own message, a bot step, a host's
 * forced move or the disabling of the current player, and each of these leads to the next entry.
 * The handlers share the game record, so a change must be stored before the phase is entered anew.
 * Finishing the game goes through one guard that ignores repeats.
 */
#include "engine/core/states/player_round_state.hpp"

#include "engine/core/states/phase_support.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"
#include "engine/core/triggers/host_triggers.hpp"
#include "engine/core/triggers/player_command_triggers.hpp"
#include "engine/core/triggers/request_triggers.hpp"

namespace BrimholtGameplay::States {

using contract::BrimholtRoomEventType;
using namespace Triggers;
using namespace Triggers::Delay::Bot;
using namespace Triggers::Delay::Bot::B1;

PlayerRoundState::PlayerRoundState(RoundServices services) : _services(std::move(services)) {}

std::vector<std::type_index> PlayerRoundState::AllowedTransitions() const
{
    // The phase lists itself because each finished turn enters it again. The end of the game is no
    // transition here: it goes through CompleteGame of the player rules.
    return {typeid(PlayerRoundState)};
}

void PlayerRoundState::ConfigureTriggers()
{
    // The trigger type comes from the handler's parameter, so one line binds both. A new handler
    // needs its line here as well as its declaration.
    AddTrigger(&PlayerRoundState::PlayerRoundComplete);
    AddTrigger(&PlayerRoundState::DiceThrow);
    AddTrigger(&PlayerRoundState::PlayerPlaceBuilding);
    AddTrigger(&PlayerRoundState::PlayerPlaceRoad);
    AddTrigger(&PlayerRoundState::PlayerPlaceBridge);
    AddTrigger(&PlayerRoundState::GetAvailableBuildingPlace);
    AddTrigger(&PlayerRoundState::GetAllAvailableBuildingsPlace);
    AddTrigger(&PlayerRoundState::OnResourceTrade);
    AddTrigger(&PlayerRoundState::OnResourceMultiTrade);
    AddTrigger(&PlayerRoundState::OnResourceDiscard);
    AddTrigger(&PlayerRoundState::OnUpgradeMilitary);
    AddTrigger(&PlayerRoundState::OnPlaceRaid);
    AddTrigger(&PlayerRoundState::OnGetAvailableRaidPlaces);
    AddTrigger(&PlayerRoundState::OnGetPlayerRaidedPlaces);
    AddTrigger(&PlayerRoundState::OnRemoveRaidManually);
    AddTrigger(&PlayerRoundState::OnUpgradeCulture);
    AddTrigger(&PlayerRoundState::OnCheatTriggered);
    AddTrigger(&PlayerRoundState::DisablePlayer);
    AddTrigger(&PlayerRoundState::ReconnectPlayer);
    AddTrigger(&PlayerRoundState::SetPlayerOnline);
    AddTrigger(&PlayerRoundState::ForceMovePlayer);
    AddTrigger(&PlayerRoundState::ForceFinish);
    AddTrigger(&PlayerRoundState::BaseBotDelay);
    AddTrigger(&PlayerRoundState::CompleteBotRound);
    AddTrigger(&PlayerRoundState::GetAutoTradeData);
    AddTrigger(&PlayerRoundState::UseDevCard);
    AddTrigger(&PlayerRoundState::GetInGameStats);
    // These three triggers share the handler of BaseBotDelayTrigger. Its signature does not name
    // their types, so they are given here, and all of them pass the same check for stale steps.
    AddTriggerAs<Bot1ActionTrigger>(&PlayerRoundState::BaseBotDelay);
    AddTriggerAs<Bot1ProcessPlayableActionsBasedOnPriorityTrigger>(&PlayerRoundState::BaseBotDelay);
    AddTriggerAs<Triggers::Delay::Bot::B0::Bot0RoundStepTrigger>(&PlayerRoundState::BaseBotDelay);
}

// Callers only need to return on null, since the warning is written here. The pointer does not own
// the player, so handlers that go on after the rules have run keep the id instead.
Models::GamePlayerModel* PlayerRoundState::CurrentPlayer(const StatePtr& state)
{
    auto* current = _services.playersLogic->GetCurrentMovePlayer(state);
    if (current == nullptr) {
        // Every player is disabled: there is no turn to act on.
        _services.logger->LogWarning(kNoCurrentPlayer);
    }
    return current;
}

bool PlayerRoundState::IsRequester(const Models::GamePlayerModel* current, const Guid& playerId)
{
    if (current == nullptr) {
        // CurrentPlayer has already warned about this case, so no second line is logged.
        return false;
    }
    if (current->PlayerId != playerId) {
        _services.logger->LogWarning(kWrongRequester);
        return false;
    }
    return true;
}

void PlayerRoundState::OfferPlaces(const StatePtr& state, const Models::GamePlayerModel& current)
{
    _services.buildingLogic->SendAllAvailableBuildingsToPlayer(state, current.PlayerId);
}

// A forced finish can follow a game that already ended when a player was disabled. The guard turns
// the second call into nothing, so CompleteGame is not run again from here.
void PlayerRoundState::CompleteGameOnce(const StatePtr& state)
{
    if (!IsGameCompleted()) {
        _services.playersLogic->CompleteGame(state);
    }
}

// ---- turn flow ------------------------------------------------------------------------------------------------

void PlayerRoundState::OnEnter(const StatePtr& stateModel)
{
    UpdateStateAsync(stateModel);
    HandlePlayer(stateModel);
}

void PlayerRoundState::HandlePlayer(const StatePtr& state)
{
    auto* player = CurrentPlayer(state);
    if (player == nullptr) {
        return;
    }
    // A new turn: nobody has thrown yet.
    state->DiceThrownThisTurn = false;
    if (state->PlayerWaitMetropolis) {
        // A wait left open by an earlier turn is dropped and stored at once, so the turn-started
        // action below does not meet it.
        state->PlayerWaitMetropolis.reset();
        UpdateStateAsync(state);
    }
    _services.innerActionsLogic->InvokePlayerTurnStarted(player->PlayerId, state->BrimholtStateType);
    const auto deadline = NextDeadline(*state);
    // The deadline is kept in the record as well as sent, because a player who reconnects is told
    // this same time. With 60 seconds per turn, a turn opened at 12:00:00 ends at 12:01:00, and a
    // reconnect at 12:00:40 still gets 12:01:00.
    state->EndTurnTimeUtc = deadline;
    UpdateStateAsync(state);
    _services.eventBrimholtService->SendEventToRoomAsync(
        state->RoomId,
        contract::PlayerRoundEvent{ToPlayerGameDto(*player), ToDateTime(deadline), contract::RoundType::Move},
        BrimholtRoomEventType::PlayerRound, {});
    if (player->IsBot) {
        // Runs after the room has heard of the turn, so the bot's moves follow the announcement.
        _services.botLogic->ProcessRound(state, player->PlayerId);
        UpdateStateAsync(state);
    }
}

void PlayerRoundState::PlayerRoundComplete(const PlayerMoveCompleteTrigger&)
{
    CompletePlayerMove(false);
}

void PlayerRoundState::CompletePlayerMove(bool isAfk)
{
    // No working copy: nothing below is refused or rolled back, and the record is stored whatever it did.
    auto state = GetStoredBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    if (current == nullptr) {
        return;
    }
    const auto playerId = current->PlayerId;
    // The discard comes before PlayerMoved, while this player is still the current one. The id
    // taken above keeps the steps on the same player.
    _services.cardDiscardLogic->TryDiscardRandomResourcesFromPlayer(state, playerId);
    _services.playersLogic->PlayerStateAfk(state, playerId, isAfk);
    _services.playersLogic->PlayerMoved(state);
    // With four players, the first three completions leave someone still to move and the round
    // goes on. After the fourth nobody is left, and NewRound has to run before the phase is
    // entered for the next turn.
    if (!_services.playersLogic->HasNotMovedPlayers(state)) {
        _services.playersLogic->NewRound(state);
    }
    UpdateStateAsync(state);
    EnterAsync<PlayerRoundState>();
}

void PlayerRoundState::DiceThrow(const DiceThrowTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    if (!IsRequester(current, trigger.PlayerId)) {
        return;
    }
    // One throw per turn.
    if (state->DiceThrownThisTurn) {
        _services.logger->LogWarning(kDiceAlreadyThrown);
        return;
    }
    const auto playerId = current->PlayerId;
    _services.diceLogic->ThrowDice(state, playerId);
    _services.buildingLogic->SendAllAvailableBuildingsToPlayer(state, playerId);
}

// ---- host operations and computer-player steps ----------------------------------------------------------------

void PlayerRoundState::DisablePlayer(const DisablePlayerTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    const auto* current = _services.playersLogic->GetCurrentMovePlayer(state);
    // Taken before the mark, because disabling may change who counts as current. An empty value
    // never equals the trigger's id, so with no current player no new turn is opened.
    const auto currentId = current != nullptr ? std::optional<Guid>(current->PlayerId) : std::nullopt;
    MarkDisabled(state, trigger.PlayerId, *_services.eventBrimholtService,
                 [this](const StatePtr& stored) { UpdateStateAsync(stored); });
    // Checked before the turn is passed on: a finished game must not open another one.
    if (_services.playersLogic->IsGameOver(state)) {
        CompleteGameOnce(state);
        return;
    }
    if (currentId == trigger.PlayerId) {
        if (!_services.playersLogic->HasNotMovedPlayers(state)) {
            _services.playersLogic->NewRound(state);
        }
        UpdateStateAsync(state);
        EnterAsync<PlayerRoundState>();
    }
}

void PlayerRoundState::ReconnectPlayer(const ReconnectPlayerTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    RestoreConnection(state, trigger.PlayerId, trigger.ConnectionId, *_services.playersLogic, *_services.mapLogic,
                      *_services.buildingLogic, *_services.eventBrimholtService,
                      [this](const StatePtr& stored) { UpdateStateAsync(stored); });
    const auto* current = CurrentPlayer(state);
    if (current == nullptr) {
        return;
    }
    // The turn in progress goes on with its own deadline; a returning current player is only told of it.
    _services.eventBrimholtService->SendEventToUserAsync(trigger.ConnectionId,
                                                         contract::PlayerRoundEvent{ToPlayerGameDto(*current),
                                                                                    ToDateTime(state->EndTurnTimeUtc),
                                                                                    contract::RoundType::Move},
                                                         BrimholtRoomEventType::PlayerRound);
}

void PlayerRoundState::SetPlayerOnline(const SetPlayerOnlineTrigger& trigger)
{
    MarkOnline(GetBrimholtStateModel(), trigger.PlayerId, trigger.Online, *_services.eventBrimholtService,
               [this](const StatePtr& state) { UpdateStateAsync(state); });
}

void PlayerRoundState::ForceMovePlayer(const ForceMovePlayerTrigger& trigger)
{
    const auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    if (current == nullptr || current->PlayerId != trigger.PlayerId) {
        return;
    }
    // A forced turn still gets its throw. DiceThrow makes the same checks as for a player's own
    // throw, and CompletePlayerMove then fetches the record anew instead of using the one above.
    if (!state->DiceThrownThisTurn) {
        DiceThrow(DiceThrowTrigger(trigger.PlayerId));
    }
    CompletePlayerMove(trigger.IsAfk);
}

void PlayerRoundState::ForceFinish(const ForceFinishTrigger&)
{
    CompleteGameOnce(GetBrimholtStateModel());
}

void PlayerRoundState::BaseBotDelay(const BaseBotDelayTrigger& trigger)
{
    // No working copy: the bot's step ends its own failures and puts the record back when one fails, so a copy
    // here would only cost the time of the step.
    auto state = GetStoredBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    // A step of a turn that has passed on is stale.
    if (current == nullptr || !current->IsBot || current->PlayerId != trigger.PlayerId) {
        _services.logger->LogDebug(kStaleBotStep);
        return;
    }
    state = _services.botLogic->ProcessBotAction(state, trigger);
    UpdateStateAsync(state);
}

void PlayerRoundState::CompleteBotRound(const BotCompleteRound& trigger)
{
    const auto state = GetStoredBrimholtStateModel(); // read only: the move below works on its own copy
    const auto* current = CurrentPlayer(state);
    // A completion that arrives late, when the turn belongs to someone else, would otherwise end
    // that player's turn.
    if (current == nullptr || !current->IsBot || current->PlayerId != trigger.PlayerId) {
        _services.logger->LogDebug(kStaleBotStep);
        return;
    }
    CompletePlayerMove(false);
}

} // namespace BrimholtGameplay::States
