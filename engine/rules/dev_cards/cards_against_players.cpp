// Cards whose effect falls on other players or their pieces: Siege, Bishop, Deserter, Vandal, Raze, Spy,
// Wedding, Famine and Traitor.
#include "contract/events/game_events.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/raid_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/rules/dev_cards/card_payloads.hpp"
#include "engine/rules/dev_cards/dev_card_action.hpp"
#include "engine/rules/support/player_rules.hpp"

#include <algorithm>

namespace BrimholtGameplay {

using Models::GamePlayerModel;

// Moves the player's raid to the chosen hex, then takes one random resource from each other player
// with a building touching it. Refusals come before the first change, so a false result leaves the
// raids and hands alone.
StateUsed DevCardAction::UseSiege(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    const auto tileId = DevCards::ReadId(payloadJson);
    if (!tileId) {
        return {state, false};
    }
    // Only the raid places the player is offered may be besieged.
    const Guid playerId = currentPlayer.PlayerId;
    const auto places = raids_->GetAvailableRaidPlaces(state, playerId);
    if (std::find(places.begin(), places.end(), *tileId) == places.end()) {
        return {state, false};
    }
    auto& tile = RuleSupport::HexById(*state, *tileId);
    if (tile.HasRaid) {
        return {state, false};
    }
    // The old raid goes first because a player's Raid holds a single value; removing it afterwards
    // could take the new one instead.
    players_->RemoveRaid(state, playerId);
    // A raid is recorded twice, as a flag on the hex and as the player's Raid, and the two must
    // agree. UseBishop clears the same pair.
    RuleSupport::HexById(*state, *tileId).HasRaid = true;
    Models::RaidModel raid;
    raid.HexId = *tileId;
    raid.SenderId = playerId;
    state->GetPlayerById(playerId).Raid = raid;

    // Victims are gathered by id before any hand changes. Each is listed once, so three buildings
    // on the hex still cost one resource.
    std::vector<Guid> victims;
    for (const auto& player : state->Players) {
        const bool touches = std::any_of(player.Buildings.begin(), player.Buildings.end(),
                                         [&](const auto& b) { return b && RuleSupport::Touches(*b, *tileId); });
        if (touches && player.PlayerId != playerId) {
            victims.push_back(player.PlayerId);
        }
    }
    bool gained = false;
    for (const auto& victimId : victims) {
        auto& victim = state->GetPlayerById(victimId);
        const Guid taken = resources_->RemoveRandomResourceFromPlayer(state, victim);
        // An empty id means nothing was taken, so neither hand changes. With three victims, one of
        // them empty-handed, the player gains 2.
        if (taken.IsEmpty()) {
            continue;
        }
        state->GetPlayerById(playerId).AddResource(taken, 1);
        gained = true;
        // Every hand that changed is announced.
        SendHand(state, state->GetPlayerById(victimId));
    }
    // The player's own hand is sent once after the loop, with every gain in it, and not at all if
    // nothing was gained.
    if (gained) {
        SendHand(state, state->GetPlayerById(playerId));
    }
    return {state, true};
}

bool DevCardAction::CanUseSiege(StatePtr state, GamePlayerModel& currentPlayer, std::string& reason)
{
    // Asks only whether some place exists; UseSiege checks the place actually chosen.
    if (raids_->GetAvailableRaidPlaces(state, currentPlayer.PlayerId).empty()) {
        reason = "No available raid places";
        return false;
    }
    return true;
}

StateUsed DevCardAction::UseBishop(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    const auto tileId = DevCards::ReadId(payloadJson);
    // The payload must name the hex of the player's own raid; another player's raid cannot be
    // lifted this way.
    if (!tileId || !currentPlayer.Raid || currentPlayer.Raid->HexId != *tileId) {
        return {state, false};
    }
    auto& tile = RuleSupport::HexById(*state, *tileId);
    // The player's record and the hex flag are cleared together, and the hex is then marked
    // immune.
    currentPlayer.Raid.reset();
    tile.HasRaid = false;
    tile.IsImmune = true;
    return {state, true};
}

StateUsed DevCardAction::UseDeserter(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    // Room for the new piece is checked before anything is removed; otherwise the chosen player
    // could lose one that nobody gains.
    if (!players_->AvailableAddMilitary(currentPlayer)) {
        return {state, false};
    }
    const auto chosenId = DevCards::ReadId(payloadJson);
    if (!chosenId) {
        return {state, false};
    }
    if (state->GetPlayerById(*chosenId).MilitaryPower == 0) {
        return {state, false};
    }
    // Copied because state is reassigned below and the currentPlayer reference may belong to the
    // earlier one.
    const Guid playerId = currentPlayer.PlayerId;
    state = players_->RemoveMilitary(state, *chosenId, false);
    state = players_->AddMilitary(state, playerId, true);
    return {state, true};
}

StateUsed DevCardAction::UseVandal(StatePtr state, GamePlayerModel&, const Payload& payloadJson)
{
    // Any player's road or bridge may be chosen, but one must be there.
    const bool removed = RemoveChosenEdgePiece(state, payloadJson);
    return {state, removed};
}

StateUsed DevCardAction::UseRaze(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    const auto piece = DevCards::ReadPiece(payloadJson);
    // At least 1 military power is needed because the play spends it below, and the player's own
    // pieces are barred.
    if (!piece || piece->OwnerId.IsEmpty() || currentPlayer.MilitaryPower < 1 ||
        piece->OwnerId == currentPlayer.PlayerId) {
        return {state, false};
    }
    auto& owner = state->GetPlayerById(piece->OwnerId);
    // The owner must be strictly ahead: 5 points against 6 may go on, 6 against 6 may not.
    if (currentPlayer.VictoryPoints >= owner.VictoryPoints) {
        return {state, false};
    }
    const auto city = owner.GetBuildingById(piece->Id);
    // The id must belong to a city of the named owner, and a wall protects it.
    if (!city || city->BuildingType != BuildingType::City || building_->BuildingHasWall(*city, owner)) {
        return {state, false};
    }
    const Guid playerId = currentPlayer.PlayerId;
    const Guid ownerId = owner.PlayerId;
    state = players_->RemoveMilitary(state, playerId, true);
    state = building_->RazeCity(state, ownerId, city->Id);
    // Points are updated after the city is razed, so that the owner's total reflects the loss.
    state = players_->UpdateVictoryPoints(state, ownerId);
    return {state, true};
}

StateUsed DevCardAction::UseSpy(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    const auto spy = DevCards::ReadSpy(payloadJson);
    if (!spy) {
        return {state, false};
    }
    auto& owner = state->GetPlayerById(spy->PlayerId);
    // The card must be in the named player's hand, so a mismatched pair of ids is refused.
    const auto* held = owner.GetDevCardById(spy->DevCardId);
    if (held == nullptr) {
        return {state, false};
    }
    // Copied by value, since held points into the owner's hand and would dangle once the card is
    // removed.
    const Models::DevCards::DevCardModel card = *held;
    const Guid playerId = currentPlayer.PlayerId;
    state = players_->RemoveDevCard(state, owner, spy->DevCardId);
    state = devCards_->AddDevCard(state, state->GetPlayerById(playerId), card);
    return {state, true};
}

bool DevCardAction::CanUseSpy(StatePtr state, GamePlayerModel& currentPlayer, std::string& reason)
{
    // One other player with one card is enough; the player's own cards do not count.
    const bool someone = std::any_of(state->Players.begin(), state->Players.end(), [&](const GamePlayerModel& p) {
        return p.PlayerId != currentPlayer.PlayerId && !p.DevCards.empty();
    });
    if (!someone) {
        reason = "No other player currently has development cards.";
    }
    return someone;
}

StateUsed DevCardAction::UseWedding(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    const Guid playerId = currentPlayer.PlayerId;
    // The threshold is fixed before any resource moves. Ties do not count: with 5 points against
    // 5, 6 and 8, two players are picked.
    const int points = currentPlayer.VictoryPoints;
    std::vector<Guid> richer;
    for (const auto& player : state->Players) {
        if (player.PlayerId != playerId && player.VictoryPoints > points) {
            richer.push_back(player.PlayerId);
        }
    }
    // Up to 2 resources are asked of each, so two richer players give at most 4. Both players are
    // fetched anew by id because state is replaced on every pass.
    for (const auto& id : richer) {
        state = resources_->StealRandomResources(state, state->GetPlayerById(id), state->GetPlayerById(playerId), 2);
    }
    SendHand(state, state->GetPlayerById(playerId));
    return {state, true};
}

bool DevCardAction::CanUseWedding(StatePtr state, GamePlayerModel& currentPlayer, std::string& reason)
{
    // The same strict comparison as in UseWedding, so a yes here means that at least one player
    // would be picked.
    const bool someone = std::any_of(state->Players.begin(), state->Players.end(), [&](const GamePlayerModel& p) {
        return p.PlayerId != currentPlayer.PlayerId && p.VictoryPoints > currentPlayer.VictoryPoints;
    });
    if (!someone) {
        reason = "There are no players with more victory points than you.";
    }
    return someone;
}

StateUsed DevCardAction::UseFamine(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    const int points = currentPlayer.VictoryPoints;
    const Guid playerId = currentPlayer.PlayerId;
    // Picked as in UseWedding, but the resources are lost rather than handed over. An empty list
    // changes nothing and the card still counts as used.
    std::vector<Guid> richer;
    for (const auto& player : state->Players) {
        if (player.PlayerId != playerId && player.VictoryPoints > points) {
            richer.push_back(player.PlayerId);
        }
    }
    for (const auto& id : richer) {
        state = resources_->RemoveRandomResourcesFromPlayer(state, state->GetPlayerById(id), 2);
    }
    return {state, true};
}

StateUsed DevCardAction::UseTraitor(StatePtr state, GamePlayerModel&, const Payload&)
{
    // The card needs no target and reads no payload, so it has no refusal of its own.
    state = barbarians_->IncreaseBarbarianStep(state, 2);
    return {state, true};
}

} // namespace BrimholtGameplay
