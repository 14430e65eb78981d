/*
 * Checks where the storage layer puts its files and how it writes, repairs and protects them. The
 * folder rules are tested with a made-up environment, the rest on real files. Those tests write
 * through one object, then read through a new one on the same path, so the values must have come
 * from the disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/storage/atomic_file.hpp"
#include "platform/storage/data_folder.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/storage/protected_storage.hpp"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

// Gives a test an empty folder named after itself, so tests do not meet each other's files. It is
// cleared before as well as after, since a run that was cut short leaves its files behind.
class StorageTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        folder =
            fs::path(BH_BINARY_DIR) / "test-data" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static unsigned Mode(const fs::path& file)
    {
        struct stat info
        {
        };
        ::stat(file.c_str(), &info);
        // The mask keeps the nine permission bits and drops the file type, so the result compares
        // directly with values such as 0600.
        return info.st_mode & 0777;
    }
    // Bypasses the stores' own writers, so a test can plant content they would not produce. The
    // stream is a temporary and closes at the end of its statement.
    static void WriteRaw(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path folder;
};

TEST(DataFolder, FollowsTheXdgConvention)
{
    struct Case
    {
        std::map<std::string, std::string> env;
        std::string expected;
        bool cache = false;
    };
    // An empty or relative XDG value is passed over in favour of HOME. The fifth row sets both XDG
    // variables, so the cache folder must not follow the data one.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/a"}}, "/data/brimholt"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/a"}}, "/home/a/.local/share/brimholt"},
        {{{"XDG_DATA_HOME", "relative/path"}, {"HOME", "/home/a"}}, "/home/a/.local/share/brimholt"},
        {{{"HOME", "/home/b"}}, "/home/b/.local/share/brimholt"},
        {{{"XDG_CACHE_HOME", "/cache"}, {"XDG_DATA_HOME", "/data"}, {"HOME", "/home/a"}}, "/cache/brimholt", true},
        {{{"XDG_CACHE_HOME", "relative"}, {"HOME", "/home/a"}}, "/home/a/.cache/brimholt", true},
        {{{"HOME", "/home/b"}}, "/home/b/.cache/brimholt", true},
    };
    for (const auto& c : cases) {
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            // Null stands for an unset variable, unlike the empty string of the second row. The
            // pointer refers to the case's own map, which outlives the call.
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(c.cache ? UserCacheFolder("brimholt", lookup) : UserDataFolder("brimholt", lookup),
                  fs::path(c.expected));
    }
    // With neither variable set there is no folder to fall back on, so the call throws.
    EXPECT_THROW(UserDataFolder("brimholt", [](const char*) -> const char* { return nullptr; }), std::runtime_error);
    EXPECT_THROW(UserCacheFolder("brimholt", [](const char*) -> const char* { return nullptr; }), std::runtime_error);
}

TEST_F(StorageTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary)
{
    const auto file = folder / "sub" / "file.json";
    // The first text is the longer one: overwriting in place without truncating would leave its
    // tail behind the second.
    WriteFileAtomically(file, "first version, longer");
    WriteFileAtomically(file, "second");
    EXPECT_EQ(ReadWholeFile(file), std::optional<std::string>("second"));
    // One entry in the folder means the file itself and no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadWholeFile(folder / "missing"), std::nullopt);
}

TEST_F(StorageTest, KeyValueStoreRoundTripsAndSetsAsideACorruptFile)
{
    const auto file = folder / "prefs.json";
    {
        KeyValueStore store(file);
        store.Load();
        store.SetString("EmailVerificationCode", "1234");
        store.SetString("Other", "x");
        store.Save();
    }
    KeyValueStore reloaded(file);
    reloaded.Load();
    EXPECT_EQ(reloaded.GetString("EmailVerificationCode"), std::optional<std::string>("1234"));

    WriteRaw(file, R"({"EmailVerificationCode": "12)"); // cut short by a crash of an old writer
    std::string warning;
    KeyValueStore damaged(file, [&](const std::string& w) { warning = w; });
    damaged.Load();
    EXPECT_FALSE(damaged.HasKey("EmailVerificationCode"));
    // The damaged file is moved, not deleted, so its content can still be looked at, and loading
    // carries on with an empty store.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(folder / "prefs.json.corrupt"));
    EXPECT_NE(warning.find("prefs.json.corrupt"), std::string::npos);
}

TEST_F(StorageTest, ProtectedStorageFileIsReadableOnlyByItsOwner)
{
    const auto file = folder / "secrets" / "tokens.json";
    {
        FileProtectedStorage storage(file);
        storage.Set("Authorization", "secret-token");
    }
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(Mode(file.parent_path()), 0700u);
    FileProtectedStorage reloaded(file);
    EXPECT_EQ(reloaded.Get("Authorization"), std::optional<std::string>("secret-token"));
    reloaded.Remove("Authorization");
    // Remove reached the disk without a separate save call, which a second object on the same file
    // confirms.
    EXPECT_EQ(FileProtectedStorage(file).Get("Authorization"), std::nullopt);
    EXPECT_EQ(Mode(file), 0600u);

    fs::permissions(file,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // Opening the storage is enough to narrow a file that was 0644; nothing is written first.
    FileProtectedStorage narrowed(file);
    EXPECT_EQ(Mode(file), 0600u);
}

} // namespace
} // namespace platform::storage
