// Lobby and chat records: the two lobby layouts that hold the same facts in opposite order, and the chat union.
#include <gtest/gtest.h>

#include "contract/codec/msgpack.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "tests/contract/support/hex.hpp"

namespace contract {
namespace {

using namespace testing;

// Each test spells out the expected MessagePack bytes by hand, compares them with the writer's
// output and feeds them back to the reader. The ids kLobby and kSeat and the one sample seat run
// through these checks, so a shifted member shows as a changed byte.
const Guid kLobby = kA;
const Guid kSeat = kB;

// On the wire this seat is 97, the id, a2 42 6f for "Bo", a false, a true for IsReady, 01 for
// SlotIndex and two empty ids.
LobbyPlayerInfoDto Seat()
{
    LobbyPlayerInfoDto seat;
    seat.Id = kSeat;
    seat.Name = "Bo";
    seat.IsReady = true;
    seat.SlotIndex = 1;
    return seat;
}

TEST(LobbyLayout, ListEntryHoldsOptionsBeforePlayersAndStateThePlayersFirst)
{
    const Bytes options = write_msgpack(GameOptionsDto{});
    const Bytes seats =
        Concat({Hex("91 97"), GuidBytes(kSeat), Hex("a2 42 6f c2 c3 01"), GuidBytes(Guid{}), GuidBytes(Guid{})});

    LobbyDto entry;
    entry.LobbyId = kLobby;
    entry.Options = GameOptionsDto{};
    entry.Players = {Seat()};
    entry.Timestamp = 5;
    // The nil at position 1 belongs to a member the test leaves unset. Timestamp 5 closes the
    // entry.
    const Bytes entryBytes = Concat({Hex("95"), GuidBytes(kLobby), Hex("c0"), options, seats, Hex("05")});
    EXPECT_EQ(ToHex(write_msgpack(entry)), ToHex(entryBytes));

    LobbyStateDto state;
    state.Id = kLobby;
    state.OwnerId = kSeat;
    state.Players = {Seat()};
    state.InviteCode = "X";
    const Bytes stateBytes = Concat({Hex("95"), GuidBytes(kLobby), GuidBytes(kSeat), seats, options, Hex("a1 58")});
    EXPECT_EQ(ToHex(write_msgpack(state)), ToHex(stateBytes));

    EXPECT_EQ(read_msgpack<LobbyDto>(entryBytes), entry);
    EXPECT_EQ(read_msgpack<LobbyStateDto>(stateBytes), state);
    // Each is read by its own table: the other's reader cannot take these bytes.
    EXPECT_THROW((void)read_msgpack<LobbyStateDto>(entryBytes), DecodeError);
    // Both headers say five, so the length cannot tell the layouts apart. Only the kind of value
    // at each position does.
    EXPECT_THROW((void)read_msgpack<LobbyDto>(stateBytes), DecodeError);
}

TEST(LobbyLayout, NilOwnerIsALobbyWithoutOwnerAndSeatsAreAlwaysOnline)
{
    // The empty options array 90 is accepted too, like the empty seat list before it and the empty
    // invite code after it.
    const auto state = read_msgpack<LobbyStateDto>(Concat({Hex("95"), GuidBytes(kLobby), Hex("c0 90 90 a0")}));
    EXPECT_FALSE(state.OwnerId.has_value());
    EXPECT_TRUE(LobbyPlayerInfoDto::IsOnline());
}

TEST(ChatLayout, OnlyTag1IsAMessage)
{
    ChatTextMessageDto text;
    // The seconds travel as given, 1714559400 being 66 32 19 a8, and the offset of 120 minutes
    // follows as 78.
    text.Timestamp = DateTimeOffset{*DateTime::FromUnix(1714559400), 120};
    text.SenderId = kSeat;
    text.Text = "hi";
    const ChatMessageBaseDtoUnion message = text;
    const Bytes bytes = write_msgpack(message);
    EXPECT_EQ(ToHex(bytes),
              ToHex(Concat({Hex("92 d2 00 00 00 01 93 92 d6 ff 66 32 19 a8 78"), GuidBytes(kSeat), Hex("a2 68 69")})));
    EXPECT_EQ(read_msgpack<ChatMessageBaseDtoUnion>(bytes), message);

    Bytes tagZero = bytes;
    // Byte 0 is the pair's header and byte 1 the d2 marker, so byte 5 is the low end of the tag.
    // The payload stays well formed, which makes the tag alone the cause of the absent value.
    tagZero[5] = 0x00;
    EXPECT_FALSE(read_msgpack<ChatMessageBaseDtoUnion>(tagZero).has_value());
    // A one-element array is no tag and payload pair, so it throws instead of reading as absent.
    EXPECT_THROW((void)read_msgpack<ChatMessageBaseDtoUnion>(Hex("91 01")), DecodeError);
}

} // namespace
} // namespace contract
