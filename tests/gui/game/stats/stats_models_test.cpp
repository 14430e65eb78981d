// The statistics models copy every number of the contract records as it stands, zeros included.
#include <gtest/gtest.h>

#include "gui/game/stats/player_game_complete_stats_model.hpp"
#include "gui/game/stats/player_game_current_stats_model.hpp"

namespace gui::stats {
namespace {

contract::PlayerGameCompleteStatsDto CompleteRecord(std::int32_t base)
{
    contract::PlayerGameCompleteStatsDto r;
    r.PlayerId = contract::Guid::Parse("6f1c0c52-37aa-4b8e-9d2e-0d7d1f6b2a11");
    std::int32_t* fields[] = {&r.VictoryPoints, &r.Villages, &r.Cities,         &r.RoadsBridges, &r.Military,
                              &r.Metros,        &r.Ports,    &r.SelfSevenRolls, &r.Discards,     &r.DevCards,
                              &r.Raids,         &r.Raided,   &r.Trades,         &r.Placement};
    for (auto* field : fields) {
        *field = base == 0 ? 0 : base++;
    }
    r.Resources = std::vector<contract::ResourceWithAmountConfigDto>{{r.PlayerId, 99}};
    return r;
}

contract::PlayerGameCurrentStatsDto CurrentRecord(std::int32_t base)
{
    contract::PlayerGameCurrentStatsDto r;
    r.PlayerId = contract::Guid::Parse("0b4f5e3a-5a0c-4a5e-8e4f-1c2d3e4f5a6b");
    std::int32_t* fields[] = {&r.VictoryPoints,  &r.Ports,           &r.LongestRoute,    &r.MilitaryPower,
                              &r.CultureScience, &r.CultureCommerce, &r.CulturePolitics, &r.DevCards,
                              &r.TotalResources, &r.SafeHand,        &r.Placement};
    for (auto* field : fields) {
        *field = base == 0 ? 0 : base++;
    }
    return r;
}

class StatsModels : public ::testing::TestWithParam<std::int32_t>
{
};

TEST_P(StatsModels, EndOfGameRowCopiesEveryNumberAndTakesTheGivenResources)
{
    const auto record = CompleteRecord(GetParam());
    const std::vector<ResourceWithAmountModel> resources = {{contract::Guid{}, 3}, {contract::Guid{}, 0}};
    const PlayerGameCompleteStatsModel model(record, nullptr, resources);
    const auto& d = model.Details;
    EXPECT_EQ(model.PlayerId, record.PlayerId);
    EXPECT_EQ(d.PlayerId, record.PlayerId);
    const std::pair<std::int32_t, std::int32_t> pairs[] = {{d.VictoryPoints, record.VictoryPoints},
                                                           {d.Villages, record.Villages},
                                                           {d.Cities, record.Cities},
                                                           {d.RoadsBridges, record.RoadsBridges},
                                                           {d.Military, record.Military},
                                                           {d.Metros, record.Metros},
                                                           {d.Ports, record.Ports},
                                                           {d.SelfSevenRolls, record.SelfSevenRolls},
                                                           {d.Discards, record.Discards},
                                                           {d.DevCards, record.DevCards},
                                                           {d.Raids, record.Raids},
                                                           {d.Raided, record.Raided},
                                                           {d.Trades, record.Trades},
                                                           {d.Placement, record.Placement}};
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        EXPECT_EQ(pairs[i].first, pairs[i].second) << "field " << i;
    }
    // The caller's ordered list, not the record's own.
    EXPECT_EQ(d.Resources, resources);
}

TEST_P(StatsModels, InGameRowCopiesEveryNumber)
{
    const auto record = CurrentRecord(GetParam());
    const PlayerGameCurrentStatsModel model(record, nullptr);
    const auto& d = model.Details;
    EXPECT_EQ(model.PlayerId, record.PlayerId);
    EXPECT_EQ(d.PlayerId, record.PlayerId);
    const std::pair<std::int32_t, std::int32_t> pairs[] = {{d.VictoryPoints, record.VictoryPoints},
                                                           {d.Ports, record.Ports},
                                                           {d.LongestRoute, record.LongestRoute},
                                                           {d.MilitaryPower, record.MilitaryPower},
                                                           {d.CultureScience, record.CultureScience},
                                                           {d.CultureCommerce, record.CultureCommerce},
                                                           {d.CulturePolitics, record.CulturePolitics},
                                                           {d.DevCards, record.DevCards},
                                                           {d.TotalResources, record.TotalResources},
                                                           {d.SafeHand, record.SafeHand},
                                                           {d.Placement, record.Placement}};
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        EXPECT_EQ(pairs[i].first, pairs[i].second) << "field " << i;
    }
}

// 0: an all-zero record stays all zero; 7: distinct numbers catch a field copied from its neighbour.
INSTANTIATE_TEST_SUITE_P(Records, StatsModels, ::testing::Values(0, 7));

TEST(StatsModels, BlankInGameDetailsReadZero)
{
    const GameCurrentPlayerStatsDetailsModel blank;
    EXPECT_EQ(blank.PlayerId, contract::Guid{});
    for (std::int32_t value : {blank.VictoryPoints, blank.Ports, blank.LongestRoute, blank.MilitaryPower,
                               blank.CultureScience, blank.CultureCommerce, blank.CulturePolitics, blank.DevCards,
                               blank.TotalResources, blank.SafeHand, blank.Placement}) {
        EXPECT_EQ(value, 0);
    }
}

} // namespace
} // namespace gui::stats
