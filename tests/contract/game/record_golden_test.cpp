// The bytes of every game-state, statistics, lobby and operation record, filled in every member, against bytes
// kept in record_golden.txt: a position that moves, a header count or a gap that changes, or a member read into
// the wrong place shows here even when writer and reader agree with each other. The MessagePack form is the event
// stream's, the camelCase JSON the hub operations'. BH_WRITE_GOLDEN=1 writes the file anew after a deliberate change;
// the layouts below, written out from the contract, are what such a change is checked against.
#include <gtest/gtest.h>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/codec/msgpack.hpp"
#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "contract/game/stats_records.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "tests/contract/support/hex.hpp"
#include "tests/contract/support/populate.hpp"

namespace contract {
namespace {

// Two typed suites check the same populated records from two sides. RecordGolden compares the
// writer's output with lines loaded once from this path, or replaces those lines when rewriting is
// on. RecordLayout unpacks the bytes with the msgpack library and sets each position against the
// hand-written table and the record's own JSON. The path starts at BH_SOURCE_DIR, so the working
// directory does not matter.
const std::string kGoldenPath = std::string(BH_SOURCE_DIR) + "/tests/contract/game/record_golden.txt";

// Only the exact value 1 turns rewriting on. Unset, empty or any other text leaves the tests
// comparing.
bool Rewriting()
{
    const char* flag = std::getenv("BH_WRITE_GOLDEN");
    // The null check has to come first, because building a std::string from a null pointer is
    // undefined.
    return flag != nullptr && std::string(flag) == "1";
}

// "Type form value" per line; form is msgpack (hex) or json.
std::map<std::string, std::string>& Golden()
{
    // The file is read once, on first use, and the map is then shared by all the typed tests in
    // the process. It is returned by mutable reference because a rewriting run replaces entries in
    // it. A missing file gives an empty map, which shows up later as records without golden bytes.
    static std::map<std::string, std::string> lines = [] {
        std::map<std::string, std::string> read;
        std::ifstream file(kGoldenPath);
        std::string line;
        while (std::getline(file, line)) {
            const auto first = line.find(' ');
            // If there is no space at all, first is npos and first + 1 wraps to 0. The second
            // search then finds nothing either, and the condition below drops the line.
            const auto second = line.find(' ', first + 1);
            if (first != std::string::npos && second != std::string::npos) {
                // The key is everything before the second space, so "GameDto json {...}" is kept
                // under "GameDto json". The value is the rest of the line and may hold spaces
                // itself, as JSON strings can.
                read[line.substr(0, second)] = line.substr(second + 1);
            }
        }
        return read;
    }();
    return lines;
}

// The whole map is written, not just the record at hand, so a run filtered to one type keeps the
// lines of the others. std::map iterates in key order, which keeps the file's order stable between
// runs and its diffs small.
void Rewrite()
{
    std::ofstream file(kGoldenPath);
    for (const auto& [key, value] : Golden()) {
        file << key << ' ' << value << '\n';
    }
}

// The fixture holds nothing. It exists so that the test body can be instantiated for each type in
// Records.
template <class T> class RecordGolden : public ::testing::Test
{
};

using Records =
    ::testing::Types<HexDto, MapDto, NodeCoordinateDto, RoadCoordinateDto, BuildingDto, RoadDto, PortDto, RaidDto,
                     MetropolisDto, PlayerGameItemDto, DevCardDto, PlayerGameDto, GameOptionsDto, GameDto, DiceThrowDto,
                     ResourceTradingDto, ResourceMultiTradingDto, AutoTradeOptionDto, PlayerMilitaryDto,
                     BarbarianRewardDto, BarbarianWinnerDto, PlayerBuildingDto, BarbariansLoseDto, BarbariansWinDto,
                     PlayerGameCurrentStatsDto, GameCurrentStatsDto, PlayerGameCompleteStatsDto, GameCompleteStatsDto,
                     LobbyPlayerInfoDto, LobbyDto, LobbyStateDto, LobbyJoinOperation, LobbyUpdateOptionsOperation,
                     LobbyGetListOperation, PlaceRoadOperation, ResourceMultiTradeOperation, PublishCheatOperation,
                     GetAutoTradeDataOperation, UseDevCardOperation>;
TYPED_TEST_SUITE(RecordGolden, Records);

// A new type in Records fails here until a rewriting run has added its two lines.
TYPED_TEST(RecordGolden, WritesAndReadsTheKeptBytes)
{
    const TypeParam record = testing::Populated<TypeParam>();
    const std::string name(TypeParam::bh_name());
    const std::string bytes = testing::ToHex(write_msgpack(record));
    const std::string json = write_json(record, JsonStyle::CamelCase);
    // This branch replaces both entries and saves them before any comparison. GTEST_SKIP then
    // leaves the test body, so a rewriting run is reported as skipped and not as passed.
    if (Rewriting()) {
        Golden()[name + " msgpack"] = bytes;
        Golden()[name + " json"] = json;
        Rewrite();
        GTEST_SKIP() << "golden bytes written";
    }
    // The count is asked before the map is indexed, since operator[] would insert an empty entry
    // for a missing key and the failure would read as a mismatch.
    ASSERT_EQ(Golden().count(name + " msgpack"), 1u) << name << " has no golden bytes";
    EXPECT_EQ(bytes, Golden()[name + " msgpack"]);
    EXPECT_EQ(json, Golden()[name + " json"]);
    // Read from the kept bytes, not from this writer's.
    EXPECT_EQ(read_msgpack<TypeParam>(testing::Hex(Golden()[name + " msgpack"])), record);
    // Decoding the kept JSON as well catches a reader that has changed while the writer still
    // gives the same text.
    EXPECT_EQ(read_json<TypeParam>(Golden()[name + " json"]), record);
}

// The records' wire layout as the contract gives it, written out here: how many positions the MessagePack array
// has, which member stands at each, and the positions that are always nil or a reserved false. The JSON form
// names the same members in the same order. Checked on a record filled in every member, so that each position
// is compared with the value of the member the contract puts there, not with what this writer wrote before.
enum class Slot { Member, Nil, False };

// One position of a MessagePack array. For Nil and False slots the member is left empty, and the
// test never looks it up in the JSON.
struct Position
{
    int index;
    const char* member;
    Slot slot;
};

// What one record must look like as an array. The record text has to equal the type's bh_name(),
// because that is how the test finds its row.
struct Layout
{
    const char* record;
    // Stated apart from the list of positions, so that a row with a forgotten or doubled position
    // is caught by comparing the two.
    std::size_t size;
    std::vector<Position> positions;
};

// The positions of each row are listed in ascending order, and the test relies on that: the names
// it collects from them must match the order of the JSON members. HexDto and MapDto have no row. A
// tile writes one value more than its header counts, so a general unpacker would lose its place in
// it. A record added here also has to join LaidOutRecords, or its row is not checked.
const std::vector<Layout>& ContractLayouts()
{
    static const std::vector<Layout> layouts{
        {"NodeCoordinateDto", 1, {{0, "AttachedHexes", Slot::Member}}},
        {"RoadCoordinateDto", 2, {{0, "Node1", Slot::Member}, {1, "Node2", Slot::Member}}},
        {"BuildingDto",
         5,
         {{0, "Id", Slot::Member},
          {1, "ConfigId", Slot::Member},
          {2, "OwnerId", Slot::Member},
          {3, "", Slot::Nil},
          {4, "NodeCoordinate", Slot::Member}}},
        {"RoadDto",
         5,
         {{0, "Id", Slot::Member},
          {1, "ConfigId", Slot::Member},
          {2, "OwnerId", Slot::Member},
          {3, "", Slot::Nil},
          {4, "RoadCoordinateModel", Slot::Member}}},
        {"PortDto",
         4,
         {{0, "Id", Slot::Member},
          {1, "ConfigId", Slot::Member},
          {2, "OwnerId", Slot::Member},
          {3, "HexId", Slot::Member}}},
        {"RaidDto",
         4,
         {{0, "HexId", Slot::Member},
          {1, "SenderId", Slot::Member},
          {2, "ReceiverId", Slot::Member},
          {3, "ReceiveResourceId", Slot::Member}}},
        {"MetropolisDto",
         3,
         {{0, "PlayerId", Slot::Member}, {1, "BuildingId", Slot::Member}, {2, "CultureType", Slot::Member}}},
        {"PlayerGameItemDto", 2, {{0, "ItemConfigId", Slot::Member}, {1, "ItemType", Slot::Member}}},
        {"DevCardDto", 2, {{0, "Id", Slot::Member}, {1, "ConfigId", Slot::Member}}},
        {"PlayerGameDto", 20, {{0, "PlayerId", Slot::Member},         {1, "IsBot", Slot::Member},
                               {2, "ConnectionId", Slot::Member},     {3, "ConfigName", Slot::Member},
                               {4, "IsLeft", Slot::Member},           {5, "OrderIndex", Slot::Member},
                               {6, "Resources", Slot::Member},        {7, "DevCards", Slot::Member},
                               {8, "ResourcePorts", Slot::Member},    {9, "ResourceMerchants", Slot::Member},
                               {10, "ColorId", Slot::Member},         {11, "MilitaryPower", Slot::Member},
                               {12, "VictoryPoints", Slot::Member},   {13, "PlayerName", Slot::Member},
                               {14, "CultureScience", Slot::Member},  {15, "CultureCommerce", Slot::Member},
                               {16, "CulturePolitics", Slot::Member}, {17, "", Slot::False},
                               {18, "SafeHand", Slot::Member},        {19, "Items", Slot::Member}}},
        {"GameOptionsDto",
         15,
         {{0, "MapId", Slot::Member},
          {1, "MaximumPlayers", Slot::Member},
          {2, "Visibility", Slot::Member},
          {3, "Mode", Slot::Member},
          {4, "TimePerTurn", Slot::Member},
          {5, "VictoryPoints", Slot::Member},
          {6, "EnableMapHints", Slot::Member},
          {7, "EnableCharitySevenRolls", Slot::Member},
          {8, "EnableStartingResources", Slot::Member},
          {9, "EnableRaids", Slot::Member},
          {10, "EnableCulture", Slot::Member},
          {11, "EnableLuckySevenRaid", Slot::Member},
          {12, "Immunity", Slot::Member},
          {13, "BarbariansDelay", Slot::Member},
          {14, "MapLongId", Slot::Member}}},
        {"GameDto", 1, {{0, "Id", Slot::Member}}},
        {"DiceThrowDto",
         4,
         {{0, "PlayerId", Slot::Member},
          {1, "Value1", Slot::Member},
          {2, "Value2", Slot::Member},
          {3, "EventDice", Slot::Member}}},
        {"ResourceTradingDto", 2, {{0, "ReceiveResource", Slot::Member}, {1, "GiveResources", Slot::Member}}},
        {"ResourceMultiTradingDto", 2, {{0, "ReceiveResources", Slot::Member}, {1, "GiveResources", Slot::Member}}},
        {"AutoTradeOptionDto", 1, {{0, "TradedResources", Slot::Member}}},
        {"PlayerMilitaryDto", 2, {{0, "PlayerId", Slot::Member}, {1, "MilitaryPower", Slot::Member}}},
        {"BarbarianRewardDto", 2, {{0, "PlayerId", Slot::Member}, {1, "DevCard", Slot::Member}}},
        {"BarbarianWinnerDto", 2, {{0, "PlayerId", Slot::Member}, {1, "VictoryPoints", Slot::Member}}},
        {"PlayerBuildingDto",
         3,
         {{0, "PlayerId", Slot::Member}, {1, "RazedCityId", Slot::Member}, {2, "PlayerVictoryPoints", Slot::Member}}},
        {"BarbariansLoseDto",
         6,
         {{0, "BarbariansStrength", Slot::Member},
          {1, "RealmStrength", Slot::Member},
          {2, "RealmStrengthAfter", Slot::Member},
          {3, "PlayerMilitaries", Slot::Member},
          {4, "Rewards", Slot::Member},
          {5, "Winner", Slot::Member}}},
        {"BarbariansWinDto",
         6,
         {{0, "BarbariansStrength", Slot::Member},
          {1, "RealmStrength", Slot::Member},
          {2, "BarbariansStrengthAfter", Slot::Member},
          {3, "RealmStrengthAfter", Slot::Member},
          {4, "PlayerMilitaries", Slot::Member},
          {5, "RazedCities", Slot::Member}}},
        {"PlayerGameCurrentStatsDto",
         12,
         {{0, "PlayerId", Slot::Member},
          {1, "VictoryPoints", Slot::Member},
          {2, "Ports", Slot::Member},
          {3, "LongestRoute", Slot::Member},
          {4, "MilitaryPower", Slot::Member},
          {5, "CultureScience", Slot::Member},
          {6, "CultureCommerce", Slot::Member},
          {7, "CulturePolitics", Slot::Member},
          {8, "DevCards", Slot::Member},
          {9, "TotalResources", Slot::Member},
          {10, "SafeHand", Slot::Member},
          {11, "Placement", Slot::Member}}},
        {"GameCurrentStatsDto", 2, {{0, "Stats", Slot::Member}, {1, "DiceThrowsStats", Slot::Member}}},
        {"PlayerGameCompleteStatsDto",
         17,
         {{0, "PlayerId", Slot::Member},
          {1, "VictoryPoints", Slot::Member},
          {2, "Villages", Slot::Member},
          {3, "Cities", Slot::Member},
          {4, "RoadsBridges", Slot::Member},
          {5, "Military", Slot::Member},
          {6, "Metros", Slot::Member},
          {7, "Ports", Slot::Member},
          {8, "SelfSevenRolls", Slot::Member},
          {9, "Discards", Slot::Member},
          {10, "DevCards", Slot::Member},
          {11, "Raids", Slot::Member},
          {12, "Raided", Slot::Member},
          {13, "Trades", Slot::Member},
          {14, "Resources", Slot::Member},
          {15, "Placement", Slot::Member},
          {16, "DiceThrowsStats", Slot::Member}}},
        {"GameCompleteStatsDto", 1, {{0, "Stats", Slot::Member}}},
    };
    return layouts;
}

// Lowers the first letter only, so "RoadCoordinateModel" becomes "roadCoordinateModel". The cast
// matters because std::tolower is undefined for negative char values.
std::string CamelCase(std::string name)
{
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

// A GUID's text in the 16 bytes the MessagePack form carries (the first three groups little-endian).
std::vector<std::uint8_t> GuidBytes(const std::string& text)
{
    // Hyphens are dropped first, so that the digits pair up evenly across the groups.
    std::string digits;
    for (const char c : text) {
        if (c != '-') {
            digits += c;
        }
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        // Each pair of hexadecimal digits becomes one byte, still in text order.
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    // For a text starting 0a1b2c3d-4e5f-6789 the result starts 3d 2c 1b 0a 5f 4e 89 67, and the
    // last eight bytes keep their order. Sixteen bytes must be there to index, so callers check
    // the text with IsGuidText first.
    return {bytes[3], bytes[2], bytes[1],  bytes[0],  bytes[5],  bytes[4],  bytes[7],  bytes[6],
            bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]};
}

// The order of the conditions matters: get<std::string>() throws on a value that is not a string,
// and index 8 is only read once the length is known to be 36.
bool IsGuidText(const nlohmann::ordered_json& value)
{
    return value.is_string() && value.get<std::string>().size() == 36 && value.get<std::string>()[8] == '-';
}

// Separate from RecordGolden because its type list is shorter: it holds only records with a row in
// ContractLayouts().
template <class T> class RecordLayout : public ::testing::Test
{
};

using LaidOutRecords =
    ::testing::Types<NodeCoordinateDto, RoadCoordinateDto, BuildingDto, RoadDto, PortDto, RaidDto, MetropolisDto,
                     PlayerGameItemDto, DevCardDto, PlayerGameDto, GameOptionsDto, GameDto, DiceThrowDto,
                     ResourceTradingDto, ResourceMultiTradingDto, AutoTradeOptionDto, PlayerMilitaryDto,
                     BarbarianRewardDto, BarbarianWinnerDto, PlayerBuildingDto, BarbariansLoseDto, BarbariansWinDto,
                     PlayerGameCurrentStatsDto, GameCurrentStatsDto, PlayerGameCompleteStatsDto, GameCompleteStatsDto>;
TYPED_TEST_SUITE(RecordLayout, LaidOutRecords);

// The JSON text serves as the second witness. A member's value is read from it by name and from
// the array by position, so two members swapped in the MessagePack form disagree here even if the
// reader swaps them back.
TYPED_TEST(RecordLayout, EachMemberStandsAtItsContractPosition)
{
    const std::string name(TypeParam::bh_name());
    const auto layout = std::find_if(ContractLayouts().begin(), ContractLayouts().end(),
                                     [&](const Layout& l) { return l.record == name; });
    // Has to stop the test, since layout is dereferenced from here on.
    ASSERT_NE(layout, ContractLayouts().end()) << name;
    const TypeParam record = testing::Populated<TypeParam>();
    const auto packed = write_msgpack(record);
    // The handle owns the memory of the unpacked objects, so it must stay alive as long as the
    // reference taken from it below.
    const auto handle = msgpack::unpack(reinterpret_cast<const char*>(packed.data()), packed.size());
    const msgpack::object& array = handle.get();
    // ordered_json keeps the members as they stand in the text. Plain json would sort them by name
    // and make the order check at the end meaningless.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(write_json(record, JsonStyle::CamelCase));
    ASSERT_EQ(array.type, msgpack::type::ARRAY) << name;
    // Checked before any position is indexed, because array.ptr has no bounds check of its own.
    ASSERT_EQ(array.via.array.size, layout->size) << name;
    ASSERT_EQ(layout->positions.size(), layout->size) << name;

    // Collects the members in the table's order, to be compared with the JSON as a whole after the
    // loop.
    std::vector<std::string> named;
    for (const auto& position : layout->positions) {
        const msgpack::object& packedValue = array.via.array.ptr[position.index];
        SCOPED_TRACE(name + " position " + std::to_string(position.index));
        if (position.slot == Slot::Nil) {
            EXPECT_EQ(packedValue.type, msgpack::type::NIL);
            continue;
        }
        // The type is asserted before the value is read, since via is a union and its boolean is
        // only meaningful for a BOOLEAN object.
        if (position.slot == Slot::False) {
            ASSERT_EQ(packedValue.type, msgpack::type::BOOLEAN);
            EXPECT_FALSE(packedValue.via.boolean);
            continue;
        }
        const std::string member = CamelCase(position.member);
        named.push_back(member);
        // The JSON is const, and operator[] on a const object with a missing key is undefined, so
        // absence has to end the test here.
        ASSERT_TRUE(json.contains(member)) << name << " has no member " << member;
        const nlohmann::ordered_json& value = json[member];
        SCOPED_TRACE(member);
        // The type that was packed picks the comparison, and the JSON value then has to agree with
        // it.
        switch (packedValue.type) {
        case msgpack::type::BOOLEAN:
            EXPECT_EQ(value, packedValue.via.boolean);
            break;
        case msgpack::type::POSITIVE_INTEGER:
            EXPECT_EQ(value, packedValue.via.u64);
            break;
        case msgpack::type::NEGATIVE_INTEGER:
            EXPECT_EQ(value, packedValue.via.i64);
            break;
        case msgpack::type::STR:
            EXPECT_EQ(value, std::string(packedValue.via.str.ptr, packedValue.via.str.size));
            break;
        // An id is raw bytes in one form and hyphenated text in the other, so the text is
        // reordered into wire order before comparing.
        case msgpack::type::BIN:
            ASSERT_TRUE(IsGuidText(value));
            EXPECT_EQ(
                std::vector<std::uint8_t>(packedValue.via.bin.ptr, packedValue.via.bin.ptr + packedValue.via.bin.size),
                GuidBytes(value.get<std::string>()));
            break;
        case msgpack::type::ARRAY:
            // A list, or a nested record (an object in the JSON): a list has the same elements.
            if (value.is_array()) {
                // Only the lengths are compared. The contents of nested records are not followed
                // here.
                EXPECT_EQ(packedValue.via.array.size, value.size());
            } else {
                EXPECT_TRUE(value.is_object());
            }
            break;
        case msgpack::type::MAP:
            // The keys may be written differently in the two forms, so only the number of entries
            // is compared.
            EXPECT_EQ(packedValue.via.map.size, value.size());
            break;
        // Nil lands here too, so a Member position that was packed as nil fails instead of passing
        // unnoticed.
        default:
            ADD_FAILURE() << "a value of MessagePack type " << static_cast<int>(packedValue.type);
        }
    }
    std::vector<std::string> written;
    for (const auto& [member, value] : json.items()) {
        written.push_back(member);
    }
    // Comparing whole lists catches a JSON member the table does not know as well as a wrong
    // order. It also shows that nil and reserved positions have no JSON member, since they add
    // nothing to named.
    EXPECT_EQ(written, named) << name << ": the JSON members in the contract's order";
}

} // namespace
} // namespace contract
