// The bundled configuration and maps: loaded as the client loads them, turned into the rules configuration, and
// every map prepared by the engine's own map preparation on that configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/config/config_ids.hpp"
#include "engine/core/board/hex_creation_extension.hpp"
#include "engine/core/board/map_model_extension.hpp"
#include "engine/rules/board/map_logic.hpp"
#include "engine/rules/board/port_logic.hpp"
#include "engine/rules/economy/random_logic.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/engine/rules/rule_harness.hpp"

namespace {

using app::config::ConfigIds::RandomPort;
using app::config::ConfigIds::RandomTile;
using app::config::ConfigIds::SwampTile;
using contract::Guid;
namespace Models = BrimholtGameplay::Models;

// The result refers into the configuration passed in, so that object has to outlive it.
const contract::ResourceConfigDto& ResourceOf(const contract::BrimholtConfigDto& config, int type)
{
    return config.ResourcesConfig->GetResourceByType(type);
}

// Turns rows of id and amount into pairs of kind and amount, so that expectations can be written
// as small numbers: Wood's id with amount 1 becomes {3, 1}. The order of the rows is kept, and
// comparisons therefore check it too.
std::vector<std::pair<int, int>> Kinds(const contract::BrimholtConfigDto& config,
                                       const std::vector<contract::ResourceWithAmountConfigDto>& rows)
{
    std::vector<std::pair<int, int>> kinds;
    for (const auto& row : rows) {
        kinds.emplace_back(config.ResourcesConfig->GetResourceById(row.ResourceId).ResourceType, row.Amount);
    }
    return kinds;
}

// Finds the row of a building type within one tile's production. A missing row throws and does not
// come back as an empty list, because an empty list has a meaning of its own: the swamp has both
// rows with nothing in them.
const std::vector<contract::ResourceWithAmountConfigDto>& Row(const contract::TileProductionConfigDto& entry, int type)
{
    for (const auto& row : *entry.Productions) {
        if (row.BuildingType == type) {
            return *row.Resources;
        }
    }
    throw std::runtime_error("no row " + std::to_string(type));
}

TEST(BundledRulesConfig, CarriesTheStandardCatalogueWithTheFixedIds)
{
    const auto config = bh_test::BundledRulesConfig();
    // The assets give no experience section, and it stays absent instead of being filled with
    // defaults.
    EXPECT_FALSE(config.ExperienceConfig.has_value());

    // Every resource kind once; the three commodities and the random entry flagged.
    std::multiset<int> types;
    for (const auto& r : *config.ResourcesConfig->Resources) {
        types.insert(r.ResourceType);
        EXPECT_EQ(r.IsCommodity, r.ResourceType >= 7) << r.ResourceType;
        EXPECT_EQ(r.IsRandom, r.ResourceType == 1) << r.ResourceType;
    }
    // A multiset, so that a kind listed twice shows up; a set would hide it.
    EXPECT_EQ(types, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Terrain, the fixed id maps and the rules know it by, and what a village and a city on it receive
    // (kind, amount), kinds: Random 1, Wool 2, Wood 3, Ore 4, Wheat 5, Clay 6, Cloth 7, Paper 8, Coin 9.
    struct Terrain
    {
        const char* name;
        const char* id;
        // The rows of building types 0 and 1, in the order in which the production lists the
        // resources.
        std::vector<std::pair<int, int>> village, city;
        bool random = false;
    };
    // A city receives either two of the terrain's resource, as with Field's {5, 2}, or one of it
    // and one commodity, as with Forest's {3, 1} and {8, 1}. Gold gives two of the random kind.
    const std::vector<Terrain> terrains{
        {"Forest", "61292a30-4d78-4180-8236-68afc26e2a27", {{3, 1}}, {{3, 1}, {8, 1}}},
        {"Field", "0b1665c0-7d2d-48be-a077-51cb1211729d", {{5, 1}}, {{5, 2}}},
        {"Hills", "fce591a4-ca91-4c58-b68e-7671ffaeaa8a", {{6, 1}}, {{6, 2}}},
        {"Mountain", "89f999f0-6dce-4f1b-aad8-58d954fe5e46", {{4, 1}}, {{4, 1}, {9, 1}}},
        {"Sheep", "b93a5120-1322-4245-b9ac-e4d101626054", {{2, 1}}, {{2, 1}, {7, 1}}},
        {"Gold", "0c56b1db-4bc8-4944-8d5d-552c0c0e2212", {{1, 1}}, {{1, 2}}, true},
        {"Swamp", "1d0c742b-16a4-4abd-b0bd-375d0c673da1", {}, {}},
    };
    for (const auto& terrain : terrains) {
        // Adds the terrain to each failure within this pass, as the checks themselves show only
        // ids and numbers.
        SCOPED_TRACE(terrain.name);
        const auto& tiles = *config.TilesConfig->TileConfigs;
        const auto tile =
            std::find_if(tiles.begin(), tiles.end(), [&](const auto& t) { return t.Name == terrain.name; });
        // Has to stop the test here, because the next line dereferences the iterator.
        ASSERT_NE(tile, tiles.end());
        EXPECT_EQ(tile->Id, Guid::Parse(terrain.id));
        const auto& production = config.TileProductionsConfig->GetTileProductionById(tile->Id);
        EXPECT_EQ(production.IsRandom, terrain.random);
        EXPECT_EQ(Kinds(config, Row(production, 0)), terrain.village);
        EXPECT_EQ(Kinds(config, Row(production, 1)), terrain.city);
    }
    // The sea and the random tile are offered by the map editor's palette and never produce.
    for (const auto& [name, id] :
         {std::pair{"Sea", app::config::ConfigIds::SeaTile}, std::pair{"Random", RandomTile}}) {
        const auto& tiles = *config.TilesConfig->TileConfigs;
        // Name and id must match on the same entry; two tiles with one of them each would not do.
        EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(), [&](const auto& t) {
            return t.Name == name && t.Id == id;
        })) << name;
    }

