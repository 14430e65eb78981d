// The "Event" envelope: golden bytes of the back end's examples, unknown tags, short and long arrays, and malformed
// messages that must fail as a whole.
#include <gtest/gtest.h>

#include <string>

#include "contract/codec/msgpack.hpp"
#include "contract/events/realtime_event_response.hpp"
#include "tests/contract/support/hex.hpp"

namespace contract {
namespace {

using namespace testing;

const Guid kPlayer = kA;
// 10:30:00 on 1 May 2024.
const DateTime kMay1st1030 = *DateTime::FromUnix(1714559400);
// 92 opens the pair, d6 ff starts a 32-bit timestamp, 66 32 19 a8 is 1714559400, the same number
// as in kMay1st1030, and 78 is 120 minutes. The timestamp holds the clock time, without the offset
// taken off.
const Bytes kSendingTime = Hex("92 d6 ff 66 32 19 a8 78"); // 10:30:00 as if UTC, at offset +02:00

// Gives no value for a nil message and throws DecodeError for a malformed one, and the tests below
// rely on telling these two apart.
std::optional<RealtimeEventResponse> Decode(const Bytes& bytes)
{
    return RealtimeEventResponse::Decode(bytes);
}

// Returns the text of the DecodeError. Other exception types are not caught and fail the calling
// test.
std::string DecodeFailure(const Bytes& bytes)
{
    try {
        (void)Decode(bytes);
    } catch (const DecodeError& error) {
        return error.what();
    }
    // A marker for input that decoded. Tests that only compare against it with EXPECT_NE demand a
    // failure but leave its wording open.
    return "no failure";
}

TEST(RealtimeEventResponse, GameStartedAtAnOffsetIsTheBackEndsBytes)
{
    RealtimeEventResponse envelope;
    envelope.Data = GameStartedEvent{};
    envelope.EventSendingTime = DateTimeOffset{kMay1st1030, 120};
    // The tag ee is 238, and 90 is an empty array, the whole body of an event without members. The
    // rest equals kSendingTime.
    const Bytes expected = Hex("92 92 d2 00 00 00 ee 90 92 d6 ff 66 32 19 a8 78");
    // Compared as text so that a mismatch prints readable hex.
    EXPECT_EQ(ToHex(envelope.Encode()), ToHex(expected));

    const auto decoded = Decode(expected);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->Data.holds<GameStartedEvent>());
    EXPECT_EQ(decoded->EventSendingTime.ClockTime, kMay1st1030);
    EXPECT_EQ(decoded->EventSendingTime.OffsetMinutes, 120);
}

TEST(RealtimeEventResponse, TagsAreAlwaysWrittenInFiveBytesAndReadInAnyIntegerForm)
{
    RealtimeEventResponse first;
    first.Data = OperationResultEvent{};
    const Bytes firstBytes = first.Encode();
    // Starts at 1 to leave out the envelope's own 92. Tag 0 would fit in a single byte, yet it is
    // still written as d2 and four bytes.
    EXPECT_EQ(Bytes(firstBytes.begin() + 1, firstBytes.begin() + 7), Hex("92 d2 00 00 00 00"));
    RealtimeEventResponse last;
    last.Data = PlayerStateAfkEvent{};
    const Bytes lastBytes = last.Encode();
    // fd is 253, the highest tag in the union.
    EXPECT_EQ(Bytes(lastBytes.begin() + 1, lastBytes.begin() + 7), Hex("92 d2 00 00 00 fd"));

    // The same tag 238 in shorter forms: cc is an unsigned 8-bit number and d1 a signed 16-bit
    // one.
    EXPECT_TRUE(Decode(Concat({Hex("92 92 cc ee 90"), kSendingTime}))->Data.holds<GameStartedEvent>());
    EXPECT_TRUE(Decode(Concat({Hex("92 92 d1 00 ee 90"), kSendingTime}))->Data.holds<GameStartedEvent>());
    // The tag is the single byte 00. The body 94 holds four members: cd 00 c9 is operation 201, c2
    // is false, 02 is the error, and a4 starts the four letters of "nope".
    const auto result = Decode(Concat({Hex("92 92 00 94 cd 00 c9 c2 02 a4 6e 6f 70 65"), kSendingTime}));
    ASSERT_TRUE(result->Data.holds<OperationResultEvent>());
    const auto& op = *result->Data.get_if<OperationResultEvent>();
    EXPECT_EQ(op.OperationType, OperationType::PlaceBuilding);
    EXPECT_FALSE(op.IsSuccess);
    EXPECT_EQ(op.Error, OperationErrorType::Failure);
    EXPECT_EQ(op.ErrorMessage, "nope");
}

TEST(RealtimeEventResponse, UnknownTagsGiveNoEventAndTheSendingTimeIsStillRead)
{
    for (const char* tag : {"d2 00 00 00 66", "d2 00 00 00 c9", "01", "cc fe", "ff"}) { // 102 201 1 254 -1
        SCOPED_TRACE(tag);
        // The body is an array of 1, nil and "x". It has to be skipped as one whole value, because
        // the sending time is read from the byte right after it.
        const auto decoded = Decode(Concat({Hex("92 92"), Hex(tag), Hex("93 01 c0 a1 78"), kSendingTime}));
        ASSERT_TRUE(decoded);
        EXPECT_FALSE(decoded->Data.has_value());
        EXPECT_EQ(TypeOf(decoded->Data), std::nullopt);
        EXPECT_EQ(decoded->EventSendingTime, (DateTimeOffset{kMay1st1030, 120}));
    }
}

TEST(RealtimeEventResponse, ShortAndLongEnvelopesAndNil)
{
    // A nil message gives no envelope at all, unlike the next case, where an envelope exists but
    // holds no event.
    EXPECT_EQ(Decode(Hex("c0")), std::nullopt);

    const auto nilEvent = Decode(Concat({Hex("92 c0"), kSendingTime}));
    ASSERT_TRUE(nilEvent);
    EXPECT_FALSE(nilEvent->Data.has_value());
    EXPECT_EQ(nilEvent->EventSendingTime.OffsetMinutes, 120);

    // Header 91 promises only the event, so the sending time is not looked for and keeps its
    // default.
    const auto onlyEvent = Decode(Hex("91 92 d2 00 00 00 ee 90"));
    ASSERT_TRUE(onlyEvent);
    EXPECT_TRUE(onlyEvent->Data.holds<GameStartedEvent>());
    EXPECT_EQ(onlyEvent->EventSendingTime, DateTimeOffset{}); // 0001-01-01 at offset 0

    // Header 93 brings a third element, an array holding a map and the text "abc". It must be
    // stepped over without disturbing the two known members.
    const auto withExtra =
        Decode(Concat({Hex("93 92 d2 00 00 00 ee 90"), kSendingTime, Hex("92 81 01 02 a3 61 62 63")}));
    ASSERT_TRUE(withExtra);
    EXPECT_TRUE(withExtra->Data.holds<GameStartedEvent>());
    EXPECT_EQ(withExtra->EventSendingTime.ClockTime, kMay1st1030);

    // A nil event body under a known tag is no event.
    EXPECT_FALSE(Decode(Concat({Hex("92 92 d2 00 00 00 d4 c0"), kSendingTime}))->Data.has_value());
}

TEST(RealtimeEventResponse, MalformedEnvelopesFailAsAWholeWithTheirText)
{
    const std::string unionText =
        "Invalid Union data was detected. Type:global::SharedModule.Multiplayer.Events.BaseEvent";
    // The union must be an array of exactly two. These inputs have one element, then three, then a
    // text in place of the array, and all end in the same message.
    EXPECT_EQ(DecodeFailure(Concat({Hex("92 91 d2 00 00 00 ee"), kSendingTime})), unionText);
    EXPECT_EQ(DecodeFailure(Concat({Hex("92 93 d2 00 00 00 ee 90 90"), kSendingTime})), unionText);
    EXPECT_EQ(DecodeFailure(Concat({Hex("92 a1 78"), kSendingTime})), unionText);
    // The sending time must have exactly two elements. Unlike the envelope, it accepts neither an
    // extra one here nor a missing one in the next line.
    EXPECT_EQ(DecodeFailure(Hex("92 c0 93 d6 ff 66 32 19 a8 78 00")), "Invalid DateTimeOffset format.");
    EXPECT_EQ(DecodeFailure(Hex("92 c0 91 d6 ff 66 32 19 a8")), "Invalid DateTimeOffset format.");
    // A plain identifier cannot be nil.
    EXPECT_NE(DecodeFailure(Concat({Hex("92 92 d2 00 00 00 eb 91 c0"), kSendingTime})), "no failure");
    // An identifier of 15 bytes.
    EXPECT_EQ(
        DecodeFailure(Concat({Hex("92 92 d2 00 00 00 eb 91 c4 0f 000102030405060708090a0b0c0d0e"), kSendingTime})),
        "Invalid Guid Size.");
    // A body of an event with members that is neither nil nor an array.
    EXPECT_NE(DecodeFailure(Concat({Hex("92 92 d2 00 00 00 eb 2a"), kSendingTime})), "no failure");
    // Nesting beyond the reader's limit in a position that would only be skipped.
    Bytes deep = Concat({Hex("93 c0"), kSendingTime});
    // Forty arrays of one element, each inside the one before, closed by a nil. The message is
    // otherwise well formed, so depth alone makes it fail, even though the third element holds
    // nothing the envelope needs.
    deep.insert(deep.end(), 40, 0x91);
    deep.push_back(0xc0);
    EXPECT_NE(DecodeFailure(deep), "no failure");
    // A message over 1 MiB is refused before any of it is read, even when it would decode.
    Bytes huge = Concat({Hex("92 c0"), kSendingTime});
    // One byte over the limit, 1048577 in all. The padding follows a complete envelope.
    huge.resize(1024 * 1024 + 1, 0xc0);
    EXPECT_NE(DecodeFailure(huge), "no failure");
    // Exactly 1 MiB is still accepted, which fixes the limit as inclusive and shows that bytes
    // after the envelope do not make it fail.
    huge.resize(1024 * 1024);
    EXPECT_NO_THROW((void)Decode(huge));
}

TEST(RealtimeEventResponse, EveryTruncationOfARealMessageFailsCleanly)
{
    RealtimeEventResponse envelope;
    PlayerRoundEvent round;
    round.Player.PlayerId = kPlayer;
    round.Player.PlayerName = "Ada";
    // One entry puts a map inside the nested player record, so the cuts below also fall within a
    // map and its key.
    round.Player.Resources = {{kPlayer, 3}};
    round.EndTurnTimeUtc = kMay1st1030;
    round.RoundType = RoundType::Move;
    envelope.Data = round;
    envelope.EventSendingTime = DateTimeOffset{kMay1st1030, 120};
    const Bytes bytes = envelope.Encode();
    // Each shorter prefix is tried, from one byte up to one byte less than the whole. The array
    // headers promise more than a cut message holds, so none may pass as a short but valid
    // envelope.
    for (std::size_t size = 1; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW((void)Decode(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size))),
                     DecodeError);
    }
    // The uncut message must decode to an equal round, otherwise the failures above could come
    // from the message itself.
    EXPECT_EQ(*Decode(bytes)->Data.get_if<PlayerRoundEvent>(), round);
}

