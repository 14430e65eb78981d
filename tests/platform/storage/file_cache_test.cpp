// The cache folder keeps to its limits, least recently used first, across restarts, and never answers for
// another key or with a file it did not write.
#include "platform/storage/file_cache.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

using platform::storage::FileCache;
namespace fs = std::filesystem;

fs::path Fresh(const std::string& name)
{
    const auto folder = fs::path(BH_BINARY_DIR) / "test_file_cache" / name;
    fs::remove_all(folder);
    return folder;
}

TEST(FileCache, DropsTheLeastRecentlyUsedBeyondItsLimits)
{
    struct Row
    {
        const char* name;
        FileCache::Limits limits;
        std::vector<std::string> kept; // of a, b, c, d written in order with a read of a after c
    };
    // Each entry is its key, a line break and 100 bytes: 102 bytes.
    const Row rows[] = {
        {"by files", {1u << 20, 3}, {"a", "c", "d"}},
        {"by bytes", {3 * 102, 100}, {"a", "c", "d"}},
        {"both roomy", {1u << 20, 100}, {"a", "b", "c", "d"}},
        {"room for one", {150, 100}, {"d"}},
        {"room for none", {50, 100}, {}},
    };
    for (const auto& row : rows) {
        const auto folder = Fresh(row.name);
        FileCache cache(folder, row.limits);
        const std::string body(100, 'x');
        for (const char* key : {"a", "b", "c"}) {
            EXPECT_TRUE(cache.Write(key, body));
        }
        cache.Read("a");
        cache.Write("d", body);
        std::vector<std::string> kept;
        for (const char* key : {"a", "b", "c", "d"}) {
            if (cache.Read(key)) {
                kept.emplace_back(key);
            }
        }
        EXPECT_EQ(kept, row.kept) << row.name;
        EXPECT_EQ(cache.FileCount(), row.kept.size()) << row.name;
        EXPECT_EQ(cache.ByteCount(), 102 * row.kept.size()) << row.name;
        EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator())),
                  row.kept.size())
            << row.name;
    }
}

TEST(FileCache, KeepsItsEntriesAndTheirOrderAcrossARestart)
{
    const auto folder = Fresh("restart");
    {
        FileCache cache(folder, {1u << 20, 3});
        for (const char* key : {"https://a/1.png", "https://a/2.png", "https://a/3.png"}) {
            cache.Write(key, std::string("body of ") + key);
            std::this_thread::sleep_for(std::chrono::milliseconds(5)); // distinct modification times
        }
        cache.Read("https://a/1.png");
    }
    // A stray left by a write cut short, and a folder, go when the cache opens.
    std::ofstream(folder / "0123456789abcdef.cache.tmp-1") << "half";
    fs::create_directories(folder / "junk");

    FileCache reopened(folder, {1u << 20, 3});
    EXPECT_EQ(reopened.FileCount(), 3u);
    EXPECT_FALSE(fs::exists(folder / "junk"));
    EXPECT_EQ(reopened.Read("https://a/3.png"), "body of https://a/3.png");
    reopened.Write("https://a/4.png", "four");
    EXPECT_FALSE(reopened.Read("https://a/2.png")) << "the least recently used before the restart went first";
    EXPECT_TRUE(reopened.Read("https://a/1.png"));
}

TEST(FileCache, RefusesAFileOfAnotherKeyAndAnUnreadableOne)
{
    const auto folder = Fresh("foreign");
    FileCache cache(folder, {});
    cache.Write("key", "value");
    const auto file = folder / FileCache::FileNameOf("key");
    std::ofstream(file, std::ios::trunc) << "other\nvalue";
    EXPECT_FALSE(cache.Read("key"));
    EXPECT_FALSE(fs::exists(file)) << "a bad file is deleted";
    EXPECT_EQ(cache.FileCount(), 0u);
    EXPECT_EQ(FileCache::FileNameOf("key"), FileCache::FileNameOf("key"));
    EXPECT_NE(FileCache::FileNameOf("key"), FileCache::FileNameOf("kez"));
}

} // namespace
