// Faulty configuration assets and configurations: each is refused with a message that leads to the fault.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "tests/app/config/bundled_data.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A private copy of the bundled assets that one case may spoil.
class AssetCopy
{
  public:
    // Copies only the config folder, under a name with two random numbers, so that test processes
    // running side by side do not spoil each other's files. The bundled assets themselves are
    // never written to.
    AssetCopy()
    {
        std::random_device device;
        root_ = fs::temp_directory_path() / ("bh_config_assets_" + std::to_string(device()) + std::to_string(device()));
        fs::create_directories(root_);
        fs::copy(bh_test::AssetsDir() / "config", root_ / "config", fs::copy_options::recursive);
    }
    // The object owns its folder on disk and removes it with everything in it. That is why copying
    // is deleted: the first of two owners to go would take the files from the other.
    ~AssetCopy() { fs::remove_all(root_); }
    AssetCopy(const AssetCopy&) = delete;
    AssetCopy& operator=(const AssetCopy&) = delete;

    // Reads the file whole, byte for byte as the stream gives it. A file that cannot be opened
    // yields an empty string, not an exception.
    std::string Text(const std::string& file) const
    {
        std::ifstream in(root_ / file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Replaces the whole file. The stream is a temporary that is flushed and closed at the end of
    // the statement, so a Load that follows reads the new text. The method is const since it
    // changes the disk and not the object.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(root_ / file) << text; }
    json Json(const std::string& file) const { return json::parse(Text(file)); }
    void WriteJson(const std::string& file, const json& value) const { Write(file, value.dump(2)); }

    // Takes the same store and loader as the bundled data, only rooted at the copy, so a case
    // differs from a normal load by its spoilt file alone.
    app::config::MetaDataScriptable Load() const
    {
        return app::config::LoadMetaData(platform::assets::TextAssetStore(root_));
    }

  private:
    fs::path root_;
};

// One way to spoil the assets and the error it must lead to. The file is compared exactly, the
// entry by its start, and the reason as a fragment of the message.
struct Corruption
{
    // Becomes the last part of the test's name, so it has to be unique in the suite and made of
    // letters and digits.
    const char* name;
    // Runs on a fresh copy before the load. It gets the copy as const, which still lets it rewrite
    // files through Write and WriteJson.
    std::function<void(const AssetCopy&)> spoil;
    std::string file;  // the file the error names
    std::string entry; // and the start of the entry it names
    std::string reason;
};

class CorruptedAsset : public testing::TestWithParam<Corruption>
{
};

TEST(ConfigAssetLoader, LoadsTheBundledAssetsIntoEveryAsset)
{
    const AssetCopy copy;
    const auto meta = copy.Load();
    // A section that was never filled would have an empty list or an empty id, so the counts and
    // the non-empty checks below tell a loaded section from a default one.
    EXPECT_EQ(meta.GameResourcesConfig.Configs.size(), 9u);
    EXPECT_NE(meta.TilesProductionConfig.GetConfig(app::config::ConfigIds::ForestTile), nullptr);
    EXPECT_EQ(meta.UIProductionChartConfig.Tiles.size(), 6u);
    EXPECT_EQ(meta.UITradingConfig.ReceiveFirstLineCards.size(), 5u);
    EXPECT_FALSE(meta.UITradingConfig.BankCard.Id.IsEmpty());
    EXPECT_EQ(meta.DevCardsConfig.Configs.size(), 30u);
    EXPECT_FALSE(meta.DevCardsConfig.UIPoliticsCardCoverBigSprite.empty());
    EXPECT_EQ(meta.UIGameHudConfig.Commodities.size(), 3u);
    EXPECT_FALSE(meta.TileTextColorsConfigScriptable.Colors.empty());
    EXPECT_FALSE(meta.AvatarConfigsScriptable.Avatars.empty());
    for (const auto& building : meta.BuildingsConfig.Configs) {
        // Every player colour has its look of every piece.
        for (const auto& color : meta.PlayerConfig.Colors) {
            // Comparing the colour is what makes this a check: GetStyleByColorId answers with the
            // first style when a colour has none of its own, so a result that is merely not null
            // would prove nothing.
            EXPECT_EQ(building.GetStyleByColorId(color.Id)->ColorId, color.Id) << building.InternalName;
        }
    }
}

TEST_P(CorruptedAsset, IsRefusedNamingTheFileAndTheEntry)
{
    const auto& c = GetParam();
    const AssetCopy copy;
    c.spoil(copy);
    try {
        (void)copy.Load();
        // FAIL records the failure and returns from the test, so the handler below deals only with
        // the loader's own error. An exception of another type is not caught here and fails the
        // test by itself.
        FAIL() << "accepted";
    } catch (const app::config::ConfigAssetError& error) {
        EXPECT_EQ(error.file(), c.file);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the entry begins with the expected text. "Productions[2]" thus also accepts
        // "Productions[2] (Hills)".
        EXPECT_EQ(error.entry().rfind(c.entry, 0), 0u) << error.entry();
        const std::string message = error.what();
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

// Well formed as an id, so it gets through parsing and is refused only when something looks it up.
const std::string kUnknown = "7d3c9a1e-0000-4000-8000-000000000001";

// Each case becomes a test of its own, named by the generator at the end. A case should leave the
// rest of the assets intact, because the load stops at the first error and that error must be the
// one the case describes.
INSTANTIATE_TEST_SUITE_P(
    Faults, CorruptedAsset,
    testing::Values(
        Corruption{
            "TruncatedJson",
            [](const AssetCopy& a) { a.Write("config/resources.json", a.Text("config/resources.json").substr(0, 80)); },
            "config/resources.json", "text", "not valid JSON"},
        Corruption{"RepeatedMember",
                   [](const AssetCopy& a) {
                       // Written as raw text because a json object holds a key only once: a
                       // repeated member could not be produced through WriteJson.
                       a.Write("config/culture.json",
                               R"({"ScienceUpgradeResource": "00000000-0000-0000-0000-000000000000",
                                                         "ScienceUpgradeResource": "00000000-0000-0000-0000-000000000000"})");
                   },
                   "config/culture.json", "member \"ScienceUpgradeResource\"", "repeated"},
        Corruption{"WrongKindOfValue",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/tiles.json");
                       // A number where the id's text belongs. The entry is only "value" for such
                       // a fault, and the path to the member, Tiles[2].Id, is looked for in the
                       // message.
                       j["Tiles"][2]["Id"] = 12;
                       a.WriteJson("config/tiles.json", j);
                   },
                   "config/tiles.json", "value", "Tiles[2].Id"},
        Corruption{"EmptyFile", [](const AssetCopy& a) { a.Write("config/ports.json", ""); }, "config/ports.json",
                   "text", "not valid JSON"},
        Corruption{"DuplicateBuildingId",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/buildings.json");
                       // The first holder of an id keeps it, so the error names the later entry,
                       // City at index 1, and not the entry it was copied from.
                       j["Buildings"][1]["Id"] = j["Buildings"][0]["Id"];
                       a.WriteJson("config/buildings.json", j);
                   },
                   "config/buildings.json", "Buildings[1] (City)", "id is held by an earlier entry"},
        Corruption{"DuplicateResourceType",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/resources.json");
                       // Entry 3 is Ore, whose own kind is 4. With 3 it claims the kind of Wood,
                       // which stands earlier in the list.
                       j["Resources"][3]["ResourceType"] = 3;
                       a.WriteJson("config/resources.json", j);
                   },
                   "config/resources.json", "Resources[3] (Ore)", "resource type is held by an earlier entry"},
        Corruption{"DuplicateCardAction",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/dev_cards.json");
                       // Type and name are changed together so that they do not contradict each
                       // other. The expected label is still CommodityMonopoly, so it does not come
                       // from either of these two members.
                       j["Cards"][5]["ActionType"] = 1;
                       j["Cards"][5]["ActionName"] = "CommercialHarbor";
                       a.WriteJson("config/dev_cards.json", j);
                   },
                   "config/dev_cards.json", "Cards[5] (CommodityMonopoly)", "action type is held by an earlier"},
        Corruption{"DuplicateProductionTile",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/tile_productions.json");
                       // The bundled list has seven productions, at indexes 0 to 6, so the copy of
                       // entry 1, Field, lands at index 7 and is the one reported.
                       j["Productions"].push_back(j["Productions"][1]);
                       a.WriteJson("config/tile_productions.json", j);
                   },
                   "config/tile_productions.json", "Productions[7] (Field)", "held by an earlier entry"},
        Corruption{"DanglingProductionResource",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/tile_productions.json");
                       // Spoils a reference three levels down, to check that the error gives the
                       // full path: the production, its row and the resource within the row.
                       j["Productions"][0]["Rows"][1]["Resources"][1]["ResourceId"] = kUnknown;
                       a.WriteJson("config/tile_productions.json", j);
                   },
                   "config/tile_productions.json", "Productions[0] (Forest).Rows[1].Resources[1]",
                   "resource " + kUnknown + " is not in config/resources.json"},
        Corruption{"DanglingProductionTile",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/tile_productions.json");
                       j["Productions"][2]["TileId"] = kUnknown;
                       a.WriteJson("config/tile_productions.json", j);
                   },
                   "config/tile_productions.json", "Productions[2]", "is not in config/tiles.json"},
        Corruption{"DanglingStyleColour",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/buildings.json");
                       // The building itself stays valid; only the colour that its first style
                       // belongs to is unknown, so the error has to name the style and not just
                       // the building.
                       j["Buildings"][2]["Styles"][0]["ColorId"] = kUnknown;
                       a.WriteJson("config/buildings.json", j);
                   },
                   "config/buildings.json", "Buildings[2] (CityWall).Styles[0]", "is not in config/player_colors.json"},
        Corruption{"DanglingHudResource",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/game_hud.json");
                       // The HUD lists bare ids, with no object around them, so the entry is named
                       // by list and index without a label.
                       j["Commodities"][2] = kUnknown;
                       a.WriteJson("config/game_hud.json", j);
                   },
                   "config/game_hud.json", "Commodities[2]", "is not in config/resources.json"},
        Corruption{"PortTradesAnotherResource",
                   [](const AssetCopy& a) {
                       auto ports = a.Json("config/ports.json");
                       // The id taken over from port 4 is that of a configured resource, so a
                       // plain reference check passes. Only the rule that ties the Wood port to
                       // Wood can refuse it.
                       ports["Ports"][0]["ResourceId"] = ports["Ports"][4]["ResourceId"];
                       a.WriteJson("config/ports.json", ports);
                   },
                   "config/ports.json", "Ports[0] (Wood)", "must trade Wood"},
        Corruption{"TerrainNameOnAnotherId",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/tiles.json");
                       // The Forest production now refers to a tile that is gone as well. The
                       // expected error is still the one in tiles.json, so the check of the tile's
                       // own id has to come before that of the references to it.
                       j["Tiles"][0]["Id"] = kUnknown;
                       a.WriteJson("config/tiles.json", j);
                   },
                   "config/tiles.json", "Tiles[0] (Forest)", "must have the id 61292a30"},
        Corruption{"VillageRowStartsWithAnotherResource",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/tile_productions.json");
                       // Hills receives the first resource of Field's first row, Wheat instead of
                       // Clay. It is a configured resource, so what fails is the rule on what the
                       // row starts with.
                       j["Productions"][2]["Rows"][0]["Resources"][0]["ResourceId"] =
                           j["Productions"][1]["Rows"][0]["Resources"][0]["ResourceId"];
                       a.WriteJson("config/tile_productions.json", j);
                   },
                   "config/tile_productions.json", "Productions[2] (Hills)", "must start with Clay"},
        Corruption{"CommodityFlagDisagreesWithKind",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/resources.json");
                       // Cloth is of kind 7, one of the three commodities, so the flag now
                       // contradicts the kind.
                       j["Resources"][6]["IsCommodity"] = false;
                       a.WriteJson("config/resources.json", j);
                   },
                   "config/resources.json", "Resources[6] (Cloth)", "IsCommodity disagrees"},
        Corruption{"CultureTrackPaidWithABasicResource",
                   [](const AssetCopy& a) {
                       auto culture = a.Json("config/culture.json");
                       // Entry 1 is a configured resource but a basic one, so the id resolves and
                       // only the demand for a commodity refuses it.
                       culture["CommerceUpgradeResource"] = a.Json("config/resources.json")["Resources"][1]["Id"];
                       a.WriteJson("config/culture.json", culture);
                   },
                   "config/culture.json", "CommerceUpgradeResource", "paid with a commodity"},
        Corruption{"ColourThatIsNoHtmlColour",
                   [](const AssetCopy& a) {
                       auto j = a.Json("config/player_colors.json");
                       // Starts with a real colour name, so a lookup content with a matching
                       // beginning would accept it.
                       j["Colors"][3]["Color"] = "whiteish";
                       a.WriteJson("config/player_colors.json", j);
                   },
                   "config/player_colors.json", "Colors[3] (whiteish)", "not an HTML colour"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ConfigAssetLoader, RefusesAMissingAssetNamingIt)
{
    std::random_device device;
    const auto root = fs::temp_directory_path() / ("bh_config_assets_none_" + std::to_string(device()));
    // The folder exists and is empty, so the fault is a missing file. The error expected below
    // names resources.json, hence this asset has to be the first one the loader misses.
    fs::create_directories(root / "config");
    try {
        (void)app::config::LoadMetaData(platform::assets::TextAssetStore(root));
        FAIL() << "accepted";
    } catch (const app::config::ConfigAssetError& error) {
        EXPECT_EQ(error.file(), "config/resources.json");
        EXPECT_EQ(error.entry(), "file");
        EXPECT_NE(std::string(error.what()).find("not found"), std::string::npos) << error.what();
    }
    fs::remove_all(root);
}