// Event bodies whose bytes the back end fixes.
struct BodyCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    BaseEvent event;
    // The body alone, without the union tag or the envelope, which the test adds itself.
    Bytes body;
};

class EventBody : public ::testing::TestWithParam<BodyCase>
{
};

TEST_P(EventBody, IsWrittenAsTheBackEndWritesItAndReadBack)
{
    const BodyCase& c = GetParam();
    RealtimeEventResponse envelope;
    envelope.Data = c.event;
    // One byte is enough because the highest tag is 253. The three zero bytes before it are part
    // of the fixed text below.
    const auto tag = static_cast<std::uint8_t>(*c.event.tag());
    // The braces in Bytes{tag} make one byte with that value, where parentheses would make that
    // many zero bytes. The event is sent with an unset time, so a default DateTimeOffset ends the
    // message.
    const Bytes expected = Concat({Hex("92 92 d2 00 00 00"), Bytes{tag}, c.body, write_msgpack(DateTimeOffset{})});
    EXPECT_EQ(ToHex(envelope.Encode()), ToHex(expected));
    EXPECT_EQ(Decode(expected)->Data, c.event);
}

// The player is left at its defaults, and the round type is the one written as 01.
PlayerRoundEvent RoundEndingAt1030()
{
    PlayerRoundEvent round;
    round.EndTurnTimeUtc = kMay1st1030;
    round.RoundType = RoundType::CityPlacing;
    return round;
}

