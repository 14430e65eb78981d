// Golden bytes of the value encodings: identifiers, the bare vector, times, enumerations, integers and unions.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/msgpack.hpp"
#include "tests/contract/bytes.hpp"
#include "tests/contract/support/decode_failure.hpp"

namespace contract {
namespace {

using testing::Concat;
using testing::DecodeFailure;
using testing::Hex;
using Bytes = std::vector<std::uint8_t>;

// Pins the exact MessagePack bytes of single values and checks that reading them gives the value
// back. Encodings are compared with spelled-out hex, so a mistake made alike in writing and
// reading still shows. Refusals go through DecodeFailure, whose result is compared with a fixed
// message where the wording matters, or with "no failure", the text for a read that succeeded. The
// tests share only this constant identifier, whose sixteen bytes all differ, so any swapped pair
// is visible.
const Guid kId = Guid::Parse("aabbccdd-eeff-0011-2233-445566778899");

TEST(MsgpackValues, GuidIsSixteenMixedEndianBytesAndOnlySixteen)
{
    // c4 10 announces sixteen binary bytes. The first three groups are each reversed (aabbccdd
    // becomes dd cc bb aa, eeff becomes ff ee, 0011 becomes 11 00), while the last eight bytes
    // keep their printed order.
    const Bytes wire = Hex("c4 10 dd cc bb aa ff ee 11 00 22 33 44 55 66 77 88 99");
    EXPECT_EQ(write_msgpack(kId), wire);
    EXPECT_EQ(read_msgpack<Guid>(wire), kId);
    EXPECT_EQ(write_msgpack(Guid{}), Concat({Hex("c4 10"), Bytes(16, 0)}));

    // Fifteen and seventeen bytes are refused with one message; a wrong length is neither padded
    // nor cut.
    EXPECT_EQ(DecodeFailure<Guid>(Concat({Hex("c4 0f"), Bytes(15, 1)})), "Invalid Guid Size.");
    EXPECT_EQ(DecodeFailure<Guid>(Concat({Hex("c4 11"), Bytes(17, 1)})), "Invalid Guid Size.");
    EXPECT_NE(DecodeFailure<Guid>(Hex("c0")), "no failure"); // nil is not an identifier
    // Text is never taken for an identifier.
    EXPECT_NE(DecodeFailure<Guid>(Concat({Hex("d9 24"), Bytes(36, 'a')})), "no failure");
}

TEST(MsgpackValues, OptionalGuidIsNilOrTheBinary)
{
    EXPECT_EQ(write_msgpack(std::optional<Guid>{}), Hex("c0"));
    EXPECT_EQ(read_msgpack<std::optional<Guid>>(Hex("c0")), std::nullopt);
    // The optional adds no wrapper: a present identifier has the same bytes as a plain one.
    EXPECT_EQ(write_msgpack(std::optional<Guid>{kId}), write_msgpack(kId));
    EXPECT_EQ(read_msgpack<std::optional<Guid>>(write_msgpack(kId)), kId);
}

TEST(MsgpackValues, VectorIsTwoBareFloat32)
{
    // No array header comes first, unlike the 92 of DateTimeOffset, so the reader must take
    // exactly two numbers in a row.
    EXPECT_EQ(write_msgpack(Vector2{1.5f, -2.0f}), Hex("ca 3f c0 00 00 ca c0 00 00 00"));
    // Read as two numbers of any numeric form.
    EXPECT_EQ(read_msgpack<Vector2>(Hex("cb 3f f8 00 00 00 00 00 00 fe")), (Vector2{1.5f, -2.0f}));
}

struct TimestampCase
{
    const char* name;
    std::int64_t unixSeconds;
    std::uint32_t nanoseconds;
    const char* wire;
};

class MsgpackTimestamp : public ::testing::TestWithParam<TimestampCase>
{
};

TEST_P(MsgpackTimestamp, WritesTheShortestFormAndReadsItBack)
{
    const auto& c = GetParam();
    // The result is dereferenced unchecked, so each row has to hold a time that DateTime can
    // represent.
    const DateTime time = *DateTime::FromUnix(c.unixSeconds, c.nanoseconds);
    EXPECT_EQ(write_msgpack(time), Hex(c.wire));
    EXPECT_EQ(read_msgpack<DateTime>(Hex(c.wire)), time);
}

// The 32-bit form needs zero nanoseconds and seconds that fit 32 unsigned bits. In Fraction64 the
// nanoseconds are shifted left by two, 500,000,000 * 4 = 0x77359400, and the seconds 0x6553f100
// fill the lower word. In Beyond32Bits64 the seconds are 2^32, so their top bit lands in the
// lowest bit of the upper word. Row names become test names and must stay unique.
INSTANTIATE_TEST_SUITE_P(
    ThreeForms, MsgpackTimestamp,
    ::testing::Values(TimestampCase{"Epoch32", 0, 0, "d6 ff 00 00 00 00"},
                      TimestampCase{"Seconds32", 1'700'000'000, 0, "d6 ff 65 53 f1 00"},
                      TimestampCase{"Max32", 0xFFFFFFFF, 0, "d6 ff ff ff ff ff"},
                      // 64: nanoseconds in the upper 30 bits, seconds in the lower 34.
                      TimestampCase{"Fraction64", 1'700'000'000, 500'000'000, "d7 ff 77 35 94 00 65 53 f1 00"},
                      TimestampCase{"Beyond32Bits64", 0x100000000, 0, "d7 ff 00 00 00 01 00 00 00 00"},
                      // 96: nanoseconds then signed seconds; before the epoch and beyond 34 bits.
                      TimestampCase{"BeforeEpoch96", -1, 0, "c7 0c ff 00 00 00 00 ff ff ff ff ff ff ff ff"},
                      TimestampCase{"Year9999_96", 253'402'300'799, 100,
                                    "c7 0c ff 00 00 00 64 00 00 00 3a ff f4 41 7f"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(MsgpackValues, TimestampOutsideTheRangeOrMalformedFails)
{
    // The first entry is one second past the Year9999_96 row, 7f becoming 80. In the second, the
    // upper 30 bits are all ones, 1,073,741,823 nanoseconds, where 999,999,999 is the most a
    // second can hold.
    for (const char* wire : {
             "c7 0c ff 00 00 00 00 00 00 00 3b ff f4 41 80", // year 10000
             "d7 ff ff ff ff ff 00 00 00 00",                // nanoseconds beyond a second
             "d5 ff 00 00",                                  // two bytes is not a timestamp form
             "d6 01 00 00 00 00",                            // another extension type
             "ce 00 00 00 01",                               // a number is not a time
         }) {
        EXPECT_NE(DecodeFailure<DateTime>(Hex(wire)), "no failure") << wire;
    }
}

TEST(MsgpackValues, DateTimeOffsetIsClockTimeAndMinutes)
{
    // 12:00 local at UTC+02:00: the clock reading as if it were UTC, then 120.
    const DateTimeOffset noon{*DateTime::TryParse("2024-05-01T12:00:00"), 120};
    const Bytes wire = Concat({Hex("92"), write_msgpack(noon.ClockTime), Hex("78")});
    EXPECT_EQ(write_msgpack(noon), wire);
    EXPECT_EQ(read_msgpack<DateTimeOffset>(wire), noon);
    // The index is the length of everything before the offset, so it lands on the offset's marker
    // byte. -300 lies below the int8 limit of -128, which makes int16 the shortest form.
    EXPECT_EQ(write_msgpack(DateTimeOffset{DateTime{}, -300})[Concat({Hex("92"), write_msgpack(DateTime{})}).size()],
              0xd1); // negative offsets take int16

    // A third element fails the read instead of being skipped, and a bare number without the array
    // header gets the same message.
    EXPECT_EQ(DecodeFailure<DateTimeOffset>(Concat({Hex("93"), write_msgpack(noon.ClockTime), Hex("78 00")})),
              "Invalid DateTimeOffset format.");
    EXPECT_EQ(DecodeFailure<DateTimeOffset>(Hex("78")), "Invalid DateTimeOffset format.");
}

// 86400 is 0x15180, above the 65535 that uint16 can hold, so it needs the four-byte form; 1000
// below needs two bytes and 0 none beyond the marker.
enum class TurnTime : std::int32_t { OneDay = 86400 };
enum class Immunity : std::int32_t { Always = 1000 };
enum class Direction : std::int32_t { Top = 0 };
enum class Mode : std::int32_t { Classic = 0 };

// An unset time is the year 1; its distance to the present is what the screens show.
TEST(MsgpackValues, DatesBeyondTheSystemClockStayFarButInRange)
{
    using namespace std::chrono;
    // Cut to microseconds first, because the system clock may tick finer and the last check
    // demands exact equality after the round trip.
    const auto now = time_point_cast<microseconds>(system_clock::now());
    // A 64-bit count of nanoseconds reaches only about 292 years from 1970, so a conversion that
    // wrapped could bring year 9999 or year 1 close to now or to the wrong side of it. The
    // fifty-year margin catches that.
    EXPECT_GT(DateTime::MaxValue().ToTimePoint() - now, hours(24 * 365 * 50));
    EXPECT_LT(DateTime::MinValue().ToTimePoint() - now, -hours(24 * 365 * 50));
    EXPECT_EQ(DateTime::FromTimePoint(now).ToTimePoint(), now);
}

TEST(MsgpackValues, EnumerationsAreTheirNumbersInShortestForm)
{
    EXPECT_EQ(write_msgpack(TurnTime::OneDay), Hex("ce 00 01 51 80"));
    EXPECT_EQ(write_msgpack(Immunity::Always), Hex("cd 03 e8"));
    EXPECT_EQ(write_msgpack(Direction::Top), Hex("00"));
    EXPECT_EQ(static_cast<int>(read_msgpack<Mode>(Hex("07"))), 7); // a number without a member is kept
    // The int32 form is accepted although -2 would fit in one byte.
    EXPECT_EQ(static_cast<int>(read_msgpack<Mode>(Hex("d2 ff ff ff fe"))), -2);
}

struct IntegerCase
{
    const char* wire;
    std::int64_t value;
};

TEST(MsgpackValues, IntegersWriteShortestAndReadAnyForm)
{
    // The rows sit mostly on the edges where the form changes: 127 is the last one-byte positive
    // and 128 the first uint8, -32 the last one-byte negative and -33 the first int8. Non-negative
    // values take the unsigned markers even though the source type is signed.
    for (const auto& c : {IntegerCase{"7f", 127}, IntegerCase{"cc 80", 128}, IntegerCase{"cd 01 00", 256},
                          IntegerCase{"ce 00 01 00 00", 65536}, IntegerCase{"e0", -32}, IntegerCase{"d0 df", -33},
                          IntegerCase{"d1 ff 7f", -129}, IntegerCase{"d2 ff ff 7f ff", -32769},
                          IntegerCase{"cf 00 00 00 01 00 00 00 00", 1ll << 32},
                          IntegerCase{"d3 ff ff ff fe ff ff ff ff", -(1ll << 32) - 1}}) {
        EXPECT_EQ(write_msgpack(c.value), Hex(c.wire)) << c.wire;
        EXPECT_EQ(read_msgpack<std::int64_t>(Hex(c.wire)), c.value) << c.wire;
    }
    // Any form that fits the target is taken, whatever its width on the wire.
    EXPECT_EQ(read_msgpack<std::int32_t>(Hex("d3 00 00 00 00 00 00 00 05")), 5);
    // The largest uint32 value still fits, although it arrives in eight bytes.
    EXPECT_EQ(read_msgpack<std::uint32_t>(Hex("cf 00 00 00 00 ff ff ff ff")), 0xFFFFFFFFu);
    EXPECT_EQ(read_msgpack<float>(Hex("05")), 5.0f);
}

TEST(MsgpackValues, WrongKindOrOutOfRangeFails)
{
    EXPECT_NE(DecodeFailure<std::int8_t>(Hex("cc c8")), "no failure"); // 200
    EXPECT_NE(DecodeFailure<std::uint32_t>(Hex("ff")), "no failure");  // -1
    // 2,147,483,648 is one more than int32 can hold; the next line does the same to int64 with
    // 2^63.
    EXPECT_NE(DecodeFailure<std::int32_t>(Hex("ce 80 00 00 00")), "no failure");
    EXPECT_NE(DecodeFailure<std::int64_t>(Hex("cf 80 00 00 00 00 00 00 00")), "no failure");
    EXPECT_NE(DecodeFailure<std::int32_t>(Hex("ca 3f c0 00 00")), "no failure"); // a float is not an integer
    EXPECT_NE(DecodeFailure<std::int32_t>(Hex("c0")), "no failure");
    EXPECT_NE(DecodeFailure<std::int32_t>(Hex("c3")), "no failure");
    // Numbers and booleans do not convert into each other in either direction: 01 is not true, and
    // c3 above is not 1.
    EXPECT_NE(DecodeFailure<bool>(Hex("01")), "no failure");
    EXPECT_NE(DecodeFailure<bool>(Hex("c0")), "no failure");
    EXPECT_NE(DecodeFailure<std::string>(Hex("01")), "no failure");
}

TEST(MsgpackValues, TextAndListsTakeNilAsAbsent)
{
    // The one-byte text header has five bits for the length and ends at 31.
    EXPECT_EQ(write_msgpack(std::string(32, 'x'))[0], 0xd9); // str 8 from 32 bytes on
    EXPECT_EQ(read_msgpack<std::optional<std::string>>(Hex("c0")), std::nullopt);
    // Empty and absent stay distinct: a0 is a present text of length zero and c0 is none. Lists
    // keep the same difference with 90 and c0.
    EXPECT_EQ(read_msgpack<std::optional<std::string>>(Hex("a0")), std::string());
    EXPECT_EQ(read_msgpack<std::optional<std::vector<int>>>(Hex("c0")), std::nullopt);
    EXPECT_EQ(read_msgpack<std::optional<std::vector<int>>>(Hex("90")), std::vector<int>{});
    EXPECT_EQ(read_msgpack<std::vector<int>>(Hex("93 01 02 03")), (std::vector<int>{1, 2, 3}));
}

TEST(MsgpackValues, MapWithARepeatedKeyFails)
{
    using Corners = std::map<Direction, Guid>;
    const Corners corners{{Direction::Top, kId}};
    EXPECT_EQ(read_msgpack<Corners>(write_msgpack(corners)), corners);
    // Both entries carry the same key and the same value, so the repeat alone causes the failure,
    // not a conflict between values. The round trip above shows that one such entry reads well.
    const Bytes repeated = Concat({Hex("82 00"), write_msgpack(kId), Hex("00"), write_msgpack(kId)});
    EXPECT_NE(DecodeFailure<Corners>(repeated), "no failure");
}

} // namespace
} // namespace contract
