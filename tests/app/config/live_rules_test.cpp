// The engine's real rule logics running on the bundled configuration and the classic map: the decks they deal
// from and what villages and cities receive when the dice show a tile's number.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/services/map_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/rules/dev_cards/dev_card_logic.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/engine/rules/support/live_rules.hpp"

namespace {

using namespace BrimholtGameplay;
using namespace BrimholtGameplay::Testing;
using app::config::ConfigIds::FieldTile;
using app::config::ConfigIds::ForestTile;
using app::config::ConfigIds::HillsTile;
using app::config::ConfigIds::MountainTile;
using app::config::ConfigIds::SheepTile;

// One player on the bundled rules and the Classic map, ready for a throw. The steps follow their
// dependencies: the config is set before a logic is fetched from the rules, and the map model and
// the player are in the state before PrepareMap takes it. PrepareMap's result replaces the state
// that went in.
struct ClassicGame
{
    ClassicGame()
    {
        rules.config->config = bh_test::BundledRulesConfig();
        const platform::assets::TextAssetStore store(bh_test::AssetsDir());
        state = std::make_shared<Models::BrimholtStateModel>();
        state->MapModel = bh_test::ReadMap(store, "Classic");
        AddPlayer(*state, 1);
        state = rules.Get<IMapLogic>()->PrepareMap(state);
    }

    LiveRules rules;
    StatePtr state;
};

TEST(LiveRulesOnBundledData, DealFromEighteenCardsPerTrack)
{
    ClassicGame game;
    // The registry hands out the interface, while Deck is called on the concrete class. A null
    // cast ends the test before the loop uses it.
    const auto cards = std::dynamic_pointer_cast<DevCardLogic>(game.rules.Get<IDevCardLogic>());
    ASSERT_NE(cards, nullptr);
    for (const auto track :
         {BrimholtCultureType::Science, BrimholtCultureType::Commerce, BrimholtCultureType::Politics}) {
        EXPECT_EQ(cards->Deck(track).Size(), 18u) << static_cast<int>(track);
    }
}

// (resource type, amount) a piece of the player receives from one tile of the terrain.
using Yield = std::map<int, int>;

// One row of the table below. The city column is the city's whole yield, not an addition to the
// village's, and both are compared as complete maps, so an unexpected extra resource fails as
// well.
struct TerrainYield
{
    const char* name;
    contract::Guid tile;
    Yield village;
    Yield city;
};

class ProductionOnTheClassicIsland : public testing::TestWithParam<TerrainYield>
{
};

TEST_P(ProductionOnTheClassicIsland, VillagesTakeTheResourceAndCitiesTheCommodityRow)
{
    const auto& terrain = GetParam();
    for (const auto type : {contract::BuildingType::Village, contract::BuildingType::City}) {
        SCOPED_TRACE(contract::enum_name(type));
        // Each building type starts from a new game, so what the village received can't count
        // towards the city.
        ClassicGame game;
        const auto& config = game.rules.config->config;
        const auto& map = *game.state->GameMap->MapModel;
        const auto tile = std::find_if(map.Hexes.begin(), map.Hexes.end(),
                                       [&](const auto& hex) { return hex.TileConfigId == terrain.tile; });
        ASSERT_NE(tile, map.Hexes.end());
        const int number = tile->AssignedDiceNumber;
        // Number 0 would turn into a throw of 0 and 0 below, so such a tile stops the test here.
        ASSERT_NE(number, 0);

        // Neighbouring tiles never share a number on this map, so the corner yields from this tile alone.
        auto& player = game.state->Players[0];
        auto piece =
            PutBuilding(*game.state, player, CornerOf(*game.state, tile->Id, contract::NodeDirectionType::Top), type);
        // PutBuilding is told only the type; the id under which the config lists that building is
        // filled in here, before the dice are thrown.
        piece->ConfigId = config.BuildingPlacingsConfig->GetBuildingByType(type).BuildingId;

        Models::Dice::DiceThrowModel thrown;
        thrown.PlayerId = player.PlayerId;
        // The two dice add up to the tile's number, and both stay within 1 to 6 for numbers 2 to
        // 12: 9 becomes 4 and 5, 12 becomes 6 and 6.
        thrown.Value1 = number / 2;
        thrown.Value2 = number - number / 2;
        // The returned state replaces the old one, so the resources are read through game.state
        // again and not through the player reference taken earlier.
        game.state = game.rules.Get<IResourcesLogic>()->ThrownDices(game.state, thrown);

        Yield got;
        for (const auto& entry : game.state->Players[0].Resources) {
            // An entry of amount 0 would add a key to the map and make it differ from the expected
            // yield.
            if (entry.Amount != 0) {
                got[config.ResourcesConfig->GetResourceById(entry.ResourceId).ResourceType] += entry.Amount;
            }
        }
        // On Forest, for example, a village must end with {3: 1} and a city with {3: 1, 8: 1}.
        EXPECT_EQ(got, type == contract::BuildingType::Village ? terrain.village : terrain.city);
    }
}

// Kinds: Wool 2, Wood 3, Ore 4, Wheat 5, Clay 6, Cloth 7, Paper 8, Coin 9.
INSTANTIATE_TEST_SUITE_P(Terrains, ProductionOnTheClassicIsland,
                         testing::Values(TerrainYield{"Forest", ForestTile, {{3, 1}}, {{3, 1}, {8, 1}}},
                                         TerrainYield{"Field", FieldTile, {{5, 1}}, {{5, 2}}},
                                         TerrainYield{"Hills", HillsTile, {{6, 1}}, {{6, 2}}},
                                         TerrainYield{"Mountain", MountainTile, {{4, 1}}, {{4, 1}, {9, 1}}},
                                         TerrainYield{"Sheep", SheepTile, {{2, 1}}, {{2, 1}, {7, 1}}}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