// Among these cases, 1e is 30 seconds' worth of a plain count, cc cd is operation 205, and c0
// stands for a missing value. An empty payload is a0, which keeps it apart from a missing one.
INSTANTIATE_TEST_SUITE_P(
    BackEndExamples, EventBody,
    ::testing::Values(BodyCase{"BarbariansUpdate", BarbariansUpdateEvent{3, 5, 4}, Hex("93 03 05 04")},
                      BodyCase{"LobbyForceExitKicked", LobbyForceExitEvent{ForceExitReason::Kicked}, Hex("91 02")},
                      BodyCase{"ReadyTimer30", LobbyAcceptReadyTimerStartedEvent{30}, Hex("91 1e")},
                      BodyCase{"SafeHandCountFirst", PlayerSafeHandUpdatedEvent{2, kPlayer},
                               Concat({Hex("92 02"), GuidBytes(kPlayer)})},
                      BodyCase{"LongestRouteWithoutPreviousHolder", GameLongestRouteChangedEvent{std::nullopt, kPlayer},
                               Concat({Hex("92 c0"), GuidBytes(kPlayer)})},
                      BodyCase{"OperationSucceeded",
                               OperationResultEvent{OperationType::ThrowDice, true, std::nullopt, std::nullopt},
                               Hex("94 cc cd c3 c0 c0")},
                      BodyCase{"PrepareDiceThrowIsEmpty", PrepareDiceThrowEvent{}, Hex("90")},
                      BodyCase{"DevCardPayloadKeptEmptyApartFromAbsent",
                               DevCardUsedEvent{kPlayer, kPlayer, std::string()},
                               Concat({Hex("93"), GuidBytes(kPlayer), GuidBytes(kPlayer), Hex("a0")})}),
    [](const ::testing::TestParamInfo<BodyCase>& param) { return std::string(param.param.name); });

