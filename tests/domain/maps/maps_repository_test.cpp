/*
 * Checks reading and saving of maps against real files in a temporary folder that each fixture
 * test creates and removes. Bundled maps are written under assets/maps and read back by name,
 * while saves land under data/Resources/Maps, so the two sides stay apart. Files that break a
 * limit or a rule must be refused with a message naming the reason, and refused names must leave
 * no file behind. The last test instead takes the repository from the domain's container and reads
 * the maps supplied there.
 */
#include "domain/maps/maps_repository.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/board/grid_factory.hpp"
#include "engine/core/mapping/map_file.hpp"
#include "tests/domain/domain_fixture.hpp"

namespace domain {
namespace {

namespace fs = std::filesystem;
using BrimholtGameplay::Mapping::MapFile;
using BrimholtGameplay::Models::MapModel;

class MapsFolders : public testing::Test
{
  public:
    // Builds a valid map two rows high. The tests tell maps apart by their hex count: 4 columns
    // give 7 hexes and 5 columns give 9. Public because HugeMap calls it from outside the fixture.
    static MapModel Map(const std::string& name, std::int32_t columns = 3)
    {
        BrimholtGameplay::Board::GridGenerationSettings settings{columns, 2};
        auto map = BrimholtGameplay::Board::GridFactory{}.Generate(settings);
        map.Name = name;
        map.SizeX = columns;
        map.SizeY = 2;
        return map;
    }

  protected:
    MapsFolders()
    {
        std::random_device device;
        // Two random numbers in the name keep runs at the same time out of each other's folder.
        // The data folder is not created here, so the first save has to make it.
        root_ = fs::temp_directory_path() / ("bh_maps_" + std::to_string(device()) + std::to_string(device()));
        fs::create_directories(root_ / "assets" / "maps");
    }
    ~MapsFolders() override { fs::remove_all(root_); }

    void WriteAsset(const std::string& file, const std::string& text) const
    {
        // Binary mode keeps the bytes as given on any platform. The temporary stream closes at the
        // end of the statement, so the file is complete before a repository reads it.
        std::ofstream(root_ / "assets" / "maps" / file, std::ios::binary) << text;
    }
    fs::path Data() const { return root_ / "data"; }
    MapsRepository Repository() const { return MapsRepository(root_ / "assets", Data()); }