    // Costs per building type, as (kind, amount).
    const std::map<int, std::vector<std::pair<int, int>>> costs{
        {0, {{3, 1}, {6, 1}, {2, 1}, {5, 1}}},
        {1, {{5, 2}, {4, 3}}},
        {2, {{6, 2}}},
        {3, {{3, 1}, {6, 1}}},
        {4, {{3, 1}, {2, 1}}},
        {5, {}},
    };
    for (const auto& [type, cost] : costs) {
        EXPECT_EQ(
            Kinds(config, *config.BuildingPlacingsConfig->GetBuildingByType(contract::AsBuildingType(type)).Resources),
            cost)
            << type;
    }
    // The loop above found types 0 to 5, so a count of six rules out a further or repeated entry.
    ASSERT_EQ(config.BuildingPlacingsConfig->Buildings->size(), 6u);

    // Culture tracks are paid with paper, cloth and coin; a military upgrade costs wool and ore.
    const auto& culture = *config.CultureConfig;
    // The kinds are crossed with regard to the tracks: 8 pays for science, 7 for commerce and 9
    // for politics.
    EXPECT_EQ(culture.ScienceUpgradeResource, ResourceOf(config, 8).Id);
    EXPECT_EQ(culture.CommerceUpgradeResource, ResourceOf(config, 7).Id);
    EXPECT_EQ(culture.PoliticsUpgradeResource, ResourceOf(config, 9).Id);
    EXPECT_EQ(Kinds(config, *culture.MilitaryUpgradeResources), (std::vector<std::pair<int, int>>{{2, 1}, {4, 1}}));

    // Six or more distinct player colours.
    std::set<Guid> colors;
    for (const auto& c : *config.PlayerConfig->Colors) {
        // The set counts an id once however often it is listed, so repeated colours do not help to
        // reach six.
        colors.insert(c.Id);
    }
    EXPECT_GE(colors.size(), 6u);
}

TEST(BundledRulesConfig, DealsEighteenCardsPerTrackWithEveryActionOnce)
{
    const auto config = bh_test::BundledRulesConfig();
    std::map<contract::BrimholtCultureType, int> perTrack;
    std::multiset<int> actions;
    for (const auto& card : *config.DevCardsConfig->DevCardConfigs) {
        // Adds up copies and not entries: the thirty entries together make 54 cards, 18 for each
        // of the three tracks.
        perTrack[card.CultureType] += card.QuantityInDeck;
        actions.insert(static_cast<int>(card.ActionType));
        EXPECT_GT(card.QuantityInDeck, 0) << static_cast<int>(card.ActionType);
    }
    EXPECT_EQ(perTrack, (std::map<contract::BrimholtCultureType, int>{{contract::BrimholtCultureType::Science, 18},
                                                                      {contract::BrimholtCultureType::Commerce, 18},
                                                                      {contract::BrimholtCultureType::Politics, 18}}));
    std::multiset<int> all;
    // Actions are numbered from 1 to 30 without a gap. Comparing multisets catches a missing
    // action as well as one given to two cards.
    for (int action = 1; action <= 30; ++action) {
        all.insert(action);
    }
    EXPECT_EQ(actions, all);
}

