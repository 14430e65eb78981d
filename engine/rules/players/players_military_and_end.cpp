// Players logic: military, the card hand, the safe hand, victory points, statistics and the end of the game.
#include "contract/events/board_events.hpp"
#include "contract/events/game_events.hpp"
#include "contract/game/stats_records.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/rules/players/player_queries.hpp"
#include "engine/rules/players/players_logic.hpp"
#include "engine/rules/support/player_rules.hpp"
#include "engine/rules/support/rule_context.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using RoomEvent = contract::BrimholtRoomEventType;

namespace {

// Keeps military power, cards, the safe hand and points in step with what the clients are told,
// and closes the game when the target is met. The military and card methods change the shared
// state, store it and then send the event, so a message describes a state already stored. Military
// changes go to the room, card and safe hand changes to the owner alone. Both statistics reports
// rest on one ranking whose rows point into state.Players, so that list must not grow or shrink
// while the rows are in use.
struct Ranked
{
    const GamePlayerModel* player;
    int placement;
};

// Players still in the game first, then by points; equal keys keep the list order. Placements are dense
// and a change of the disabled flag opens a new placement.
std::vector<Ranked> Rank(const Models::BrimholtStateModel& state)
{
    // Pointers are sorted instead of the players themselves, so the state's own list keeps its
    // order.
    std::vector<const GamePlayerModel*> order;
    for (const auto& player : state.Players) {
        order.push_back(&player);
    }
    std::stable_sort(order.begin(), order.end(), [](const GamePlayerModel* a, const GamePlayerModel* b) {
        if (a->Disabled != b->Disabled) {
            return !a->Disabled;
        }
        return a->VictoryPoints > b->VictoryPoints;
    });
    std::vector<Ranked> ranked;
    int placement = 0;
    int previousPoints = -1;
    bool previousDisabled = false;
    bool first = true;
    for (const auto* player : order) {
        // Points 10, 8, 8, 5 give the placements 1, 2, 2, 3. If a disabled player with 5 points
        // follows an active one with 5, the changed flag alone raises the number and he gets 4.
        // The flag "first" opens placement 1 whatever the leader's points are.
        if (first || player->VictoryPoints != previousPoints || player->Disabled != previousDisabled) {
            ++placement;
        }
        first = false;
        previousPoints = player->VictoryPoints;
        previousDisabled = player->Disabled;
        ranked.push_back({player, placement});
    }
    return ranked;
}

// Answers null for a player without a record. Records are made when something is first counted for
// a player, so callers must test the pointer.
const Models::PlayerStatsModel* StatsOf(const Models::BrimholtStateModel& state, const Guid& playerId)
{
    for (const auto& stats : state.Stats.PlayerStats) {
        if (stats.PlayerId == playerId) {
            return &stats;
        }
    }
    return nullptr;
}

// Counts the buildings by their present type and passes over null entries.
int CountType(const GamePlayerModel& player, BuildingType type)
{
    return static_cast<int>(std::count_if(player.Buildings.begin(), player.Buildings.end(),
                                          [type](const auto& b) { return b && b->BuildingType == type; }));
}

} // namespace

// Changes no points itself: the caller has to write the new total into the state's player first,
// and this method stores, checks and announces it.
StatePtr PlayersLogic::UpdateVictoryPoints(StatePtr state, const Guid& playerId)
{
    Store(state);
    const auto& player = state->GetPlayerById(playerId);
    const auto target = state->GameOptions ? static_cast<std::int64_t>(state->GameOptions->VictoryPoints) : 0;
    // Without options the target is 0, which 0 points would already meet, so the options are
    // tested as well and such a game is not ended by points. With a target of 10, a player on 9
    // causes a change event, while one on 10 causes the final report in its place.
    if (static_cast<std::int64_t>(player.VictoryPoints) >= target && state->GameOptions) {
        CompleteGame(state);
        return state;
    }
    contract::PlayerVictoryPointsChangedEvent event;
    event.PlayerId = playerId;
    event.VictoryPoints = player.VictoryPoints;
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::PlayerVictoryPointsChanged);
    innerActions_->InvokePlayerVictoryPointsUpdated(playerId, player.VictoryPoints);
    return state;
}

