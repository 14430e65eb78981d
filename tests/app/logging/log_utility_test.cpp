/*
 * Exercises the static log utility and the installers that configure it. The fixture catches
 * console lines through a sink and reads file lines back from a folder of its own, so a test can
 * compare what reached each of the two. The utility's settings belong to the whole process and are
 * reset around each fixture test. The installer tests cover the log file's name, the group colours
 * and the folder the log ends up in.
 */
#include "app/logging/log_utility.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "app/environment/build_installer.hpp"
#include "app/logging/log_installer.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Empty on purpose: only its type name matters, which a log line prints without the enclosing
// namespaces.
class LocalStorageController
{
};

class LogUtilityTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The reset must come before the sink is set, because it also ends the current sink.
        LogUtility::Reset();
        LogUtility::SetConsoleSink([this](LogLevel level, const std::string& line) {
            console.push_back(line);
            levels.push_back(level);
        });
        folder = fs::path(BH_BINARY_DIR) / "test-data" / "logging" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it has to be dropped before the fixture is
        // destroyed.
        LogUtility::Reset();
        fs::remove_all(folder);
    }
    // Always turns logging on; the caller chooses the file and the group switches. Without groups
    // nothing is filtered.
    void Configure(bool toFile, std::optional<std::map<std::string, LogGroupSettings>> groups = std::nullopt)
    {
        LogConfiguration configuration;
        configuration.LogEnabled = true;
        configuration.LogToFileEnabled = toFile;
        configuration.LogFilePath = folder.string();
        configuration.GroupSettings = std::move(groups);
        LogUtility::Configure(configuration);
    }
    // Opens the file anew at each call, so it sees lines logged since the last one. A missing file
    // gives an empty list.
    std::vector<std::string> FileLines() const
    {
        std::ifstream in(folder / "app_log.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    fs::path folder;
    std::vector<std::string> console;
    std::vector<LogLevel> levels;
};

TEST_F(LogUtilityTest, NothingIsWrittenBeforeConfiguration)
{
    // The sink is already set here, so an empty console shows that logging waits for its
    // configuration.
    LogUtility::Log("early", "Common");
    LogUtility::LogError("early", "");
    EXPECT_TRUE(console.empty());
}

TEST_F(LogUtilityTest, LinesCarryPrefixTimeAndTheSendersClassName)
{
    Configure(false);
    LogUtility::Log(LocalStorageController{}, "Load", "LocalStorage");
    LogUtility::SetLogPrefix("dev");
    LogUtility::LogWarning("careful", "Server");
    ASSERT_EQ(console.size(), 2u);
    // No prefix has been set for the first line, so the bracket opens with a bare comma before the
    // time. The sender's class name stands between the time and the message.
    const std::regex line(R"(\[, \d\d/\d\d/\d{4} \d\d:\d\d:\d\d\]: LocalStorageController, Load)");
    EXPECT_TRUE(std::regex_match(console[0], line)) << console[0];
    EXPECT_EQ(console[1].rfind("[dev, ", 0), 0u);
    EXPECT_EQ(levels, (std::vector<LogLevel>{LogLevel::Information, LogLevel::Warning}));
    EXPECT_FALSE(fs::exists(folder / "app_log.txt"));
}

TEST_F(LogUtilityTest, GroupSwitchesFilterTheConsoleButNeverTheFile)
{
    // The Repository group is switched off. Of the three lines logged next, the console gets two
    // and the file all three, so a hidden group can still be looked up later.
    Configure(true, std::map<std::string, LogGroupSettings>{{"Repository", {"FFFFFFFF", false}}});
    LogUtility::Log("hidden", "Repository");
    LogUtility::Log("shown", "Server"); // no entry: not filtered
    LogUtility::Log("empty group", "");
    ASSERT_EQ(console.size(), 2u);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("hidden"), std::string::npos);

    fs::remove(folder / "app_log.txt"); // deleted while running: the next line starts a new file
    LogUtility::Log("again", "Server");
    EXPECT_EQ(FileLines().size(), 1u);
}

TEST_F(LogUtilityTest, AnUnwritableLogFileNeverReachesTheCaller)
{
    LogConfiguration configuration;
    configuration.LogEnabled = true;
    configuration.LogToFileEnabled = true;
    // Two missing levels, so the file cannot simply be opened. The failure must neither throw nor
    // keep either line from the console.
    configuration.LogFilePath = (folder / "missing" / "deeper").string();
    LogUtility::Configure(configuration);
    EXPECT_NO_THROW(LogUtility::Log("one", "Common"));
    EXPECT_NO_THROW(LogUtility::Log("two", "Common"));
    EXPECT_EQ(console.size(), 2u);
}

