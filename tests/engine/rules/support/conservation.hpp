#pragma once

// Checks a test can make around any rule: resources move between hands but are neither created nor lost
// outside the bank, card actions and production; every victory point is explained by the player's pieces and
// awards. resource_flows.hpp says what each step may do to a hand, for checks that follow a whole game.

#include "engine/core/models/models.hpp"
#include "tests/engine/rules/support/resource_flows.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace BrimholtGameplay::Testing {

// The units of each resource held by all players together.
inline std::map<Guid, std::int64_t> ResourcesInHands(const Models::BrimholtStateModel& state)
{
    std::map<Guid, std::int64_t> totals;
    for (const auto& player : state.Players) {
        for (const auto& entry : player.Resources) {
            if (entry.Amount != 0) {
                totals[entry.ResourceId] += entry.Amount;
            }
        }
    }
    return totals;
}

// Resources after a step that only moves them between players: the totals are unchanged and no hand went
// below zero.
inline void ExpectResourcesConserved(const std::map<Guid, std::int64_t>& before,
                                     const Models::BrimholtStateModel& after, const std::string& step = {})
{
    EXPECT_EQ(before, ResourcesInHands(after)) << "resources created or lost by " << step;
    for (const auto& player : after.Players) {
        for (const auto& entry : player.Resources) {
            EXPECT_GE(entry.Amount, 0) << "negative hand of " << player.PlayerId.ToString() << " after " << step;
        }
    }
}

// Points a player holds for reasons the state does not keep (an island explored, the barbarians' defender,
// a Printer or Constitution card), as the test knows them.
using ExtraPoints = std::map<Guid, int>;

// The points the state explains: village 1, city 2, metropolis 4, the longest route and the Port Authority 2
// each, the merchant 1; plus the extra points the caller names.
inline int ExplainedVictoryPoints(const Models::BrimholtStateModel& state, const Models::GamePlayerModel& player,
                                  const ExtraPoints& extra = {})
{
    int points = 0;
    for (const auto& building : player.Buildings) {
        switch (building->BuildingType) {
        case contract::BuildingType::Village:
            points += 1;
            break;
        case contract::BuildingType::City:
            points += 2;
            break;
        case contract::BuildingType::Metropolis:
            points += 4;
            break;
        default:
            break;
        }
    }
    if (state.CurrentLongestRoutePlayerId && *state.CurrentLongestRoutePlayerId == player.PlayerId) {
        points += 2;
    }
    if (!state.PortAuthorityPlayerId.IsEmpty() && state.PortAuthorityPlayerId == player.PlayerId) {
        points += 2;
    }
    if (player.Merchant) {
        points += 1;
    }
    if (const auto it = extra.find(player.PlayerId); it != extra.end()) {
        points += it->second;
    }
    return points;
}

inline void ExpectVictoryPointsExplained(const Models::BrimholtStateModel& state, const ExtraPoints& extra = {})
{
    for (const auto& player : state.Players) {
        EXPECT_EQ(player.VictoryPoints, ExplainedVictoryPoints(state, player, extra))
            << "unexplained points of " << player.PlayerId.ToString();
    }
}

} // namespace BrimholtGameplay::Testing
