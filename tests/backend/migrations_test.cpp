// The schema migrations on real files: an older schema is upgraded with its rows kept (those of deleted accounts
// aside); a newer or foreign file is refused and left byte for byte as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "backend/auth/code_hasher.hpp"
#include "backend/storage/migrations.hpp"
#include "tests/backend/test_client.hpp"

namespace {

namespace S = backend::storage;
namespace fs = std::filesystem;

// Each test starts with an empty folder and removes it at the end. The process id in the name
// keeps test processes that run side by side out of each other's files.
class MigrationsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("bh_backend_migrations_" + std::to_string(::getpid()));
        // A run that was cut short may have left a folder under a reused process id; removing one
        // that is absent is no error.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Reads the raw bytes, with no newline translation, so that two calls can be compared byte for
    // byte. A file that cannot be opened reads as empty.
    static std::string Contents(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The name has to be the one the back end opens in its data folder, or the tests below would
    // prepare a file it never looks at.
    fs::path File() const { return folder / "backend.sqlite3"; }

    fs::path folder;
};

TEST_F(MigrationsTest, AnOlderSchemaIsUpgradedWithItsRowsKept)
{
    {
        S::Database db(File(), true);
        // A given version stops the migration there; without one, as in the later tests, it runs
        // to the latest.
        S::Migrate(db, 1);
        db.Execute("INSERT INTO players (global_id, name, account_type, language_code, created_at) VALUES (?, ?, 1, "
                   "'en', 0)",
                   {std::string("5e0c5b1a-0000-4000-8000-000000000001"), std::string("Old")});
        // The insert above names no id, so this relies on the first row of an empty table getting
        // id 1.
        db.Execute("INSERT INTO guest_devices (device_id, player_id) VALUES ('old-device', 1)");
        EXPECT_EQ(S::SchemaVersion(db), 1);
    }
    bh_test::TestBackend backend(folder);
    backend.Start();
    const auto result = bh_test::Send(backend.Port(), "POST", "/metagame/api/Auth/GuestLogin",
                                      R"({"DeviceId":"old-device","LanguageCode":"en","ClientPlatformType":2,)"
                                      R"("ClientVersion":"0.1.0"})");
    ASSERT_EQ(result.Status, 200) << result.Body;
    // A device the upgrade had lost would not lead to the account inserted above, so the name
    // shows that the login found the old row.
    EXPECT_NE(result.Body.find("\"Name\":\"Old\""), std::string::npos);
    backend.server.reset();
    S::Database db(File(), false);
    EXPECT_EQ(S::SchemaVersion(db), S::LatestSchemaVersion());
    // The mask leaves the group and other bits: mode 0600 gives none, 0640 would leave 0040. A
    // missing file fails too, as its permissions are the unknown value with those bits set.
    EXPECT_EQ(fs::status(folder / "token.key").permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}

// History rows written for accounts already deleted, as an older back end let them be, go in the upgrade; from then
// on the database itself refuses such a row.
TEST_F(MigrationsTest, AnUpgradeDropsHistoryOfDeletedAccountsAndTheReferencesHoldFromThenOn)
{
    // Starts at -1, so a query that never calls back is not mistaken for an empty table.
    const auto countHistory = [](S::Database& db) {
        std::int64_t rows = -1;
        db.Query("SELECT count(*) FROM game_history", {}, [&](const S::Row& row) { rows = row.Int(0); });
        return rows;
    };
    {
        S::Database db(File(), true);
        S::Migrate(db, 3);
        // SQLite keeps this setting per connection. Off, it lets the row for player 2 in below;
        // the connection opened later does not inherit it.
        db.ExecuteScript("PRAGMA foreign_keys = OFF");
        db.Execute("INSERT INTO players (global_id, name, account_type, language_code, created_at) VALUES (?, ?, 1, "
                   "'en', 0)",
                   {std::string("5e0c5b1a-0000-4000-8000-000000000001"), std::string("Kept")});
        // Player 1 is the row just inserted and player 2 does not exist, so of these two rows the
        // upgrade must keep one.
        db.Execute("INSERT INTO game_history (player_id, record) VALUES (1, '{}'), (2, '{}')");
        ASSERT_EQ(countHistory(db), 2);
    }
    S::Database db(File(), false);
    S::Migrate(db);
    EXPECT_EQ(S::SchemaVersion(db), S::LatestSchemaVersion());
    EXPECT_EQ(countHistory(db), 1);
    try {
        db.Execute("INSERT INTO game_history (player_id, record) VALUES (2, '{}')");
        // Records the failure without leaving the test, so the count below is still checked.
        ADD_FAILURE() << "a row for an account that is gone was written";
    } catch (const S::DatabaseError& error) {
        EXPECT_TRUE(error.IsForeignKeyRefusal()) << error.what();
    }
    EXPECT_EQ(countHistory(db), 1);
}

TEST_F(MigrationsTest, ACodePendingInAnOlderSchemaStillSignsIn)
{
    const std::string email = "pending@example.org";
    {
        S::Database db(File(), true);
        S::Migrate(db, 3);
        // The hash must be made with the iteration count the server will use, or the right code
        // would not match. This temporary back end is never started; it just lends its settings.
        const auto hashed =
            backend::auth::CodeHasher(bh_test::TestBackend().settings.CodeHashIterations).Hash("204816");
        // Whole seconds since the epoch, five minutes ahead, so the code has not expired when the
        // login below reaches the server.
        const auto expires = std::chrono::duration_cast<std::chrono::seconds>(
                                 (std::chrono::system_clock::now() + std::chrono::minutes(5)).time_since_epoch())
                                 .count();
        db.Execute(
            "INSERT INTO email_codes (email, pending_salt, pending_hash, pending_expires_at) VALUES (?, ?, ?, ?)",
            {email, hashed.Salt, hashed.Hash, static_cast<std::int64_t>(expires)});
    }
    bh_test::TestBackend backend(folder);
    backend.Start();
    const auto result = bh_test::Send(backend.Port(), "POST", "/metagame/api/Auth/LoginWithEmail",
                                      R"({"DeviceId":"d","LanguageCode":"en","ClientPlatformType":1,)"
                                      R"("ClientVersion":"0.1.0","Email":")" +
                                          email + R"(","VerificationCode":"204816"})");
    EXPECT_EQ(result.Status, 200) << result.Body;
}

TEST_F(MigrationsTest, ANewerOrForeignFileIsRefusedUntouched)
{
    {
        S::Database db(File(), true);
        S::Migrate(db);
        // Marks the file as one version past the latest known. The scope then closes the database,
        // so the bytes read next are settled.
        db.ExecuteScript("PRAGMA user_version = " + std::to_string(S::LatestSchemaVersion() + 1));
    }
    const auto newer = Contents(File());
    bh_test::TestBackend first(folder);
    // The constructor merely fills in settings; the file is opened by Start, so that is the call
    // expected to throw.
    EXPECT_THROW(first.Start(), S::DatabaseError);
    EXPECT_EQ(Contents(File()), newer);

    const std::string foreign(8192, 'x');
    // Truncation replaces the newer database with 8192 bytes that lack the SQLite header. The
    // temporary stream closes at the end of the statement, before the back end starts.
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << foreign;
    bh_test::TestBackend second(folder);
    EXPECT_THROW(second.Start(), S::DatabaseError);
    EXPECT_EQ(Contents(File()), foreign);
}

} // namespace
