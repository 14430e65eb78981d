/*
 * Pins down the small helpers the app builds on: a growable list, a keyed cache, a disposal
 * tracker, time conversion, file streams, keyed assets and the locale's region. The cache and
 * tracker tests share a disposable that writes its name to a log, so the order and number of
 * disposals can be compared. The file test works in a temporary folder of its own, and the region
 * test passes in its own variable lookup instead of using the process environment.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "app/essentials/asset_collection.hpp"
#include "app/essentials/better_list.hpp"
#include "app/essentials/data_cache.hpp"
#include "app/essentials/date_time_utility.hpp"
#include "app/essentials/disposable_tracker.hpp"
#include "app/essentials/file_utility.hpp"

namespace app {
namespace {

// Copies what iteration visits, which ends at the list's size and not at its capacity, so spare
// slots never show up in a comparison.
std::vector<int> Items(const BetterList<int>& list)
{
    std::vector<int> items;
    for (int value : list) {
        items.push_back(value);
    }
    return items;
}

TEST(BetterList, GrowsFrom32ByDoublingAndKeepsOrder)
{
    BetterList<int> list;
    EXPECT_FALSE(list.buffer);
    list.Add(0);
    EXPECT_EQ(list.Capacity(), 32);
    // The buffer is created by the first Add with 32 slots; item 33 no longer fits and doubles it
    // to 64.
    for (int i = 1; i < 33; ++i) {
        list.Add(i);
    }
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.size, 33);
    for (int i = 0; i < 33; ++i) {
        EXPECT_EQ(list[i], i);
    }
}

TEST(BetterList, InsertRemoveAndPopFollowTheirRules)
{
    BetterList<int> list;
    for (int v : {1, 2, 3}) {
        list.Add(v);
    }
    // Inserting at the size appends, and so does an index of -1. From 1, 2, 3 the three calls give
    // 1 2 3 4, then 1 2 3 4 5, then 0 1 2 3 4 5.
    list.Insert(list.size, 4);
    list.Insert(-1, 5);
    list.Insert(0, 0);
    EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    EXPECT_EQ(list.RemoveAt(list.size), 0); // out of range: default, unchanged
    EXPECT_EQ(list.size, 6);
    EXPECT_EQ(list.RemoveAt(0), 0);
    // The size is 5 by now, so index 5 lies just past the items; indexing isn't limited by the
    // size.
    EXPECT_EQ(list[5], 0); // the freed slot is reset
    EXPECT_TRUE(list.Remove(3));
    EXPECT_FALSE(list.Remove(42));
    // Without 0 and 3 the list is 1, 2, 4, 5, which puts 4 at index 2.
    EXPECT_EQ(list.IndexOf(4), 2);
    EXPECT_EQ(list.Pop(), 5);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 4}));

    BetterList<int> empty;
    EXPECT_EQ(empty.Pop(), 0);
    EXPECT_FALSE(empty.Contains(1));
    // Pop and Contains tolerate a list that never had a buffer, but indexing it throws.
    EXPECT_THROW(empty[0], std::out_of_range);
}

TEST(BetterList, InsertIntoAFullBufferGrowsFirst)
{
    BetterList<int> list;
    for (int i = 0; i < 32; ++i) {
        list.Add(i + 1);
    }
    // All 32 slots are taken, so the buffer must grow before the items shift. The value 32 moves
    // from index 31 to 32, the first slot of the new half.
    list.Insert(0, 0);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[32], 32);
}

TEST(BetterList, ClearKeepsTheBufferReleaseAndToArrayTrim)
{
    BetterList<int> list;
    for (int v : {7, 8, 9}) {
        list.Add(v);
    }
    list.Clear();
    EXPECT_EQ(list.size, 0);
    EXPECT_EQ(list[1], 8); // still readable below the old size
    // Clear only resets the size, so setting it back to 3 brings 7, 8 and 9 into use again.
    list.size = 3;
    int* array = list.ToArray();
    EXPECT_EQ(list.Capacity(), 3);
    // ToArray trims the buffer to the size and returns that same buffer, not a copy. The list
    // keeps ownership, so the caller must not free the pointer.
    EXPECT_EQ(array, list.buffer.get());
    list.Add(10);
    // Growth never goes below 32: doubling the trimmed capacity of 3 would give only 6.
    EXPECT_EQ(list.Capacity(), 32);

    BetterList<int> empty;
    empty.Add(1);
    // Leaves a list with a buffer but no items. Trimming it drops the buffer altogether, hence the
    // null array.
    empty.Pop();
    EXPECT_EQ(empty.ToArray(), nullptr);
    EXPECT_FALSE(empty.buffer);
    list.Release();
    EXPECT_FALSE(list.buffer);
}

TEST(BetterList, SortIsStable)
{
    struct Case
    {
        std::vector<int> input;
        std::vector<int> sorted;
    };
    const Case cases[] = {
        {{3, 1, 2}, {1, 2, 3}},
        {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
        {{1, 3, 2, 5, 4, 6}, {1, 2, 3, 4, 5, 6}},
        {{2}, {2}},
    };
    for (const auto& c : cases) {
        BetterList<int> list;
        for (int v : c.input) {
            list.Add(v);
        }
        // The comparison returns a negative, zero or positive number, not a bool as std::sort
        // expects.
        list.Sort([](int a, int b) { return a - b; });
        EXPECT_EQ(Items(list), c.sorted);
    }
    // Equal keys keep their order: sort pairs by the first member only.
    BetterList<std::pair<int, char>> pairs;
    for (auto p : {std::pair{2, 'a'}, std::pair{1, 'b'}, std::pair{2, 'c'}, std::pair{1, 'd'}}) {
        pairs.Add(p);
    }
    pairs.Sort([](const auto& l, const auto& r) { return l.first - r.first; });
    std::string order;
    for (const auto& p : pairs) {
        order += p.second;
    }
    // The input 2a 1b 2c 1d sorts to 1b 1d 2a 2c: b stays before d, and a before c.
    EXPECT_EQ(order, "bdac");
}

// A disposable that records its name in a log owned by the test, which must outlive it. The name
// is written before the optional throw, so a failed disposal is logged too.
struct Resource final : IDisposable
{
    explicit Resource(std::vector<std::string>& l, std::string n, bool f = false) : log(l), name(std::move(n)), fail(f)
    {
    }
    void Dispose() override
    {
        log.push_back(name);
        if (fail) {
            throw std::runtime_error("dispose failed");
        }
    }
    std::vector<std::string>& log;
    std::string name;
    bool fail;
};

TEST(DataCache, ReplacingDoesNotDisposeButClearDisposesEachValueOnce)
{
    std::vector<std::string> disposed;
    DataCache<std::string, std::shared_ptr<Resource>> cache;
    EXPECT_EQ(cache.Get("missing"), nullptr);
    EXPECT_FALSE(cache.Contains("missing"));
    cache.AddOrUpdate("a", std::make_shared<Resource>(disposed, "a1"));
    cache.AddOrUpdate("a", std::make_shared<Resource>(disposed, "a2"));
    cache.AddOrUpdate("b", std::make_shared<Resource>(disposed, "b"));
    EXPECT_TRUE(disposed.empty());
    cache.Clear();
    // The replaced a1 never appears: the cache lets go of it without calling Dispose, so whoever
    // replaces a value has to dispose the old one if that is needed.
    EXPECT_EQ(disposed, (std::vector<std::string>{"a2", "b"}));
    EXPECT_EQ(cache.Count(), 0u);
}

TEST(DisposableTracker, DisposesInOrderAndKeepsItsListWhenOneFails)
{
    std::vector<std::string> disposed;
    DisposableTracker empty;
    empty.Dispose();
    // A tracker with nothing to dispose still counts as disposed after the call.
    EXPECT_TRUE(empty.IsDisposed());

    DisposableTracker tracker;
    auto twice = std::make_shared<Resource>(disposed, "twice");
    tracker.Add(twice);
    tracker.Add(std::make_shared<Resource>(disposed, "other"));
    tracker.Add(twice);
    tracker.Dispose();
    // The same object added twice is held twice and disposed twice, in the order of the Add calls.
    EXPECT_EQ(disposed, (std::vector<std::string>{"twice", "other", "twice"}));
    tracker.Dispose();
    // A second Dispose does nothing, so the log stays at three names.
    EXPECT_EQ(disposed.size(), 3u);

    DisposableTracker failing;
    failing.Add(std::make_shared<Resource>(disposed, "bad", true));
    failing.Add(std::make_shared<Resource>(disposed, "after"));
    EXPECT_THROW(failing.Dispose(), std::runtime_error);
    // The exception from the first item stops the run before "after" is reached. The tracker isn't
    // marked as disposed and still holds both items.
    EXPECT_FALSE(failing.IsDisposed());
    EXPECT_EQ(failing.DisposablesCount(), 2u);
    EXPECT_EQ(disposed.back(), "bad");
}

TEST(DateTimeUtility, TimestampsTruncateTowardZero)
{
    using namespace std::chrono;
    EXPECT_EQ(DateTimeUtility::DateTimeToTimestamp(DateTimeUtility::UtcBaseTime), 0);
    EXPECT_EQ(DateTimeUtility::TimestampToDateTime(0), DateTimeUtility::UtcBaseTime);
    EXPECT_EQ(DateTimeUtility::DateTimeToTimestamp(DateTimeUtility::UtcBaseTime + milliseconds(1900)), 1);
    // Rounding down would give -2 here; cutting off the fraction of -1.9 seconds gives -1.
    EXPECT_EQ(DateTimeUtility::DateTimeToTimestamp(DateTimeUtility::UtcBaseTime - milliseconds(1900)), -1);
    EXPECT_EQ(DateTimeUtility::DateTimeToMilliseconds(DateTimeUtility::UtcBaseTime + microseconds(2500)), 2);
    const auto now = DateTimeUtility::UtcNow();
    // Time left stops at 0 once the deadline has passed, while time passed may be negative, as the
    // last check shows for a start two seconds ahead.
    EXPECT_EQ(DateTimeUtility::GetUtcSecondsLeft(now - seconds(5), now), 0.0f);
    EXPECT_FLOAT_EQ(DateTimeUtility::GetUtcSecondsLeft(now + seconds(5), now), 5.0f);
    EXPECT_FLOAT_EQ(DateTimeUtility::GetUtcSecondsPassed(now + seconds(2), now), -2.0f);
}

// The streams of the file helpers: a rewrite cuts an existing file, the readers pass the file system's errors on.
TEST(FileUtility, StreamsRewriteAndReadFilesAndPassTheFileSystemsErrorsOn)
{
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const auto dir = fs::temp_directory_path() / ("bh_file_utility_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const auto path = (dir / "a.txt").string();
    auto whole = [](std::istream& in) { return std::string(std::istreambuf_iterator<char>(in), {}); };
    {
        // The inner scope closes the stream, so its text is written out before the file is opened
        // again. The first text is longer than the second, so a rewrite that failed to cut the
        // file would leave a tail behind.
        auto out = FileUtility::CreateOrRewriteFile(path);
        out << "\xEF\xBB\xBFlong first text";
    }
    {
        auto out = FileUtility::CreateOrRewriteFile(path);
        out << "\xEF\xBB\xBF"
            << "short";
    }
    {
        auto bytes = FileUtility::OpenFile(path);
        EXPECT_EQ(whole(bytes), "\xEF\xBB\xBFshort") << "the rewrite cut the longer file; the bytes are as written";
        // The text reader skips the leading three-byte mark that the plain reader returns as part
        // of the content.
        auto text = FileUtility::OpenTextFile(path);
        EXPECT_EQ(whole(text), "short");
    }
    {
        auto out = FileUtility::CreateOrRewriteFile(path);
        // Two bytes are fewer than the mark's three, so looking for the mark must not swallow
        // them.
        out << "ab";
    }
    auto shortText = FileUtility::OpenTextFile(path);
    EXPECT_EQ(whole(shortText), "ab") << "a file shorter than a byte-order mark reads whole";

    const auto missing = (dir / "missing.txt").string();
    // The plus sign turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share one list.
    for (const auto& open : {+[](const std::string& p) { FileUtility::OpenFile(p); },
                             +[](const std::string& p) { FileUtility::OpenTextFile(p); }}) {
        try {
            open(missing);
            // Reached only if nothing was thrown; otherwise the missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "a missing file opened";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
        }
        EXPECT_THROW(open(dir.string()), std::system_error) << "a directory is no file";
    }
    // Parent folders aren't created on the way: the folder "no" doesn't exist, so creating the
    // file fails.
    EXPECT_THROW(FileUtility::CreateOrRewriteFile((dir / "no" / "such.txt").string()), std::system_error);
    fs::remove_all(dir);
}

TEST(AssetCollection, TheLastItemWithAKeyWins)
{
    struct Sprite : AssetCollectionItem
    {
        int id = 0;
    };
    // The inner braces fill the base class with the key and the number after them is the id. "hex"
    // occurs with ids 1 and 3, and the lookup must return 3.
    AssetCollection<Sprite> sprites({Sprite{{"hex"}, 1}, Sprite{{"road"}, 2}, Sprite{{"hex"}, 3}});
    EXPECT_EQ(sprites.GetAssetByKey("hex")->id, 3);
    // Keys are case-sensitive, and an unknown key gives null.
    EXPECT_EQ(sprites.GetAssetByKey("Hex"), nullptr);
}

} // namespace
} // namespace app

#include <map>

#include "app/essentials/application_utility.hpp"

namespace app {
namespace {

TEST(ApplicationUtility, RegionComesFromTheFirstLocaleVariableSet)
{
    struct Case
    {
        std::map<std::string, std::string> env;
        std::string region;
    };
    // The region is the part after the underscore, up to a dot or an at sign: de_AT@euro gives AT.
    // LC_ALL goes before LANG, an empty variable counts as unset, and a locale without an
    // underscore, or no locale at all, gives an empty region.
    const Case cases[] = {
        {{{"LANG", "en_US.UTF-8"}}, "US"},
        {{{"LC_ALL", "de_AT@euro"}, {"LANG", "en_US.UTF-8"}}, "AT"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "sv_SE"}}, "SE"},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // Answers like getenv, with null for an unset name. The returned pointer refers to the
        // string in the case's map, which outlives the call.
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(ApplicationUtility::GetRegionLocalCode(lookup), c.region);
    }
    ApplicationUtility::SetScreenNeverSleep();
    EXPECT_EQ(ApplicationUtility::SleepTimeout(), -1);
}

} // namespace
} // namespace app
