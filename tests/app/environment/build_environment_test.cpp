/*
 * Covers how a build environment picks its data folder, forms names from its prefix, and is read
 * from JSON. The folder test works on real directories under the build tree and removes them
 * afterwards. The setup tests parse a small inline text and then the settings in the assets
 * folder, looking environments up both by default type and by explicit type.
 */
#include "app/environment/build_environment.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(BuildEnvironment, DataFolderOfAnEnvironmentWithItsOwnFolderIsCreatedOnFirstUse)
{
    BuildEnvironment environment;
    environment.Type = BuildEnvironmentType::Production;
    environment.PersistentDataPath = fs::path(BH_BINARY_DIR) / "test-data" / "build-environment";
    // Leftovers of an earlier run are removed first, so the folder found below can only come from
    // GetDataPath.
    fs::remove_all(environment.PersistentDataPath);
    // Without the custom folder flag the persistent path is returned unchanged; with it, the
    // type's name is appended.
    EXPECT_EQ(environment.GetDataPath(), environment.PersistentDataPath);
    environment.UseCustomDataFolder = true;
    EXPECT_EQ(environment.GetDataPath(), environment.PersistentDataPath / "Production");
    EXPECT_TRUE(fs::is_directory(environment.PersistentDataPath / "Production"));
    fs::remove_all(environment.PersistentDataPath);
}

TEST(BuildEnvironment, FormattedNames)
{
    BuildEnvironment stage;
    stage.Type = BuildEnvironmentType::Stage;
    EXPECT_EQ(stage.GetPrefix(), "stage");
    EXPECT_EQ(stage.GetFormattedNameByEnvironment(true, "gamedata", "x"), "stage_gamedata");
    EXPECT_EQ(stage.GetFormattedNameByEnvironment(false, "", "gamedata"), "gamedata");
    // With the flag true the result is prefix, underscore and second argument, even when that
    // argument is empty. The third argument is the result only when the flag is false.
    EXPECT_EQ(stage.GetFormattedNameByEnvironment(true, "", "gamedata"), "stage_");
}

TEST(BuildEnvironmentSetup, TheFirstEnvironmentOfATypeIsUsed)
{
    // Both entries have type Test, but only the second has a platform configuration. An empty
    // version below therefore confirms, along with the label, that the first was chosen.
    const auto setup = BuildEnvironmentSetup::FromJson(R"({
        "DefaultBuildEnvironmentType": "Test",
        "BuildEnvironments": [
            {"Label": "first", "Type": "Test", "ClientConfiguration": {"PlatformConfigurations": []}},
            {"Label": "second", "Type": "Test", "ClientConfiguration": {"PlatformConfigurations":
                [{"Name": "Android", "Platform": "Android", "Version": "1.0"}]}}
        ]})");
    ASSERT_NE(setup.GetBuildEnvironment(), nullptr);
    EXPECT_EQ(setup.GetBuildEnvironment()->Label, "first");
    EXPECT_EQ(setup.GetBuildEnvironment()->ClientConfiguration.GetFullVersion(), std::nullopt);
    // A valid type without an entry gives null, whereas an unknown type name in the JSON throws
    // while reading.
    EXPECT_EQ(setup.GetBuildEnvironment(BuildEnvironmentType::Production), nullptr);
    EXPECT_THROW(BuildEnvironmentSetup::FromJson(R"({"DefaultBuildEnvironmentType": "Nope", "BuildEnvironments": []})"),
                 std::runtime_error);
}

} // namespace
} // namespace app

namespace app {
namespace {

TEST(BuildEnvironmentSetup, TheShippedSettingsRead)
{
    std::ifstream in(std::filesystem::path(BH_SOURCE_DIR) / "assets" / "settings" / "build_environments.json");
    // A stream that failed to open yields an empty text here rather than an error, so a wrong path
    // shows up only in the steps after this.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto setup = BuildEnvironmentSetup::FromJson(text);
    ASSERT_NE(setup.GetBuildEnvironment(), nullptr);
    EXPECT_TRUE(setup.GetBuildEnvironment()->ClientConfiguration.GetFullVersion().has_value());
    EXPECT_NE(setup.GetBuildEnvironment(BuildEnvironmentType::Production), nullptr);
}

} // namespace
} // namespace app
