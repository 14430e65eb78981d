/*
 * Writes a map to JSON text with MapFile and reads it back, and pins the layout of that text. One
 * test sends a fully filled map through Write and then Read; another parses the written text to
 * check member order, null and number notation. The remaining tests feed hand-made text to Read,
 * showing what it tolerates and that an error names the member at fault.
 */
#include "engine/core/mapping/map_file.hpp"

#include "contract/codec/decode_error.hpp"
#include "engine/core/board/grid_factory.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace BrimholtGameplay::Mapping {
namespace {

using Models::Map::MapModel;

// A 3 x 2 grid with every member of the map and of one tile set away from its default.
MapModel FullMap()
{
    Board::GridGenerationSettings settings{3, 2};
    MapModel map = Board::GridFactory{}.Generate(settings);
    map.MapGuidId = NewGuid();
    // Larger than 32 bits can hold (4,294,967,295 at most), so an id narrowed anywhere on the way
    // would come back changed.
    map.MapId = 9'000'000'000;
    map.Name = "Skerry";
    // The letter outside ASCII has to survive both encoding and decoding.
    map.Description = "Two rows, ü";
    map.MaxPlayers = 3;
    map.VictoryPoints = 17;
    map.SizeX = 3;
    map.SizeY = 2;
    // Only tile 1 is filled in. Tile 0 stays as generated and serves below as the tile without a
    // port.
    auto& hex = map.Hexes[1];
    hex.IsWater = false;
    hex.TileConfigId = NewGuid();
    hex.AssignedDiceNumber = 8;
    hex.RandomTile = true;
    hex.FogOfWar = true;
    hex.RevealFogOfWar = true;
    hex.ShowPortPreview = true;
    hex.PortConfigId = NewGuid();
    hex.AssignedNeighbor = hex.Neighbors[1];
    hex.HasRaid = true;
    hex.IsImmune = true;
    hex.IsDisabledOnInitial = true;
    return map;
}

// Compares member by member, so a failure names the one that differs. A member added to the map or
// tile needs a line here, or its loss goes unnoticed.
void ExpectSameMap(const MapModel& read, const MapModel& written)
{
    EXPECT_EQ(read.MapGuidId, written.MapGuidId);
    EXPECT_EQ(read.MapId, written.MapId);
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.Description, written.Description);
    EXPECT_EQ(read.MaxPlayers, written.MaxPlayers);
    EXPECT_EQ(read.VictoryPoints, written.VictoryPoints);
    EXPECT_EQ(read.SizeX, written.SizeX);
    EXPECT_EQ(read.SizeY, written.SizeY);
    // The loop indexes both lists with one counter, so a difference in length has to end the
    // helper first. ASSERT_EQ returns from this helper only, not from the calling test.
    ASSERT_EQ(read.Hexes.size(), written.Hexes.size());
    for (std::size_t i = 0; i < read.Hexes.size(); ++i) {
        const auto& a = read.Hexes[i];
        const auto& b = written.Hexes[i];
        EXPECT_EQ(a.Id, b.Id);
        EXPECT_EQ(a.Position, b.Position);
        EXPECT_EQ(a.Neighbors, b.Neighbors);
        EXPECT_EQ(a.IsWater, b.IsWater);
        EXPECT_EQ(a.TileConfigId, b.TileConfigId);
        EXPECT_EQ(a.AssignedDiceNumber, b.AssignedDiceNumber);
        EXPECT_EQ(a.RandomTile, b.RandomTile);
        EXPECT_EQ(a.FogOfWar, b.FogOfWar);
        EXPECT_EQ(a.RevealFogOfWar, b.RevealFogOfWar);
        EXPECT_EQ(a.ShowPortPreview, b.ShowPortPreview);
        EXPECT_EQ(a.PortConfigId, b.PortConfigId);
        EXPECT_EQ(a.AssignedNeighbor, b.AssignedNeighbor);
        EXPECT_EQ(a.HasRaid, b.HasRaid);
        EXPECT_EQ(a.IsImmune, b.IsImmune);
        EXPECT_EQ(a.IsDisabledOnInitial, b.IsDisabledOnInitial);
    }
}

TEST(MapFile, AWrittenMapReadsBackWithEveryMember)
{
    const MapModel map = FullMap();
    ExpectSameMap(MapFile::Read(MapFile::Write(map)), map);
}

