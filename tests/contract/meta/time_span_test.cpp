// Durations in the back end's "[-][d.]hh:mm:ss[.fffffff]" form.
#include <gtest/gtest.h>

#include <string>

#include "contract/codec/json.hpp"
#include "contract/meta/time_span.hpp"

namespace contract {
namespace {

// One tick is a ten-millionth of a second, as the case with 1 tick shows.
struct SpanCase
{
    std::int64_t ticks;
    const char* text;
};

class TimeSpanText : public ::testing::TestWithParam<SpanCase>
{
};

// Each text is checked in both directions, so the cases must use the exact form ToString prints,
// not just one that parses.
TEST_P(TimeSpanText, FormatsAndParsesBothWays)
{
    EXPECT_EQ(TimeSpan{GetParam().ticks}.ToString(), GetParam().text);
    EXPECT_EQ(TimeSpan::TryParse(GetParam().text), TimeSpan{GetParam().ticks});
}

constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;

// Days appear only when needed, and a fraction is either left out or printed with seven digits.
// The last case is the largest 64-bit tick count.
INSTANTIATE_TEST_SUITE_P(Forms, TimeSpanText,
                         ::testing::Values(SpanCase{0, "00:00:00"}, SpanCase{90 * 60 * kSecond, "01:30:00"},
                                           SpanCase{(30 * 86'400 + 3'600) * kSecond, "30.01:00:00"},
                                           SpanCase{kSecond / 2, "00:00:00.5000000"}, SpanCase{1, "00:00:00.0000001"},
                                           SpanCase{-(86'400 + 1) * kSecond, "-1.00:00:01"},
                                           SpanCase{INT64_MAX, "10675199.02:48:05.4775807"}));

TEST(TimeSpanText, AcceptsShortFractionsAndRefusesEverythingElse)
{
    // Short fractions are padded on the right: .25 is a quarter of a second, not 25 ticks.
    EXPECT_EQ(TimeSpan::TryParse("00:00:01.25"), TimeSpan{kSecond + kSecond / 4});
    // Hours stop at 23 because a full day belongs in the day part. The text ending in 5808 is one
    // tick too large for 64 bits.
    for (const char* bad : {"", "1", "1:2", "24:00:00", "00:60:00", "00:00:60", "00:00:00.", "00:00:00.12345678", "1.",
                            "1.2", "x.00:00:00", "00:00:00 ", " 00:00:00", "100000000.00:00:00",
                            "10675199.02:48:05.4775808", "00:00:00Z", "--00:00:00", "P1D"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TimeSpan::TryParse(bad));
    }
}

struct Holder
{
    TimeSpan Span;
    BH_RECORD(Holder, BH_F(Span));
};

TEST(TimeSpanText, JsonIsAString)
{
    EXPECT_EQ(write_json(Holder{TimeSpan::FromSeconds(45)}), R"({"Span":"00:00:45"})");
    EXPECT_EQ(read_json<Holder>(R"({"Span":"2.00:00:00"})").Span, TimeSpan::FromSeconds(2 * 86'400));
    EXPECT_THROW(read_json<Holder>(R"({"Span":45})"), DecodeError);
    EXPECT_THROW(read_json<Holder>(R"({"Span":null})"), DecodeError);
}

} // namespace
} // namespace contract