// The checks a configuration must pass before a game starts on it, on the bundled one spoilt one way at a time.
struct RulesFault
{
    // Serves as the test's name, like the name of a Corruption.
    const char* name;
    // Changes the finished rules configuration in memory; no file is touched.
    std::function<void(contract::BrimholtConfigDto&)> spoil;
    // The complete message after the fixed prefix. It is compared for equality, so a change of
    // wording in the validator has to be repeated here.
    std::string reason;
};

class InvalidRulesConfig : public testing::TestWithParam<RulesFault>
{
};

TEST(RulesConfigBuilder, AcceptsTheBundledConfiguration)
{
    const auto config = bh_test::BundledRulesConfig();
    EXPECT_NO_THROW(app::config::ValidateRulesConfig(config));
}

TEST_P(InvalidRulesConfig, IsRefusedWithTheReason)
{
    // Built anew for each case, so no case sees the damage done by another.
    auto config = bh_test::BundledRulesConfig();
    GetParam().spoil(config);
    try {
        // Called directly because the fault is put in after BuildRulesConfig has done its work;
        // the unspoilt configuration must get through that first.
        app::config::ValidateRulesConfig(config);
        FAIL() << "accepted";
    } catch (const app::config::InvalidRulesConfigurationError& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid rules configuration: " + GetParam().reason);
    }
}

