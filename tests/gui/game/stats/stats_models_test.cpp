// The statistics models copy every number of the contract records as it stands, zeros included.
#include <gtest/gtest.h>

#include "gui/game/stats/player_game_complete_stats_model.hpp"
#include "gui/game/stats/player_game_current_stats_model.hpp"
#include "gui/game/stats/stats_look.hpp"

#include <vector>

namespace gui::stats {
namespace {

// Checks that the statistics models carry over the numbers of the contract records, and that
// LargestOf picks the best value column by column. Two builders fill a record from a base number,
// the parameterized tests turn it into a model, and a table of pairs compares model and record
// field by field. The last test builds small rows by hand and reduces them to one record of best
// values. A number added to a record needs a place both in its builder and in its table of pairs,
// or these tests will not notice it.
contract::PlayerGameCompleteStatsDto CompleteRecord(std::int32_t base)
{
    contract::PlayerGameCompleteStatsDto r;
    r.PlayerId = contract::Guid::Parse("6f1c0c52-37aa-4b8e-9d2e-0d7d1f6b2a11");
    // Pointers let one loop fill all the fields. With base 7 VictoryPoints becomes 7, Villages 8
    // and so on up to Placement at 20; with base 0 nothing is counted up and all of them stay 0.
    std::int32_t* fields[] = {&r.VictoryPoints, &r.Villages, &r.Cities,         &r.RoadsBridges, &r.Military,
                              &r.Metros,        &r.Ports,    &r.SelfSevenRolls, &r.Discards,     &r.DevCards,
                              &r.Raids,         &r.Raided,   &r.Trades,         &r.Placement};
    for (auto* field : fields) {
        *field = base == 0 ? 0 : base++;
    }
    // A decoy: the amount 99 appears in no list a test passes in, so a model that took the
    // record's own resources would be caught.
    r.Resources = std::vector<contract::ResourceWithAmountConfigDto>{{r.PlayerId, 99}};
    return r;
}

contract::PlayerGameCurrentStatsDto CurrentRecord(std::int32_t base)
{
    contract::PlayerGameCurrentStatsDto r;
    r.PlayerId = contract::Guid::Parse("0b4f5e3a-5a0c-4a5e-8e4f-1c2d3e4f5a6b");
    // Filled as in CompleteRecord: base 7 runs from VictoryPoints at 7 to Placement at 17.
    std::int32_t* fields[] = {&r.VictoryPoints,  &r.Ports,           &r.LongestRoute,    &r.MilitaryPower,
                              &r.CultureScience, &r.CultureCommerce, &r.CulturePolitics, &r.DevCards,
                              &r.TotalResources, &r.SafeHand,        &r.Placement};
    for (auto* field : fields) {
        *field = base == 0 ? 0 : base++;
    }
    return r;
}

// The parameter is the base number handed to the record builders.
class StatsModels : public ::testing::TestWithParam<std::int32_t>
{
};

TEST_P(StatsModels, EndOfGameRowCopiesEveryNumberAndTakesTheGivenResources)
{
    const auto record = CompleteRecord(GetParam());
    // The entry with amount 0 is there on purpose: it must stay in the model's list and not be
    // dropped as empty.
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
    // The index in the message counts the rows of the table from 0, so "field 2" is Cities.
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
    // Each row names the field twice, once on the model and once on the record. The distinct
    // numbers of base 7 can expose a mix-up only if both sides name the same field.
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

// The best of each column is taken over the rows, field by field; without rows nothing is best (every column 0).
TEST(StatsModels, TheBestOfEachColumnIsTheLargestOfItsRows)
{
    using D = GameCurrentPlayerStatsDetailsModel;
    // Starts from the all-zero record, so the columns not given here are 0 in each row.
    auto record = [](std::int32_t points, std::int32_t ports, std::int32_t military) {
        auto r = CurrentRecord(0);
        r.VictoryPoints = points;
        r.Ports = ports;
        r.MilitaryPower = military;
        return PlayerGameCurrentStatsModel(r, nullptr);
    };
    // The largest values sit in different rows: points 5 in the first, ports 2 in the second,
    // military 6 in the third. Returning one whole row as the best would therefore fail.
    const std::vector<PlayerGameCurrentStatsModel> rows{record(5, 1, 0), record(3, 2, 0), record(4, 0, 6)};
    // The written return type hands out a reference into the row. Without it the lambda would
    // deduce a plain D and copy the details on each call.
    const auto detailsOf = [](const PlayerGameCurrentStatsModel& m) -> const D& { return m.Details; };
    // The member pointers name the columns to compare. MilitaryPower is left out, so the result
    // keeps 0 there although the third row has 6.
    const D best = LargestOf<D>(rows, detailsOf, {&D::VictoryPoints, &D::Ports});
    EXPECT_EQ(best.VictoryPoints, 5);
    EXPECT_EQ(best.Ports, 2);
    EXPECT_EQ(best.MilitaryPower, 0) << "a column not asked for is not compared";

    // All three columns are asked for this time, so the zeros below come from the missing rows and
    // not from a column left out.
    const D none = LargestOf<D>(std::vector<PlayerGameCurrentStatsModel>{}, detailsOf,
                                {&D::VictoryPoints, &D::Ports, &D::MilitaryPower});
    EXPECT_EQ(none.VictoryPoints, 0);
    EXPECT_EQ(none.Ports, 0);
    EXPECT_EQ(none.MilitaryPower, 0);
}

} // namespace
} // namespace gui::stats
