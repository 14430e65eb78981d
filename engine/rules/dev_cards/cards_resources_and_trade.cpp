// Cards that move resources or change a player's trades: Commercial Harbor, Master Merchant, Merchant,
// Merchant Fleet, the monopolies, Plenty and the five harvest cards.
#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/rules/dev_cards/card_payloads.hpp"
#include "engine/rules/dev_cards/dev_card_action.hpp"
#include "engine/rules/support/player_rules.hpp"
#include "engine/rules/support/rule_context.hpp"

#include <algorithm>
#include <map>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
namespace Mod = Models::DevCards;

namespace {

// Master Merchant takes one or two cards: the picker's two slots.
constexpr std::size_t MaxMasterMerchantCards = 2;

} // namespace

// Exchanges one unit of the player's own resource for one unit of a commodity, both named in the
// payload. Everything is tested before the first service call, so a refusal changes nothing.
StateUsed DevCardAction::UseCommercialHarbor(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    const auto harbor = DevCards::ReadCommercialHarbor(payloadJson);
    // A resource is given for a commodity: each id must be a catalogue entry of its kind.
    if (!harbor || !IsResourceOfKind(harbor->ResouceId, false) || !IsResourceOfKind(harbor->CommodityId, true) ||
        currentPlayer.GetResource(harbor->ResouceId).Amount == 0) {
        return {state, false};
    }
    // The id is copied because each service call returns a state to go on with. After the first
    // call the player is looked up again by this id, as currentPlayer may belong to the earlier
    // state.
    const Guid playerId = currentPlayer.PlayerId;
    state = resources_->AddResourcesToPlayer(state, currentPlayer, {{harbor->CommodityId, 1}}, true);
    state = resources_->RemoveResourcesFromPlayer(state, state->GetPlayerById(playerId), {{harbor->ResouceId, 1}});
    return {state, true};
}

// Passes for everyone: a check is not given the payload, and the card's conditions depend on the
// two ids in it. UseCommercialHarbor tests them.
bool DevCardAction::CanUseCommercialHarbor(StatePtr, GamePlayerModel&, std::string&)
{
    return true;
}

StateUsed DevCardAction::UseMasterMerchant(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    const auto choice = DevCards::ReadMasterMerchant(payloadJson);
    if (!choice || choice->Resources.empty() || choice->Resources.size() > MaxMasterMerchantCards) {
        return {state, false};
    }
    auto& other = state->GetPlayerById(choice->PlayerId);
    // The chosen player must have strictly more points: 5 against 5 is refused. This also rules
    // out naming oneself, since one's own points are equal.
    if (currentPlayer.VictoryPoints >= other.VictoryPoints) {
        return {state, false};
    }
    // Holdings are checked with multiplicity: an id listed twice needs two units.
    std::map<Guid, long long> wanted;
    ResourceConfigAmountList list;
    // The same choice is kept in two forms: counts per id for the test, and one-unit entries for
    // the services. Naming one id twice gives a count of 2 and two entries of 1.
    for (const auto& id : choice->Resources) {
        wanted[id] += 1;
        list.push_back({id, 1});
    }
    // Each holding is tested before anything is removed, so a refused card leaves both hands as
    // they were.
    for (const auto& [id, count] : wanted) {
        if (RuleSupport::Held(other, id) < count) {
            return {state, false};
        }
    }
    const Guid playerId = currentPlayer.PlayerId;
    state = resources_->RemoveResourcesFromPlayer(state, other, list);
    state = resources_->AddResourcesToPlayer(state, state->GetPlayerById(playerId), list, true);
    return {state, true};
}

// Asks only whether some player is ahead; whether the chosen one is ahead is for
// UseMasterMerchant, which has the payload. The player's own entry cannot satisfy the strict
// comparison. The reason is written only on failure.
bool DevCardAction::CanUseMasterMerchant(StatePtr state, GamePlayerModel& currentPlayer, std::string& reason)
{
    const bool someone = std::any_of(state->Players.begin(), state->Players.end(), [&](const GamePlayerModel& p) {
        return p.VictoryPoints > currentPlayer.VictoryPoints;
    });
    if (!someone) {
        reason = "There are no players that have more victory points than you";
    }
    return someone;
}

StateUsed DevCardAction::UseMerchant(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    const auto tileId = DevCards::ReadId(payloadJson);
    if (!tileId) {
        return {state, false};
    }
    // The merchant trades the first resource of the tile's village production row; a tile without one
    // (water, desert) has nothing to trade.
    const auto& tile = RuleSupport::HexById(*state, *tileId);
    std::optional<Guid> resourceId;
    // Without a production table, or on a tile with no configuration id, the search is skipped,
    // resourceId stays empty and the card is refused below.
    if (config_->TileProductionsConfig && !tile.TileConfigId.IsEmpty()) {
        for (const auto& production : RuleSupport::Items(config_->TileProductionsConfig->Productions)) {
            if (production.TileConfigId != tile.TileConfigId) {
                continue;
            }
            for (const auto& row : RuleSupport::Items(production.Productions)) {
                const auto& yields = RuleSupport::Items(row.Resources);
                // Rows for other building types and village rows that yield nothing are passed
                // over; the first row left decides the resource.
                if (row.Type() == BuildingType::Village && !yields.empty()) {
                    resourceId = yields.front().ResourceId;
                    break;
                }
            }
            // Only the first entry for this tile configuration is read, even when it gave no
            // resource.
            break;
        }
    }
    if (!resourceId) {
        return {state, false};
    }
    const Guid playerId = currentPlayer.PlayerId;
    // The holder is found before anything changes, and kept as an id because the state may be
    // replaced on the way.
    std::optional<Guid> previous;
    for (const auto& player : state->Players) {
        if (player.Merchant) {
            previous = player.PlayerId;
            break;
        }
    }
    // The merchant is worth one point, which moves with it. If A holds it with 5 points and B with
    // 4 plays the card, A drops to 4 and B rises to 5. A player who already holds it changes only
    // the tile and resource, and no points move.
    if (previous && *previous != playerId) {
        auto& holder = state->GetPlayerById(*previous);
        holder.Merchant.reset();
        holder.VictoryPoints -= 1;
        state = players_->UpdateVictoryPoints(state, *previous);
    }
    // Looked up again, because the update for the former holder may have returned another state.
    auto& player = state->GetPlayerById(playerId);
    player.Merchant = Models::MerchantModel{*tileId, *resourceId};
    if (!previous || *previous != playerId) {
        player.VictoryPoints += 1;
        state = players_->UpdateVictoryPoints(state, playerId);
    }
    return {state, true};
}

