#include "session/config/brimholt_config_service.hpp"

#include <gtest/gtest.h>

namespace session {
namespace {

TEST(BrimholtConfigServiceTest, HandsOutItsOneRecordAndReportsAbsentParts)
{
    BrimholtConfigService holder;
    EXPECT_THROW(holder.BuildingPlacingConfig(), MissingConfigError);
    EXPECT_THROW(holder.TileProductionConfig(), MissingConfigError);
    EXPECT_TRUE(holder.MilitaryUpgradeResources().empty());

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
    EXPECT_EQ(holder.MilitaryUpgradeResources().size(), 1u);
}

} // namespace
} // namespace session