TEST(BundledRulesConfig, OffersATwoToOnePortPerBasicResourceAndThePortOfRandomKind)
{
    const auto config = bh_test::BundledRulesConfig();
    // The ids are written out since maps refer to ports by them. The numbers are the kinds traded:
    // the five basic ones, 2 to 6, and 1 for the random kind.
    const std::vector<std::pair<const char*, int>> ports{
        {"30076ae5-96cb-4e8b-85b6-8795ea8fe173", 3}, {"12fba5fb-1e5e-4e12-8bbf-376c76950fa6", 6},
        {"82187661-852e-4703-819e-d18413937a3a", 2}, {"cc359f4b-2654-4f82-8295-3944cac6ffa8", 5},
        {"e60d9baf-5933-42de-ac3e-e5c9d14049f1", 4}, {"5b77c111-4215-4ce9-bd24-e2853ad78df1", 1},
    };
    for (const auto& [id, kind] : ports) {
        const auto& port = config.PortsConfig->GetPortById(Guid::Parse(id));
        EXPECT_EQ(config.ResourcesConfig->GetResourceById(port.ResourceId).ResourceType, kind) << id;
    }
    // Every port a random port can become trades a basic resource at 2:1, or is a 3:1 port of any kind.
    for (const auto& port : *config.PortsConfig->Ports) {
        EXPECT_FALSE(config.ResourcesConfig->GetResourceById(port.ResourceId).IsCommodity) << port.Id.ToString();
    }
}

// Figures checked only for the maps named below; other maps get the general checks alone.
struct MapFacts
{
    int landTiles;
    int ports;
    int maxPlayers;
};

// What the bundled maps are made to be; a map added to the folder is prepared and checked all the same.
const std::map<std::string, MapFacts> kKnownMaps{{"Classic", {19, 9, 4}}, {"Grand", {30, 11, 6}}};

// Gives the names that the map tests take as parameters. It reads the folder itself, so a new map
// file gets its test without a change here.
std::vector<std::string> ListedMaps()
{
    return platform::assets::TextAssetStore(bh_test::AssetsDir()).List("maps");
}

class BundledMap : public testing::TestWithParam<std::string>
{
};

// A prepared game of the map, through the engine's map and port rules on the bundled configuration.
Models::Map::GameMapModel Prepare(const Models::Map::MapModel& map, const contract::BrimholtConfigDto& config,
                                  std::uint32_t seed)
{
    using namespace BrimholtGameplay;
    // Puts the engine's real random, port and map logic into the harness, with the bundled
    // configuration in place. All of it is added before InitializeAll, and PrepareMap runs only
    // after that; this order has to be kept.
    Testing::RuleHarness harness;
    harness.config->config = config;
    // A fixed seed makes the dealing repeatable, so a board that fails can be produced again.
    harness.Add<IRandomLogic>(std::make_shared<RandomLogic>(seed));
    harness.Add<IPortLogic>(std::make_shared<PortLogic>());
    auto logic = harness.Add<IMapLogic>(std::make_shared<MapLogic>());
    harness.InitializeAll();
    auto state = std::make_shared<Models::BrimholtStateModel>();
    // The state gets its own copy of the map, and the caller's stays as it was read, which the
    // later comparison of the two relies on.
    state->MapModel = map;
    logic->PrepareMap(state);
    // Returned by value, because the state and the harness end with this function.
    return *state->GameMap;
}

TEST(BundledMaps, TheClassicIslandIsListedFirst)
{
    const platform::assets::TextAssetStore store(bh_test::AssetsDir());
    const auto names = store.List("maps");
    // Asserted first, as front() needs a list that is not empty.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), "Classic");
    for (const auto& [name, facts] : kKnownMaps) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    for (const auto& name : names) {
        EXPECT_EQ(bh_test::ReadMap(store, name).Name, name) << "the file name is the map's name in the list";
    }
}

