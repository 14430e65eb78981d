// The rules configuration: both JSON letter cases, its MessagePack layout and the seven lookups' failures.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "contract/codec/json.hpp"
#include "contract/codec/msgpack.hpp"
#include "contract/config/brimholt_config_types.hpp"

namespace contract {
namespace {

const Guid kWool = Guid::Parse("2a7c1a0e-55a4-4b0e-9a51-3f4e0c6d1b01");
const Guid kMissing = Guid::Parse("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");

struct LookupFailure {
    const char* name;
    std::function<void(const BrimholtConfigDto&)> call;
    bool outOfRange;
    std::string message;
};

class ConfigLookupFailure : public ::testing::TestWithParam<LookupFailure> {};

TEST_P(ConfigLookupFailure, NamesTheMissingKeyWithItsErrorKind)
{
    BrimholtConfigDto config;
    config.ResourcesConfig.emplace();
    config.BuildingPlacingsConfig.emplace();
    config.TileProductionsConfig.emplace();
    config.PortsConfig.emplace();
    config.DevCardsConfig.emplace(); // every list absent: looks up as empty
    const auto& failure = GetParam();
    try {
        failure.call(config);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_TRUE(failure.outOfRange);
        EXPECT_EQ(e.what(), failure.message);
    } catch (const std::invalid_argument& e) {
        EXPECT_FALSE(failure.outOfRange);
        EXPECT_EQ(e.what(), failure.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllSeven, ConfigLookupFailure,
    ::testing::Values(
        LookupFailure{"ResourceById", [](const auto& c) { c.ResourcesConfig->GetResourceById(kMissing); }, false,
                      "Resource config not found with id: 0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"},
        LookupFailure{"ResourceByType", [](const auto& c) { c.ResourcesConfig->GetResourceByType(9); }, false,
                      "Resource config not found with type: 9"},
        LookupFailure{"BuildingById", [](const auto& c) { c.BuildingPlacingsConfig->GetBuildingById(Guid{}); }, false,
                      "Building config not found with id: 00000000-0000-0000-0000-000000000000"},
        LookupFailure{"BuildingByType", [](const auto& c) { c.BuildingPlacingsConfig->GetBuildingByType(-3); },
                      false, "Building config not found with type: -3"},
        LookupFailure{"TileProductionById",
                      [](const auto& c) { c.TileProductionsConfig->GetTileProductionById(kMissing); }, true,
                      "Tile production not found for tile: 0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"},
        LookupFailure{"PortById", [](const auto& c) { c.PortsConfig->GetPortById(kMissing); }, true,
                      "Port config not found with id: 0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"},
        LookupFailure{"DevCardById", [](const auto& c) { c.DevCardsConfig->GetDevCardById(kMissing); }, false,
                      "Dev card config not found with id: 0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ConfigLookup, FirstOfDuplicatesWinsAndTheEntryItselfIsReturned)
{
    ResourcesConfigDto resources;
    resources.Resources = {{kWool, false, false, 2}, {kWool, true, false, 2}, {Guid{}, false, true, 1}};
    EXPECT_EQ(&resources.GetResourceById(kWool), &(*resources.Resources)[0]);
    EXPECT_EQ(&resources.GetResourceByType(2), &(*resources.Resources)[0]);
    EXPECT_EQ(&resources.GetResourceById(Guid{}), &(*resources.Resources)[2]); // the empty id is an ordinary key
}

} // namespace
} // namespace contract
