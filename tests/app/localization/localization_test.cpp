/*
 * Runs the localization service and the static provider it fills against small JSON tables written
 * to disk for each test. The fixture writes the files, loads them into a string database and gives
 * that, with fake settings, to the service; only initialising the service makes the provider
 * return real texts instead of placeholders. The provider's state is shared by the whole process,
 * so it is reset before and after each test. The last test loads the project's own string assets
 * instead and checks that the error keys have an English text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/localization/localization_keys.hpp"
#include "app/localization/localization_service.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// The table names every load asks for. The fixture writes files for Errors and Game only, so
// loading must also cope with names that have no file.
const std::vector<std::string> kTables = {"MainMenu", "Game", "Errors", "DevCards"};

// Hands out one settings object that a test can change before initialising, and records each
// language code the service asks to store. Storing does not change the settings object, so a test
// sees the request itself and the code it started from stays as it was.
class FakeSettings final : public ISettingsRepository
{
  public:
    std::shared_ptr<UserLocalSettingsModel> GetLocalSettings() override { return settings; }
    void UpdateLanguageCode(const std::string& code) override { stored.push_back(code); }
    std::optional<UserSettingsModel> GetSettings() override { return std::nullopt; }
    void UpdateLocalSettings(std::shared_ptr<UserLocalSettingsModel>) override {}
    void UpdateMusic(bool) override {}
    void UpdateSound(bool) override {}
    std::shared_ptr<UserLocalSettingsModel> settings = std::make_shared<UserLocalSettingsModel>();
    std::vector<std::string> stored;
};

class LocalizationTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        LocalizationProvider::Reset();
        folder = fs::path(BH_BINARY_DIR) / "test-data" / "localization" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted earlier run may have left, so that only the files written
        // below are loaded.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The order matters: the service lists its languages in the order of this file.
        std::ofstream(folder / "locales.json")
            << R"([{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch"}])";
        // The blank entry holds two spaces, to show that whitespace alone does not count as a
        // text.
        std::ofstream(folder / "Errors.json") << R"({"en": {"ok": "OK", "blank": "  "}, "de": {"ok": "Gut"}})";
        std::ofstream(folder / "Game.json") << R"({"en": {"end_turn": "End turn"}})";
        database = std::make_shared<platform::localization::StringDatabase>();
        // Loading comes after the files are written, since the database reads them here. A test
        // that changes a file has to load again.
        database->Load(folder, kTables);
        settings = std::make_shared<FakeSettings>();
        service = std::make_shared<LocalizationService>(settings, database);
    }
    void TearDown() override
    {
        LocalizationProvider::Reset();
        fs::remove_all(folder);
    }
    // Initialises the service and checks that the completion ran exactly once before the call
    // returned. The counter is a local captured by reference, so a later call would not be
    // counted.
    void Initialize()
    {
        int calls = 0;
        service->Initialize([&] { ++calls; });
        EXPECT_EQ(calls, 1);
    }

    fs::path folder;
    std::shared_ptr<platform::localization::StringDatabase> database;
    std::shared_ptr<FakeSettings> settings;
    std::shared_ptr<LocalizationService> service;
};

TEST_F(LocalizationTest, PlaceholdersBeforeInitialisationAndForMissingOrBlankEntries)
{
    // Nothing has filled the provider yet, so it answers with the table and key between hash signs
    // instead of failing.
    EXPECT_EQ(LocalizationProvider::GetErrorsString("ok"), "#Errors.ok#");
    Initialize();
    EXPECT_EQ(LocalizationProvider::GetErrorsString("ok"), "OK");
    EXPECT_EQ(LocalizationProvider::GetErrorsString("blank"), "#Errors.blank#");
    EXPECT_EQ(LocalizationProvider::GetErrorsString("missing"), "#Errors.missing#");
    EXPECT_EQ(LocalizationProvider::GetGameString("end_turn"), "End turn");
    EXPECT_EQ(LocalizationProvider::GetDevCardString("x"), "#DevCards.x#"); // a table without a file
    EXPECT_THROW(LocalizationProvider::SetupStringTable(static_cast<StringTableType>(4), nullptr), std::out_of_range);
}

TEST_F(LocalizationTest, ChoosingTheLocaleFromTheStoredCode)
{
    struct Case
    {
        std::string storedCode;
        std::string selected;
        std::vector<std::string> storedAgain;
    };
    const Case cases[] = {
        {"", "English", {"en"}}, // no language yet: English, and remember it
        {"DE", "Deutsch", {}},   // looked up in lower case, not stored again
        {"fr", "English", {}},   // no such locale: the default stays, tables still load
    };
    for (const auto& c : cases) {
        // The framework has already run this once, but each case needs a fresh provider, settings
        // object and service; otherwise stored codes and loaded tables would leak from one row
        // into the next.
        SetUp();
        // The code has to be in place before initialising, which is when the service reads it.
        settings->settings->LanguageCode = c.storedCode;
        Initialize();
        EXPECT_EQ(service->GetSelectedLanguage(), c.selected) << c.storedCode;
        EXPECT_EQ(settings->stored, c.storedAgain) << c.storedCode;
        // Checks only that some text was loaded, because the text differs by language: OK in
        // English, Gut in German.
        EXPECT_NE(LocalizationProvider::GetErrorsString("ok"), "#Errors.ok#") << c.storedCode;
    }
}

TEST_F(LocalizationTest, SwitchingTheLanguageReloadsTheTablesThenTellsTheInitialisedService)
{
    Initialize();
    // Both services share the settings and the database, and both write to the same static
    // provider. Only the first has been initialised.
    auto other = std::make_shared<LocalizationService>(settings, database); // made for another component
    int changed = 0;
    int otherChanged = 0;
    std::string seenInHandler;
    auto serviceSub = service->SubscribeLanguageChanged([&] {
        ++changed;
        // The text is read inside the handler, because a read after the switch could not tell
        // whether the tables were replaced before or after the notice.
        seenInHandler = LocalizationProvider::GetErrorsString("ok");
    });
    auto otherSub = other->SubscribeLanguageChanged([&] { ++otherChanged; });
    other->SetupLocaleByCode("de", false);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(seenInHandler, "Gut"); // the tables were reloaded before the notice
    // The service that made the change gets no notice of its own, since it was never initialised;
    // the initialised one is told although the change came from elsewhere.
    EXPECT_EQ(otherChanged, 0);
    EXPECT_EQ(settings->stored, (std::vector<std::string>{"de"}));

    other->SetupLocaleByCode("xx", false); // unknown: nothing changes, nothing stored
    EXPECT_EQ(settings->stored.size(), 1u);
    // Equal addresses show that the list is kept and returned by reference, not built again for
    // each call.
    EXPECT_EQ(&service->GetLanguages(), &service->GetLanguages());
    EXPECT_EQ(service->GetLanguages(), (std::vector<std::string>{"English", "Deutsch"}));
    // This takes the display name, not the code. The tables follow, but nothing more is stored:
    // the list still holds only the earlier de.
    service->SetupLanguage("English");
    EXPECT_EQ(LocalizationProvider::GetErrorsString("ok"), "OK");
    EXPECT_EQ(settings->stored.size(), 1u);
}

TEST_F(LocalizationTest, ACompletionThatThrowsIsCalledOnceAndItsErrorReachesTheCaller)
{
    int calls = 0;
    EXPECT_THROW(service->Initialize([&] {
        ++calls;
        throw std::runtime_error("view gone");
    }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
    // The tables were in place before the completion ran, so its error does not undo the loading.
    EXPECT_EQ(LocalizationProvider::GetErrorsString("ok"), "OK");
}

TEST_F(LocalizationTest, MissingStringTablesStillComplete)
{
    // Loading again without the locale list replaces what the fixture loaded. Initialising must
    // still call its completion, or a caller waiting for it would never go on; the texts simply
    // remain placeholders.
    fs::remove(folder / "locales.json");
    database->Load(folder, kTables);
    Initialize();
    EXPECT_EQ(LocalizationProvider::GetErrorsString("ok"), "#Errors.ok#");
}

TEST(StringAssets, TheErrorsTableHasATextForEveryKeyCodeBuilds)
{
    platform::localization::StringDatabase database;
    const auto problems = database.Load(fs::path(BH_SOURCE_DIR) / "assets" / "strings", kTables);
    EXPECT_TRUE(problems.empty());
    const auto* errors = database.FindTable("Errors", "en");
    // A fatal check, because the table is dereferenced below.
    ASSERT_NE(errors, nullptr);
    std::vector<std::string> keys = {LocalizationKeys::ErrorTitle, LocalizationKeys::Ok, LocalizationKeys::WrongEmail,
                                     LocalizationKeys::UnknownError};
    for (const auto& [type, key] : LocalizationKeys::Errors()) {
        keys.push_back(key);
    }
    // The back end's REST error names, 0 to 44.
    for (const char* name : {"Undefined",
                             "TokenGenerationError",
                             "EmptyEmail",
                             "EmptyAccountId",
                             "InvalidEmail",
                             "EmptyLanguageCode",
                             "InvalidClientPlatformType",
                             "EmptyDeviceId",
                             "PlayerNotFound",
                             "AccountIdAndEmailMismatch",
                             "EmptyRefreshToken",
                             "PlayerSessionNotFound",
                             "TokenNotValid",
                             "ValidateTokenError",
                             "OperationFailed",
                             "EmptyVerificationCode",
                             "VerificationCodeNotFound",
                             "VerificationCodeIsIncorrect",
                             "EmptyName",
                             "CountryNotFound",
                             "EmptyCity",
                             "ColorNotFound",
                             "InvalidItemType",
                             "ItemNotFound",
                             "ItemIsNotAvailableToPlayer",
                             "EmailAlreadyInUse",
                             "MapNotFound",
                             "ConfigNotFound",
                             "EmptyAccountToken",
                             "EmptyDeviceToken",
                             "RewardNotFound",
                             "SeasonNotValid",
                             "RankingAlreadyExists",
                             "SeasonNotFound",
                             "RankingNotFound",
                             "VictoryPointsNotValid",
                             "MaxPlayersNotValid",
                             "SizeXNotValid",
                             "SizeYNotValid",
                             "HexesNotValid",
                             "TokenExpired",
                             "EmptyClientVersion",
                             "ClientVersionNotSupported",
                             "ServerInMaintenanceMode",
                             "EmailNotVerified"}) {
        keys.push_back(name);
    }
    // Guards the list itself: 4 fixed keys, 17 from the error map and 45 names give 66. A new
    // entry in the map fails here until the count is updated, a reminder to add its text too.
    EXPECT_EQ(keys.size(), 4u + 17u + 45u);
    LocalizationStringTable table(*errors);
    for (const auto& key : keys) {
        // A missing or blank text comes back as a placeholder with hash signs, so finding one
        // means the key has no text. Real error texts must therefore not contain that character.
        EXPECT_EQ(table.GetString(key).find('#'), std::string::npos) << key;
    }
    EXPECT_EQ(LocalizationKeys::ErrorKey(contract::OperationErrorType::LobbyIsFull),
              std::optional<std::string>("LobbyIsFull"));
    // A value without a key gives an empty optional, so an unknown error number is not turned into
    // a made-up key.
    EXPECT_EQ(LocalizationKeys::ErrorKey(static_cast<contract::OperationErrorType>(6)), std::nullopt);
}

} // namespace
} // namespace app
