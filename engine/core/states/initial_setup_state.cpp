/*
 * Runs a set-up phase as a chain of turns, each with a building step followed by a road step.
 * OnEnter opens the round and HandlePlayer starts a turn. From there trigger handlers drive it,
 * and each placing handler reads the stored state again and checks who is on turn before changing
 * anything. A turn ends in CompleteSetupTurn, which either calls HandlePlayer for the next player
 * or FinishSetup. There is no separate field for the step: a player who already has the phase's
 * building is at the road step.
 */
#include "engine/core/states/initial_setup_state.hpp"

#include "engine/core/states/phase_support.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"
#include "engine/core/triggers/host_triggers.hpp"
#include "engine/core/triggers/player_command_triggers.hpp"

#include <algorithm>

namespace BrimholtGameplay::States {

using contract::BrimholtRoomEventType;
using contract::RoundType;

InitialSetupState::InitialSetupState(SetupServices services, Kind kind) : _services(std::move(services)), _kind(kind) {}

void InitialSetupState::ConfigureTriggers()
{
    AddTrigger(&InitialSetupState::PlayerPlaceBuilding);
    AddTrigger(&InitialSetupState::PlayerPlaceRoad);
    AddTrigger(&InitialSetupState::PlayerPlaceBridge);
    AddTrigger(&InitialSetupState::DisablePlayer);
    AddTrigger(&InitialSetupState::ReconnectPlayer);
    AddTrigger(&InitialSetupState::SetPlayerOnline);
    AddTrigger(&InitialSetupState::ForceMovePlayer);
    AddTrigger(&InitialSetupState::ForceFinish);
    // Both step triggers go to one handler that takes their common base type, so the concrete type
    // to register for has to be named here. The trigger that ends a computer player's turn is left
    // to ConfigureBotTriggers.
    AddTriggerAs<Triggers::Delay::Bot::B1::Bot1InitialRoadSetupTrigger>(&InitialSetupState::BaseBotDelay);
    AddTriggerAs<Triggers::Delay::Bot::B0::Bot0SetupStepTrigger>(&InitialSetupState::BaseBotDelay);
    ConfigureBotTriggers();
}

// The round has to be opened and stored before HandlePlayer, which picks the first player from it.
// At least one player must be able to move, as HandlePlayer does not accept an empty round.
void InitialSetupState::OnEnter(const StatePtr& stateModel)
{
    auto state = _services.playersLogic->NewRound(stateModel);
    UpdateStateAsync(state);
    HandlePlayer(state);
}

Models::GamePlayerModel* InitialSetupState::CurrentPlayer(const StatePtr& state)
{
    if (!_kind.backward) {
        return _services.playersLogic->GetCurrentMovePlayer(state);
    }
    // The backward lookup fails when nobody is left; ask first so "none" stays an answer.
    if (!_services.playersLogic->HasNotMovedPlayers(state)) {
        return nullptr;
    }
    return &_services.playersLogic->GetCurrentMoveBackwardPlayer(state);
}

void InitialSetupState::MarkMoved(const StatePtr& state)
{
    if (_kind.backward) {
        _services.playersLogic->PlayerBackwardMoved(state);
    } else {
        _services.playersLogic->PlayerMoved(state);
    }
}

// Starts the turn of the next player and needs one to exist, unlike CurrentPlayer, which may
// answer "none". CompleteSetupTurn asks HasNotMovedPlayers before coming here.
void InitialSetupState::HandlePlayer(const StatePtr& state)
{
    auto* player = _kind.backward ? &_services.playersLogic->GetCurrentMoveBackwardPlayer(state)
                                  : _services.playersLogic->GetCurrentMovePlayer(state);
    if (player == nullptr) {
        // As the backward lookup: an argument error with no message of its own.
        throw std::invalid_argument("");
    }
    const auto dto = ToPlayerGameDto(*player);
    // This deadline covers the building step alone; PlaceSetupBuilding sets a new one for the
    // road. With 30 seconds per turn, a player who builds after 20 seconds has 30 more for the
    // road, not 10. It is stored as well as sent, because ReconnectPlayer reads it back from the
    // state.
    const auto deadline = NextDeadline(*state);
    state->EndTurnTimeUtc = deadline;
    UpdateStateAsync(state);
    _services.eventBrimholtService->SendEventToRoomAsync(
        state->RoomId, contract::PlayerRoundEvent{dto, ToDateTime(deadline), _kind.placingRound},
        BrimholtRoomEventType::PlayerRound, {});
    _services.innerActionsLogic->InvokePlayerTurnStarted(player->PlayerId, state->BrimholtStateType);
    // A computer player acts through delayed triggers and needs no offer; anyone else is sent the
    // corners and the phase then waits for a placing trigger or a forced move.
    if (player->IsBot) {
        ScheduleBotSetup(player->PlayerId);
    } else {
        SendAvailableSetupBuilding(state);
    }
}

// The id comes from the request, so it must match a configured row and that row must be of the
// phase's kind: a city id is refused during the village phase. Without a building list every id is
// refused.
bool InitialSetupState::IsSetupBuildingConfig(const Guid& buildingConfigId) const
{
    const auto& buildings = _services.configService->BuildingPlacingConfig().Buildings;
    if (!buildings) {
        return false;
    }
    return std::any_of(buildings->begin(), buildings->end(), [&](const contract::BuildingPlacingConfigDto& row) {
        return row.BuildingId == buildingConfigId && row.Type() == _kind.buildingType;
    });
}

void InitialSetupState::PlayerPlaceBuilding(const Triggers::PlaceBuildingTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    auto* current = CurrentPlayer(state);
    if (current == nullptr || current->PlayerId != trigger.PlayerId) {
        _services.logger->LogWarning(kWrongRequester);
        return;
    }
    // One building of the phase's kind per turn, before the road.
    if (!IsSetupBuildingConfig(trigger.BuildingConfigId) || SetupBuildingOf(state, *current) != nullptr) {
        _services.logger->LogWarning(kSetupRefused);
        return;
    }
    // Copied out because PlaceSetupBuilding assigns a new value to the state, while the player
    // pointer was looked up in the earlier one.
    const auto playerId = current->PlayerId;
    const auto corner = ToNodeCoordinate(trigger.Coordinate);
    // Success does not end the turn. The player is not marked as moved, so the road or bridge
    // request that follows still finds the same player on turn.
    if (!PlaceSetupBuilding(state, playerId, trigger.BuildingConfigId, *corner, true)) {
        _services.logger->LogWarning(kSetupRefused);
    }
}

// Replaces the caller's state with the result of the placement. Success is not reported by the
// building logic directly but read from that result: the player is looked up again and must now
// own the phase's building.
bool InitialSetupState::PlaceSetupBuilding(StatePtr& state, const Guid& playerId, const Guid& buildingConfigId,
                                           const Models::Coordinates::NodeCoordinateModel& corner, bool offerRoads)
{
    state = _services.buildingLogic->PlaceBuilding(state, playerId, buildingConfigId, corner, true);
    auto* placedBy = FindPlayer(*state, playerId);
    // The rules refuse a corner that is not a set-up candidate; the turn then stays at its first step.
    if (placedBy == nullptr || SetupBuildingOf(state, *placedBy) == nullptr) {
        return false;
    }
    const auto deadline = NextDeadline(*state);
    state->EndTurnTimeUtc = deadline;
    UpdateStateAsync(state);
    _services.eventBrimholtService->SendEventToRoomAsync(
        state->RoomId,
        contract::PlayerRoundEvent{ToPlayerGameDto(*placedBy), ToDateTime(deadline), RoundType::RoadPlacing},
        BrimholtRoomEventType::PlayerRound, {});
    // A forced move passes false, since it picks the road itself right after this call and the
    // player has nothing left to choose.
    if (offerRoads) {
        _services.buildingLogic->SendAvailableRoadsAndBridges(state, corner, _kind.backward);
    }
    return true;
}

// Tells success by counting roads and bridges together, so one test serves both kinds: 3 roads and
// 1 bridge give 4 before, and 5 afterwards means the edge was taken, while 4 means it was refused.
// Nothing is stored or announced here; the caller goes on to CompleteSetupTurn for that.
bool InitialSetupState::PlaceSetupRoad(StatePtr& state, const Guid& playerId,
                                       const Models::Coordinates::RoadCoordinateModel& edge, bool bridge)
{
    // Must be read before the placement, which may change this same state object; counted later,
    // both numbers would be equal and look like a refusal.
    const auto before = state->Roads.size() + state->Bridges.size();
    state = bridge ? _services.buildingLogic->PlaceBridge(state, playerId, edge, true)
                   : _services.buildingLogic->PlaceRoad(state, playerId, edge, true);
    return state->Roads.size() + state->Bridges.size() != before;
}

void InitialSetupState::PlayerPlaceRoad(const Triggers::PlaceRoadTrigger& trigger)
{
    PlaceRoadOrBridge(trigger.PlayerId, trigger.RoadCoordinate, false);
}

void InitialSetupState::PlayerPlaceBridge(const Triggers::PlaceBridgeTrigger& trigger)
{
    PlaceRoadOrBridge(trigger.PlayerId, trigger.RoadCoordinate, true);
}

void InitialSetupState::PlaceRoadOrBridge(const Guid& playerId, const contract::RoadCoordinateDto& coordinate,
                                          bool bridge)
{
    auto state = GetBrimholtStateModel();
    auto* current = CurrentPlayer(state);
    if (current == nullptr || current->PlayerId != playerId) {
        _services.logger->LogWarning(kWrongRequester);
        return;
    }
    // The road comes after the building and starts at it; one not offered from the building leaves the turn
    // waiting for a valid one.
    const auto building = SetupBuildingOf(state, *current);
    const auto edge = ToRoadCoordinate(coordinate);
    // The request may name the edge from either end, so touching the building with one of its two
    // corners is enough. Without a building the test is false and the placement below is not
    // tried.
    const bool fromBuilding =
        building != nullptr && (Models::Coordinates::SameCorner(edge->Node1, building->NodeCoordinate) ||
                                Models::Coordinates::SameCorner(edge->Node2, building->NodeCoordinate));
    if (!fromBuilding || !PlaceSetupRoad(state, playerId, *edge, bridge)) {
        _services.logger->LogWarning(kSetupRefused);
        return;
    }
    // A player who ends the turn alone is back at the table.
    _services.playersLogic->PlayerStateAfk(state, playerId, false);
    // Marking comes before completing: CompleteSetupTurn looks for players who have not moved and
    // would otherwise hand the turn to the same player again.
    MarkMoved(state);
    CompleteSetupTurn(state);
}

void InitialSetupState::ForceMovePlayer(const Triggers::ForceMovePlayerTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    // As in a round: a move for anyone but the player on turn ends silently.
    if (current == nullptr || current->PlayerId != trigger.PlayerId) {
        return;
    }
    const auto playerId = current->PlayerId;
    state = _services.playersLogic->PlayerStateAfk(state, playerId, trigger.IsAfk);
    auto building = SetupBuildingOf(state, state->GetPlayerById(playerId));
    // A player who built in time keeps that building and only the road is played. Otherwise both
    // steps are played here.
    if (building == nullptr) {
        // The computer player's pick first, then the corners the rules offer, in their order.
        const auto& entry = _services.configService->BuildingPlacingConfig().GetBuildingByType(_kind.buildingType);
        NodeCoordinateList corners;
        if (auto chosen = _services.botLogic->ChooseSetupCorner(state, playerId, _kind.buildingType)) {
            corners.push_back(std::move(chosen));
        }
        const auto offered = _services.buildingLogic->GetCoordinatesToPlaceBuilding(
            state, state->GetPlayerById(playerId), entry.BuildingId, true);
        // The pick may also be among the offered corners. With pick C and offers A, B, C the tries
        // run C, A, B, C and stop at the first one accepted, so a repeated corner costs a refused
        // try but never a second building.
        corners.insert(corners.end(), offered.begin(), offered.end());
        for (const auto& corner : corners) {
            if (corner && PlaceSetupBuilding(state, playerId, entry.BuildingId, *corner, false)) {
                break;
            }
        }
        // Looked up again in the new state; it is still null when every corner was refused.
        building = SetupBuildingOf(state, state->GetPlayerById(playerId));
    }
    // With nowhere to build, the turn ends without the building and its road, as a computer player's does.
    if (building != nullptr && building->NodeCoordinate) {
        PlayForcedRoad(state, playerId, *building->NodeCoordinate);
    }
    // Reached whether or not a building or road could be placed, so an expired turn cannot hold up
    // the phase.
    MarkMoved(state);
    CompleteSetupTurn(state);
}

// Tries the computer player's choice, then the offered roads, then the offered bridges, and stops
// at the first edge accepted. If all are refused it returns without a road and the caller still
// ends the turn.
void InitialSetupState::PlayForcedRoad(StatePtr& state, const Guid& playerId,
                                       const Models::Coordinates::NodeCoordinateModel& corner)
{
    // The choice is tried as a road only; bridges come up solely through the offered list below.
    if (const auto chosen = _services.botLogic->ChooseSetupRoad(state, playerId, corner);
        chosen && PlaceSetupRoad(state, playerId, *chosen, false)) {
        return;
    }
    const auto [roads, bridges] =
        _services.buildingLogic->GetCoordinatesToPlaceBridgeAndRoad(state, corner, state->GetPlayerById(playerId));
    for (const auto& [edges, bridge] : {std::pair{&roads, false}, std::pair{&bridges, true}}) {
        for (const auto& edge : *edges) {
            if (edge && PlaceSetupRoad(state, playerId, *edge, bridge)) {
                return;
            }
        }
    }
}

// Stores the finished turn and moves on. The caller must first have taken the player out of the
// turn order, by MarkMoved or by disabling. With three players, the first two calls start another
// turn and the third leads to FinishSetup.
void InitialSetupState::CompleteSetupTurn(const StatePtr& state)
{
    UpdateStateAsync(state);
    if (_services.playersLogic->HasNotMovedPlayers(state)) {
        HandlePlayer(state);
        return;
    }
    FinishSetup(state);
}

// Computer-player steps arrive after a delay, and by then a forced move or a disabling may have
// passed the turn on. Comparing ids against the current state keeps a late step from playing in
// another player's turn.
bool InitialSetupState::IsCurrentBot(const StatePtr& state, const Guid& playerId)
{
    const auto* current = CurrentPlayer(state);
    if (current == nullptr || current->PlayerId != playerId) {
        _services.logger->LogDebug(kStaleBotStep);
        return false;
    }
    return true;
}

void InitialSetupState::BaseBotDelay(const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    if (!IsCurrentBot(state, trigger.PlayerId)) {
        return;
    }
    // One step only: the player is not marked as moved, so the turn stays open until
    // BotCompleteSetup runs.
    state = _services.botLogic->ProcessBotAction(state, trigger);
    UpdateStateAsync(state);
}

// Ends the turn without asking what was placed, so a computer player that found no corner or edge
// still lets the phase go on.
void InitialSetupState::BotCompleteSetup(const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    if (!IsCurrentBot(state, trigger.PlayerId)) {
        return;
    }
    MarkMoved(state);
    CompleteSetupTurn(state);
}

void InitialSetupState::DisablePlayer(const Triggers::DisablePlayerTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    // The id is taken before the player is disabled, since the lookup may name someone else
    // afterwards. An empty optional equals no id, so with nobody on turn the last check is false.
    const auto currentId = current != nullptr ? std::optional<Guid>(current->PlayerId) : std::nullopt;
    MarkDisabled(state, trigger.PlayerId, *_services.eventBrimholtService,
                 [this](const StatePtr& stored) { UpdateStateAsync(stored); });
    // Checked before the turn is passed on, so that no new turn starts in a game that has just
    // ended.
    if (_services.playersLogic->IsGameOver(state)) {
        CompleteGameOnce(state);
        return;
    }
    // Only the loss of the player on turn moves the phase on; for anyone else the running turn and
    // its deadline stay as they are.
    if (currentId == trigger.PlayerId) {
        CompleteSetupTurn(state);
    }
}

void InitialSetupState::ReconnectPlayer(const Triggers::ReconnectPlayerTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    RestoreConnection(state, trigger.PlayerId, trigger.ConnectionId, *_services.playersLogic, *_services.mapLogic,
                      *_services.buildingLogic, *_services.eventBrimholtService,
                      [this](const StatePtr& stored) { UpdateStateAsync(stored); });

    auto* current = CurrentPlayer(state);
    if (current == nullptr) {
        _services.logger->LogWarning(kNoCurrentPlayer);
        return;
    }
    const auto dto = ToPlayerGameDto(*current);
    // The stored deadline is sent, not a new one: a player who drops out with 10 seconds left does
    // not gain time by reconnecting.
    const auto deadline = ToDateTime(state->EndTurnTimeUtc);
    if (current->PlayerId != trigger.PlayerId) {
        _services.eventBrimholtService->SendEventToUserAsync(
            trigger.ConnectionId, contract::PlayerRoundEvent{dto, deadline, _kind.placingRound},
            BrimholtRoomEventType::PlayerRound);
        return;
    }
    // Owning the building means the road step had begun, so the edges from that building are
    // offered again instead of corners.
    if (const auto building = SetupBuildingOf(state, *current)) {
        _services.eventBrimholtService->SendEventToUserAsync(
            trigger.ConnectionId, contract::PlayerRoundEvent{dto, deadline, RoundType::RoadPlacing},
            BrimholtRoomEventType::PlayerRound);
        _services.buildingLogic->SendAvailableRoadsAndBridges(state, *building->NodeCoordinate, _kind.backward);
        return;
    }
    _services.eventBrimholtService->SendEventToUserAsync(trigger.ConnectionId,
                                                         contract::PlayerRoundEvent{dto, deadline, _kind.placingRound},
                                                         BrimholtRoomEventType::PlayerRound);
    SendAvailableSetupBuilding(state);
}

void InitialSetupState::SetPlayerOnline(const Triggers::SetPlayerOnlineTrigger& trigger)
{
    MarkOnline(GetBrimholtStateModel(), trigger.PlayerId, trigger.Online, *_services.eventBrimholtService,
               [this](const StatePtr& state) { UpdateStateAsync(state); });
}

void InitialSetupState::ForceFinish(const Triggers::ForceFinishTrigger&)
{
    CompleteGameOnce(GetBrimholtStateModel());
}

// Both a forced finish and the disabling of a player can end the game; the check keeps the second
// of them from completing it again.
void InitialSetupState::CompleteGameOnce(const StatePtr& state)
{
    if (!IsGameCompleted()) {
        _services.playersLogic->CompleteGame(state);
    }
}

} // namespace BrimholtGameplay::States
