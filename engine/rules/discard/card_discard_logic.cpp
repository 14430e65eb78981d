// Card discard logic: half of a hand above the safe hand after a seven.
#include "engine/rules/discard/card_discard_logic.hpp"

#include "contract/events/game_events.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/rules/support/player_rules.hpp"
#include "engine/rules/support/rule_context.hpp"
#include "engine/rules/support/rule_records.hpp"

#include <map>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using RoomEvent = contract::BrimholtRoomEventType;
using contract::GamePlayerState;

void CardDiscardLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    random_ = provider.GetLogic<IRandomLogic>();
    resources_ = provider.GetLogic<IResourcesLogic>();
    stats_ = provider.GetLogic<IStatsLogic>();
    logger_ = provider.GetLogic<Core::IBrimholtLogger>();
}

// Takes up to the given number of cards and stops early if the hand runs out. It changes only the
// hand; tracking and announcing are left to the callers.
void CardDiscardLogic::DiscardRandomResources(GamePlayerModel& player, long long amountToDiscard)
{
    // These pointers refer to entries of player.Resources, so nothing may add or remove entries
    // there while the loop runs.
    std::vector<Models::Resources::ResourceWithAmountModel*> candidates;
    for (auto& entry : player.Resources) {
        if (entry.Amount >= 1) {
            candidates.push_back(&entry);
        }
    }
    // Each card is taken from a kind drawn uniformly among the kinds still held.
    for (long long taken = 0; taken < amountToDiscard && !candidates.empty(); ++taken) {
        // Kinds are equally likely whatever their amounts: with 6 of one and 1 of another, the
        // first card comes from either with the same chance.
        const auto index = static_cast<std::size_t>(random_->Next(0, static_cast<int>(candidates.size())));
        auto* entry = candidates[index];
        entry->Amount -= 1;
        // A spent kind leaves the candidates, which keeps amounts from going below zero.
        if (entry->Amount <= 0) {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

// Returns true when the hand was over its limit, which tells the callers to send the new hand.
// With a safe hand of 7, a hand of 7 is left alone and a hand of 9 loses 4, since the half is
// rounded down.
bool CardDiscardLogic::DiscardRandomResourcesIfNecessary(const StatePtr& state, GamePlayerModel& player)
{
    const auto size = RuleSupport::HandSize(player);
    if (size <= player.SafeHand) {
        return false;
    }
    DiscardRandomResources(player, size / 2);
    player.RemoveState(GamePlayerState::DiscardCardsAwaited);
    stats_->TrackDiscards(state, player.PlayerId);
    return true;
}

void CardDiscardLogic::UpdateResources(const StatePtr& state, const GamePlayerModel& player)
{
    contract::PlayerResourcesUpdateEvent event;
    event.PlayerId = player.PlayerId;
    event.Resources = RuleRecords::ToDtos(player.Resources);
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::ResourcesUpdated);
}

// Only marks the player and asks for a choice. The cards leave later, through
// DiscardResourcesFromPlayer or TryDiscardRandomResourcesFromPlayer, and both of those act only
// while the mark is set.
void CardDiscardLogic::HandleCurrentPlayerDiscard(GamePlayerModel& currentPlayer, const StatePtr& state)
{
    if (RuleSupport::HandSize(currentPlayer) <= currentPlayer.SafeHand) {
        return;
    }
    currentPlayer.AddState(GamePlayerState::DiscardCardsAwaited);
    contract::PlayerDiceSevenRollEvent event;
    event.PlayerId = currentPlayer.PlayerId;
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::DiscardCards);
}

StatePtr CardDiscardLogic::TryDiscardRandomResources(StatePtr state, const Guid& playerId)
{
    for (auto& player : state->Players) {
        // A bot that rolled the dice fails this test and goes to the random branch like the other
        // players.
        if (player.PlayerId == playerId && !player.IsBot) {
            HandleCurrentPlayerDiscard(player, state);
        } else if (DiscardRandomResourcesIfNecessary(state, player)) {
            UpdateResources(state, player);
        }
    }
    return state;
}

StatePtr CardDiscardLogic::DiscardResourcesFromPlayer(StatePtr state, const Guid& playerId,
                                                      const ResourceConfigAmountList& resourceDiscard)
{
    auto& player = state->GetPlayerById(playerId);
    if (!player.HasState(GamePlayerState::DiscardCardsAwaited)) {
        return state;
    }
    // The chosen cards must be held (an id listed twice counts twice) and total half the hand.
    std::map<Guid, long long> chosen;
    long long total = 0;
    bool sound = true;
    for (const auto& row : resourceDiscard) {
        // Negative rows are refused because they could bend the total: 5 and -1 would add up to 4.
        if (row.Amount < 0) {
            sound = false;
            break;
        }
        chosen[row.ResourceId] += row.Amount;
        total += row.Amount;
    }
    if (sound) {
        for (const auto& [resourceId, amount] : chosen) {
            if (amount > RuleSupport::Held(player, resourceId)) {
                sound = false;
                break;
            }
        }
    }
    // The total must match exactly. A hand of 9 needs 4 cards, so 3 or 5 are refused, and the mark
    // stays so that the player can choose again.
    if (!sound || total != RuleSupport::HandSize(player) / 2) {
        logger_->LogWarning(Core::kDiscardRefused);
        return state;
    }
    // The mark is cleared before RemoveResourcesFromPlayer, because that call stores the state and
    // sends the new hand.
    player.RemoveState(GamePlayerState::DiscardCardsAwaited);
    // Half of a hand of 0 or 1 is 0, and such an empty discard is not counted.
    if (total > 0) {
        stats_->TrackDiscards(state, playerId);
    }
    return resources_->RemoveResourcesFromPlayer(state, player, resourceDiscard);
}

StatePtr CardDiscardLogic::TryDiscardRandomResourcesFromPlayer(StatePtr state, const Guid& playerId)
{
    auto& player = state->GetPlayerById(playerId);
    if (player.HasState(GamePlayerState::DiscardCardsAwaited)) {
        if (DiscardRandomResourcesIfNecessary(state, player)) {
            UpdateResources(state, player);
        }
        // Still needed after the call above: if the hand has meanwhile shrunk to its safe size,
        // that call returns early and leaves the mark in place.
        player.RemoveState(GamePlayerState::DiscardCardsAwaited);
    }
    return state;
}

} // namespace BrimholtGameplay
