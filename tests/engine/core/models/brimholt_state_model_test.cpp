/*
 * Checks that a newly created BrimholtStateModel holds no players, no board and no optional
 * values.
 */
#include "engine/core/models/models.hpp"

#include <gtest/gtest.h>

namespace BrimholtGameplay::Models {
namespace {

TEST(BrimholtStateModel, NewRecordStartsEmpty)
{
    BrimholtStateModel state;
    EXPECT_TRUE(state.Players.empty());
    EXPECT_TRUE(state.Metropolises.empty());
    EXPECT_TRUE(state.Stats.PlayerStats.empty());
    EXPECT_FALSE(state.GameMap.has_value());
    EXPECT_FALSE(state.GameOptions.has_value());
    EXPECT_FALSE(state.PlayerWaitMetropolis.has_value());
    EXPECT_FALSE(state.CurrentLongestRoutePlayerId.has_value());
    EXPECT_EQ(state.BrimholtStateType, BrimholtStateType::None);
    // The end time is not optional: MinUtcDateTime stands in for a time that has not been set.
    EXPECT_EQ(state.EndTurnTimeUtc, MinUtcDateTime);
}

} // namespace
} // namespace BrimholtGameplay::Models