// The hand layouts of the screens, checked with the rules configuration they are loaded with.
TEST(RulesConfigBuilder, RefusesHandLayoutsThatLeaveACardOut)
{
    struct Case
    {
        // Works on the loaded assets and not on the rules configuration: the layouts belong to the
        // screens' assets, and BuildRulesConfig, which gets those assets, is what refuses them.
        std::function<void(app::config::MetaDataScriptable&)> spoil;
        std::string reason;
    };
    // Finds the id by name so that no id has to be written out here. If nothing is called Paper,
    // the empty id comes back, the erase below removes nothing, and the case fails as accepted.
    const auto paper = [](const app::config::MetaDataScriptable& m) {
        for (const auto& r : m.GameResourcesConfig.Configs) {
            if (r.InternalName == "Paper") {
                return r.Id;
            }
        }
        return contract::Guid{};
    };
    const Case cases[] = {
        {[&](auto& m) { std::erase(m.UITradingConfig.GiveSecondLineCards, paper(m)); },
         "the trading layout does not list Paper"},
        {[&](auto& m) { std::erase(m.UIGameHudConfig.Commodities, paper(m)); }, "the HUD does not list Paper"},
    };
    for (const auto& c : cases) {
        // Loaded again for each case; otherwise the second case would still lack Paper in the
        // trading layout and fail with the first one's message.
        auto meta = app::config::LoadMetaData(platform::assets::TextAssetStore(bh_test::AssetsDir()));
        c.spoil(meta);
        try {
            app::config::BuildRulesConfig(meta, bh_test::ConfigMapper());
            // Unlike FAIL this does not leave the function, so the remaining case still runs.
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const app::config::InvalidRulesConfigurationError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid rules configuration: " + c.reason);
        }
    }
}

