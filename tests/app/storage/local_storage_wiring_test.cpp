/*
 * Runs the real installers for build, commands and local storage against a folder under the build
 * directory and checks what reaches the disk and the log. Each test wipes its folder, puts the
 * three installers in a context, resolves the controller and calls Initialize before loading or
 * saving. State passes from one run to the next through the files alone, because each run has a
 * context of its own. The log sink is shared by the process, so the test that sets it also resets
 * it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "app/bus/commands_installer.hpp"
#include "app/environment/build_installer.hpp"
#include "app/logging/log_utility.hpp"
#include "app/storage/local_storage_installer.hpp"
#include "platform/di/context.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

BuildEnvironmentSetup DevelopmentSetup()
{
    BuildEnvironmentSetup setup;
    setup.DefaultBuildEnvironmentType = BuildEnvironmentType::Development;
    BuildEnvironment development;
    development.Type = BuildEnvironmentType::Development;
    development.UseCustomDataFolder = true;
    // The final flag puts the build type in front of the save file's name: gamedata becomes
    // development_gamedata.json, in the Development folder.
    development.DataSaveConfiguration = SaveConfiguration{"gamedata", "json", false, true};
    setup.BuildEnvironments.push_back(development);
    return setup;
}

TEST(LocalStorageWiring, ATokenSavedThroughTheInstalledServicesLandsOnlyInTheOwnerOnlyFile)
{
    const auto data = fs::path(BH_BINARY_DIR) / "test-data" / "local-storage-wiring";
    fs::remove_all(data);
    const auto setup = DevelopmentSetup();

    // One run of the application. The context is returned beside the controller so that the
    // container lives as long as the controller is used.
    auto start = [&] {
        auto context = std::make_unique<platform::di::Context>();
        context->Install(std::make_unique<BuildInstaller>(setup, data));
        context->Install(std::make_unique<CommandsInstaller>());
        context->Install(std::make_unique<LocalStorageInstaller>());
        auto controller = context->Root().Resolve<ILocalStorageController>();
        controller->Initialize([] {});
        return std::pair(std::move(context), controller);
    };
    {
        auto [context, controller] = start();
        auto profile = std::make_shared<UserProfileModel>();
        profile->Name = "Ada";
        profile->Token = "bearer-secret";
        controller->SavePlayer(profile, true);
    }
    const auto folder = data / "Development";
    const auto saveFile = folder / "development_gamedata.json";
    const auto tokenFile = folder / "credentials.json";
    ASSERT_TRUE(fs::exists(saveFile));
    ASSERT_TRUE(fs::exists(tokenFile));
    std::ifstream in(saveFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("bearer-secret"), std::string::npos);
    struct stat info
    {
    };
    ::stat(tokenFile.c_str(), &info);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    auto [context, controller] = start(); // the next run
    // The first context was destroyed at the end of its block, so the token has to come from the
    // files.
    EXPECT_EQ(controller->LoadPlayer()->Token, "bearer-secret");
    fs::remove_all(data);
}

// What goes wrong with the tokens' storage (here an unreadable file, set aside; a keyring that refuses a removal
// alike) is a warning in the log rather than nothing at all.
TEST(LocalStorageWiring, TheProtectedStoragesWarningsReachTheLog)
{
    const auto data = fs::path(BH_BINARY_DIR) / "test-data" / "local-storage-warnings";
    fs::remove_all(data);
    fs::create_directories(data / "Development");
    // JSON cut off after the colon. The temporary stream closes at the end of the statement, so
    // the text is in the file before the services read it.
    std::ofstream(data / "Development" / "credentials.json") << "{\"SaveProfileToken\": ";
    std::vector<std::pair<LogLevel, std::string>> lines;
    LogUtility::Reset();
    LogConfiguration configuration;
    configuration.LogEnabled = true;
    LogUtility::Configure(configuration);
    LogUtility::SetConsoleSink([&lines](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    {
        auto context = std::make_unique<platform::di::Context>();
        context->Install(std::make_unique<BuildInstaller>(DevelopmentSetup(), data));
        context->Install(std::make_unique<CommandsInstaller>());
        context->Install(std::make_unique<LocalStorageInstaller>());
        auto controller = context->Root().Resolve<ILocalStorageController>();
        controller->Initialize([] {});
        controller->LoadPlayer();
    }
    // Done before the lines are read, because the sink holds a reference to this local vector.
    LogUtility::Reset();
    const auto warned = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.first == LogLevel::Warning && line.second.find("credentials.json") != std::string::npos;
    });
    EXPECT_NE(warned, lines.end()) << lines.size() << " lines logged";
    EXPECT_TRUE(fs::exists(data / "Development" / "credentials.json.corrupt"));
    fs::remove_all(data);
}

} // namespace
} // namespace app