    // A missing folder gives an empty list. The order of the names is unspecified, so a folder
    // with several files would need sorting before a comparison.
    static std::vector<std::string> Files(const fs::path& folder)
    {
        std::vector<std::string> names;
        if (fs::exists(folder)) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    static std::string Text(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path root_;
};

TEST_F(MapsFolders, ListsTheMapFilesByNameAndFindsThemByTheExactName)
{
    // Beta is written before Alpha, so the expected order has to come from sorting and not from
    // the order of writing.
    WriteAsset("Beta.json", MapFile::Write(Map("Beta")));
    WriteAsset("Alpha.json", MapFile::Write(Map("Alpha", 4)));
    WriteAsset("notes.txt", "not a map");
    auto maps = Repository();
    EXPECT_EQ(maps.GetMaps(), (std::vector<std::string>{"Alpha", "Beta"}));

    auto alpha = maps.GetMapByName("Alpha");
    ASSERT_TRUE(alpha.has_value());
    EXPECT_EQ(alpha->Name, "Alpha");
    EXPECT_EQ(alpha->Hexes.size(), 7u);
    // A new map on every call: changing one leaves the next untouched.
    alpha->Hexes.clear();
    EXPECT_EQ(maps.GetMapByName("Alpha")->Hexes.size(), 7u);

    // Names that must find nothing: a different case, even where the file system ignores case, an
    // unknown name, an empty one, a path, and a file without the map extension.
    for (const char* other : {"alpha", "ALPHA", "Gamma", "", "../assets/maps/Alpha", "notes"}) {
        EXPECT_FALSE(maps.GetMapByName(other).has_value()) << other;
    }
}

// A small grid that claims 65 x 65.
std::string HugeMap()
{
    auto map = MapsFolders::Map("Huge");
    // Only the claimed size changes, not the hexes. 65 is one above the limit of 64, so the claim
    // alone must cause the refusal.
    map.SizeX = map.SizeY = 65;
    return MapFile::Write(map);
}

TEST_F(MapsFolders, AHostileFileIsRefusedWithItsReason)
{
    // Left open after the Id, so that a case can append the field it is about.
    const std::string tile = R"({"Id": "eb49bf22-1a03-4487-b5a6-e34e865ae923", )";
    const std::string other = R"("a9e4e243-a3b0-4a86-84dc-b7d152bc8358")";
    // Fills the unused neighbour slots. In the OneWay case the first tile names the second in one
    // of six slots, and the second names no neighbour back.
    const std::string empty = R"("00000000-0000-0000-0000-000000000000")";
    // The message is a part of the expected text. The two large files meet different limits: 9 <<
    // 20 is 9437184 bytes, above the 8388608 allowed for map text, while 20 << 20 is 20971520 and
    // is already refused when the asset is read.
    const struct
    {
        std::string name;
        std::string text;
        std::string message;
    } cases[] = {
        {"NotJson", "Name: Lost", "JSON: [json.exception.parse_error"},
        {"NullGuid", R"({"MapGuidId": null})", "JSON MapGuidId: expected a GUID string, found null"},
        {"OneWay",
         R"({"Hexes": [)" + tile + R"("Neighbors": [)" + other + "," + empty + "," + empty + "," + empty + "," + empty +
             "," + empty + R"(]}, {"Id": )" + other + "}]}",
         "Invalid map: tile eb49bf22-1a03-4487-b5a6-e34e865ae923 and tile a9e4e243-a3b0-4a86-84dc-b7d152bc8358 "
         "disagree on their link"},
        {"Thirteen", R"({"Hexes": [)" + tile + R"("AssignedDiceNumber": 13}]})",
         "Invalid map: tile eb49bf22-1a03-4487-b5a6-e34e865ae923 has the number 13"},
        {"Huge", HugeMap(), "Invalid map: size 65 x 65 is outside 0 to 64"},
        {"Padded", R"({"Name": ")" + std::string(9u << 20, 'x') + R"("})", "bytes, more than 8388608"},
        {"Twenty", std::string(20u << 20, ' '), "Text asset maps/Twenty.json is too large to read"},
        {"Deep", std::string(10'000, '[') + std::string(10'000, ']'), "JSON: nested deeper than 32"},
    };
    for (const auto& c : cases) {
        WriteAsset(c.name + ".json", c.text);
        try {
            (void)Repository().GetMapByName(c.name);
            ADD_FAILURE() << c.name << " was read";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST_F(MapsFolders, SavesUnderAPlainFileNameOnly)
{
    const auto folder = Data() / "Resources" / "Maps";
    auto maps = Repository();
    maps.SaveMap(Map("Test_1"));
    EXPECT_EQ(Files(folder), (std::vector<std::string>{"Test_1.json"}));
    EXPECT_EQ(MapFile::Read(Text(folder / "Test_1.json")).Name, "Test_1");

    // The length of 4 keeps the zero byte in the last name; without it the string would end at
    // "nul" and be a plain name.
    for (const std::string& name : std::vector<std::string>{"../x", "a/b", "a\\b", "", ".", "..",
                                                            std::string("tab\there"), std::string("nul\0", 4)}) {
        EXPECT_THROW(maps.SaveMap(Map(name)), std::invalid_argument) << name;
    }
    // The refused names must have left nothing: not in the maps folder, not one level up, where
    // "../x" would lead from there, and not beside the data folder.
    EXPECT_EQ(Files(folder), (std::vector<std::string>{"Test_1.json"}));
    EXPECT_EQ(Files(Data() / "Resources"), (std::vector<std::string>{"Maps"}));
    EXPECT_FALSE(fs::exists(Data().parent_path() / "x.json"));
}

TEST_F(MapsFolders, ASecondSaveReplacesTheFileWhole)
{
    const auto file = Data() / "Resources" / "Maps" / "Test_1.json";
    auto maps = Repository();
    maps.SaveMap(Map("Test_1", 3));
    const std::string first = Text(file);
    // A reader that opened the first file goes on reading it whole while the second save lands.
    std::ifstream reader(file, std::ios::binary);
    maps.SaveMap(Map("Test_1", 5));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), first);
    EXPECT_EQ(MapFile::Read(Text(file)).Hexes.size(), 9u);
    // One name in the folder also shows that no temporary file stays behind.
    EXPECT_EQ(Files(file.parent_path()), (std::vector<std::string>{"Test_1.json"}));
}

TEST(MapInstaller, TheDomainBindsOneRepositoryOverTheBundledMaps)
{
    domain_test::DomainFixture app("maps");
    const auto maps = app.Get<IMapsRepository>();
    // Two lookups give the same object, so its users share one repository.
    EXPECT_EQ(maps.get(), app.Get<IMapsRepository>().get());
    const auto names = maps->GetMaps();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Classic");
    const auto grand = maps->GetMapByName("Grand");
    ASSERT_TRUE(grand.has_value());
    EXPECT_EQ(grand->Name, "Grand");
    EXPECT_FALSE(grand->Hexes.empty());
}

} // namespace
} // namespace domain
