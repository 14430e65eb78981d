// The rules configuration: both JSON letter cases, its MessagePack layout and the seven lookups' failures.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/codec/msgpack.hpp"
#include "contract/config/brimholt_config_types.hpp"

namespace contract {
namespace {

const Guid kWool = Guid::Parse("2a7c1a0e-55a4-4b0e-9a51-3f4e0c6d1b01");
const Guid kMissing = Guid::Parse("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");

// One failing lookup and the exact error it must raise; the table further down has a row for each
// of the seven.
struct LookupFailure
{
    const char* name;
    std::function<void(const BrimholtConfigDto&)> call;
    // True expects std::out_of_range, false std::invalid_argument. Neither derives from the other,
    // so the order of the catch blocks does not matter.
    bool outOfRange;
    std::string message;
};

class ConfigLookupFailure : public ::testing::TestWithParam<LookupFailure>
{
};

TEST_P(ConfigLookupFailure, NamesTheMissingKeyWithItsErrorKind)
{
    BrimholtConfigDto config;
    // The lookups reach their section through an optional, which must hold a value before it is
    // dereferenced. Five sections are therefore created, with nothing in them.
    config.ResourcesConfig.emplace();
    config.BuildingPlacingsConfig.emplace();
    config.TileProductionsConfig.emplace();
    config.PortsConfig.emplace();
    config.DevCardsConfig.emplace(); // every list absent: looks up as empty
    const auto& failure = GetParam();
    try {
        failure.call(config);
        // Reached when the lookup returns normally. An exception of a third kind leaves the test
        // body and is reported by the framework as a failure.
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_TRUE(failure.outOfRange);
        EXPECT_EQ(e.what(), failure.message);
    } catch (const std::invalid_argument& e) {
        EXPECT_FALSE(failure.outOfRange);
        EXPECT_EQ(e.what(), failure.message);
    }
}

// The tile production and port lookups are the two that raise out_of_range. An undefined building
// type is reported by its number, so -3 ends the message as "-3". The last argument makes each
// row's name part of its test name, so names must be letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    AllSeven, ConfigLookupFailure,
    ::testing::Values(
        LookupFailure{"ResourceById", [](const auto& c) { c.ResourcesConfig->GetResourceById(kMissing); }, false,
                      "Resource config not found with id: 0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"},
        LookupFailure{"ResourceByType", [](const auto& c) { c.ResourcesConfig->GetResourceByType(9); }, false,
                      "Resource config not found with type: 9"},
        LookupFailure{"BuildingById", [](const auto& c) { c.BuildingPlacingsConfig->GetBuildingById(Guid{}); }, false,
                      "Building config not found with id: 00000000-0000-0000-0000-000000000000"},
        LookupFailure{"BuildingByType",
                      [](const auto& c) { c.BuildingPlacingsConfig->GetBuildingByType(contract::AsBuildingType(-3)); },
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
    // Comparing addresses shows that the result refers to the element in the list and is no copy.
    // Entries 0 and 1 share both id and type 2, so either lookup must stop at entry 0.
    EXPECT_EQ(&resources.GetResourceById(kWool), &(*resources.Resources)[0]);
    EXPECT_EQ(&resources.GetResourceByType(2), &(*resources.Resources)[0]);
    EXPECT_EQ(&resources.GetResourceById(Guid{}), &(*resources.Resources)[2]); // the empty id is an ordinary key
}

} // namespace
} // namespace contract

namespace contract {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Sections reuse these ids freely: kCity is both a building and a development card, kWool both a
// resource and a player entry. An id has to be distinct just within its own list.
const Guid kOre = Guid::Parse("3b8d2b1f-66b5-4c1f-8b62-4a5f1d7e2c02");
const Guid kPaper = Guid::Parse("4c9e3c20-77c6-4d20-9c73-5b6020803d03");
const Guid kCity = Guid::Parse("5daf4d31-88d7-4e31-ad84-6c7131914e04");
const Guid kForest = Guid::Parse("6eb05e42-99e8-4f42-be95-7d8242a25f05");

// Fills eight of the nine sections and mixes in the awkward values: empty ids, a tile without a
// name and a building without a cost list. The round trips below thus cover absent values at
// several depths.
BrimholtConfigDto SampleConfig()
{
    BrimholtConfigDto config;
    // From the outside in, the braces open the section, its optional list, the vector and then one
    // record each; dropping a level can change what is initialised.
    config.ResourcesConfig = ResourcesConfigDto{
        {{{kWool, false, false, 2}, {kOre, false, false, 4}, {kPaper, true, false, 8}, {Guid{}, false, true, 1}}}};
    config.TilesConfig = TilesConfigDto{{{{kForest, "Forest", true}, {Guid{}, std::nullopt, false}}}};
    config.BuildingPlacingsConfig =
        BuildingPlacingsConfigDto{{{{kCity, 1, {{{kOre, 3}, {kWool, 2}}}}, {Guid{}, 3, std::nullopt}}}};
    // One tile with two entries: number 0 yields one wool, number 1 yields one wool and one paper.
    // This is the deepest nesting of lists in the sample.
    config.TileProductionsConfig =
        TileProductionsConfigDto{{{{kForest, false, {{{0, {{{kWool, 1}}}}, {1, {{{kWool, 1}, {kPaper, 1}}}}}}}}}};
    config.PlayerConfig = PlayerConfigDto{{{{kWool, "#ff0000"}}}};
    config.CultureConfig = CultureConfigDto{kPaper, kOre, kWool, {{{kOre, 1}}}};
    // The constant is text, so it is parsed into an id here; its port is paired with the empty
    // resource id.
    config.PortsConfig = PortsConfigDto{{{{Guid::Parse(PortConfigDto::kRandomPortId), Guid{}}, {kOre, kOre}}}};
    config.DevCardsConfig =
        DevCardsConfigDto{{{{kCity, DevCardActionType::Traitor, BrimholtCultureType::Politics, 2},
                            {kForest, DevCardActionType::CommercialHarbor, BrimholtCultureType::Commerce, 1}}}};
    return config; // ExperienceConfig stays absent, as the client's host leaves it
}

TEST(ConfigJson, RoundTripsInBothLetterCases)
{
    const BrimholtConfigDto config = SampleConfig();
    // Without a style argument the names are written as the fields are declared.
    const std::string declared = write_json(config);
    const std::string camel = write_json(config, JsonStyle::CamelCase);
    EXPECT_NE(declared.find(R"("BuildingPlacingsConfig":{"Buildings":[{"BuildingId":"5daf4d31-88d7-4e31-ad84-)"),
              std::string::npos);
    // An absent section is written out as null, not left out.
    EXPECT_NE(declared.find(R"("ExperienceConfig":null)"), std::string::npos);
    EXPECT_NE(camel.find(R"("buildingPlacingsConfig":{"buildings":[{"buildingId":"5daf4d31-88d7-4e31-ad84-)"),
              std::string::npos);
    // Enumerations are written as numbers: Traitor is 30 and Politics is 2.
    EXPECT_NE(camel.find(R"("devCardsConfig":{"devCardConfigs":[{"id":"5daf4d31-88d7-4e31-ad84-6c7131914e04",)"
                         R"("actionType":30,"cultureType":2,"quantityInDeck":2})"),
              std::string::npos);
    // The reader is not told which style the text has, so it must accept both spellings of each
    // name by itself.
    EXPECT_EQ(read_json<BrimholtConfigDto>(declared), config);
    EXPECT_EQ(read_json<BrimholtConfigDto>(camel), config);
}

TEST(ConfigJson, SmallestRecordHasItsExactForms)
{
    const ResourceWithAmountConfigDto cost{kOre, 2};
    // Comparing the whole text also fixes the order of the fields and the lack of spaces, which
    // the searches above leave open.
    EXPECT_EQ(write_json(cost), R"({"ResourceId":"3b8d2b1f-66b5-4c1f-8b62-4a5f1d7e2c02","Amount":2})");
    EXPECT_EQ(write_json(cost, JsonStyle::CamelCase),
              R"({"resourceId":"3b8d2b1f-66b5-4c1f-8b62-4a5f1d7e2c02","amount":2})");
}

TEST(ConfigMsgpack, BuildingCostLayout)
{
    const BuildingPlacingConfigDto metropolis{kCity, 5, {{{kOre, 2}, {kPaper, 1}}}};
    // The encoder supplies the bytes of each id, so this test fixes the layout around the ids and
    // not the form of an id itself.
    const Bytes id = write_msgpack(kCity);
    // In MessagePack 0x93 opens an array of three: id, building type and cost list. Records are
    // written by position, without field names.
    Bytes expected = {0x93};
    expected.insert(expected.end(), id.begin(), id.end());
    // 0x05 is the building type, the first 0x92 a cost list of two, and the next 0x92 the pair of
    // ore and its amount 0x02. A further 0x92 opens the pair of paper and 0x01.
    for (const Bytes& part :
         {Bytes{0x05, 0x92, 0x92}, write_msgpack(kOre), Bytes{0x02, 0x92}, write_msgpack(kPaper), Bytes{0x01}}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(write_msgpack(metropolis), expected);

    const Bytes card =
        write_msgpack(DevCardConfigDto{kCity, DevCardActionType::Traitor, BrimholtCultureType::Science, 1});
    EXPECT_EQ(card[0], 0x94);
    // Byte 0 is the header of an array of four and the id follows it, so the action type sits
    // right after the id. 0x1e is 30, Traitor, in a single byte.
    EXPECT_EQ(card[1 + id.size()], 0x1e);
}

TEST(ConfigMsgpack, RoundTripsWithAnAbsentSection)
{
    const BrimholtConfigDto config = SampleConfig();
    const Bytes wire = write_msgpack(config);
    // 0x99 is an array of nine, so the absent section still takes its position; leaving it out
    // would shift those after it.
    EXPECT_EQ(wire[0], 0x99);
    const BrimholtConfigDto read = read_msgpack<BrimholtConfigDto>(wire);
    EXPECT_EQ(read, config);
    EXPECT_EQ(read.ExperienceConfig, std::nullopt);
    // Looks up the second card of the list, showing that the decoded lists serve the lookups as
    // well as the original ones.
    EXPECT_EQ(read.DevCardsConfig->GetDevCardById(kForest).ActionType, DevCardActionType::CommercialHarbor);
}

TEST(ConfigMsgpack, ShortRecordsKeepDefaultsAndWrongKindsFailTheMessage)
{
    // ResourcesConfigDto holding one ResourceConfigDto of two positions only.
    Bytes shortEntry = {0x91, 0x91, 0x92};
    const Bytes id = write_msgpack(kOre);
    shortEntry.insert(shortEntry.end(), id.begin(), id.end());
    // 0xc3 is true and fills the second and last position, IsCommodity.
    shortEntry.push_back(0xc3);
    const auto resources = read_msgpack<ResourcesConfigDto>(shortEntry);
    EXPECT_EQ(resources.GetResourceById(kOre).IsCommodity, true);
    // The record ended before this position, so the field keeps its default of 0.
    EXPECT_EQ(resources.GetResourceById(kOre).ResourceType, 0);

    Bytes wrongKind = shortEntry;
    // Index 2 is the header of the record, after those of the section and of its list. Raising it
    // from two positions to four makes the bytes added next part of the record.
    wrongKind[2] = 0x94;
    for (std::uint8_t b : {0xc2, 0xa1, 0x78}) { // IsRandom false, then ResourceType as text
        wrongKind.push_back(b);
    }
    // Id and both flags are well formed; the one-character text 0xa1 0x78 stands where a number
    // belongs. That must fail the whole message, unlike a missing position, which falls back to
    // the default.
    EXPECT_THROW(read_msgpack<ResourcesConfigDto>(wrongKind), DecodeError);
}

} // namespace
} // namespace contract
