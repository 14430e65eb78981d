// The protected storage as the application opens it. Run by keyring_test.sh: inside a D-Bus session with GNOME
// Keyring's Secret Service (BH_KEYRING=expected), where the values go to the keyring and nothing to the file, and
// without a session bus (BH_KEYRING=absent), where the owner-only file stands in. The LockedKeyring cases lock the
// session's keyring, so they run in a session of their own.
#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/storage/keyring/keyring_storage.hpp"

namespace {

namespace fs = std::filesystem;
using platform::storage::FileProtectedStorage;
using platform::storage::OpenProtectedStorage;

bool KeyringExpected()
{
    const char* mode = std::getenv("BH_KEYRING");
    return mode != nullptr && std::string(mode) == "expected";
}

fs::path Folder()
{
    const auto folder = fs::temp_directory_path() / ("bh_keyring_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

std::string Read(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The prompts the session's prompter was asked for (each one a password dialog on a desktop).
int Prompts()
{
    const char* file = std::getenv("BH_PROMPTS");
    std::ifstream in(file != nullptr ? file : "");
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        ++count;
    }
    return count;
}

bool Mentions(const std::vector<std::string>& warnings, const std::string& text)
{
    for (const auto& w : warnings) {
        if (w.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// As the player does from the desktop's keyring manager; locking needs no prompt.
void LockTheDefaultCollection()
{
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    ASSERT_EQ(error, nullptr);
    SecretCollection* collection =
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    ASSERT_NE(collection, nullptr);
    GList* objects = g_list_append(nullptr, collection);
    const gint locked = secret_service_lock_sync(service, objects, nullptr, nullptr, &error);
    g_list_free(objects);
    g_object_unref(collection);
    g_object_unref(service);
    ASSERT_EQ(error, nullptr);
    ASSERT_EQ(locked, 1);
}

TEST(KeyringStorage, TheTokenGoesWhereTheDesktopKeepsSecretsAndOutlivesTheStorage)
{
    const auto folder = Folder();
    const auto file = folder / "credentials.json";
    const std::string token = "eyJ.keyring-test-token.sig";
    {
        bool keyring = false;
        auto storage = OpenProtectedStorage(file, &keyring);
        ASSERT_EQ(keyring, KeyringExpected());
        storage->Set("Authorization", token);
        storage->Set("RefreshToken", "refresh-value");
        EXPECT_EQ(storage->Get("Authorization"), token);
    }
    {
        bool keyring = false;
        auto reopened = OpenProtectedStorage(file, &keyring);
        ASSERT_EQ(keyring, KeyringExpected());
        EXPECT_EQ(reopened->Get("Authorization"), token);
        EXPECT_EQ(reopened->Get("RefreshToken"), "refresh-value");
        EXPECT_EQ(reopened->Get("Unknown"), std::nullopt);
        if (KeyringExpected()) {
            EXPECT_EQ(Read(file).find(token), std::string::npos);
        } else {
            EXPECT_NE(Read(file).find(token), std::string::npos);
            const auto perms = fs::status(file).permissions();
            EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
        }
        reopened->Remove("Authorization");
        EXPECT_EQ(reopened->Get("Authorization"), std::nullopt);
    }
    // Another data folder is another scope: it sees none of these values.
    bool keyring = false;
    auto other = OpenProtectedStorage(folder / "other" / "credentials.json", &keyring);
    EXPECT_EQ(other->Get("RefreshToken"), std::nullopt);
    EXPECT_EQ(OpenProtectedStorage(file)->Get("Authorization"), std::nullopt);
    EXPECT_EQ(OpenProtectedStorage(file)->Get("RefreshToken"), "refresh-value");
    OpenProtectedStorage(file)->Remove("RefreshToken");
    fs::remove_all(folder);
}

// Tokens written to the owner-only file while no keyring answered move into the keyring once one does, replacing
// what it held, and the file goes: the player stays signed in and no token is left in the clear.
TEST(KeyringStorage, TokensOfTheFileMoveIntoTheKeyringAndTheFileGoes)
{
    const auto folder = Folder() / "moved";
    const auto file = folder / "credentials.json";
    OpenProtectedStorage(file)->Set("Authorization", "older-token");
    {
        FileProtectedStorage before(file);
        before.Set("Authorization", "eyJ.file-token.sig");
        before.Set("RefreshToken", "file-refresh");
    }
    std::vector<std::string> warnings;
    bool keyring = false;
    {
        auto storage = OpenProtectedStorage(file, &keyring, [&](const std::string& w) { warnings.push_back(w); });
        EXPECT_EQ(keyring, KeyringExpected());
        EXPECT_EQ(storage->Get("Authorization"), "eyJ.file-token.sig");
        EXPECT_EQ(fs::exists(file), !KeyringExpected());
    }
    auto reopened = OpenProtectedStorage(file);
    EXPECT_EQ(reopened->Get("Authorization"), "eyJ.file-token.sig");
    EXPECT_EQ(reopened->Get("RefreshToken"), "file-refresh");
    EXPECT_EQ(fs::exists(file), !KeyringExpected());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    reopened->Remove("Authorization");
    reopened->Remove("RefreshToken");
    EXPECT_EQ(OpenProtectedStorage(file)->Get("Authorization"), std::nullopt);
    EXPECT_EQ(Prompts(), 0);
    fs::remove_all(folder);
}

// The player locks the keyring while signed in, then signs out: the keyring refuses the removal, which is reported,
// and no copy of the token in the owner-only file survives it. The next start finds the keyring locked and takes the
// file without asking for the keyring's password; nothing in the run asks for it.
TEST(LockedKeyring, ARefusedRemovalIsReportedAndNoStartAsksForThePassword)
{
    const auto folder = Folder() / "locked";
    const auto file = folder / "credentials.json";
    const std::string token = "eyJ.locked-test-token.sig";
    std::vector<std::string> warnings;
    const auto warn = [&](const std::string& w) { warnings.push_back(w); };
    bool keyring = false;
    auto storage = OpenProtectedStorage(file, &keyring, warn);
    ASSERT_TRUE(keyring);
    storage->Set("Authorization", token);
    OpenProtectedStorage(file)->Set("RefreshToken", "refresh-value");
    // A copy left in the file, as by a start whose keyring was away.
    FileProtectedStorage(file).Set("Authorization", token);
    ASSERT_NO_FATAL_FAILURE(LockTheDefaultCollection());

    EXPECT_EQ(storage->Get("RefreshToken"), std::nullopt) << "a locked secret reads as absent";
    storage->Remove("Authorization");
    EXPECT_EQ(storage->Get("Authorization"), std::nullopt) << "signed out for the rest of the run";
    EXPECT_TRUE(Mentions(warnings, "could not remove")) << warnings.size() << " warnings";
    EXPECT_EQ(fs::exists(file) ? Read(file).find(token) : std::string::npos, std::string::npos);

    warnings.clear();
    auto next = OpenProtectedStorage(file, &keyring, warn);
    EXPECT_FALSE(keyring);
    EXPECT_TRUE(Mentions(warnings, "owner-only file")) << warnings.size() << " warnings";
    EXPECT_EQ(next->Get("Authorization"), std::nullopt);
    EXPECT_EQ(Prompts(), 0);
    fs::remove_all(folder);
}

} // namespace
