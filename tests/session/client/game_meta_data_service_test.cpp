/*
 * Tests the service that answers lookups in the bundled game data and feeds the rules holder from
 * it. The fixture loads the data and builds the service without initializing it, so plain lookups
 * are tried on the asset alone, while the culture models and the rules need Initialize first. A
 * miss is a null pointer for most kinds of entry, but an exception with a fixed text for buildings
 * and player colours. Tests that need odd data change a copy of the asset and build a second
 * service on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/config/config_ids.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "tests/app/config/bundled_data.hpp"

namespace session {
namespace {

namespace C = contract;
namespace cfg = app::config;

// Stands for an id that no bundled entry has; the tests for misses, and their expected texts,
// depend on that.
const C::Guid kUnknown = C::Guid::Parse("11111111-2222-3333-4444-555555555555");

// The framework constructs a new fixture for each test, so a holder filled by one test is empty
// again in the next.
class GameMetaDataServiceTest : public ::testing::Test
{
  protected:
    GameMetaDataServiceTest()
        : meta_(std::make_shared<cfg::MetaDataScriptable>(
              cfg::LoadMetaData(platform::assets::TextAssetStore(bh_test::AssetsDir())))),
          holder_(std::make_shared<BrimholtConfigService>()), service_(holder_, meta_)
    {
    }

    // Members are initialized in the order of declaration, and the service is built from the other
    // two, so it has to stay last.
    std::shared_ptr<cfg::MetaDataScriptable> meta_;
    std::shared_ptr<BrimholtConfigService> holder_;
    GameMetaDataService service_;
};

TEST_F(GameMetaDataServiceTest, LookupsAnswerTheBundledEntryOrNothing)
{
    // Expected values are addresses inside this asset, the same object the service was given. A
    // service that returned copies of the entries would fail even with equal contents.
    const auto& m = *meta_;
    const auto& resources = m.GameResourcesConfig.Configs;
    const auto& cards = m.DevCardsConfig.Configs;
    // Guards the fixed indexes used in the table, such as resources[3] and cards[1]; going on with
    // a shorter list would read past its end.
    ASSERT_GE(resources.size(), 9u);
    ASSERT_GE(cards.size(), 2u);
    struct Case
    {
        // More than a label: the loop below searches this text for certain words to tell misses
        // from hits, so rewording a row can change what is checked.
        std::string what;
        // The lookups return pointers to different types; const void* lets them all share one
        // table and be compared by address.
        std::function<const void*(const IGameMetaDataService&)> lookup;
        const void* expected;
    };
    const Case cases[] = {
        {"resource by id", [&](auto& s) { return s.GetResourceByGuid(resources[3].Id); }, &resources[3]},
        {"resource by unknown id", [](auto& s) { return s.GetResourceByGuid(kUnknown); }, nullptr},
        {"resource by type", [](auto& s) { return s.GetResourceByType(cfg::ResourceType::Ore); },
         m.GameResourcesConfig.GetConfigByType(cfg::ResourceType::Ore)},
        {"resource by a type no entry has",
         [](auto& s) { return s.GetResourceByType(static_cast<cfg::ResourceType>(0)); }, nullptr},
        {"tile", [](auto& s) { return s.GetTileById(cfg::ConfigIds::ForestTile); },
         m.TilesConfig.GetConfig(cfg::ConfigIds::ForestTile)},
        {"tile by unknown id", [](auto& s) { return s.GetTileById(kUnknown); }, nullptr},
        {"tile production", [](auto& s) { return s.GetTileProductionById(cfg::ConfigIds::HillsTile); },
         m.TilesProductionConfig.GetConfig(cfg::ConfigIds::HillsTile)},
        {"the sea yields nothing", [](auto& s) { return s.GetTileProductionById(cfg::ConfigIds::SeaTile); }, nullptr},
        {"card by id", [&](auto& s) { return s.GetDevCardByGuid(cards[1].Id); }, &cards[1]},
        {"card by unknown id", [](auto& s) { return s.GetDevCardByGuid(kUnknown); }, nullptr},
        {"card by action", [&](auto& s) { return s.GetDevCardByActionType(cards[1].ActionType); }, &cards[1]},
        {"card by an action no entry has",
         [](auto& s) { return s.GetDevCardByActionType(static_cast<C::DevCardActionType>(9999)); }, nullptr},
        {"port", [](auto& s) { return s.GetPortById(cfg::ConfigIds::OrePort); },
         m.PortConfigsScriptable.GetConfigById(cfg::ConfigIds::OrePort)},
        {"port by unknown id", [](auto& s) { return s.GetPortById(kUnknown); }, nullptr},
        {"avatar", [&](auto& s) { return s.GetAvatarConfigById(m.AvatarConfigsScriptable.Avatars.at(1).Id); },
         &m.AvatarConfigsScriptable.Avatars.at(1)},
        {"avatar by unknown id", [](auto& s) { return s.GetAvatarConfigById(kUnknown); }, nullptr},
        {"achievement", [](auto& s) { return s.GetAchievementConfigById("PortAuthorityChangedEvent"); },
         m.AchievementsConfigScriptable.GetConfigById("PortAuthorityChangedEvent")},
        {"achievement ids keep their letter case",
         [](auto& s) { return s.GetAchievementConfigById("portauthoritychangedevent"); }, nullptr},
    };
    for (const auto& c : cases) {
        const void* found = c.lookup(service_);
        EXPECT_EQ(found, c.expected) << c.what;
        // Several expected values come from the asset's own lookups. If such an entry were
        // missing, both sides would be null and compare equal, so rows not worded as misses must
        // also find something. For example, "card by unknown id" is left out by "unknown", and
        // "resource by a type no entry has" by "no ".
        if (c.what.find("unknown") == std::string::npos && c.what.find("no ") == std::string::npos &&
            c.what.find("nothing") == std::string::npos && c.what.find("case") == std::string::npos) {
            EXPECT_NE(found, nullptr) << c.what << ": the bundled data should hold it";
        }
    }
}

TEST_F(GameMetaDataServiceTest, BuildingLookupsFailWithTheirTexts)
{
    const auto& city = meta_->BuildingsConfig.GetBuildingByType(cfg::BuildingType::City);
    // Buildings are returned by reference, so taking the address shows that it is the asset's own
    // entry.
    EXPECT_EQ(&service_.GetBuildingById(city.Id), &city);
    EXPECT_EQ(&service_.GetBuildingByType(cfg::BuildingType::City), &city);
    // The exception is caught by hand because its text is part of the check; reaching the line
    // after the call means nothing was thrown.
    try {
        (void)service_.GetBuildingById(kUnknown);
        ADD_FAILURE() << "an unknown building was found";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Building config not found with id: 11111111-2222-3333-4444-555555555555");
    }

    // Works on a copy, so the fixture's asset keeps its Metropolis and only the second service
    // lacks it.
    auto meta = std::make_shared<cfg::MetaDataScriptable>(*meta_);
    std::erase_if(meta->BuildingsConfig.Configs,
                  [](auto& b) { return b.BuildingType == cfg::BuildingType::Metropolis; });
    const GameMetaDataService service(holder_, meta);
    // A type with a name is reported by name and a value without one by its number, here 42. The
    // pair deduces const char* for both texts, so literals of different length still form one
    // list.
    for (const auto& [type, text] : {std::pair{cfg::BuildingType::Metropolis, "Metropolis"},
                                     std::pair{static_cast<cfg::BuildingType>(42), "42"}}) {
        try {
            (void)service.GetBuildingByType(type);
            ADD_FAILURE() << text << " was found";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Building config not found with type: ") + text);
        }
    }
}

TEST_F(GameMetaDataServiceTest, PlayerColoursParseTheirTextAndFailWithTheirTexts)
{
    const auto red = C::Guid::Parse("7c8540ee-3292-4cca-ad43-1589e33c62e4"); // "#d32f2f" in the bundled data
    const auto parsed = service_.GetPlayerColorById(red);
    // The bundled text is hexadecimal: d3 is 211 and 2f is 47, each divided by 255. The tolerance
    // absorbs float rounding.
    EXPECT_NEAR(parsed.r, 211 / 255.0f, 1e-6f);
    EXPECT_NEAR(parsed.g, 47 / 255.0f, 1e-6f);
    EXPECT_NEAR(parsed.b, 47 / 255.0f, 1e-6f);
    // The text has no alpha digits, so the colour must come out fully opaque.
    EXPECT_EQ(parsed.a, 1.0f);

    try {
        (void)service_.GetPlayerColorById(kUnknown);
        ADD_FAILURE() << "an unknown colour was found";
    } catch (const InvalidGameDataError& error) {
        EXPECT_STREQ(error.what(), "Player color with id: 11111111-2222-3333-4444-555555555555 not found");
    }

    // Texts the loader would refuse, put straight into the asset.
    for (const std::string text : {"d32f2f", "#d32f2", "#zzzzzz", "", "red"}) {
        // A new copy for each text keeps one bad colour from carrying over to the next round.
        // Among the texts are one without the leading #, one with five digits and one whose digits
        // are not hexadecimal.
        auto meta = std::make_shared<cfg::MetaDataScriptable>(*meta_);
        meta->PlayerConfig.Colors.at(0).Color = text;
        const GameMetaDataService service(holder_, meta);
        const auto id = meta->PlayerConfig.Colors.at(0).Id;
        try {
            (void)service.GetPlayerColorById(id);
            ADD_FAILURE() << "\"" << text << "\" parsed";
        } catch (const InvalidGameDataError& error) {
            // The message must repeat the raw text unchanged along with the id, so that the bad
            // entry can be found in the data.
            EXPECT_EQ(std::string(error.what()),
                      "Can not parse color with id: " + id.ToString() + ", color string: " + text);
        }
    }
}

TEST_F(GameMetaDataServiceTest, TheEmptyColourIdIsTheRandomColourWithoutReadingTheColours)
{
    auto meta = std::make_shared<cfg::MetaDataScriptable>(*meta_);
    // An entry with the empty id and a text that cannot be parsed. If the service searched the
    // colours for this id, it would reach this entry or another one and could not return the
    // expected value.
    meta->PlayerConfig.Colors.push_back({C::Guid{}, "not a colour"});
    const GameMetaDataService service(holder_, meta);
    // Alpha is 0 here, which sets this colour apart from a parsed one, whose alpha is 1.
    EXPECT_EQ(service.GetPlayerColorById(C::Guid{}), (platform::ui::Color{0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(GameMetaDataServiceTest, InitializeFillsTheRulesHolderInTheAssetsOrder)
{
    // Before Initialize there are no culture models, so even a valid culture throws, and the
    // holder has no rules yet.
    EXPECT_THROW((void)service_.GetUICultureModelByType(C::BrimholtCultureType::Science), std::out_of_range);
    EXPECT_FALSE(holder_->BuildingPlacingConfig().Buildings.has_value());

    service_.Initialize();

    const auto& config = holder_->GetConfig();
    // The rules are nested optionals, so each level is checked before it is dereferenced.
    ASSERT_TRUE(config.ResourcesConfig && config.ResourcesConfig->Resources);
    const auto& resources = *config.ResourcesConfig->Resources;
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(resources.size(), meta_->GameResourcesConfig.Configs.size());
    for (std::size_t i = 0; i < resources.size(); ++i) {
        EXPECT_EQ(resources[i].Id, meta_->GameResourcesConfig.Configs[i].Id) << i;
    }
    const auto& cards = *config.DevCardsConfig->DevCardConfigs;
    ASSERT_EQ(cards.size(), meta_->DevCardsConfig.Configs.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].QuantityInDeck, meta_->DevCardsConfig.Configs[i].QuantityInDeck) << i;
    }

    // The sea has no production: it is a tile of the rules, not a producing one.
    const auto& tiles = *config.TilesConfig->TileConfigs;
    const auto& productions = *config.TileProductionsConfig->Productions;
    EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(), [](auto& t) { return t.Id == cfg::ConfigIds::SeaTile; }));
    EXPECT_TRUE(std::none_of(productions.begin(), productions.end(),
                             [](auto& p) { return p.TileConfigId == cfg::ConfigIds::SeaTile; }));
    // Productions follow the tiles' order.
    std::size_t at = 0;
    // Walks both lists with one index that only moves forward. With tiles A, B, C, productions A,
    // C stop at 0 and 2 and pass, the gap at B being allowed. Productions C, A stop at 2, then run
    // on to 3, the end, and fail.
    for (const auto& production : productions) {
        while (at < tiles.size() && tiles[at].Id != production.TileConfigId) {
            ++at;
        }
        EXPECT_LT(at, tiles.size()) << production.TileConfigId.ToString() << " is out of the tiles' order";
    }
    // Initialize leaves this part of the rules unset.
    EXPECT_FALSE(config.ExperienceConfig.has_value());
    EXPECT_EQ(holder_->MilitaryUpgradeResources().size(), meta_->CultureConfig.MilitaryUpgradeResources.size());

    // The culture picks which of the card asset's sprites the model carries, so two cultures are
    // tried, each with a different sprite member.
    EXPECT_EQ(service_.GetUICultureModelByType(C::BrimholtCultureType::Commerce).DevCardCoverBigSprite,
              meta_->DevCardsConfig.UICommerceCardCoverBigSprite);
    EXPECT_EQ(service_.GetUICultureModelByType(C::BrimholtCultureType::Politics).DevCardCoverSprite,
              meta_->DevCardsConfig.UIPoliticsCardCoverSprite);
    // Initialize does not make the lookup lenient: a value outside the known cultures still
    // throws.
    EXPECT_THROW((void)service_.GetUICultureModelByType(static_cast<C::BrimholtCultureType>(7)), std::out_of_range);
}

TEST_F(GameMetaDataServiceTest, AnUnplayableConfigurationFeedsNothing)
{
    auto meta = std::make_shared<cfg::MetaDataScriptable>(*meta_);
    // A terrain a game may hold, without a production entry.
    meta->TilesConfig.Tiles.push_back({"Fog", kUnknown, "", "", false});
    // A separate, empty holder, so that anything found in it afterwards could only have come from
    // the failed call.
    auto holder = std::make_shared<BrimholtConfigService>();
    GameMetaDataService service(holder, meta);
    // The added tile has no production under its id, and that alone must stop Initialize with an
    // exception.
    EXPECT_THROW(service.Initialize(), cfg::InvalidRulesConfigurationError)
        << "every tile a game may hold must produce";
    EXPECT_FALSE(holder->GetConfig().BuildingPlacingsConfig.has_value())
        << "nothing of an unplayable configuration is kept";
}

} // namespace
} // namespace session
