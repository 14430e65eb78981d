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
    AddTrigger(&InitialSetupState::ForceFinish);
    AddTriggerAs<Triggers::Delay::Bot::B1::Bot1InitialRoadSetupTrigger>(&InitialSetupState::BaseBotDelay);
    AddTriggerAs<Triggers::Delay::Bot::B0::Bot0SetupStepTrigger>(&InitialSetupState::BaseBotDelay);
    ConfigureBotTriggers();
}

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

void InitialSetupState::HandlePlayer(const StatePtr& state)
{
    auto* player = _kind.backward ? &_services.playersLogic->GetCurrentMoveBackwardPlayer(state)
                                  : _services.playersLogic->GetCurrentMovePlayer(state);
    if (player == nullptr) {
        // As the backward lookup: an argument error with no message of its own.
        throw std::invalid_argument("");
    }
    const auto dto = ToPlayerGameDto(*player);
    const auto deadline = NextDeadline(*state);
    state->EndTurnTimeUtc = deadline;
    UpdateStateAsync(state);
    _services.eventBrimholtService->SendEventToRoomAsync(
        state->RoomId, contract::PlayerRoundEvent{dto, ToDateTime(deadline), _kind.placingRound},
        BrimholtRoomEventType::PlayerRound, {});
    _services.innerActionsLogic->InvokePlayerTurnStarted(player->PlayerId, state->BrimholtStateType);
    if (player->IsBot) {
        ScheduleBotSetup(player->PlayerId);
    } else {
        SendAvailableSetupBuilding(state);
    }
}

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
    const auto playerId = current->PlayerId;
    const auto corner = ToNodeCoordinate(trigger.Coordinate);
    state = _services.buildingLogic->PlaceBuilding(state, playerId, trigger.BuildingConfigId, *corner, true);
    auto* placedBy = FindPlayer(*state, playerId);
    // The rules refuse a corner that is not a set-up candidate; the turn then stays at its first step.
    if (placedBy == nullptr || SetupBuildingOf(state, *placedBy) == nullptr) {
        _services.logger->LogWarning(kSetupRefused);
        return;
    }
    const auto deadline = NextDeadline(*state);
    state->EndTurnTimeUtc = deadline;
    UpdateStateAsync(state);
    _services.eventBrimholtService->SendEventToRoomAsync(
        state->RoomId,
        contract::PlayerRoundEvent{ToPlayerGameDto(*placedBy), ToDateTime(deadline), RoundType::RoadPlacing},
        BrimholtRoomEventType::PlayerRound, {});
    _services.buildingLogic->SendAvailableRoadsAndBridges(state, *corner, _kind.backward);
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
    // The road comes after the building and starts at it.
    const auto building = SetupBuildingOf(state, *current);
    const auto edge = ToRoadCoordinate(coordinate);
    const bool fromBuilding =
        building != nullptr && (Models::Coordinates::SameCorner(edge->Node1, building->NodeCoordinate) ||
                                Models::Coordinates::SameCorner(edge->Node2, building->NodeCoordinate));
    if (!fromBuilding) {
        _services.logger->LogWarning(kSetupRefused);
        return;
    }
    const auto before = state->Roads.size() + state->Bridges.size();
    state = bridge ? _services.buildingLogic->PlaceBridge(state, playerId, *edge, true)
                   : _services.buildingLogic->PlaceRoad(state, playerId, *edge, true);
    if (state->Roads.size() + state->Bridges.size() == before) {
        // Not one of the places offered from the building: the turn waits for a valid one.
        _services.logger->LogWarning(kSetupRefused);
        return;
    }
    MarkMoved(state);
    CompleteSetupTurn(state);
}

void InitialSetupState::CompleteSetupTurn(const StatePtr& state)
{
    UpdateStateAsync(state);
    if (_services.playersLogic->HasNotMovedPlayers(state)) {
        HandlePlayer(state);
        return;
    }
    FinishSetup(state);
}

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
    state = _services.botLogic->ProcessBotAction(state, trigger);
    UpdateStateAsync(state);
}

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
    const auto currentId = current != nullptr ? std::optional<Guid>(current->PlayerId) : std::nullopt;
    MarkDisabled(state, trigger.PlayerId, *_services.eventBrimholtService,
                 [this](const StatePtr& stored) { UpdateStateAsync(stored); });
    if (_services.playersLogic->IsGameOver(state)) {
        CompleteGameOnce(state);
        return;
    }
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
    const auto deadline = ToDateTime(state->EndTurnTimeUtc);
    if (current->PlayerId != trigger.PlayerId) {
        _services.eventBrimholtService->SendEventToUserAsync(
            trigger.ConnectionId, contract::PlayerRoundEvent{dto, deadline, _kind.placingRound},
            BrimholtRoomEventType::PlayerRound);
        return;
    }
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

void InitialSetupState::CompleteGameOnce(const StatePtr& state)
{
    if (!IsGameCompleted()) {
        _services.playersLogic->CompleteGame(state);
    }
}

} // namespace BrimholtGameplay::States