// Removes the matching elements of an optional list. The list must be present, as it is
// dereferenced without a check; on the bundled configuration the lists used below are.
template <typename T, typename Pred> void EraseIf(std::optional<std::vector<T>>& list, Pred pred)
{
    std::erase_if(*list, pred);
}

// Each case breaks one rule of the configuration, and the message must give the missing or wrong
// item by its name, type or id.
INSTANTIATE_TEST_SUITE_P(
    Faults, InvalidRulesConfig,
    testing::Values(
        RulesFault{
            "TerrainNameMissing",
            [](auto& c) { EraseIf(c.TilesConfig->TileConfigs, [](const auto& tile) { return tile.Name == "Sheep"; }); },
            "no tile named \"Sheep\""},
        RulesFault{"TerrainNameInAnotherCase",
                   [](auto& c) {
                       // The tile keeps its id and all else; only the first letter changes. The
                       // lookup of terrain by name therefore has to tell upper from lower case.
                       for (auto& tile : *c.TilesConfig->TileConfigs) {
                           if (tile.Name == "Hills")
                               tile.Name = "hills";
                       }
                   },
                   "no tile named \"Hills\""},
        RulesFault{"TerrainWithoutProduction",
                   [](auto& c) {
                       // The tile itself stays, so what is missed is the production that belongs
                       // to it.
                       EraseIf(c.TileProductionsConfig->Productions,
                               [](const auto& p) { return p.TileConfigId == app::config::ConfigIds::GoldTile; });
                   },
                   "no tile production for tile Gold"},
        RulesFault{"ProductionWithoutCityRow",
                   [](auto& c) {
                       // Entry 0 is Forest, and type 1 is the city's row. The village's row
                       // remains, so a check for the mere presence of rows would not be enough.
                       EraseIf((*c.TileProductionsConfig->Productions)[0].Productions,
                               [](const auto& row) { return row.BuildingType == 1; });
                   },
                   "the tile production of Forest has no row for building type 1"},
        RulesFault{"BuildingTypeMissing",
                   [](auto& c) {
                       EraseIf(c.BuildingPlacingsConfig->Buildings, [](const auto& b) { return b.BuildingType == 4; });
                   },
                   "no building of type 4"},
        RulesFault{"EmptyDeck",
                   [](auto& c) {
                       // The cards stay listed with a quantity of 0. A deck is thus judged by the
                       // copies in it, not by its entries, and a single card with one copy would
                       // keep it from being empty.
                       for (auto& card : *c.DevCardsConfig->DevCardConfigs) {
                           if (card.CultureType == contract::BrimholtCultureType::Politics)
                               card.QuantityInDeck = 0;
                       }
                   },
                   "the Politics deck is empty"},
        RulesFault{
            "ResourceKindMissing",
            [](auto& c) { EraseIf(c.ResourcesConfig->Resources, [](const auto& r) { return r.ResourceType == 9; }); },
            "no resource of type 9"},
        RulesFault{"ProducedResourceUnknown",
                   [](auto& c) {
                       // The first resource of Field's first row. The message names the tile by
                       // its id here, while the messages on missing productions and rows give the
                       // tile's name.
                       auto& row = (*(*c.TileProductionsConfig->Productions)[1].Productions)[0];
                       (*row.Resources)[0].ResourceId = contract::Guid::Parse(kUnknown);
                   },
                   "the tile production of " + app::config::ConfigIds::FieldTile.ToString() + " names the resource " +
                       kUnknown + ", which is not configured"},
        RulesFault{"SectionMissing", [](auto& c) { c.DevCardsConfig.reset(); }, "DevCardsConfig is missing"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
