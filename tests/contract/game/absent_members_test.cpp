// Messages relayed from peer to peer: read and written again, every byte stays, with nil texts, lists, maps and
// records apart from empty ones, and dictionaries in the order they arrived.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "contract/codec/json.hpp"
#include "contract/codec/msgpack.hpp"
#include "contract/events/realtime_event_response.hpp"
#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "contract/game/stats_records.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "tests/contract/support/hex.hpp"

namespace contract {
namespace {

using namespace testing;

// One message and the function that reads and rewrites it. Hiding the record type inside the
// function lets cases for different records share one parameterized test.
struct RelayCase
{
    std::string name;
    Bytes bytes;
    std::function<Bytes(const Bytes&)> relay;
};

// gtest finds this by argument type and prints the name in place of a dump of the object's bytes.
[[maybe_unused]] void PrintTo(const RelayCase& c, std::ostream* os)
{
    *os << c.name;
}

// The record type cannot be deduced from the arguments, so each case has to name it.
template <class T> RelayCase Case(std::string name, Bytes bytes)
{
    return RelayCase{std::move(name), std::move(bytes),
                     [](const Bytes& in) { return write_msgpack(read_msgpack<T>(in)); }};
}

// The message must not be nil, because the decoded envelope is used without checking that it
// exists.
RelayCase EnvelopeCase(std::string name, Bytes bytes)
{
    return RelayCase{std::move(name), std::move(bytes),
                     [](const Bytes& in) { return RealtimeEventResponse::Decode(in)->Encode(); }};
}

// Tag as five bytes, then the body; the sending time follows the event.
Bytes Envelope(const char* tag, const Bytes& body)
{
    // The tag text supplies only the two low bytes, as the two high ones are fixed at zero. For
    // example, "00 d8" makes tag 216.
    DateTimeOffset sent;
    sent.ClockTime = *DateTime::TryParse("2024-05-01T12:30:00Z");
    sent.OffsetMinutes = 120;
    return Concat({Hex("92 92 d2 00 00"), Hex(tag), body, write_msgpack(sent)});
}

// Builds a player of 20 members. The count is written as dc 00 14 because the one-byte array
// header ends at 15. The first text must hold two values and the others one each, or the count no
// longer fits.
Bytes Player(const char* connectionAndConfig, const char* ports, const char* merchants, const char* name,
             const char* items)
{
    return Concat({Hex("dc 00 14"), GuidBytes(kA), Hex("c2"), Hex(connectionAndConfig), Hex("c2 01 90 90"), Hex(ports),
                   Hex(merchants), GuidBytes(kB), Hex("02 03"), Hex(name), Hex("04 05 06 c2 07"), Hex(items)});
}

// A corner is a record with one map of two entries. They are written in the order given, so a
// caller can pass the higher key first.
Bytes Corner(const char* firstKey, const Guid& first, const char* secondKey, const Guid& second)
{
    return Concat({Hex("91 82"), Hex(firstKey), GuidBytes(first), Hex(secondKey), GuidBytes(second)});
}

class RelayedMessage : public ::testing::TestWithParam<RelayCase>
{
};

// Comparing bytes rather than records matters here, because records may compare equal although
// their map entries changed places.
TEST_P(RelayedMessage, KeepsEveryByte)
{
    const RelayCase& c = GetParam();
    EXPECT_EQ(ToHex(c.relay(c.bytes)), ToHex(c.bytes));
}

// In these bytes c0 is nil, while a0, 90 and 80 are an empty text, list and map, and each must
// come back as it came. The dice map arrives with keys 8, 6, 12, so a writer that sorts its keys
// would change the message.
INSTANTIATE_TEST_SUITE_P(
    Wire, RelayedMessage,
    ::testing::Values(
        Case<PlayerGameDto>("PlayerNilConfigNameAndMerchants", Player("a0 c0", "90", "c0", "a3 41 64 61", "90")),
        Case<PlayerGameDto>("PlayerNilConnectionNameAndItems", Player("c0 a0", "c0", "90", "c0", "c0")),
        Case<NodeCoordinateDto>("CornerEntriesNotSorted", Corner("04", kA, "01", kB)),
        Case<NodeCoordinateDto>("CornerNilMap", Hex("91 c0")),
        Case<RoadCoordinateDto>("EdgeWithNilEnd", Concat({Hex("92 c0"), Corner("05", kB, "00", kC)})),
        Case<BuildingDto>("PieceWithNilCorner",
                          Concat({Hex("95"), GuidBytes(kA), GuidBytes(kB), GuidBytes(kC), Hex("c0 c0")})),
        Case<GameCompleteStatsDto>("CompleteStatsNilStats", Hex("91 c0")),
        Case<GameCurrentStatsDto>("CurrentStatsDiceNotSorted", Hex("92 90 83 08 01 06 02 0c 03")),
        Case<GameCurrentStatsDto>("CurrentStatsNilBoth", Hex("92 c0 c0")),
        Case<LobbyStateDto>("LobbyNilPlayersOptionsAndCode", Concat({Hex("95"), GuidBytes(kA), Hex("c0 c0 c0 c0")})),
        Case<LobbyStateDto>("LobbyEmptyCode", Concat({Hex("95"), GuidBytes(kA), Hex("c0 90 c0 a0")})),
        Case<MapDto>("MapNilNameAndHexes", Concat({Hex("96"), GuidBytes(kA), Hex("c0 c0 04 05 06")})),
        EnvelopeCase("LogMessageNilText", Envelope("00 d8", Hex("92 c0 01"))),
        EnvelopeCase("GameCompleteNilStats", Envelope("00 d5", Hex("91 91 c0"))),
        EnvelopeCase("AvailableBuildingsNilCities",
                     Envelope("00 fb", Concat({Hex("95 90 c0 90 c0 91"), Corner("02", kA, "03", kB)}))),
        EnvelopeCase("PlayerJoinedNilTexts",
                     Envelope("00 de", Concat({Hex("91"), Player("c0 c0", "c0", "c0", "c0", "c0")})))),
    [](const ::testing::TestParamInfo<RelayCase>& test) { return test.param.name; });

TEST(AbsentMembers, JsonWritesAbsentAsNullAndKeepsDictionaryOrder)
{
    // Two members are null and one is an empty text. The members left out altogether keep their
    // defaults.
    const auto player = read_json<PlayerGameDto>(R"({"ConfigName":null,"ResourceMerchants":null,"PlayerName":""})");
    EXPECT_TRUE(player.ConfigName.absent());
    EXPECT_TRUE(player.ResourceMerchants.absent());
    EXPECT_FALSE(player.PlayerName.absent());
    const Json written = write_json_value(player);
    EXPECT_TRUE(written["ConfigName"].is_null());
    EXPECT_TRUE(written["ResourceMerchants"].is_null());
    EXPECT_EQ(written["PlayerName"], "");
    // Items was not in the input, so it is an empty list and is written as [] rather than null.
    EXPECT_EQ(written["Items"], Json::array());

    NodeCoordinateDto corner;
    corner.AttachedHexes = {{NodeDirectionType::BottomLeft, kA}, {NodeDirectionType::Top, kB}};
    const std::string hub = write_json(corner, JsonStyle::CamelCase);
    // Entries are written in the order they were added, under the camel-case names of their keys.
    EXPECT_LT(hub.find("bottomLeft"), hub.find("top"));
    // The reader accepts the camel-case names without being told the style, and the entry order
    // survives the return trip.
    EXPECT_EQ(write_json(read_json<NodeCoordinateDto>(hub), JsonStyle::CamelCase), hub);
}

TEST(AbsentMembers, AbsentIsNotEqualToEmptyAndFillingMakesItPresent)
{
    GameCompleteStatsDto stats;
    // A default record holds an empty list, so the absent state has to be set explicitly.
    stats.Stats = Nullable<std::vector<PlayerGameCompleteStatsDto>>::Absent();
    EXPECT_NE(stats, GameCompleteStatsDto{});
    EXPECT_TRUE(stats.Stats.empty()); // the client reads it as an empty list
    // Adding an element ends the absent state, so the list is written as an array instead of nil.
    stats.Stats.emplace_back();
    EXPECT_FALSE(stats.Stats.absent());
    // 91 is the record, the next 91 a list of one, and dc 00 11 an entry of 17 members: an
    // identifier, 13 zeros, an empty list, another zero and an empty map.
    EXPECT_EQ(write_msgpack(stats), Concat({Hex("91 91 dc 00 11"), GuidBytes(Guid{}),
                                            Hex("00 00 00 00 00 00 00 00 "
                                                "00 00 00 00 00 90 00 80")}));

    // Equality ignores the entry order that writing keeps, so equal corners can still produce
    // different bytes.
    NodeCoordinateDto sorted;
    sorted.AttachedHexes = {{NodeDirectionType::Top, kA}, {NodeDirectionType::BottomLeft, kB}};
    NodeCoordinateDto reversed;
    reversed.AttachedHexes = {{NodeDirectionType::BottomLeft, kB}, {NodeDirectionType::Top, kA}};
    EXPECT_EQ(sorted, reversed); // the same corner, whatever the order
}

} // namespace
} // namespace contract
