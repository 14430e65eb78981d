// The protected storage as the application opens it. Run by keyring_test.sh twice: inside a D-Bus session with
// GNOME Keyring's Secret Service (BH_KEYRING=expected), where the values go to the keyring and nothing to the file,
// and without a session bus (BH_KEYRING=absent), where the owner-only file stands in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/storage/keyring/keyring_storage.hpp"

namespace {

namespace fs = std::filesystem;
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

} // namespace
