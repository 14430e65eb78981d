/*
 * Checks the import of old map files from text to finished map. OldJsonPrepare is tried alone on
 * small snippets, then OldMapMapper on whole maps that OldMap builds as text, with single tiles
 * replaced through the flat index from Flat. LoadOldMapText repairs and parses that text and
 * returns a MapModel, in which At finds a hex by its position. The later tests cover refused
 * input, the file on disk, which must stay unchanged, and the conversion of a timestamp to ticks.
 */
#include "domain/maps/old_json_prepare.hpp"
#include "domain/maps/old_map_mapper.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/core/board/tile_setup.hpp"

namespace domain {
namespace {

namespace fs = std::filesystem;
using BrimholtGameplay::Models::HexModel;
using BrimholtGameplay::Models::MapModel;

// A value is quoted only when the repair finds an end for it: a comma, a semicolon or a closing
// bracket or brace does, a bare line break does not. So "name: a;b" becomes "name: "a";b", while
// "name: a" before a newline stays as it is.
TEST(OldJsonPrepare, RepairsTheRelaxedNotation)
{
    // The unchanged cases matter as much as the others: values already quoted, names that are only
    // the tail of a longer word such as surname, and terrain lists that are empty, broken over a
    // line or not followed by a comma must come back as they went in.
    const struct
    {
        std::string before;
        std::string after;
    } cases[] = {
        {"name: Old island (edited),", R"(name: "Old island",)"},
        {"description: a (edited) b (edited)}", R"(description: "a b"})"},
        {"name: My big map,", R"(name: "My big map",)"},
        {"description: one, two,", R"(description: "one", two,)"},
        {"{currency: wool}", R"({currency: "wool"})"},
        {"[direction: topRight]", R"([direction: "topRight"])"},
        {"name: a;b\n", "name: \"a\";b\n"},
        {"name: a\n", "name: a\n"},
        {R"("name": "x", name: "y",)", R"("name": "x", name: "y",)"},
        {"'name: x,", "'name: x,"},
        {"creatorUsername: bob, surname: x,", "creatorUsername: bob, surname: x,"},
        {"id: 7, tile: t1,", R"(id: "7", tile: "t1",)"},
        {R"(terrain: [FOREST, "HILLS" ,  SHEEP ],)", R"(terrain: ["FOREST","HILLS","SHEEP"],)"},
        {"terrain: [],", "terrain: [],"},
        {"terrain: [ ],", "terrain: [ ],"},
        {"{terrain: [FOREST]}", "{terrain: [FOREST]}"},
        {"terrain: [FOREST\n],", "terrain: [FOREST\n],"},
        {"terrain: [A], terrain: [B],", R"(terrain: ["A"], terrain: ["B"],)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OldJsonPrepare::FixJson(c.before), c.after) << c.before;
    }
}

// Only a bare word followed by a colon is a member name, so true, null and -1.5e3 keep their form.
TEST(OldJsonPrepare, QuotesBareMemberNamesOutsideStrings)
{
    EXPECT_EQ(OldJsonPrepare::QuoteMemberNames(R"({a: 1, "b": "c: d", e_2 : [true, -1.5e3], $f:null})"),
              R"({"a": 1, "b": "c: d", "e_2" : [true, -1.5e3], "$f":null})");
    // The escaped quote does not end the string, so "b:" still lies inside it and gets no quotes
    // of its own.
    EXPECT_EQ(OldJsonPrepare::QuoteMemberNames(R"({"a\"b: c": x})"), R"({"a\"b: c": x})");
    // A string that never closes is copied through to the end of the text without an error.
    EXPECT_EQ(OldJsonPrepare::QuoteMemberNames(R"({"open: )"), R"({"open: )");
}

// An old map file: 95 tiles of FIELD unless the flat index is given another tile, and the header members.
std::string OldMap(const std::map<int, std::string>& tiles = {}, const std::string& shape = "columns: 11,\n  rows: 9,",
                   int count = 95)
{
    // The header is written in the relaxed notation, with bare names and values, so a map built
    // here cannot be parsed until it has been repaired.
    std::string text = "{\n  id: 1234,\n  name: Old island (edited),\n  description: From before,\n"
                       "  creator: Someone,\n  creatorUsername: \"someone\",\n  victoryScore: 12,\n"
                       "  completedGames: 3,\n  tiles: [\n";
    for (int i = 0; i < count; ++i) {
        const auto tile = tiles.find(i);
        // A replacement is inserted as written, so a test can pass a tile with missing members or
        // bad values.
        text +=
            "    " + (tile == tiles.end() ? std::string("{terrain: [FIELD], mystery: false, value: 0}") : tile->second);
        // The last tile gets no comma, which would leave a trailing one in the list.
        text += i + 1 < count ? ",\n" : "\n";
    }
    return text + "  ],\n  " + shape +
           "\n  created: 2020-01-01T10:00:00Z,\n  lastModified: 1600000000,\n  official: false,\n"
           "  isGiant: false,\n  mapImageUrl: \"https://example.org/a.png\",\n  numberOfPlayers: 4\n}\n";
}

// The flat index of item `i` of legacy row `row`; it lands on the hex at X = row, Y = i.
int Flat(int row, int i)
{
    // Even rows hold 11 tiles and odd rows 10, so the rows before this one are (row + 1) / 2 long
    // and row / 2 short ones. For row 3, item 3 that gives 11 * 2 + 10 * 1 + 3 = 35.
    return 11 * ((row + 1) / 2) + 10 * (row / 2) + i;
}

// The reference points into the map's own list, so the map must outlive it.
const HexModel& At(const MapModel& map, int x, int y)
{
    const auto hex = std::find_if(map.Hexes.begin(), map.Hexes.end(), [&](const HexModel& h) {
        // Comparing floats exactly is fine here, as small whole numbers have an exact float form.
        return h.Position.x == static_cast<float>(x) && h.Position.y == static_cast<float>(y);
    });
    if (hex == map.Hexes.end()) {
        // Throwing instead of returning a default lets a test assert that a position holds no hex.
        throw std::out_of_range("no hex at " + std::to_string(x) + ", " + std::to_string(y));
    }
    return *hex;
}

// The 95 old tiles fill 9 rows, five of 11 and four of 10. Turned into columns, the six tiles at X
// 8 with an even Y are dropped, which leaves 89, and four water hexes fill Y 10 where the odd rows
// had no eleventh tile, which makes 93.
TEST(OldMapMapper, TheLegacyRowsBecomeColumnsOfNinetyThreeTiles)
{
    const auto map = OldMapMapper::LoadOldMapText(OldMap());
    EXPECT_EQ(map.Name, "Old island");
    EXPECT_EQ(map.Description, "From before");
    EXPECT_EQ(map.VictoryPoints, 12);
    EXPECT_EQ(map.MaxPlayers, 4);
    // The old id 1234 and the 11 columns are not carried over: the map's own id stays empty and
    // its size 0.
    EXPECT_TRUE(map.MapGuidId.IsEmpty());
    EXPECT_EQ(map.SizeX, 0);
    ASSERT_EQ(map.Hexes.size(), 93u);
    for (int y = 0; y <= 10; ++y) {
        const auto inRow = std::count_if(map.Hexes.begin(), map.Hexes.end(),
                                         [&](const HexModel& h) { return h.Position.y == static_cast<float>(y); });
        // Six even rows of 8 and five odd rows of 9 add up to the 93 hexes.
        EXPECT_EQ(inRow, y % 2 == 0 ? 8 : 9) << "Y " << y;
        if (y % 2 == 0) {
            EXPECT_THROW(At(map, 8, y), std::out_of_range) << "the last of an even row goes";
        }
    }
    for (int x : {1, 3, 5, 7}) {
        EXPECT_TRUE(At(map, x, 10).IsWater) << "odd legacy rows hold 10 tiles";
    }
    EXPECT_EQ(At(map, 2, 10).TileConfigId, OldMapMapper::FieldTileConfigId);
    // Sorted by Y, then X; every link names a tile of the map (the engine's check passed).
    EXPECT_EQ(map.Hexes.front().Position, (BrimholtGameplay::Vector2{0, 0}));
    // Y 0 holds eight hexes, so index 8 is the first hex of Y 1.
    EXPECT_EQ(map.Hexes[8].Position, (BrimholtGameplay::Vector2{0, 1}));
}

TEST(OldMapMapper, EachTileBecomesItsHex)
{
    // The currency has a space inside, and the port must still come out as the sheep port.
    const std::string harbour = "{terrain: [], harbour: {tile: h1, direction: topRight, currency: wo ol}, value: 0}";
    // Each entry replaces one FIELD tile, and Flat's row and item return below as the X and Y
    // given to At.
    const auto map = OldMapMapper::LoadOldMapText(OldMap({
        {Flat(0, 1), "{terrain: [FOREST], value: 6}"},
        {Flat(0, 2), "{terrain: [FOREST], value: 0}"},
        {Flat(0, 3), "{terrain: [RANDOM], mystery: false, value: 0}"},
        {Flat(0, 4), "{terrain: [], mystery: true, value: 5}"},
        {Flat(0, 5), "{terrain: [FOREST, HILLS], value: 3}"},
        {Flat(0, 6), "{terrain: [SWAMP], noInitialPlacement: true, value: 0}"},
        {Flat(2, 3), harbour},
        {Flat(3, 3), "{terrain: [], harbour: {tile: h2, direction: nowhere, currency: ore}, value: 0}"},
    }));
    const auto& forest = At(map, 0, 1);
    EXPECT_EQ(forest.TileConfigId, OldMapMapper::ForestTileConfigId);
    EXPECT_FALSE(forest.IsWater);
    EXPECT_EQ(forest.AssignedDiceNumber, 6);
    EXPECT_EQ(At(map, 0, 2).AssignedDiceNumber, 0);
    EXPECT_EQ(At(map, 0, 3).TileConfigId, BrimholtGameplay::Board::TileSetup::RandomTileGuid);
    // RANDOM terrain is expressed by a tile id alone; the RandomTile flag belongs to mystery
    // tiles, which in turn have an empty tile id.
    EXPECT_FALSE(At(map, 0, 3).RandomTile);
    EXPECT_TRUE(At(map, 0, 4).RandomTile);
    EXPECT_TRUE(At(map, 0, 4).TileConfigId.IsEmpty());
    // The mystery tile was given the value 5, which is not kept.
    EXPECT_EQ(At(map, 0, 4).AssignedDiceNumber, 0);
    // Two terrains on one tile give water, not the first of the two.
    EXPECT_TRUE(At(map, 0, 5).IsWater);
    EXPECT_FALSE(At(map, 0, 6).IsDisabledOnInitial);

    const auto& port = At(map, 2, 3);
    EXPECT_FALSE(port.IsWater);
    EXPECT_EQ(port.PortConfigId, OldMapMapper::SheepPortConfigId);
    // Checked before the comparison below, which would also hold if both ids were empty.
    EXPECT_FALSE(port.Neighbors[0].IsEmpty());
    EXPECT_EQ(port.AssignedNeighbor, port.Neighbors[0]);
    EXPECT_EQ(At(map, 3, 3).PortConfigId, OldMapMapper::OrePortConfigId);
    // An unknown direction keeps the port but leaves it without an assigned neighbour.
    EXPECT_TRUE(At(map, 3, 3).AssignedNeighbor.IsEmpty());
}

// The set is shared by both runs, so an id repeated within one map or between two imports makes
// the insert fail. Two maps of 93 hexes give 186 ids.
TEST(OldMapMapper, EveryImportGivesEveryTileANewId)
{
    std::set<contract::Guid> ids;
    for (int run = 0; run < 2; ++run) {
        for (const auto& hex : OldMapMapper::LoadOldMapText(OldMap()).Hexes) {
            EXPECT_TRUE(ids.insert(hex.Id).second);
        }
    }
    EXPECT_EQ(ids.size(), 186u);
}

// LoadOldMapText repairs whatever it is given, so text that was repaired before must pass through
// a second time unchanged.
TEST(OldMapMapper, ARepairedFileIsRepairedNoFurther)
{
    const std::string once = OldJsonPrepare::FixJson(OldMap({{Flat(1, 1), "{terrain: [ GOLD ], value: 9}"}}));
    EXPECT_EQ(OldJsonPrepare::FixJson(once), once);
    EXPECT_EQ(OldMapMapper::LoadOldMapText(once).Hexes.size(), 93u);
}

TEST(OldMapMapper, RefusesWhatItCannotImport)
{
    // Each message is a fragment that must appear somewhere in the error text. Several cases sit
    // just past a limit: 2147483648 is one more than a 32-bit int holds, 65 columns one more than
    // 64, and (1 << 20) + 1 bytes one more than 1048576.
    const struct
    {
        std::string text;
        std::string message;
    } cases[] = {
        {OldMap({}, "columns: 2147483648,\n  rows: 9,"), "JSON columns: integer 2147483648 is out of range"},
        {OldMap({}, "columns: 11,\n  rows: -1,"), "The old map's rows (-1) lie outside 0 to 9"},
        {OldMap({}, "columns: 11,\n  rows: 10,"), "The old map's rows (10) lie outside 0 to 9"},
        {OldMap({}, "columns: 65,\n  rows: 9,"), "The old map's columns (65) lie outside 0 to 64"},
        {OldMap({}, "columns: 11,\n  rows: 9,", 94), "The old map has 94 tiles, fewer than 95"},
        {"{name: x, rows: 9, columns: 11}", "The old map has no tiles"},
        {OldMap({{Flat(0, 0), "{terrain: [LAVA], value: 0}"}}), "Unknown terrain in the old map: LAVA"},
        {OldMap({{Flat(0, 0), "{terrain: [forest], value: 0}"}}), "Unknown terrain in the old map: forest"},
        {OldMap({{Flat(0, 0), "{harbour: {tile: a, direction: left, currency: gold}}"}}),
         "Unknown harbour currency in the old map: gold"},
        {OldMap({{Flat(0, 0), "{terrain: [HILLS], value: 13}"}}), "has the number 13"},
        {"{name: \"never closed", "JSON: [json.exception.parse_error"},
        {std::string(5000, '[') + std::string(5000, ']'), "JSON: nested deeper than 16"},
        {"[]", "JSON: expected an object, found array"},
        {std::string((1u << 20) + 1, ' '), "The old map is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        try {
            (void)OldMapMapper::LoadOldMapText(c.text);
            // Reached only if nothing was thrown. The text is cut to 200 characters because one
            // case is over a million long.
            ADD_FAILURE() << c.text.substr(0, 200);
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(OldMapMapper, TheFileIsLeftAsItWas)
{
    std::random_device device;
    // The random number keeps test runs that share the temporary folder apart.
    const auto folder = fs::temp_directory_path() / ("bh_old_maps_" + std::to_string(device()));
    fs::create_directories(folder);
    const auto good = folder / "old.txt";
    const auto bad = folder / "bad.txt";
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the file's time is read below.
    std::ofstream(good, std::ios::binary) << OldMap();
    std::ofstream(bad, std::ios::binary) << OldMap({{0, "{terrain: [LAVA], value: 0}"}});
    const auto stamp = fs::last_write_time(good);

    EXPECT_EQ(OldMapMapper::LoadOldMap(good).Hexes.size(), 93u);
    // The error type tells the two failures apart: a file that was read but refused gives
    // invalid_argument, a missing one runtime_error.
    EXPECT_THROW(OldMapMapper::LoadOldMap(bad), std::invalid_argument);
    EXPECT_THROW(OldMapMapper::LoadOldMap(folder / "missing.txt"), std::runtime_error);
    const auto text = [](const fs::path& file) {
        // Binary mode keeps line endings untranslated, so the comparison is byte for byte.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(text(good), OldMap());
    EXPECT_EQ(text(bad), OldMap({{0, "{terrain: [LAVA], value: 0}"}}));
    EXPECT_EQ(fs::last_write_time(good), stamp);
    fs::remove_all(folder);
}

// A tick is 100 nanoseconds, so a second has 10,000,000 of them and the 250 nanoseconds count as
// 2, the rest being cut off. The largest 64-bit number of seconds has no tick count that fits, and
// the conversion throws instead of wrapping.
TEST(OldMapTimestamp, CountsTicksOfAHundredNanosecondsFromTheEpoch)
{
    using namespace std::chrono;
    const old_maps::OldMapTimestamp stamp{86'400, 250};
    EXPECT_EQ(stamp.ToDateTime().time_since_epoch().count(), 86'400 * 10'000'000LL + 2);
    EXPECT_THROW((old_maps::OldMapTimestamp{std::numeric_limits<std::int64_t>::max(), 0}.ToDateTime()),
                 std::out_of_range);
}

} // namespace
} // namespace domain