void PlayersLogic::CompleteGame(StatePtr state)
{
    // The end of the game is announced once; later completions (further updates above the target, a
    // forced finish) change nothing.
    if (completed_) {
        return;
    }
    // Set before anything is sent, so a call that comes back here during the sends returns at
    // once. Nothing here clears it, which fits an object made new for each game.
    completed_ = true;
    contract::GameCompleteStatsDto record;
    // The ranking holds disabled players too, so they also get a row, placed behind those still in
    // the game.
    for (const auto& [player, placement] : Rank(*state)) {
        contract::PlayerGameCompleteStatsDto row;
        row.PlayerId = player->PlayerId;
        row.VictoryPoints = player->VictoryPoints;
        row.Villages = CountType(*player, BuildingType::Village);
        row.Cities = CountType(*player, BuildingType::City);
        row.Metros = CountType(*player, BuildingType::Metropolis);
        row.RoadsBridges = static_cast<int>(player->Roads.size() + player->Bridges.size());
        row.Military = player->MilitaryPower;
        row.Ports = static_cast<int>(player->Ports.size());
        // A player for whom nothing was counted has no record; his row then keeps the default
        // counters.
        if (const auto* stats = StatsOf(*state, player->PlayerId)) {
            row.SelfSevenRolls = stats->SelfSevenRolls;
            row.Discards = stats->Discards;
            // This is the number of cards ever received, since removing a card does not lower the
            // counter. The running report shows the cards still in the hand instead.
            row.DevCards = stats->DevCards;
            row.Raids = stats->Raids;
            row.Raided = stats->Raided;
            row.Trades = stats->TradesCount;
            row.Resources = stats->TotalCollectedResources;
            row.DiceThrowsStats = stats->DiceThrowsStats;
        }
        row.Placement = placement;
        record.Stats.push_back(std::move(row));
    }
    // Connections of disabled human players, passed along with the final event as the ones to
    // leave out. Bots and empty connection ids are not collected.
    std::vector<std::string> leftOut;
    for (const auto& player : state->Players) {
        if (!player.IsBot && player.Disabled && !player.ConnectionId.empty()) {
            leftOut.push_back(player.ConnectionId);
        }
    }
    contract::GameCompleteEvent event;
    // Copied, not moved, because the same record is handed to InvokeGameFinished after the event
    // has gone.
    event.Stats = record;
    events_->SendEventToRoomAsync(state->RoomId, contract::BaseEvent(std::move(event)), RoomEvent::GameComplete,
                                  leftOut);
    innerActions_->InvokeGameFinished(record);
}

// Only answers the question; finishing the game is left to the caller. An empty player list counts
// as over, since all_of holds for it.
bool PlayersLogic::IsGameOver(StatePtr state)
{
    const auto& players = state->Players;
    const bool humansGone =
        std::all_of(players.begin(), players.end(), [](const GamePlayerModel& p) { return p.IsBot || p.Disabled; });
    if (humansGone) {
        return true;
    }
    const bool allHuman =
        std::none_of(players.begin(), players.end(), [](const GamePlayerModel& p) { return p.IsBot; });
    // A game among humans needs two active players: with three humans and two of them disabled,
    // one is left and it is over. As soon as a bot takes part this test is skipped, so one active
    // human can play on against bots.
    if (allHuman) {
        return std::count_if(players.begin(), players.end(), [](const GamePlayerModel& p) { return !p.Disabled; }) < 2;
    }
    return false;
}

// Reports the whole table, but sends it only to the player who asked. Nothing in the state is
// changed or stored.
void PlayersLogic::SendGameStats(StatePtr state, const Guid& triggerPlayerId)
{
    const auto& requester = state->GetPlayerById(triggerPlayerId);
    contract::GameCurrentStatsDto record;
    for (const auto& [player, placement] : Rank(*state)) {
        contract::PlayerGameCurrentStatsDto row;
        row.PlayerId = player->PlayerId;
        row.VictoryPoints = player->VictoryPoints;
        row.Ports = static_cast<int>(player->Ports.size());
        row.LongestRoute = player->LongestRoute;
        row.MilitaryPower = player->MilitaryPower;
        row.CultureScience = player->CultureScience;
        row.CultureCommerce = player->CultureCommerce;
        row.CulturePolitics = player->CulturePolitics;
        row.DevCards = static_cast<int>(player->DevCards.size());
        row.TotalResources = static_cast<int>(RuleSupport::HandSize(*player));
        row.SafeHand = player->SafeHand;
        row.Placement = placement;
        record.Stats.push_back(row);
        if (const auto* stats = StatsOf(*state, player->PlayerId)) {
            for (const auto& [sum, count] : stats->DiceThrowsStats) {
                // The throws of all players are added up per sum: if one player threw 7 twice and
                // another once, the report shows 3 for 7.
                record.DiceThrowsStats[sum] += count;
            }
        }
    }
    contract::GameStatsEvent event;
    event.Stats = std::move(record);
    RuleSupport::SendToPlayer(*events_, requester, event, RoomEvent::GameStats);
}

// True when the barracks rule does not stand in the way. AddMilitary does not ask this itself, so
// callers bound by the rule must ask first.
bool PlayersLogic::AvailableAddMilitary(const GamePlayerModel& player)
{
    return !PlayerQueries::MilitaryNeedsBarracks(player);
}