TEST(EventBody, RoundEventHoldsTheInstantBetweenPlayerAndRoundType)
{
    const PlayerRoundEvent round = RoundEndingAt1030();
    // The player's own bytes come from the writer, so this test fixes only the order of the three
    // members.
    const Bytes player = write_msgpack(round.Player);
    EXPECT_EQ(write_msgpack(round), Concat({Hex("93"), player, Hex("d6 ff 66 32 19 a8 01")}));
}

TEST(EventBody, EmptyEventsSkipAnySingleValueAndTheNextValueIsReadNormally)
{
    // An empty array, an empty map, the number 42, an array of three and the text "abc". Reading
    // the right offset afterwards proves that exactly one value was skipped.
    for (const char* value : {"90", "80", "2a", "93 01 02 03", "a3 61 62 63"}) {
        SCOPED_TRACE(value);
        const auto decoded = Decode(Concat({Hex("92 92 d2 00 00 00 ee"), Hex(value), kSendingTime}));
        EXPECT_TRUE(decoded->Data.holds<GameStartedEvent>());
        EXPECT_EQ(decoded->EventSendingTime.OffsetMinutes, 120);
    }
}

TEST(EventBody, ShortBodiesKeepZeroValuesAndLongOnesAreSkipped)
{
    // Only two of the event's lists are sent. Members past the end of the array keep their
    // defaults, so the result equals an untouched event.
    const auto buildings = Decode(Concat({Hex("92 92 d2 00 00 00 fb 92 90 90"), kSendingTime}));
    ASSERT_TRUE(buildings->Data.holds<AvailableBuildingsEvent>());
    EXPECT_EQ(*buildings->Data.get_if<AvailableBuildingsEvent>(), AvailableBuildingsEvent{});

    // Header 94 announces one member more than the record has. The payload a2 7b 7d is "{}", and
    // the map 81 01 02 after it is skipped.
    const Bytes used = Concat({Hex("92 92 d2 00 00 00 f8 94"), GuidBytes(kPlayer), GuidBytes(kPlayer),
                               Hex("a2 7b 7d 81 01 02"), kSendingTime});
    const auto card = Decode(used);
    ASSERT_TRUE(card->Data.holds<DevCardUsedEvent>());
    EXPECT_EQ(card->Data.get_if<DevCardUsedEvent>()->Payload, "{}");
    EXPECT_EQ(card->EventSendingTime.OffsetMinutes, 120);

    // Only the player is sent, so Online keeps its default of false.
    const auto online = Decode(Concat({Hex("92 92 d2 00 00 00 ec 91"), GuidBytes(kPlayer), kSendingTime}));
    ASSERT_TRUE(online->Data.holds<PlayerOnlineEvent>());
    EXPECT_EQ(online->Data.get_if<PlayerOnlineEvent>()->PlayerId, kPlayer);
    EXPECT_FALSE(online->Data.get_if<PlayerOnlineEvent>()->Online);

    // A payload sent as c0 reads as no value, while a0 would read as an empty text.
    const auto absentPayload = Decode(
        Concat({Hex("92 92 d2 00 00 00 f8 93"), GuidBytes(kPlayer), GuidBytes(kPlayer), Hex("c0"), kSendingTime}));
    EXPECT_EQ(absentPayload->Data.get_if<DevCardUsedEvent>()->Payload, std::nullopt);
}

TEST(EventBody, DecodedKindFollowsTheTag)
{
    // d4 is tag 212. Its single member is a record of four: the player, then 3, 4 and 9.
    const auto dice =
        Decode(Concat({Hex("92 92 d2 00 00 00 d4 91 94"), GuidBytes(kPlayer), Hex("03 04 09"), kSendingTime}));
    EXPECT_EQ(TypeOf(dice->Data), EventType::DiceThrow);
    EXPECT_EQ(NameOf(dice->Data), "DiceThrowEvent");
    EXPECT_EQ(static_cast<int>(dice->Data.get_if<DiceThrowEvent>()->Data.EventDice), 9); // no member 9: kept

    const auto houses = Decode(Concat({Hex("92 92 d2 00 00 00 cb 92 90"), GuidBytes(kPlayer), kSendingTime}));
    EXPECT_EQ(TypeOf(houses->Data), EventType::AvailableHouses);
    // Code 0 has to arrive as a present type, since TypeOf gives no value when there is no event.
    EXPECT_EQ(static_cast<int>(*TypeOf(houses->Data)), 0);
}

} // namespace
} // namespace contract
