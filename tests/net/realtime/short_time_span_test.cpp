/*
 * Compares FormatShortTimeSpan with exact texts for zero, fractional, negative and day-long
 * durations.
 */
#include <gtest/gtest.h>

#include "net/realtime/short_time_span.hpp"

namespace net::realtime {
namespace {

using namespace std::chrono_literals;

TEST(ShortTimeSpan, WritesTheGeneralShortForm)
{
    // The smallest step printed is 100 ns, so 99ns gives plain zero; 26h + 3min carries 24 hours
    // into a day field, giving 1:2:03:00.
    const std::pair<std::chrono::nanoseconds, const char*> cases[] = {
        {0ns, "0:00:00"},          {1500ms, "0:00:01.5"}, {90s, "0:01:30"},           {100ns, "0:00:00.0000001"},
        {26h + 3min, "1:2:03:00"}, {-2s, "-0:00:02"},     {1h + 250ms, "1:00:00.25"}, {99ns, "0:00:00"},
    };
    for (const auto& [duration, text] : cases) {
        EXPECT_EQ(FormatShortTimeSpan(duration), text) << duration.count();
    }
}

} // namespace
} // namespace net::realtime
