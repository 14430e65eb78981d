// The player round's actions, requests and testers' cheats: each checks the requester where the turn
// matters and hands the work to the rules, which store and announce what changes.

#include "engine/core/states/phase_support.hpp"
#include "engine/core/states/player_round_state.hpp"
#include "engine/core/triggers/player_command_triggers.hpp"
#include "engine/core/triggers/request_triggers.hpp"

namespace BrimholtGameplay::States {

using contract::BrimholtRoomEventType;
using namespace Triggers;

// ---- actions --------------------------------------------------------------------------------------------------

void PlayerRoundState::PlayerPlaceBuilding(const PlaceBuildingTrigger& trigger)
{
    // The building rules store the change themselves, so no UpdateStateAsync follows here, unlike
    // in PlaceRoadOrBridge.
    auto state = GetBrimholtStateModel();
    auto* current = CurrentPlayer(state);
    if (!IsRequester(current, trigger.PlayerId)) {
        return;
    }
    // The id is copied before the rules run, because current points at the player as it stood
    // then. The places are offered to the player looked up afresh by that id, so they rest on the
    // changed record.
    const auto playerId = current->PlayerId;
    const auto corner = ToNodeCoordinate(trigger.Coordinate);
    _services.buildingLogic->PlaceBuilding(state, playerId, trigger.BuildingConfigId, *corner, false);
    OfferPlaces(state, state->GetPlayerById(playerId));
}

void PlayerRoundState::PlayerPlaceRoad(const PlaceRoadTrigger& trigger)
{
    PlaceRoadOrBridge(trigger.PlayerId, trigger.RoadCoordinate, false);
}

void PlayerRoundState::PlayerPlaceBridge(const PlaceBridgeTrigger& trigger)
{
    PlaceRoadOrBridge(trigger.PlayerId, trigger.RoadCoordinate, true);
}

// Roads and bridges share this path and differ only in the rule that is called. A request from
// anyone but the current player ends with a warning and no change to the record.
void PlayerRoundState::PlaceRoadOrBridge(const Guid& playerId, const contract::RoadCoordinateDto& coordinate,
                                         bool bridge)
{
    auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    if (!IsRequester(current, playerId)) {
        return;
    }
    const auto edge = ToRoadCoordinate(coordinate);
    // Both calls return the record to go on with, so it replaces the local one before it is
    // stored. Keeping the old pointer could store a record without the new piece.
    state = bridge ? _services.buildingLogic->PlaceBridge(state, playerId, *edge, false)
                   : _services.buildingLogic->PlaceRoad(state, playerId, *edge, false);
    UpdateStateAsync(state);
    const auto& player = state->GetPlayerById(playerId);
    // While the dev card rules report a road still awaited, no offer goes out; the placement that
    // ends the wait is the one that sends it.
    if (!_services.devCardLogic->IsWaitRoad(player)) {
        OfferPlaces(state, player);
    }
}

void PlayerRoundState::OnResourceTrade(const ResourceTradeTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    if (!IsRequester(current, trigger.PlayerId)) {
        return;
    }
    const auto playerId = current->PlayerId;
    // ResourceTrade gets the record and the trading data but not the trigger's player id, so the
    // check above is what binds the request to the current turn.
    _services.resourcesLogic->ResourceTrade(state, trigger.ResourceTrading);
    OfferPlaces(state, state->GetPlayerById(playerId));
}

void PlayerRoundState::OnResourceMultiTrade(const ResourceMultiTradeTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    if (!IsRequester(current, trigger.PlayerId)) {
        return;
    }
    const auto playerId = current->PlayerId;
    _services.resourcesLogic->ResourceMultiTrade(state, trigger.ResourceTrading);
    OfferPlaces(state, state->GetPlayerById(playerId));
}

void PlayerRoundState::OnResourceDiscard(const ResourceDiscardTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    // Only the current player's discard is taken; anyone else's is dropped without a word.
    if (current == nullptr || current->PlayerId != trigger.PlayerId) {
        return;
    }
    _services.cardDiscardLogic->DiscardResourcesFromPlayer(state, trigger.PlayerId, trigger.ResourceDiscard);
}

void PlayerRoundState::OnUpgradeMilitary(const UpgradeMilitaryTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    if (!IsRequester(current, trigger.PlayerId)) {
        return;
    }
    const auto playerId = current->PlayerId;
    // The handler does not look at whether the upgrade went through: the places are offered again
    // either way.
    _services.playersLogic->UpgradeMilitaryIfAvailable(state, trigger.PlayerId);
    OfferPlaces(state, state->GetPlayerById(playerId));
}

void PlayerRoundState::OnUpgradeCulture(const UpgradeCultureTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    auto* current = CurrentPlayer(state);
    if (!IsRequester(current, trigger.PlayerId)) {
        return;
    }
    const auto playerId = current->PlayerId;
    // The culture rules take the player itself and not an id, which is why current is not const in
    // this handler.
    _services.cultureLogic->UpgradeCulture(state, *current, trigger.CultureType);
    OfferPlaces(state, state->GetPlayerById(playerId));
}

void PlayerRoundState::OnPlaceRaid(const PlaceRaidTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    if (current == nullptr) {
        return;
    }
    // The sender is named inside the raid model, and a mismatch has its own log text, so a wrong
    // raid can be told from other requests out of turn.
    if (current->PlayerId != trigger.Model.SenderId) {
        _services.logger->LogWarning(kWrongRaidSender);
        return;
    }
    const auto playerId = current->PlayerId;
    _services.raidLogic->SetRaid(state, trigger.Model);
    OfferPlaces(state, state->GetPlayerById(playerId));
}

void PlayerRoundState::OnRemoveRaidManually(const RemoveRaidManuallyTrigger& trigger)
{
    // Any player may ask; the raid rules accept it only from the raided one.
    _services.raidLogic->RemoveRaidManually(GetBrimholtStateModel(), trigger.PlayerId, trigger.HexId);
}

void PlayerRoundState::UseDevCard(const UseDevCardTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    if (!IsRequester(current, trigger.PlayerId)) {
        return;
    }
    // The payload goes on as the JSON text it came in; reading it is left to the card rules. What
    // the card leads to is theirs as well: nothing is stored or offered here.
    _services.devCardLogic->UseDevCard(state, trigger.PlayerId, trigger.DevCardId, trigger.PayloadJson);
}

// ---- requests and cheats --------------------------------------------------------------------------------------

void PlayerRoundState::GetAvailableBuildingPlace(const GetAvailableBuildingPlaceTrigger& trigger)
{
    const auto state = GetBrimholtStateModel();
    if (!IsRequester(CurrentPlayer(state), trigger.PlayerId)) {
        return;
    }
    // The call carries no player id, so the check must stay ahead of it: by then the asker is
    // known to be the current player.
    _services.buildingLogic->GetAvailableBuildingPlace(state, trigger.BuildingConfigId);
}

void PlayerRoundState::GetAllAvailableBuildingsPlace(const GetAllAvailableBuildingsPlaceTrigger& trigger)
{
    const auto state = GetBrimholtStateModel();
    if (!IsRequester(CurrentPlayer(state), trigger.PlayerId)) {
        return;
    }
    _services.buildingLogic->SendAllAvailableBuildingsToPlayer(state, trigger.PlayerId);
}

void PlayerRoundState::OnGetAvailableRaidPlaces(const GetAvailableRaidPlacesTrigger& trigger)
{
    const auto state = GetBrimholtStateModel();
    if (!IsRequester(CurrentPlayer(state), trigger.PlayerId)) {
        return;
    }
    _services.raidLogic->GetAvailableRaidPlaces(state);
}

void PlayerRoundState::OnGetPlayerRaidedPlaces(const GetPlayerRaidedPlacesTrigger& trigger)
{
    const auto state = GetBrimholtStateModel();
    if (!IsRequester(CurrentPlayer(state), trigger.PlayerId)) {
        return;
    }
    _services.raidLogic->GetPlayerRaidedPlaces(state, trigger.PlayerId);
}

// Works for the current player throughout: the trades are worked out from that player's id, and
// the answer goes to that player's connection alone, not to the room.
void PlayerRoundState::GetAutoTradeData(const GetAutoTradeDataTrigger& trigger)
{
    const auto state = GetBrimholtStateModel();
    const auto* current = CurrentPlayer(state);
    if (current == nullptr) {
        return;
    }
    const auto possibilities =
        _services.tradingLogic->SmartTradePlayer(state, current->PlayerId, trigger.RequiredResources);
    // No result means no event: the request ends without an answer.
    if (!possibilities) {
        return;
    }
    _services.eventBrimholtService->SendEventToUserAsync(
        current->ConnectionId,
        contract::AutoTradeDataEvent{ToConfigAmounts(possibilities->MissingResources),
                                     ToTradeOptions(possibilities->TradeOptions)},
        BrimholtRoomEventType::PlayerAutoTrade);
}

// There is no turn check: a player may ask for the figures while someone else moves, or when there
// is no current player at all.
void PlayerRoundState::GetInGameStats(const GetInGameStatsTrigger& trigger)
{
    _services.playersLogic->SendGameStats(GetBrimholtStateModel(), trigger.PlayerId);
}

void PlayerRoundState::OnCheatTriggered(const CheatTrigger& trigger)
{
    // Cheats change the game at will, so they act only where the host has switched them on.
    if (!AreCheatsEnabled()) {
        _services.logger->LogWarning(kCheatsDisabled);
        return;
    }
    auto state = GetBrimholtStateModel();
    // The cheat rules may hand back another record than the one passed in, so theirs is the one
    // stored. No turn check is made; the switch above alone decides.
    state = _services.cheatLogic->HandleCheat(state, trigger.CheatType, trigger.Payload);
    UpdateStateAsync(state);
}

} // namespace BrimholtGameplay::States
