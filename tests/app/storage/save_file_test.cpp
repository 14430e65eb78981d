/*
 * Checks how game data is saved to and loaded from a JSON file, how its token goes to protected
 * storage instead, and how the controller caches above that. The first fixture gives a test its
 * own folder, an in-memory keyring and a captured log, and builds the save service over them.
 * Restart replaces the service but keeps folder and keyring, so what a later load returns has to
 * come from these two. The second fixture puts a session cache and the controller on top of the
 * same service. The plain tests for file names and mapping need no fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/logging/log_utility.hpp"
#include "app/storage/game_data_save_service.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "app/storage/local_storage_map_profile.hpp"
#include "contract/meta/meta_config_records.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Protected storage in memory, so tests can see what went there.
class MemoryProtectedStorage final : public platform::storage::IProtectedStorage
{
  public:
    std::optional<std::string> Get(const std::string& key) const override
    {
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void Set(const std::string& key, const std::string& value) override { values[key] = value; }
    void Remove(const std::string& key) override { values.erase(key); }
    std::map<std::string, std::string> values;
};

class SaveFileTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        LogUtility::Reset();
        LogConfiguration configuration;
        configuration.LogEnabled = true;
        LogUtility::Configure(configuration);
        // The sink goes in before the service is made, so that lines written while it initializes
        // are captured too.
        LogUtility::SetConsoleSink([this](LogLevel, const std::string& line) { logs += line + "\n"; });

        auto made = std::make_shared<BuildEnvironment>();
        made->Type = BuildEnvironmentType::Test;
        // Named after the running test, so tests do not see each other's files.
        made->PersistentDataPath =
            fs::path(BH_BINARY_DIR) / "test-data" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an aborted earlier run may have left, which a first-start test would
        // otherwise load.
        fs::remove_all(made->PersistentDataPath);
        made->DataSaveConfiguration = SaveConfiguration{"gamedata", "json", false, false};
        made->ClientConfiguration.PlatformConfigurations.push_back({"Android", RuntimePlatform::Android, "1.2.3"});
        // Restart hands environment to the service, so it has to be set before that call.
        environment = made;
        Restart();
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        LogUtility::Reset();
        fs::remove_all(environment->PersistentDataPath);
    }
    // A new process: new services over the same folder and keyring.
    void Restart()
    {
        save = std::make_shared<FileGameDataSaveService>(environment, keyring);
        save->Initialize();
    }
    fs::path File() const { return environment->PersistentDataPath / "gamedata.json"; }
    // Parsing throws on broken text, which fails the calling test. The ordered type keeps members
    // in file order, so their order can be checked.
    nlohmann::ordered_json FileJson() const
    {
        std::ifstream in(File());
        return nlohmann::ordered_json::parse(in);
    }
    // A player with some members set and others left at their defaults, so tests can tell written
    // from omitted members.
    static UserProfileModel Profile()
    {
        UserProfileModel profile;
        profile.PlayerId = 77;
        profile.GlobalUserId = contract::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
        profile.Name = "Ada";
        profile.LoginType = AccountType::Email;
        profile.Token = "id-token-secret";
        profile.Application = UserApplicationModel{contract::DateTime::FromUnix(1700000000).value(), 3, "1.0.0"};
        profile.Settings = UserSettingsModel{contract::Guid{}, contract::Guid{}, "Lund"};
        return profile;
    }

    std::shared_ptr<BuildEnvironment> environment;
    std::shared_ptr<MemoryProtectedStorage> keyring = std::make_shared<MemoryProtectedStorage>();
    std::shared_ptr<FileGameDataSaveService> save;
    std::string logs;
};

TEST_F(SaveFileTest, FirstSaveWritesOnlyTheSetMembersAndKeepsTheTokenOutOfTheFile)
{
    auto profile = Profile();
    save->SaveGameData(profile);
    const auto json = FileJson();
    std::vector<std::string> members;
    for (const auto& [key, value] : json.items()) {
        members.push_back(key);
    }
    // SaveGameData was given a profile alone, yet the build version, the time and default settings
    // are written with it, in this order.
    EXPECT_EQ(members, (std::vector<std::string>{"BuildVersion", "SaveTime", "UserProfile", "LocalSettings"}));
    EXPECT_EQ(json["BuildVersion"], "1.2.3");
    EXPECT_EQ(json["LocalSettings"], nlohmann::ordered_json({{"LanguageCode", "en"}}));
    const auto& stored = json["UserProfile"];
    EXPECT_EQ(stored["GlobalUserId"], "0f8fad5b-d9cb-469f-a165-70867728950e");
    // The login type is stored as a number, so renumbering AccountType would change the meaning of
    // files already saved.
    EXPECT_EQ(stored["LoginType"], 5);
    // Profile sets Token, which belongs in the keyring; it leaves the other four unset, and those
    // are not written.
    for (const char* absent : {"Token", "IsLoggedIn", "SessionLoginNumber", "ColorId", "WillBeDeletedAt"}) {
        EXPECT_FALSE(stored.contains(absent)) << absent;
    }
    EXPECT_EQ(stored["Settings"], nlohmann::ordered_json({{"City", "Lund"}}));

    std::ifstream in(File());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("id-token-secret"), std::string::npos);
    EXPECT_EQ(logs.find("id-token-secret"), std::string::npos);
    EXPECT_NE(text.find("\n  \"SaveTime\""), std::string::npos); // two-space indentation
    struct stat info
    {
    };
    ::stat(File().c_str(), &info);
    // Masking with 0777 drops the file type bits: a regular file's 0100600 becomes 0600, access
    // for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SaveFileTest, RoundTripRestoresTheProfileWithItsTokenAfterARestart)
{
    const auto profile = Profile();
    save->SaveGameData(profile);
    // Without the restart the service could answer from memory; after it, the token must come from
    // the keyring and the rest from the file.
    Restart();
    const auto loaded = save->LoadGameData();
    ASSERT_TRUE(loaded.UserProfile);
    EXPECT_EQ(loaded.UserProfile->Token, "id-token-secret");
    EXPECT_EQ(loaded.UserProfile->GlobalUserId, profile.GlobalUserId);
    EXPECT_EQ(loaded.UserProfile->Application->StartNumber, 3);
    EXPECT_EQ(loaded.UserProfile->Application->FirstStartTime, profile.Application->FirstStartTime);
    EXPECT_EQ(loaded.UserProfile->Settings->City, "Lund");
    EXPECT_FALSE(loaded.UserProfile->IsLoggedIn);
    EXPECT_EQ(loaded.UserProfile->SessionLoginNumber, 0);
    EXPECT_FALSE(loaded.Application); // the writes never fill the top-level start record
    EXPECT_NE(loaded.LoadTime, contract::DateTime::MinValue());
    EXPECT_NE(logs.find("Stored game data loaded, modifyTime = "), std::string::npos);

    // Saving a profile without a token removes the stored one, so a signed-out player's token does
    // not stay in the keyring.
    auto signedOut = profile;
    signedOut.Token.clear();
    save->SaveGameData(signedOut);
    EXPECT_TRUE(keyring->values.empty());
}

TEST_F(SaveFileTest, SavingSettingsKeepsTheProfileAndTheVersionOfTheCreatingBuild)
{
    save->SaveGameData(Profile());
    // A newer build saves into an existing file: BuildVersion must stay 1.2.3, the version that
    // created it, and not become 9.9.9.
    environment->ClientConfiguration.PlatformConfigurations[0].Version = "9.9.9";
    UserLocalSettingsModel settings;
    settings.IsMusicEnabled = true;
    settings.IsSoundEnabled = true;
    // Passes settings alone, so the service has to carry the stored profile and the keyring's
    // token over.
    save->SaveLocalUserSettingsData(settings);
    const auto json = FileJson();
    EXPECT_EQ(json["BuildVersion"], "1.2.3");
    EXPECT_EQ(json["UserProfile"]["Name"], "Ada");
    EXPECT_EQ(json["LocalSettings"]["IsMusicEnabled"], true);
    EXPECT_EQ(keyring->values.at(FileGameDataSaveService::kTokenKey), "id-token-secret");
}

TEST_F(SaveFileTest, ATruncatedFileIsSetAsideLoggedAndTheApplicationStartsWithDefaults)
{
    save->SaveGameData(Profile());
    std::ifstream in(File());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::ofstream(File(), std::ios::trunc) << text.substr(0, text.size() / 2); // a crash of an older writer

    logs.clear();
    const auto loaded = save->LoadGameData();
    EXPECT_FALSE(loaded.UserProfile);
    EXPECT_FALSE(loaded.LocalSettings);
    // The damaged file is renamed rather than deleted: its content can still be examined, and the
    // next load does not meet it again.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(fs::exists(environment->PersistentDataPath / "gamedata.json.corrupt"));
    EXPECT_NE(logs.find("set aside as gamedata.json.corrupt"), std::string::npos);
    EXPECT_NE(logs.find("Stored game data not found"), std::string::npos);

    save->SaveLocalUserSettingsData(UserLocalSettingsModel{}); // and it can save again
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(SaveFileTest, AWriteCutShortByACrashLeavesThePreviousFileWhole)
{
    save->SaveGameData(Profile());
    // What a crash during the next write leaves behind: the half-written temporary beside an intact file.
    std::ofstream(environment->PersistentDataPath / "gamedata.json.tmp-12345") << R"({"UserProfile": {"Na)";
    // The load must open gamedata.json by its exact name and ignore the temporary. The leftover is
    // no sign of damage, so nothing is set aside.
    Restart();
    const auto loaded = save->LoadGameData();
    ASSERT_TRUE(loaded.UserProfile);
    EXPECT_EQ(loaded.UserProfile->Name, "Ada");
    EXPECT_FALSE(fs::exists(environment->PersistentDataPath / "gamedata.json.corrupt"));
}

// Valid JSON of the wrong shape counts as damaged, just as unreadable bytes do. The number cases
// guard against silent narrowing: 4294967296 is 2 to the power of 32 and would become 0 in 32
// bits, a plausible but false value.
TEST_F(SaveFileTest, MalformedContentTable)
{
    const char* cases[] = {
        "[1, 2]",
        R"({"UserProfile": {"PlayerId": "seventy"}})",
        R"({"UserProfile": {"GlobalUserId": "not-a-guid"}})",
        R"({"SaveTime": 12})",
        R"({"LocalSettings": {"IsMusicEnabled": 1}})",
        "\x01\x02 binary",
        " \n  70e622P5  \"Dme",                                   // a number too large for any type
        R"({"UserProfile": {"PlayerId": 18446744073709551615}})", // beyond the 64-bit signed range
        R"({"UserProfile": {"SessionLoginNumber": 4294967296}})", // beyond 32 bits
    };
    for (const char* content : cases) {
        fs::create_directories(environment->PersistentDataPath);
        std::ofstream(File(), std::ios::trunc | std::ios::binary) << content;
        EXPECT_FALSE(save->LoadGameData().UserProfile) << content;
        EXPECT_TRUE(fs::exists(environment->PersistentDataPath / "gamedata.json.corrupt")) << content;
    }
}

TEST_F(SaveFileTest, AFileOfAnEarlierBuildHandsItsTokenToProtectedStorageAndLosesIt)
{
    fs::create_directories(environment->PersistentDataPath);
    std::ofstream(File()) << "\xEF\xBB\xBF" // a byte-order mark is accepted
                          << R"({"BuildVersion": "0.9", "UserProfile": {"Name": "Old", "Token": "old-token",
                                  "Unknown": 5}, "LocalSettings": {"LanguageCode": "de"}})";
    const auto loaded = save->LoadGameData();
    ASSERT_TRUE(loaded.UserProfile);
    EXPECT_EQ(loaded.UserProfile->Token, "old-token");
    EXPECT_EQ(loaded.LocalSettings->LanguageCode, "de");
    EXPECT_FALSE(loaded.UserProfile->Application);
    // No save is called here, so the rewrite is part of the load. It keeps BuildVersion 0.9,
    // although the running build is 1.2.3.
    EXPECT_FALSE(FileJson()["UserProfile"].contains("Token")); // rewritten at once
    EXPECT_EQ(FileJson()["BuildVersion"], "0.9");
}

TEST_F(SaveFileTest, AnEmptyFileReadsAsNoRecord)
{
    fs::create_directories(environment->PersistentDataPath);
    // Creates a file of zero bytes. It counts as no data, unlike a half-written JSON text, and so
    // is not set aside.
    std::ofstream(File()).flush();
    const auto loaded = save->LoadGameData();
    EXPECT_FALSE(loaded.UserProfile);
    EXPECT_NE(logs.find("Stored game data not found"), std::string::npos);
    EXPECT_FALSE(fs::exists(environment->PersistentDataPath / "gamedata.json.corrupt"));
}

TEST(SaveFileName, FollowsThePrefixSwitch)
{
    BuildEnvironment test;
    test.Type = BuildEnvironmentType::Test;
    // With the last flag on, the build type in lower case and an underscore go in front; with it
    // off there is no prefix.
    EXPECT_EQ(FileGameDataSaveService::FileName(test, {"gamedata", "json", false, true}, "gamedata"),
              "test_gamedata.json");
    EXPECT_EQ(FileGameDataSaveService::FileName(test, {"", "dat", false, false}, "gamedata"), "gamedata.dat");
}

TEST(LocalStorageMapProfile, MetaConfigurationKeepsItsLanguagesInOrder)
{
    Mapper mapper;
    LocalStorageMapProfile(mapper);
    contract::GameConfigMetaDataDto dto;
    dto.GameConfigId = 9;
    dto.ConfigName = "main";
    dto.GeneralConfig.LanguagesConfig.Languages.resize(2);
    dto.GeneralConfig.LanguagesConfig.Languages[0].Name = "English";
    dto.GeneralConfig.LanguagesConfig.Languages[0].Code = "en";
    dto.GeneralConfig.LanguagesConfig.Languages[1].Name = "Deutsch";
    dto.GeneralConfig.LanguagesConfig.Languages[1].Code = "de";
    const auto model = mapper.Map<GameMetaConfigModel>(dto);
    EXPECT_EQ(model.GameConfigId, 9);
    ASSERT_TRUE(model.GeneralConfig && model.GeneralConfig->LanguagesConfig);
    const auto& languages = model.GeneralConfig->LanguagesConfig->Languages;
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[1].Name, "Deutsch");
    EXPECT_EQ(languages[1].Code, "de");
}

TEST(LocalStorageMapProfile, MappingMakesNewObjectsAndFollowsNestedPairs)
{
    Mapper mapper;
    LocalStorageMapProfile(mapper);
    GameDataSaveModel model;
    model.UserProfile = std::make_shared<UserProfileModel>();
    model.UserProfile->Application = UserApplicationModel{contract::DateTime{}, 4, "2.0"};
    // The start record sits inside the profile in the model, and the mapping puts it at the top
    // level of the stored data.
    const auto stored = mapper.Map<StoredGameData>(model);
    ASSERT_TRUE(stored.Application);
    EXPECT_EQ(stored.Application->StartNumber, 4);
    EXPECT_FALSE(stored.LocalSettings);
    EXPECT_EQ(model.UserProfile->Application->StartNumber, 4); // the source is untouched

    // An absent nested record stays absent instead of becoming a default one.
    StoredPlayerData withoutApplication;
    EXPECT_FALSE(mapper.Map<UserProfileModel>(withoutApplication).Application);
    // An unregistered pair throws at the call, so a forgotten CreateMap shows up at once.
    EXPECT_THROW(mapper.Map<UserProfileModel>(std::string("no pair")), MappingError);
}

class LocalStorageTest : public SaveFileTest
{
  protected:
    void SetUp() override
    {
        // The base has to run first: it makes save, which the controller takes in its constructor.
        SaveFileTest::SetUp();
        session = std::make_shared<InMemorySessionService>();
        controller = std::make_shared<LocalStorageController>(std::make_shared<CommandsProvider>(), session, save);
        controller->Initialize([this] { ++initialized; });
    }
    std::shared_ptr<InMemorySessionService> session;
    std::shared_ptr<LocalStorageController> controller;
    int initialized = 0;
};

TEST_F(LocalStorageTest, AFirstStartFindsNoPlayerAndReadsTheFileAgainNextTime)
{
    // SetUp has already initialized the controller, so a second call must not run its callback:
    // the count stays 1.
    controller->Initialize([this] { ++initialized; });
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(controller->LoadPlayer(), nullptr);
    EXPECT_NE(logs.find("LocalStorageController, Load, object with key = Player loaded from save"), std::string::npos);
    // A player that was not found is not cached as null, so the second load goes to the save
    // service again and logs it.
    logs.clear();
    controller->LoadPlayer();
    EXPECT_NE(logs.find("LoadGameData"), std::string::npos);
}

TEST_F(LocalStorageTest, PlayerSavedOnlyToTheCacheIsTheSameObjectAndNeverReachesTheDisk)
{
    auto profile = std::make_shared<UserProfileModel>(Profile());
    controller->SavePlayer(profile, false);
    // The same pointer comes back, not a copy, so changes made through it show in the cache at
    // once.
    EXPECT_EQ(controller->LoadPlayer(), profile);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_NE(logs.find("Save, object with key = Player, persistent = False"), std::string::npos);

    controller->SavePlayer(profile, true);
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_EQ(logs.find("id-token-secret"), std::string::npos);
}

TEST_F(LocalStorageTest, CacheOnlyKeysAndTheirFallbacks)
{
    EXPECT_EQ(controller->LoadGameMetaConfig(), nullptr);
    auto config = std::make_shared<GameMetaConfigModel>();
    controller->SaveGameMetaConfig(config);
    EXPECT_EQ(controller->LoadGameMetaConfig(), config);

    // Unlike the configuration, which loads as null when missing, this key makes an empty model.
    auto others = controller->LoadAnotherPlayers();
    ASSERT_NE(others, nullptr);
    EXPECT_TRUE(others->PlayerProfiles.empty());
    EXPECT_EQ(controller->LoadAnotherPlayers(), others); // the made model is the cached one

    int lobbyCleared = 0;
    controller->AddSessionCleanup([&] { ++lobbyCleared; });
    controller->CleanupLocalSession();
    // The variable others still holds the old model, so a new one cannot have its address and the
    // comparison is meaningful.
    EXPECT_NE(controller->LoadAnotherPlayers(), others);
    EXPECT_EQ(lobbyCleared, 1);
    EXPECT_EQ(controller->LoadGameMetaConfig(), config);
}

TEST_F(LocalStorageTest, SessionGetIsTypedAndPopOfAMissingKeyChangesNothing)
{
    session->Set("k", std::make_shared<int>(1));
    session->Set("k", std::make_shared<int>(2));
    EXPECT_EQ(*session->Get<int>("k"), 2);
    // A Get of the wrong type gives null and leaves the entry, whereas the Pop below removes it.
    EXPECT_EQ(session->Get<std::string>("k"), nullptr);
    EXPECT_EQ(session->Pop<int>("missing"), nullptr);
    EXPECT_EQ(session->Pop<std::string>("k"), nullptr); // wrong type, but the entry is gone
    EXPECT_EQ(session->Get<int>("k"), nullptr);
}

} // namespace
} // namespace app