TEST(MapFile, WritesEveryMemberInTheFilesOrderIndentedByTwo)
{
    MapModel map = FullMap();
    // An empty description is written as null, which is checked below; Read turns null back into
    // an empty text.
    map.Description.clear();
    const std::string text = MapFile::Write(map);
    EXPECT_EQ(text.rfind("{\n  \"MapGuidId\": \"", 0), 0u) << text.substr(0, 40);
    // ordered_json keeps the members in the order of the text. The plain json type sorts them by
    // name and would hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (const auto& [name, value] : json.items()) {
        members.push_back(name);
    }
    EXPECT_EQ(members, (std::vector<std::string>{"MapGuidId", "MapId", "Name", "Description", "MaxPlayers",
                                                 "VictoryPoints", "Hexes", "SizeX", "SizeY"}));
    EXPECT_TRUE(json["Description"].is_null());
    std::vector<std::string> tileMembers;
    for (const auto& [name, value] : json["Hexes"][1].items()) {
        tileMembers.push_back(name);
    }
    EXPECT_EQ(tileMembers,
              (std::vector<std::string>{"Id", "Position", "Neighbors", "IsWater", "TileConfigId", "AssignedDiceNumber",
                                        "RandomTile", "FogOfWar", "RevealFogOfWar", "ShowPortPreview", "PortConfigId",
                                        "AssignedNeighbor", "HasRaid", "IsImmune", "HasPort", "IsDisabledOnInitial"}));
    // HasPort is derived from the tile's PortConfigId and written for readers of the file; Read
    // takes no notice of it.
    EXPECT_TRUE(json["Hexes"][1]["HasPort"].get<bool>());
    EXPECT_FALSE(json["Hexes"][0]["HasPort"].get<bool>());
    // A slot without a neighbour is written as the all-zero id, so the list keeps its six
    // positions.
    EXPECT_EQ(json["Hexes"][0]["Neighbors"][0], "00000000-0000-0000-0000-000000000000");
    // Whole numbers are written as floats.
    EXPECT_NE(text.find("\"X\": 1.0"), std::string::npos);
}

// A one-tile map in the file's notation with one member of the tile replaced.
std::string OneTile(const std::string& tileMembers, const std::string& mapMembers = R"("Description": "d",)")
{
    // The comma after the Id is added only when members follow, as JSON allows no trailing comma.
    // The mapMembers text is placed before Hexes and therefore has to end with its own comma.
    return R"({"MapGuidId": "3d8f6a52-1c4e-4b7a-9e21-6f0b2d7c9a10", "Name": "One", )" + mapMembers +
           R"( "Hexes": [{"Id": "eb49bf22-1a03-4487-b5a6-e34e865ae923")" + (tileMembers.empty() ? "" : ", ") +
           tileMembers + "}], \"SizeX\": 1}";
}

TEST(MapFile, ReadsLeniently)
{
    // A whole-number position, any letter case, extra members, HasPort ignored for PortConfigId.
    const auto map = MapFile::Read(OneTile(R"("position": {"x": 3.0, "Y": 4}, "HASPORT": true, "Extra": [1, {}],
                                              "isWater": true)",
                                           R"("Unknown": {"a": null},)"));
    ASSERT_EQ(map.Hexes.size(), 1u);
    EXPECT_EQ(map.Hexes[0].Position, (Vector2{3.0f, 4.0f}));
    EXPECT_TRUE(map.Hexes[0].IsWater);
    EXPECT_FALSE(map.Hexes[0].HasPort());
    // The text has no Neighbors at all, which gives six empty slots; a list that is present but
    // short is refused in the next test.
    EXPECT_EQ(map.Hexes[0].Neighbors, (std::array<Guid, 6>{}));
    // Missing members keep a new record's defaults.
    EXPECT_TRUE(map.Description.empty());
    EXPECT_EQ(map.MapId, 0);
    EXPECT_EQ(map.SizeX, 1);
    EXPECT_EQ(map.SizeY, 0);
    EXPECT_TRUE(MapFile::Read(OneTile("", R"("Description": null,)")).Description.empty());
}

TEST(MapFile, ABadMemberIsNamed)
{
    // The expected texts include the path with the tile's index. The value 1e300 is a valid double
    // but far above the largest float, about 3.4e38, so the position cannot be held as a finite
    // one.
    const struct
    {
        std::string text;
        std::string message;
    } cases[] = {
        {OneTile(R"("TileConfigId": null)"), "JSON Hexes[0].TileConfigId: expected a GUID string, found null"},
        {OneTile(R"("Neighbors": ["eb49bf22-1a03-4487-b5a6-e34e865ae923"])"), "neighbour slots instead of 6"},
        {OneTile(R"("AssignedDiceNumber": "8")"), "JSON Hexes[0].AssignedDiceNumber: expected an integer"},
        {OneTile(R"("Position": {"X": 1e300, "Y": 0})"), "lies at no finite position"},
        {"[]", "JSON: expected an object, found array"},
    };
    for (const auto& c : cases) {
        try {
            (void)MapFile::Read(c.text);
            ADD_FAILURE() << c.text;
        } catch (const std::exception& error) {
            // Only the text is compared, so the cases may end in different exception types as long
            // as they derive from std::exception.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace BrimholtGameplay::Mapping
