// Statistics counters and experience points.
#include "engine/rules/players/stats_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/models/models.hpp"

#include <algorithm>

namespace BrimholtGameplay {

namespace {

// Adds up what each player does in a game and works out the experience for metropolises. The
// counters go through one lookup that creates a player's record on first use, so no set-up call is
// needed. Its reference may be lost when a further record is added, so it should not be kept
// across another lookup. The methods change the given state and return it, but leave storing to
// the caller.
Models::PlayerStatsModel& Record(Models::BrimholtStateModel& state, const Guid& playerId)
{
    for (auto& stats : state.Stats.PlayerStats) {
        if (stats.PlayerId == playerId) {
            return stats;
        }
    }
    Models::PlayerStatsModel fresh;
    fresh.PlayerId = playerId;
    state.Stats.PlayerStats.push_back(std::move(fresh));
    return state.Stats.PlayerStats.back();
}

} // namespace

StatePtr StatsLogic::TrackPlayerTrades(StatePtr state, const Guid& playerId)
{
    Record(*state, playerId).TradesCount += 1;
    return state;
}

StatePtr StatsLogic::TrackResources(StatePtr state, const Guid& playerId, const ResourceConfigAmountList& resources)
{
    // Safe to hold through the loop, as no other record is looked up in it.
    auto& collected = Record(*state, playerId).TotalCollectedResources;
    for (const auto& row : resources) {
        auto it = std::find_if(collected.begin(), collected.end(),
                               [&](const auto& entry) { return entry.ResourceId == row.ResourceId; });
        if (it == collected.end()) {
            ResourceWithAmountConfigDto entry;
            entry.ResourceId = row.ResourceId;
            collected.push_back(entry);
            // Adding an entry may move the list, so the iterator is taken anew. The amount is
            // added below for old and new entries alike: a total of 4 with rows of 2 and 3 for the
            // same resource becomes 9.
            it = collected.end() - 1;
        }
        it->Amount += row.Amount;
    }
    return state;
}

StatePtr StatsLogic::TrackRaids(StatePtr state, const Guid& playerSenderId, const Guid& playerReceiverId)
{
    // Each lookup is used up within its own statement, so creating the receiver's record cannot
    // harm the sender's.
    Record(*state, playerSenderId).Raids += 1;
    Record(*state, playerReceiverId).Raided += 1;
    return state;
}

StatePtr StatsLogic::TrackDevCardsCount(StatePtr state, const Guid& playerId)
{
    Record(*state, playerId).DevCards += 1;
    return state;
}

// Independent of TrackPlayerDiceThrows: neither counter feeds the other, and the dice are not
// checked here.
StatePtr StatsLogic::TrackSelfSevenRolls(StatePtr state, const Guid& playerId)
{
    Record(*state, playerId).SelfSevenRolls += 1;
    return state;
}

StatePtr StatsLogic::TrackPlayerDiceThrows(StatePtr state, const Guid& playerId, int diceThrowValue)
{
    // Indexing creates a missing sum with the count 0, so the first throw of a sum gives 1.
    Record(*state, playerId).DiceThrowsStats[diceThrowValue] += 1;
    return state;
}

StatePtr StatsLogic::TrackDiscards(StatePtr state, const Guid& playerId)
{
    Record(*state, playerId).Discards += 1;
    return state;
}

StatePtr ExperienceLogic::UpdatePoints(StatePtr stateModel)
{
    const auto& config = configService_->GetConfig();
    const int perMetropolis = config.ExperienceConfig ? config.ExperienceConfig->PointsPerMetropolis : 0;
    for (auto& player : stateModel->Players) {
        int count = 0;
        for (const auto& building : stateModel->Buildings) {
            if (building && building->OwnerId == player.PlayerId &&
                building->BuildingType == BuildingType::Metropolis) {
                ++count;
            }
        }
        // Assigned, not added, so repeated calls do not pile up points: at 10 per metropolis, two
        // give 20 each time. Without an experience configuration the result is 0.
        player.Experience.MetropolisPoints = perMetropolis * count;
    }
    return stateModel;
}

} // namespace BrimholtGameplay
