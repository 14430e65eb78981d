// MessagePack layouts of the game-state records that differ from the plain rule: the tile's bare position pair,
// the gap of pieces, the reserved flag of a player, the piece union; and the enumeration forms the back end fixes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "contract/codec/json.hpp"
#include "contract/codec/msgpack.hpp"
#include "contract/events/counter_records.hpp"
#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "contract/game/stats_records.hpp"
#include "tests/contract/support/decode_failure.hpp"
#include "tests/contract/support/hex.hpp"

namespace contract {
namespace {

using namespace testing;

// The tests set hand-written bytes against the writer's output, then change single places in them
// to see what the reader accepts, drops or refuses. Sample builders supply the records, with
// values chosen so that each byte can be traced to its member. This fourth id joins kA, kB and kC,
// so that a tile's own id, tile, port and neighbour can be told apart.
const Guid kD = Guid::Parse("30000000-0000-0000-0000-000000000004");

// The flags left unset stay false, so true and false alternate in places and a shifted flag shows.
HexDto SampleHex()
{
    HexDto hex;
    hex.Id = kA;
    // Both numbers are exact in binary: 1.5 is 3f c0 00 00 and -2 is c0 00 00 00, each after the
    // marker ca.
    hex.Position = {1.5f, -2.0f};
    hex.Neighbors = {kB};
    hex.IsWater = true;
    hex.TileConfigId = kC;
    hex.AssignedDiceNumber = 8;
    hex.FogOfWar = true;
    hex.IsPort = true;
    hex.PortConfigId = kD;
    hex.AssignedNeighbor = kB;
    return hex;
}

TEST(BoardLayout, HexHeaderSays14While15ValuesFollow)
{
    // The position counts once in the header but is written as two bare floats, so 9e announces 14
    // while 15 values follow.
    const Bytes expected =
        Concat({Hex("9e"), GuidBytes(kA), Hex("ca 3f c0 00 00 ca c0 00 00 00 91"), GuidBytes(kB), Hex("c3"),
                GuidBytes(kC), Hex("08 c2 c3 c2 c2 c3"), GuidBytes(kD), GuidBytes(kB), Hex("c2")});
    EXPECT_EQ(ToHex(write_msgpack(SampleHex())), ToHex(expected));

    // Nested in a map and followed by more members: a reader counting values instead of positions would misread
    // everything after the first tile.
    MapDto map;
    map.Id = kD;
    map.Name = "Isle";
    map.Hexes = {SampleHex(), SampleHex()};
    // A different position in the second tile shows that the reader found its start and did not
    // repeat the first.
    map.Hexes[1].Position = {3.0f, 4.25f};
    map.MaxPlayers = 4;
    map.SizeX = 7;
    map.SizeY = 5;
    const Bytes bytes = write_msgpack(map);
    // SizeY is the last member, so its 5 has to be the last byte.
    EXPECT_EQ(bytes.back(), 0x05);
    EXPECT_EQ(read_msgpack<MapDto>(bytes), map);
}

TEST(BoardLayout, PiecesLeavePosition3NilAndIgnoreWhatArrivesThere)
{
    BuildingDto building;
    building.Id = kA;
    building.ConfigId = kB;
    building.OwnerId = kC;
    building.NodeCoordinate.AttachedHexes = {{NodeDirectionType::BottomLeft, kD}};
    const Bytes head = Concat({Hex("95"), GuidBytes(kA), GuidBytes(kB), GuidBytes(kC)});
    // 91 is the corner's single member, 81 a map of one entry, and 04 the number of BottomLeft.
    const Bytes corner = Concat({Hex("91 81 04"), GuidBytes(kD)});
    EXPECT_EQ(ToHex(write_msgpack(building)), ToHex(Concat({head, Hex("c0"), corner})));
    // A true, the number 42, the string "abc" and an array of two. The last two show that a whole
    // value is skipped and not a single byte.
    for (const char* atThree : {"c3", "2a", "a3 61 62 63", "92 01 02"}) {
        EXPECT_EQ(read_msgpack<BuildingDto>(Concat({head, Hex(atThree), corner})), building) << atThree;
    }

    RoadDto road;
    road.Id = kA;
    road.ConfigId = kB;
    road.OwnerId = kC;
    road.RoadCoordinateModel.Node1 = building.NodeCoordinate;
    // The road has the same three ids as the building, so head is reused. Node2 was left empty and
    // is written as 91 80, a corner with an empty map.
    EXPECT_EQ(ToHex(write_msgpack(road)), ToHex(Concat({head, Hex("c0 92"), corner, Hex("91 80")})));
    EXPECT_EQ(read_msgpack<RoadDto>(Concat({head, Hex("c3 92"), corner, Hex("91 80")})), road);
}

TEST(BoardLayout, PieceUnionCarriesTheFiveByteTagAndRefusesOtherShapes)
{
    RoadDto road;
    road.Id = kA;
    const BaseBuildingDtoUnion asUnion = road;
    const Bytes bytes = write_msgpack(asUnion);
    // One byte for the pair, five for the tag and one for the road's own header. The tag takes the
    // long d2 form although 1 would fit in a single byte.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 7), Hex("92 d2 00 00 00 01 95"));
    EXPECT_EQ(read_msgpack<BaseBuildingDtoUnion>(bytes), asUnion);
    const Bytes building = write_msgpack(BaseBuildingDtoUnion(BuildingDto{}));
    EXPECT_EQ(Bytes(building.begin(), building.begin() + 6), Hex("92 d2 00 00 00 00"));

    EXPECT_EQ(DecodeFailure<BaseBuildingDtoUnion>(Hex("93 00 90 90")),
              "Invalid Union data was detected. Type:global::SharedModule.DTOs.Brimholt.BaseBuildingDto");
    // An unknown tag reads as absent and what follows it is read normally.
    const auto pieces = read_msgpack<std::vector<BaseBuildingDtoUnion>>(Concat({Hex("92 92 07 93 01 02 03"), bytes}));
    // The first element has tag 7 and a payload of three numbers, which must be skipped whole for
    // the second to be read. The size is asserted because both elements are indexed next.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(pieces[0].has_value());
    EXPECT_EQ(pieces[1], asUnion);
}

TEST(BoardLayout, CornerMapsKeyByDirectionNumberAndRefuseADirectionTwice)
{
    NodeCoordinateDto corner;
    corner.AttachedHexes = {
        {NodeDirectionType::Top, kA}, {NodeDirectionType::TopLeft, kB}, {NodeDirectionType::TopRight, kC}};
    EXPECT_EQ(ToHex(write_msgpack(corner)),
              ToHex(Concat({Hex("91 83 00"), GuidBytes(kA), Hex("01"), GuidBytes(kB), Hex("02"), GuidBytes(kC)})));
    // Direction 0 arrives twice with different ids. Comparing with "no failure" asks for a refusal
    // without fixing its wording.
    EXPECT_NE(DecodeFailure<NodeCoordinateDto>(Concat({Hex("91 82 00"), GuidBytes(kA), Hex("00"), GuidBytes(kB)})),
              "no failure");
}

// The numbers from OrderIndex to SafeHand all differ, so two swapped members cannot cancel out.
PlayerGameDto SamplePlayer()
{
    PlayerGameDto player;
    player.PlayerId = kA;
    player.OrderIndex = 1;
    player.ColorId = kB;
    player.MilitaryPower = 2;
    player.VictoryPoints = 3;
    player.PlayerName = "Ada";
    player.CultureScience = 4;
    player.CultureCommerce = 5;
    player.CulturePolitics = 6;
    player.SafeHand = 7;
    return player;
}

// The header is dc 00 14 because the one-byte form ends at 15 and a player has 20 positions. The
// argument is the hexadecimal text of whatever should stand at position 17.
Bytes SamplePlayerBytes(const char* atSeventeen)
{
    return Concat({Hex("dc 00 14"), GuidBytes(kA), Hex("c2 a0 a0 c2 01 90 90 90 90"), GuidBytes(kB),
                   Hex("02 03 a3 41 64 61 04 05 06"), Hex(atSeventeen), Hex("07 90")});
}

TEST(PlayerLayout, Position17IsAlwaysFalseAndAnyBooleanThereIsDropped)
{
    EXPECT_EQ(ToHex(write_msgpack(SamplePlayer())), ToHex(SamplePlayerBytes("c2")));
    EXPECT_EQ(read_msgpack<PlayerGameDto>(SamplePlayerBytes("c3")), SamplePlayer());
    EXPECT_EQ(write_msgpack(read_msgpack<PlayerGameDto>(SamplePlayerBytes("c3"))), SamplePlayerBytes("c2"));
    // Unlike the gap of pieces, this place takes booleans only: the number 42 is refused.
    EXPECT_NE(DecodeFailure<PlayerGameDto>(SamplePlayerBytes("2a")), "no failure");

    // The reserved place has no JSON member.
    const auto json = nlohmann::json::parse(write_json(SamplePlayer()));
    // Twenty positions less the reserved one.
    EXPECT_EQ(json.size(), 19u);
    EXPECT_EQ(json.at("PlayerName"), "Ada");
    EXPECT_EQ(json.at("SafeHand"), 7);
}

TEST(OptionsLayout, EnumerationsTravelAsTheBackEndsNumbers)
{
    GameOptionsDto options;
    options.MapId = kA;
    options.MaximumPlayers = 4;
    options.Visibility = GameVisibility::Public;
    options.Mode = GameMode::Ranked;
    options.TimePerTurn = TimePerTurn::FiveDays;
    options.VictoryPoints = 10;
    options.EnableMapHints = true;
    options.EnableRaids = true;
    options.EnableLuckySevenRaid = true;
    options.Immunity = ImmunityType::Always;
    options.BarbariansDelay = 3;
    options.MapLongId = 300;
    // Five days travel as 432000 seconds, ce 00 06 97 80, and Always as 1000, cd 03 e8. The prefix
    // stops after Immunity, which makes exactly 13 values.
    const Bytes prefix =
        Concat({Hex("9f"), GuidBytes(kA), Hex("04 01 02 ce 00 06 97 80 0a c3 c2 c2 c3 c2 c3 cd 03 e8")});
    EXPECT_EQ(ToHex(write_msgpack(options)), ToHex(Concat({prefix, Hex("03 cd 01 2c")})));

    // An array of 13 leaves the last two at zero.
    Bytes thirteen = prefix;
    // Only the header changes, from 15 to 13, and the prefix is then a complete shorter record.
    thirteen[0] = 0x9d;
    const auto shorter = read_msgpack<GameOptionsDto>(thirteen);
    EXPECT_EQ(shorter.Immunity, ImmunityType::Always);
    EXPECT_EQ(shorter.BarbariansDelay, 0u);
    EXPECT_EQ(shorter.MapLongId, 0);

    EXPECT_EQ(write_msgpack(TimePerTurn::OneDay), Hex("ce 00 01 51 80"));
    // Ninety seconds fit in one byte, while the day above needs the five-byte form.
    EXPECT_EQ(write_msgpack(TimePerTurn::OneAndHalfMinute), Hex("5a"));
    EXPECT_EQ(write_msgpack(NodeDirectionType::Top), Hex("00"));
    EXPECT_EQ(read_msgpack<GameMode>(Hex("07")), static_cast<GameMode>(7)); // kept without a member
}

TEST(StatsLayout, AbsentWinnerAndShortStatisticsKeepTheirDefaults)
{
    const auto lose = read_msgpack<BarbariansLoseDto>(Hex("96 05 04 03 90 90 c0"));
    EXPECT_EQ(lose.RealmStrengthAfter, 3);
    EXPECT_FALSE(lose.Winner.has_value());
    BarbariansLoseDto withWinner = lose;
    withWinner.Winner = BarbarianWinnerDto{kA, 6};
    // The winner's pair takes the place of the nil, and the five values before it stay as they
    // were.
    EXPECT_EQ(write_msgpack(withWinner), Concat({Hex("96 05 04 03 90 90 92"), GuidBytes(kA), Hex("06")}));

    EXPECT_TRUE(read_msgpack<GameCompleteStatsDto>(Hex("90")).Stats.empty());
    Bytes sixteen = Concat({Hex("dc 00 10"), GuidBytes(kA)});
    for (int i = 1; i < 16; ++i) {
        // Each number equals its own position, so Placement at 15 must read as 15. Position 14 is
        // a list and gets an empty one, and position 16 is not sent.
        sixteen.push_back(i == 14 ? 0x90 : static_cast<std::uint8_t>(i));
    }
    const auto complete = read_msgpack<PlayerGameCompleteStatsDto>(sixteen);
    EXPECT_EQ(complete.Placement, 15);
    EXPECT_TRUE(complete.DiceThrowsStats.empty());
}

TEST(CounterRecords, TagsDoNotFollowTheKindsAndCreationStampsTheTime)
{
    const PlayerPendingTurnsCountEventDto first;
    const PlayerPendingTurnsCountEventDto second;
    // Not strictly less, because two records created one after the other can get the same clock
    // reading.
    EXPECT_LE(first.SentTime, second.SentTime);
    EXPECT_EQ(first.RealtimeEventType, RealtimeEventType::PlayerPendingTurnsCount);
    const Bytes bytes = write_msgpack(BaseRealtimeEventDtoUnion(first));
    // The union tag is 3 while the kind inside the record is 1, so neither can be derived from the
    // other.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 7), Hex("92 d2 00 00 00 03 93"));
    EXPECT_EQ(bytes.back(), 0x01); // the kind, last
}

} // namespace
} // namespace contract