// One fleet at a time: a second card is refused while the first modifier is still on the player.
// The chosen resource travels in the modifier, and no resources move here.
StateUsed DevCardAction::UseMerchantFleet(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    if (PlayerHasDevCardModifier(DevCardActionType::MerchantFleet, currentPlayer)) {
        return {state, false};
    }
    const auto resourceId = DevCards::ReadId(payloadJson);
    if (!resourceId) {
        return {state, false};
    }
    auto fleet = std::make_shared<Mod::DevCardModifierMerchantFleet>();
    fleet->ResourceId = *resourceId;
    currentPlayer.DevCardModifiers.push_back(std::move(fleet));
    return {state, true};
}

bool DevCardAction::CanUseMerchantFleet(StatePtr, GamePlayerModel&, std::string&)
{
    return true;
}

// Shared body of both monopolies: takes one unit from each other player who has the resource, then
// gives the total to the player. The kinds differ only in the id their payload brings.
StateUsed DevCardAction::UseMonopoly(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    const auto resourceId = DevCards::ReadId(payloadJson);
    if (!resourceId) {
        return {state, false};
    }
    const Guid playerId = currentPlayer.PlayerId;
    // Ids are collected first and removals follow, because a removal may replace the state whose
    // players are being walked.
    std::vector<Guid> holders;
    for (const auto& player : state->Players) {
        if (player.PlayerId != playerId && RuleSupport::Held(player, *resourceId) >= 1) {
            holders.push_back(player.PlayerId);
        }
    }
    const ResourceConfigAmountList one{{*resourceId, 1}};
    for (const auto& id : holders) {
        state = resources_->RemoveResourcesFromPlayer(state, state->GetPlayerById(id), one);
    }
    // The gain is one unit per holder, added in a single call. If three others hold 2, 0 and 1,
    // two of them lose one each and the player gains 2. With no holders nothing moves, yet the
    // card counts as used.
    if (!holders.empty()) {
        const ResourceConfigAmountList gain{{*resourceId, static_cast<std::int32_t>(holders.size())}};
        state = resources_->AddResourcesToPlayer(state, state->GetPlayerById(playerId), gain, true);
    }
    return {state, true};
}

StateUsed DevCardAction::UseResourceMonopoly(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    return UseMonopoly(std::move(state), currentPlayer, payloadJson);
}

StateUsed DevCardAction::UseCommodityMonopoly(StatePtr state, GamePlayerModel& currentPlayer,
                                              const Payload& payloadJson)
{
    return UseMonopoly(std::move(state), currentPlayer, payloadJson);
}

StateUsed DevCardAction::UsePlenty(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    const auto plenty = DevCards::ReadPlenty(payloadJson);
    // Two resources of the catalogue; commodities and the random placeholder are not on offer.
    if (!plenty || !IsResourceOfKind(plenty->ResouceId1, false) || !IsResourceOfKind(plenty->ResouceId2, false)) {
        return {state, false};
    }
    // The two slots are tested separately and passed as two entries, so the same resource may be
    // named twice.
    state = resources_->AddResourcesToPlayer(state, currentPlayer, {{plenty->ResouceId1, 1}, {plenty->ResouceId2, 1}},
                                             true);
    return {state, true};
}

// Shared body of the five harvest cards, which differ only in the resource type they pass. The
// service works out the gain; the card is reported as used whatever that gain is.
StateUsed DevCardAction::Harvest(StatePtr state, GamePlayerModel& currentPlayer, int resourceType)
{
    state = resources_->AddResourcesByTilesCountToPlayer(state, currentPlayer, resourceType, 2);
    return {state, true};
}

StateUsed DevCardAction::UseIrrigation(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    // The type number must match the catalogue. GetResources uses type 5 as well, for the single
    // unit in the Medicine price.
    return Harvest(std::move(state), currentPlayer, 5);
}

// Passes for everyone, which has the same effect as having no entry in the check table.
bool DevCardAction::CanUseIrrigation(StatePtr, GamePlayerModel&, std::string&)
{
    return true;
}

StateUsed DevCardAction::UseMining(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    // Type 4 is also the resource of which the Medicine price asks two units.
    return Harvest(std::move(state), currentPlayer, 4);
}

bool DevCardAction::CanUseMining(StatePtr, GamePlayerModel&, std::string&)
{
    return true;
}

StateUsed DevCardAction::UseExcavation(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    return Harvest(std::move(state), currentPlayer, 6);
}

StateUsed DevCardAction::UseForestry(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    return Harvest(std::move(state), currentPlayer, 3);
}

StateUsed DevCardAction::UseBorderCollie(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    return Harvest(std::move(state), currentPlayer, 2);
}

} // namespace BrimholtGameplay