bool PlayersLogic::AvailableUpgradeMilitary(StatePtr state, const Guid& playerId)
{
    // Both conditions must hold: the resources service has to agree, and then the barracks rule.
    if (!resources_->AvailableUpgradeMilitary(state, playerId)) {
        return false;
    }
    return AvailableAddMilitary(state->GetPlayerById(playerId));
}

// The checked way in: if the upgrade is not available, the state comes back unchanged and no event
// is sent.
StatePtr PlayersLogic::UpgradeMilitaryIfAvailable(StatePtr state, const Guid& playerId)
{
    if (!AvailableUpgradeMilitary(state, playerId)) {
        return state;
    }
    return UpgradeMilitary(state, playerId);
}

// Makes no check of its own, so call it only after AvailableUpgradeMilitary. The resources service
// goes first, and the state it returns is the one that gains the point.
StatePtr PlayersLogic::UpgradeMilitary(StatePtr state, const Guid& playerId)
{
    state = resources_->UpgradeMilitary(state, playerId);
    return AddMilitary(state, playerId, true);
}

StatePtr PlayersLogic::AddMilitary(StatePtr state, const Guid& playerId, bool updateBarbarians)
{
    return ChangeMilitary(std::move(state), playerId, +1, updateBarbarians);
}

// Keeps the power from falling below zero: at 0 nothing is changed, stored or sent.
StatePtr PlayersLogic::RemoveMilitary(StatePtr state, const Guid& playerId, bool updateBarbarians)
{
    if (state->GetPlayerById(playerId).MilitaryPower <= 0) {
        return state;
    }
    return ChangeMilitary(std::move(state), playerId, -1, updateBarbarians);
}

// The one path for a step up or down. It has no lower bound of its own; RemoveMilitary guards that
// before it calls with -1.
StatePtr PlayersLogic::ChangeMilitary(StatePtr state, const Guid& playerId, std::int32_t step, bool updateBarbarians)
{
    auto& player = state->GetPlayerById(playerId);
    player.MilitaryPower += step;
    const int power = player.MilitaryPower;
    Store(state);
    contract::UpgradeMilitaryEvent event;
    event.PlayerId = playerId;
    event.MilitaryPower = power;
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::UpgradeMilitary);
    // The barbarians are updated last, when the new power is already in the state they receive.
    if (updateBarbarians) {
        barbarians_->Update(state);
    }
    return state;
}

// The player must be one of the state's own, because the card is added through the reference and
// the state is then stored. Only the owner learns which card it is.
StatePtr PlayersLogic::AddDevCard(StatePtr state, GamePlayerModel& player, const Models::DevCards::DevCardModel& card)
{
    player.DevCards.push_back(card);
    Store(state);
    stats_->TrackDevCardsCount(state, player.PlayerId);
    contract::PlayerDevCardAddedEvent event;
    event.PlayerId = player.PlayerId;
    event.DevCard = Mapping::Map<contract::DevCardDto>(card);
    RuleSupport::SendToPlayer(*events_, player, event, RoomEvent::PlayerDevCardAdded);
    return state;
}

// If the player does not hold the card, nothing is stored or sent, so a repeated request has no
// effect.
StatePtr PlayersLogic::RemoveDevCard(StatePtr state, GamePlayerModel& player, const Guid& devCardId)
{
    if (!player.RemoveDevCard(devCardId)) {
        return state;
    }
    Store(state);
    contract::PlayerDevCardRemovedEvent event;
    event.PlayerId = player.PlayerId;
    event.DevCardId = devCardId;
    RuleSupport::SendToPlayer(*events_, player, event, RoomEvent::PlayerDevCardRemoved);
    return state;
}

// Counts the walls afresh on each call instead of adding to the old value, so it can be repeated
// without drift, and it has to be called after a wall or building changes.
StatePtr PlayersLogic::UpdateSafeHand(StatePtr state, const Guid& playerId)
{
    auto& player = state->GetPlayerById(playerId);
    // Walled metropolises count like walled cities: a wall may stand on either.
    int walled = 0;
    for (const auto& building : player.Buildings) {
        if (building &&
            (building->BuildingType == BuildingType::City || building->BuildingType == BuildingType::Metropolis) &&
            building_->BuildingHasWall(*building, player)) {
            ++walled;
        }
    }
    // Each walled city or metropolis adds 2, so three of them raise the limit by 6 above
    // StartSafeHand.
    player.SafeHand = StartSafeHand + 2 * walled;
    contract::PlayerSafeHandUpdatedEvent event;
    event.Count = player.SafeHand;
    event.PlayerId = playerId;
    RuleSupport::SendToPlayer(*events_, player, event, RoomEvent::PlayerSafeHandUpdated);
    return state;
}

} // namespace BrimholtGameplay
