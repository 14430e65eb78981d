// The lookups of the configuration assets, the generic keyed table and the mapping profile.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/config/config_assets.hpp"
#include "app/config/config_map_profile.hpp"
#include "app/config/config_scriptable.hpp"
#include "contract/config/brimholt_config_types.hpp"

namespace {

using namespace app::config;
using contract::Guid;

// Makes distinct, readable ids: Id(1) ends in 11 and Id(9) in 19. The last group needs twelve
// digits, ten of them fixed, so n has to lie between 0 and 89 for the sum to have two.
Guid Id(int n)
{
    return Guid::Parse("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n));
}

// Runs the call and returns its message. A call that does not throw gives "(no error)", so a
// comparison with the expected message fails with a readable text.
template <typename F> std::string ErrorOf(F f)
{
    try {
        f();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(ConfigAssets, BuildingLookupsFailNamingTheMissingIdOrType)
{
    BuildingConfigsScriptable buildings;
    BuildingConfig village;
    village.Id = Id(1);
    village.BuildingType = BuildingType::Village;
    buildings.Configs = {village};
    // The addresses are compared, which shows that the lookup hands out the list's own element and
    // no copy. Such a reference lasts only as long as the list is not changed.
    EXPECT_EQ(&buildings.GetBuildingByType(BuildingType::Village), &buildings.Configs[0]);
    EXPECT_EQ(ErrorOf([&] { (void)buildings.GetBuildingByType(BuildingType::Bridge); }),
              "Building config not found with type: Bridge");
    EXPECT_EQ(ErrorOf([&] { (void)buildings.GetBuildingById(Id(2)); }),
              "Building config not found with id: " + Id(2).ToString());
    // ErrorOf catches any standard exception, so the type is checked separately.
    EXPECT_THROW((void)buildings.GetBuildingById(Id(2)), std::invalid_argument);
}

TEST(ConfigAssets, StyleOfAColourFallsBackToTheFirstStyle)
{
    BuildingConfig city;
    // With no styles there is nothing to fall back to, and the answer is null; callers have to
    // allow for that.
    EXPECT_EQ(city.GetStyleByColorId(Id(1)), nullptr);
    // Colour 2 has two styles, and the first of them, 12, wins over 13. Colour 9 has none and gets
    // 11, the first style of the list, although it belongs to colour 1.
    city.Styles = {{Id(1), Id(11), "a.png"}, {Id(2), Id(12), "b.png"}, {Id(2), Id(13), "c.png"}};
    EXPECT_EQ(city.GetStyleByColorId(Id(2))->StyleId, Id(12));
    EXPECT_EQ(city.GetStyleByColorId(Id(9))->StyleId, Id(11));
}

TEST(ConfigAssets, OtherLookupsTakeTheFirstMatchOrAnswerNothing)
{
    ResourceConfigsScriptable resources;
    resources.Configs.resize(3);
    resources.Configs[0].Id = Id(1);
    // Two entries share the kind Wool, so the lookup by kind can reach only the first; the second
    // is still found by its id.
    resources.Configs[0].ResourceType = ResourceType::Wool;
    resources.Configs[1].Id = Id(2);
    resources.Configs[1].ResourceType = ResourceType::Wool;
    EXPECT_EQ(resources.GetConfigByType(ResourceType::Wool), &resources.Configs[0]);
    EXPECT_EQ(resources.GetConfigById(Id(2)), &resources.Configs[1]);
    EXPECT_EQ(resources.GetConfigByType(ResourceType::Coin), nullptr);
    EXPECT_EQ(resources.GetConfigById(Id(7)), nullptr);

    AchievementsConfigScriptable achievements;
    achievements.Achievements = {{"PortAuthorityChangedEvent", "port.png"}};
    EXPECT_NE(achievements.GetConfigById("PortAuthorityChangedEvent"), nullptr);
    // Keys are compared letter by letter, so another case is another key.
    EXPECT_EQ(achievements.GetConfigById("portauthoritychangedevent"), nullptr);

    ProductionConfigScriptable productions;
    EXPECT_TRUE(productions.Add(Id(1), ProductionConfig{true, {}}));
    // A second entry for the same tile is refused and does not replace the first, whose IsRandom
    // is read back below.
    EXPECT_FALSE(productions.Add(Id(1), ProductionConfig{}));
    EXPECT_TRUE(productions.GetConfig(Id(1))->IsRandom);
    EXPECT_EQ(productions.GetConfig(Id(2)), nullptr);

    TileTextColorsConfigScriptable colors;
    // The only colour set is a half-transparent white. The default does not come from the list: it
    // is opaque black.
    colors.Colors = {{0, TileTextColor{1.0f, 1.0f, 1.0f, 0.5f}}};
    EXPECT_EQ(colors.DefaultColor(), (TileTextColor{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(ConfigAssets, CultureCommodityByTrack)
{
    CultureConfigScriptable culture;
    culture.ScienceUpgradeResource = Id(1);
    culture.CommerceUpgradeResource = Id(2);
    culture.PoliticsUpgradeResource = Id(3);
    EXPECT_EQ(culture.GetUpgradeResource(contract::BrimholtCultureType::Commerce), Id(2));
    EXPECT_EQ(culture.GetUpgradeResource(contract::BrimholtCultureType::Politics), Id(3));
    // The cast makes a value that is none of the tracks. The error has to name both the parameter
    // and the value it got, and be of the out_of_range type.
    const auto error =
        ErrorOf([&] { (void)culture.GetUpgradeResource(static_cast<contract::BrimholtCultureType>(3)); });
    EXPECT_NE(error.find("'type'"), std::string::npos) << error;
    EXPECT_NE(error.find("3"), std::string::npos) << error;
    EXPECT_THROW((void)culture.GetUpgradeResource(static_cast<contract::BrimholtCultureType>(3)), std::out_of_range);
}

enum class FocusType : std::int32_t { Idle = 0, Dice = 1 };
// Gives the enumerators their texts, which the error on a repeated key shows: "Dice" and not 1.
BH_ENUM_NAMES(FocusType, Idle, Dice)

struct IntRow : ConfigElement<std::int32_t, std::string>
{
    using ConfigElement::ConfigElement;
};
struct FocusRow : ConfigElement<FocusType, int>
{
    using ConfigElement::ConfigElement;
};
using IntTable = ConfigScriptable<std::int32_t, std::string, IntRow>;

TEST(ConfigScriptable, AnswersTheFirstRowsDataOrTheDefault)
{
    EXPECT_EQ(IntTable("none", std::nullopt).GetData(1), "none");
    // Building a table with key 1 twice is allowed, and reading takes the first such row. Only
    // Validate, called separately, refuses the repetition.
    const IntTable table("none", std::vector<IntRow>{{1, "first"}, {1, "second"}, {2, std::nullopt}});
    EXPECT_EQ(table.GetData(1), "first");
    EXPECT_EQ(table.GetData(2), "none") << "a row without data";
    EXPECT_EQ(table.GetData(3), "none") << "no row";
    EXPECT_EQ(table.Default(), "none");
    // The rows are kept as given, including the repeated one and the one without data.
    EXPECT_EQ(table.Data()->size(), 3u);
}

TEST(ConfigScriptable, ValidationRefusesARepeatedKey)
{
    EXPECT_NO_THROW(IntTable("", std::nullopt).Validate());
    EXPECT_NO_THROW(IntTable("", std::vector<IntRow>{{3, "x"}}).Validate());
    EXPECT_NO_THROW(IntTable("", std::vector<IntRow>{{3, "x"}, {4, "y"}}).Validate());
    // The repeated key follows a different one, so the comparison has to go beyond the first row,
    // and the message must give key 3.
    EXPECT_EQ(ErrorOf([] {
                  IntTable("", std::vector<IntRow>{{1, "a"}, {3, "x"}, {3, "y"}}).Validate();
              }),
              "An item with the same key (3) has already been added.");
    using FocusTable = ConfigScriptable<FocusType, int, FocusRow>;
    EXPECT_EQ(ErrorOf([] {
                  FocusTable(0, std::vector<FocusRow>{{FocusType::Dice, 1}, {FocusType::Dice, 2}}).Validate();
              }),
              "An item with the same key (Dice) has already been added.");
}

TEST(ConfigMapProfile, MapsTilesCultureAndPortsMemberByMember)
{
    app::Mapper mapper;
    // A new mapper knows no mappings; the profile registers those used below, so it has to come
    // first.
    ConfigMapProfile(mapper);

    const TileConfig tile{"Forest", Id(1), "forest.png", "forest_icon.png", true};
    const auto tileDto = mapper.Map<contract::TileConfigDto>(tile);
    EXPECT_EQ(tileDto.Id, Id(1));
    EXPECT_EQ(tileDto.Name, "Forest");
    EXPECT_TRUE(tileDto.IsDicePlacementAllowed);

    CultureConfigScriptable culture;
    culture.ScienceUpgradeResource = Id(1);
    culture.CommerceUpgradeResource = Id(2);
    culture.PoliticsUpgradeResource = Id(3);
    // Ids and amounts differ from row to row, so a mapping that mixes up rows or pairs cannot
    // pass.
    culture.MilitaryUpgradeResources = {{Id(4), 1}, {Id(5), 2}};
    const auto cultureDto = mapper.Map<contract::CultureConfigDto>(culture);
    EXPECT_EQ(cultureDto.ScienceUpgradeResource, Id(1));
    EXPECT_EQ(cultureDto.CommerceUpgradeResource, Id(2));
    EXPECT_EQ(cultureDto.PoliticsUpgradeResource, Id(3));
    ASSERT_TRUE(cultureDto.MilitaryUpgradeResources.has_value());
    EXPECT_EQ(*cultureDto.MilitaryUpgradeResources,
              (std::vector<contract::ResourceWithAmountConfigDto>{{Id(4), 1}, {Id(5), 2}}));

    PortConfigsScriptable ports;
    // The second and fourth members are carried over and the texts are dropped. With four distinct
    // ids, a swap of the port's id and the resource's would show.
    ports.Ports = {{"Wood", Id(6), "wood.png", Id(7)}, {"Random", Id(8), "random.png", Id(9)}};
    const auto portsDto = mapper.Map<contract::PortsConfigDto>(ports);
    ASSERT_TRUE(portsDto.Ports.has_value());
    EXPECT_EQ(*portsDto.Ports, (std::vector<contract::PortConfigDto>{{Id(6), Id(7)}, {Id(8), Id(9)}}));
}

} // namespace
