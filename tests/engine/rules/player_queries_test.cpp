/*
 * Runs a table of hands and costs through MissingResources and compares each result entry by
 * entry, in the order of the cost list, with the shortfall the row expects.
 */
#include "engine/rules/players/player_queries.hpp"

#include "tests/engine/rules/rule_harness.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace BrimholtGameplay::Testing {
namespace {

constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();

// The hand comes from the network on the client: no amount may make the shortfall wrap.
TEST(PlayerQueries, MissingResourcesReadsTheFirstEntryAndNeverWraps)
{
    struct Case
    {
        const char* name;
        ResourceAmountList hand;
        ResourceAmountList needed;
        ResourceAmountList missing;
    };
    // In the last two rows the true shortfall does not fit: 1 - kMin is 2^31 + 1 and kMax - (-1)
    // is 2^31, so both must stop at kMax, 2^31 - 1.
    const Case cases[] = {
        {"covered", {{Wood, 2}}, {{Wood, 2}}, {}},
        {"short", {{Wood, 1}}, {{Wood, 3}, {Clay, 1}}, {{Wood, 2}, {Clay, 1}}},
        {"only the first entry counts", {{Wood, 0}, {Wood, 5}}, {{Wood, 1}}, {{Wood, 1}}},
        {"a negative hand", {{Wood, kMin}}, {{Wood, 1}}, {{Wood, kMax}}},
        {"a huge need", {{Wood, -1}}, {{Wood, kMax}}, {{Wood, kMax}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto missing = PlayerQueries::MissingResources(c.hand, c.needed);
        // Stops the test on a length mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(missing.size(), c.missing.size());
        for (std::size_t i = 0; i < missing.size(); ++i) {
            EXPECT_EQ(missing[i].ResourceId, c.missing[i].ResourceId);
            EXPECT_EQ(missing[i].Amount, c.missing[i].Amount);
        }
    }
}

} // namespace
} // namespace BrimholtGameplay::Testing