TEST(LogInstaller, FileNameFollowsPrefixVersionAndUtcMinute)
{
    using namespace std::chrono;
    BuildEnvironment environment;
    environment.Type = BuildEnvironmentType::Production;
    environment.ClientConfiguration.PlatformConfigurations.push_back({"Android", RuntimePlatform::Android, "1.4.12"});
    // The name keeps the time down to the minute, so 13:11:42 becomes 1311. The environment type
    // is written in lower case and the version loses its dots: 1.4.12 becomes 1412.
    const auto when = sys_days{year{2026} / December / 20} + hours(13) + minutes(11) + seconds(42);
    EXPECT_EQ(LogFileName(environment, when), "production_1412_202612201311_log.txt");

    environment.Type = BuildEnvironmentType::Development;
    environment.ClientConfiguration.PlatformConfigurations[0].Version = "2.0";
    const auto name = LogFileName(environment, when);
    EXPECT_EQ(name.rfind("development_20_", 0), 0u);
    EXPECT_TRUE(name.ends_with("_log.txt"));
}

TEST(LogInstaller, GroupSettingsCarryHexColoursAndRejectDuplicates)
{
    LogGroupsSettingsConfiguration groups;
    groups.Items.emplace_back(LogGroupType::Server, true, std::string("FF8000"));
    // Text that is not a colour does not reject the group; the item keeps its switch and gets the
    // all-zero colour.
    groups.Items.emplace_back(LogGroupType::Save, false, std::string("not a colour"));
    const auto settings = groups.GetGroupSettings();
    EXPECT_EQ(settings.at("Server").ColorHex, "FF8000FF");
    EXPECT_EQ(settings.at("Save").ColorHex, "00000000");
    EXPECT_FALSE(settings.at("Save").IsEnabled);
    // Adding a second item for the same group is accepted; the error comes when the settings are
    // collected, since each group name can have only one entry there.
    groups.Items.emplace_back(LogGroupType::Server, false, std::string("000000"));
    EXPECT_THROW(groups.GetGroupSettings(), std::invalid_argument);
}

// Every form of an HTML colour's digits; anything else is the colour of four zeros.
TEST(LogInstaller, AGroupColourReadsEveryHtmlDigitForm)
{
    // Three or four digits are doubled one by one, so f80 becomes FF8800, and a missing alpha
    // becomes FF. In ff80 the last digit is the alpha, which gives FFFF8800. Lengths of five,
    // seven or ten, a leading hash sign and non-hex letters are all refused.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"f80", "FF8800FF"},     {"F80C", "FF8800CC"},    {"ff8000", "FF8000FF"},     {"Ff800040", "FF800040"},
        {"", "00000000"},        {"#ff8000", "00000000"}, {"ff80", "FFFF8800"},       {"ff800", "00000000"},
        {"ff80000", "00000000"}, {"gg8000", "00000000"},  {"ff8000ff00", "00000000"},
    };
    for (const auto& [text, hex] : cases) {
        const LogGroupsSettingsConfigurationItem item(LogGroupType::Server, true, text);
        EXPECT_EQ(ColorToHex(item.Color), hex) << '"' << text << '"';
    }
}

TEST_F(LogUtilityTest, InstalledLogGoesToTheBoundEnvironmentsDataFolder)
{
    BuildEnvironmentSetup setup;
    BuildEnvironment environment;
    environment.Type = BuildEnvironmentType::Production;
    environment.UseCustomDataFolder = true;
    setup.BuildEnvironments.push_back(environment);
    setup.DefaultBuildEnvironmentType = BuildEnvironmentType::Production;
    platform::di::Container container;
    // The environment is bound first, as the log installer takes the data folder from what is
    // bound in the container.
    BuildInstaller(setup, folder).InstallBindings(container);
    LogInstaller(setup, {}).InstallBindings(container);
    // Installing configures the static utility directly, so the path can be read back from it. It
    // is the given folder with the environment's type as its last part.
    EXPECT_EQ(LogUtility::Configuration().LogFilePath, (folder / "Production").string());
}

} // namespace
} // namespace app
