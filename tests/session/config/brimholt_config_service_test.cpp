/*
 * Checks that the config holder fills one long-lived record part by part. Parts that were not set
 * read as absent or as an empty list, and a reference taken early sees what is set later.
 */
#include "session/config/brimholt_config_service.hpp"

#include <gtest/gtest.h>

namespace session {
namespace {

TEST(BrimholtConfigServiceTest, HandsOutItsOneRecordAndReportsAbsentParts)
{
    BrimholtConfigService holder;
    // Not set yet: reported as absent, not thrown.
    EXPECT_FALSE(holder.BuildingPlacingConfig().Buildings.has_value());
    EXPECT_FALSE(holder.TileProductionConfig().Productions.has_value());
    EXPECT_FALSE(holder.GetConfig().BuildingPlacingsConfig.has_value());
    EXPECT_TRUE(holder.MilitaryUpgradeResources().empty());

    // Taken before any part is set; if a setter replaced the record instead of writing into it,
    // this reference would miss the placings.
    const auto& first = holder.GetConfig();
    contract::BuildingPlacingsConfigDto placings;
    placings.Buildings = std::vector<contract::BuildingPlacingConfigDto>{{contract::Guid{}, 3, std::nullopt}};
    holder.SetPlacingBuildingConfig(placings);
    EXPECT_EQ(&first, &holder.GetConfig());
    ASSERT_TRUE(first.BuildingPlacingsConfig.has_value());
    EXPECT_EQ(holder.BuildingPlacingConfig().Buildings->at(0).BuildingType, 3);

    contract::CultureConfigDto culture;
    culture.MilitaryUpgradeResources = std::vector<contract::ResourceWithAmountConfigDto>{{contract::Guid{}, 1}};
    holder.SetCultureConfig(culture);
    // The list is read out of the culture part, so it stops being empty once that part is set.
    EXPECT_EQ(holder.MilitaryUpgradeResources().size(), 1u);
}

} // namespace
} // namespace session
