// Records and unions on MessagePack: positions, the bare vector inside an array, gaps, short and long arrays,
// unknown tags, and the refusal of malformed messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/msgpack.hpp"
#include "contract/game/board_records.hpp"
#include "tests/contract/bytes.hpp"
#include "tests/contract/support/decode_failure.hpp"

namespace contract {
namespace {

using testing::Concat;
using testing::DecodeFailure;
using testing::Hex;
using Bytes = std::vector<std::uint8_t>;

// The board's tile, in the shape that matters: 14 positions, the second a bare vector, so 15 values follow the
// header.
using Tile = HexDto;

struct Board
{
    std::vector<Tile> Tiles;
    std::int32_t SizeX = 0;
    std::optional<std::string> Name;
    BH_RECORD(Board, BH_F(Tiles), BH_F(SizeX), BH_F(Name));
};

const Guid kId = Guid::Parse("aabbccdd-eeff-0011-2233-445566778899");
const Bytes kIdWire = Hex("c4 10 dd cc bb aa ff ee 11 00 22 33 44 55 66 77 88 99");
const Bytes kEmptyIdWire = Concat({Hex("c4 10"), Bytes(16, 0)});

Tile SampleTile()
{
    Tile tile;
    tile.Id = kId;
    tile.Position = {1.5f, -2.0f};
    tile.IsWater = true;
    tile.AssignedDiceNumber = 8;
    tile.IsPort = true;
    return tile;
}

const Bytes kTileWire = Concat({Hex("9e"), kIdWire, Hex("ca 3f c0 00 00 ca c0 00 00 00 90 c3"), kEmptyIdWire,
                                Hex("08 c2 c2 c2 c2 c3"), kEmptyIdWire, kEmptyIdWire, Hex("c2")});

TEST(MsgpackRecords, VectorCountsAsOnePositionButTakesTwoValues)
{
    EXPECT_EQ(write_msgpack(SampleTile()), kTileWire);

    // Inside an array, followed by more members: a reader that counted values would lose SizeX and Name.
    Board board;
    board.Tiles = {SampleTile(), SampleTile()};
    board.SizeX = 7;
    board.Name = "m";
    const Bytes wire = Concat({Hex("93 92"), kTileWire, kTileWire, Hex("07 a1 6d")});
    EXPECT_EQ(write_msgpack(board), wire);
    EXPECT_EQ(read_msgpack<Board>(wire), board);
}

TEST(MsgpackRecords, ShortArraysKeepDefaultsAndLongOnesAreSkipped)
{
    Board board;
    board.SizeX = 3;
    // Two extra positions from a newer sender, one of them nested, inside and after the tile.
    const Bytes tileWithExtras =
        Concat({Hex("dc 00 10"), Bytes(kTileWire.begin() + 1, kTileWire.end()), Hex("92 01 91 02 a1 78")});
    const Bytes longer = Concat({Hex("94 91"), tileWithExtras, Hex("03 c0 c3")});
    const Board read = read_msgpack<Board>(longer);
    ASSERT_EQ(read.Tiles.size(), 1u);
    EXPECT_EQ(read.Tiles[0], SampleTile());
    EXPECT_EQ(read.SizeX, 3);
    EXPECT_EQ(read.Name, std::nullopt);

    const Board shorter = read_msgpack<Board>(Hex("92 90 05"));
    EXPECT_EQ(shorter.SizeX, 5);
    EXPECT_EQ(shorter.Name, std::nullopt);
    EXPECT_EQ(read_msgpack<Board>(Hex("90")), Board{});
    EXPECT_EQ(read_msgpack<std::optional<Board>>(Hex("c0")), std::nullopt);
}

struct PlacedPiece
{
    Guid Id;
    Guid ConfigId;
    Guid OwnerId;
    BH_RECORD(PlacedPiece, BH_F(Id), BH_F(ConfigId), BH_F(OwnerId));
};

struct Village : PlacedPiece
{
    std::int32_t Corner = 0;
    BH_RECORD_DERIVED(Village, PlacedPiece, BH_GAP(), BH_F(Corner));
};

struct Road : PlacedPiece
{
    std::int32_t Edge = 0;
    BH_RECORD_DERIVED(Road, PlacedPiece, BH_F(Edge).at(4));
};

struct Empty
{
    BH_RECORD(Empty);
};

using Piece = Union<"Test.Piece", UnionCase<0, Village>, UnionCase<1, Road>>;

struct Holder
{
    Piece Held;
    std::int32_t After = 0;
    BH_RECORD(Holder, BH_F(Held), BH_F(After));
};

Bytes PieceIds()
{
    return Concat({kIdWire, kIdWire, kEmptyIdWire});
}

TEST(MsgpackRecords, GapsAndExplicitPositionsWriteNilAndSkipWhatIsThere)
{
    Village village;
    village.Id = village.ConfigId = kId;
    village.Corner = 9;
    Road road;
    road.Id = road.ConfigId = kId;
    road.Edge = 9;
    const Bytes expected = Concat({Hex("95"), PieceIds(), Hex("c0 09")});
    EXPECT_EQ(write_msgpack(village), expected);
    EXPECT_EQ(write_msgpack(road), expected);
    // A value at the gap is skipped, whatever it holds.
    EXPECT_EQ(read_msgpack<Village>(Concat({Hex("95"), PieceIds(), Hex("92 a1 78 c3 09")})), village);

    EXPECT_EQ(write_msgpack(Empty{}), Hex("90"));
    EXPECT_EQ(read_msgpack<Empty>(Hex("93 01 02 03")), Empty{}); // a record without members skips one value
}

TEST(MsgpackRecords, UnionIsTagInFiveBytesThenBody)
{
    Road road;
    road.Edge = 2;
    const Bytes roadBody = write_msgpack(road);
    EXPECT_EQ(write_msgpack(Piece{road}), Concat({Hex("92 d2 00 00 00 01"), roadBody}));
    EXPECT_EQ(write_msgpack(Piece{Village{}}), Concat({Hex("92 d2 00 00 00 00"), write_msgpack(Village{})}));
    EXPECT_EQ(write_msgpack(Piece{}), Hex("c0"));

    const Holder holder = read_msgpack<Holder>(Concat({Hex("92 92 01"), roadBody, Hex("05")}));
    ASSERT_TRUE(holder.Held.holds<Road>());
    EXPECT_EQ(*holder.Held.get_if<Road>(), road);
    EXPECT_EQ(holder.After, 5);
    EXPECT_EQ(holder.Held.tag(), 1);
}

// Only the closed set can be held, so only the set can be written: not a type derived from a case, nor another.
struct LongRoad : Road
{
};
static_assert(std::is_constructible_v<Piece, Road> && std::is_constructible_v<Piece, const Village&>);
static_assert(!std::is_constructible_v<Piece, LongRoad> && !std::is_constructible_v<Piece, PlacedPiece> &&
              !std::is_constructible_v<Piece, Empty>);

TEST(MsgpackRecords, UnknownUnionTagIsAbsentAndTheRestIsRead)
{
    const Holder holder = read_msgpack<Holder>(Concat({Hex("92 92 07"), write_msgpack(Road{}), Hex("05")}));
    EXPECT_FALSE(holder.Held.has_value());
    EXPECT_EQ(holder.After, 5);
    EXPECT_FALSE(read_msgpack<Holder>(Hex("92 92 00 c0 05")).Held.has_value()); // nil body
}

TEST(MsgpackRecords, UnionThatIsNotAPairFailsTheWholeMessage)
{
    EXPECT_EQ(DecodeFailure<Holder>(Hex("92 93 00 90 00 05")),
              "Invalid Union data was detected. Type:global::Test.Piece");
    EXPECT_EQ(DecodeFailure<Holder>(Hex("92 91 00 05")), "Invalid Union data was detected. Type:global::Test.Piece");
    EXPECT_EQ(DecodeFailure<Holder>(Hex("92 01 05")), "Invalid Union data was detected. Type:global::Test.Piece");
}

// ---- malformed input -----------------------------------------------------------------------------------------------

TEST(MsgpackMalformed, EveryTruncationFailsCleanly)
{
    Board board;
    board.Tiles = {SampleTile()};
    board.Name = "name";
    const Bytes wire = write_msgpack(board);
    for (std::size_t length = 0; length < wire.size(); ++length) {
        const Bytes cut(wire.begin(), wire.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(read_msgpack<Board>(cut), DecodeError) << "length " << length;
    }
}

TEST(MsgpackMalformed, DeclaredLengthBeyondTheBytesLeftFails)
{
    for (const char* wire : {
             "dd ff ff ff ff",                // array of four billion, before any allocation
             "93 90 05",                      // array of three with two values
             "92 dc ff ff 05",                // a list longer than the message
             "93 90 05 db 7f ff ff ff 61",    // text longer than the message
             "94 90 05 c0 df 00 00 00 02 01", // a map at a position being skipped
             "94 90 05 c0 c6 00 01 00 00",    // binary
             "94 90 05 c0 c9 00 00 01 00 01", // extension
         }) {
        EXPECT_THROW(read_msgpack<Board>(Hex(wire)), DecodeError) << wire;
    }
    EXPECT_THROW(read_msgpack<Board>(Hex("93 90 05 c1")), DecodeError); // never-used byte
}

Bytes Nested(int depth)
{
    // A board whose skipped fourth position holds `depth - 1` nested arrays: total depth `depth`.
    Bytes out = Hex("94 90 05 c0");
    for (int i = 1; i < depth; ++i) {
        out.push_back(0x91);
    }
    out.push_back(0x00);
    return out;
}

TEST(MsgpackMalformed, NestingDeeperThanThirtyTwoFails)
{
    EXPECT_NO_THROW(read_msgpack<Board>(Nested(MsgpackReader::kMaxDepth)));
    EXPECT_THROW(read_msgpack<Board>(Nested(MsgpackReader::kMaxDepth + 1)), DecodeError);
    EXPECT_THROW(read_msgpack<Board>(Nested(100'000)), DecodeError);
}

TEST(MsgpackMalformed, NilsCannotStandForMoreMemoryThanTheDecodeLimit)
{
    // Each one-byte nil would become a default tile: a message of nils must not decode into gigabytes.
    const std::uint32_t count = MsgpackReader::kMaxDecodedBytes / sizeof(Tile) + 1;
    Bytes wire = {0x91,
                  0xdd,
                  static_cast<std::uint8_t>(count >> 24),
                  static_cast<std::uint8_t>(count >> 16),
                  static_cast<std::uint8_t>(count >> 8),
                  static_cast<std::uint8_t>(count)};
    wire.resize(wire.size() + count, 0xc0);
    ASSERT_LE(wire.size(), MsgpackReader::kMaxMessageBytes);
    EXPECT_THROW(read_msgpack<Board>(wire), DecodeError);

    wire = {0x91, 0xdc, 0x03, 0xe8};
    wire.resize(wire.size() + 1000, 0xc0);
    EXPECT_EQ(read_msgpack<Board>(wire).Tiles.size(), 1000u);
}

TEST(MsgpackMalformed, MessagesOverOneMebibyteAreRefused)
{
    Bytes big = Hex("93 90 05 db 00 10 00 00");
    big.resize(MsgpackReader::kMaxMessageBytes + 1, 'x');
    EXPECT_THROW(read_msgpack<Board>(big), DecodeError);
}

} // namespace
} // namespace contract