TEST_P(BundledMap, IsAnIslandInASeaThatTheEnginePrepares)
{
    const platform::assets::TextAssetStore store(bh_test::AssetsDir());
    const auto map = bh_test::ReadMap(store, GetParam());
    const auto config = bh_test::BundledRulesConfig();
    const auto known = kKnownMaps.find(GetParam());
    EXPECT_GT(map.VictoryPoints, 0);

    // The neighbour links are the engine's own grid links for these positions.
    auto relinked = map.Hexes;
    // Links a copy afresh from the positions; the map as read is left alone for the comparisons.
    // The lists are compared whole, so the order of the neighbours counts too.
    BrimholtGameplay::Board::HexCreationExtension::LinkNeighbors(relinked);
    for (std::size_t i = 0; i < map.Hexes.size(); ++i) {
        EXPECT_EQ(relinked[i].Neighbors, map.Hexes[i].Neighbors) << "tile " << i;
    }

    int land = 0;
    int ports = 0;
    for (const auto& hex : map.Hexes) {
        // A tile that is still to be dealt counts as land, since it gets its terrain during the
        // preparation. An empty terrain id without that mark is sea.
        const bool isLand = hex.RandomTile || hex.TileConfigId != Guid{};
        land += isLand ? 1 : 0;
        ports += hex.HasPort() ? 1 : 0;
        if (isLand) {
            // A ring of sea: no land tile lies on the rim of the map.
            EXPECT_EQ(std::count(hex.Neighbors.begin(), hex.Neighbors.end(), Guid{}), 0) << hex.Id.ToString();
        }
    }
    EXPECT_GT(land, 0);
    if (known != kKnownMaps.end()) {
        EXPECT_EQ(land, known->second.landTiles);
        EXPECT_EQ(ports, known->second.ports);
        EXPECT_EQ(map.MaxPlayers, known->second.maxPlayers);
    }

    // Several seeds, because terrain and numbers may be dealt differently each time while the
    // rules below have to hold for all of them.
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const auto board = Prepare(map, config, seed);
        auto prepared = *board.MapModel;
        EXPECT_EQ(board.Islands.size(), 1u);
        EXPECT_FALSE(board.Nodes.empty());
        // The loop below pairs the tiles before and after by index, so the sizes must agree.
        ASSERT_EQ(prepared.Hexes.size(), map.Hexes.size());
        for (std::size_t i = 0; i < map.Hexes.size(); ++i) {
            // A 0 means that the map leaves the number open, and the preparation may then fill it.
            if (map.Hexes[i].AssignedDiceNumber != 0) {
                EXPECT_EQ(prepared.Hexes[i].AssignedDiceNumber, map.Hexes[i].AssignedDiceNumber)
                    << "numbers of the map stay";
            }
        }
        for (const auto& hex : prepared.Hexes) {
            // Dealt numbers avoid their neighbours', so only the map's own numbers could break this.
            for (const auto* neighbor : BrimholtGameplay::Board::MapModelExtension::GetNeighbors(prepared, hex)) {
                // Tiles without a number may lie side by side, as sea tiles do, so 0 is left out
                // of the comparison.
                if (hex.AssignedDiceNumber != 0) {
                    EXPECT_NE(neighbor->AssignedDiceNumber, hex.AssignedDiceNumber) << hex.Id.ToString();
                }
            }
            // No placeholder may survive the preparation: neither the mark, nor the random
            // terrain's id, nor the random port's.
            EXPECT_FALSE(hex.RandomTile);
            EXPECT_NE(hex.TileConfigId, RandomTile);
            EXPECT_NE(hex.PortConfigId, RandomPort);
            if (hex.TileConfigId != Guid{}) {
                // Every terrain produces, and numbers are those of two dice, the swamp's none.
                EXPECT_NO_THROW(config.TileProductionsConfig->GetTileProductionById(hex.TileConfigId));
                if (hex.TileConfigId == SwampTile) {
                    EXPECT_EQ(hex.AssignedDiceNumber, 0);
                } else {
                    EXPECT_TRUE(hex.AssignedDiceNumber >= 2 && hex.AssignedDiceNumber <= 12 &&
                                hex.AssignedDiceNumber != 7)
                        << hex.AssignedDiceNumber;
                }
            }
            if (hex.HasPort()) {
                EXPECT_NO_THROW(config.PortsConfig->GetPortById(hex.PortConfigId));
                // The port has to point at one of its own tile's neighbours; only then does it
                // make sense to ask whether that neighbour is land.
                ASSERT_NE(std::find(hex.Neighbors.begin(), hex.Neighbors.end(), hex.AssignedNeighbor),
                          hex.Neighbors.end());
                EXPECT_TRUE(BrimholtGameplay::Board::MapModelExtension::IsLandTile(prepared, hex.AssignedNeighbor))
                    << "a port faces land";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, BundledMap, testing::ValuesIn(ListedMaps()), [](const auto& test) {
    std::string name = test.param;
    // Test names may hold only letters, digits and underscores, so a map called "Two Isles" would
    // appear as "Two_Isles". Maps whose names differ only in such characters would end up with the
    // same test name. The cast is needed because isalnum does not take negative values.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
