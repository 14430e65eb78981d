// Pictures by web address against a loopback Beast server: the download queue, the memory and disk caches, share
// links and hostile replies.
#include "app/assets/asset_service.hpp"
#include "platform/assets/sdl/sdl_image_decoder.hpp"
#include "platform/http/curl/curl_http_client.hpp"
#include "platform/storage/file_cache.hpp"
#include "tests/support/loopback_http_server.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using namespace app::assets;
using bh_test::CannedReply;
using bh_test::LoopbackHttpServer;
using bh_test::RecordedRequest;
namespace fs = std::filesystem;

// Encodes a picture of one colour in memory as PNG or JPEG and returns the bytes of the file, so
// the tests need no picture files on disk.
std::string Picture(int width, int height, bool jpeg = false)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
    // The memory stream cannot grow, so the buffer must hold the whole file from the start: four
    // bytes a pixel plus 4096 for headers and chunks. For 8 by 6 that is 192 + 4096 = 4288 bytes.
    // The cast comes first so that the product is computed as size_t.
    std::vector<char> buffer(static_cast<std::size_t>(width) * height * 4 + 4096);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 after the stream tells SDL_image not to close it, as its position is still needed
    // below.
    const int result = jpeg ? IMG_SaveJPG_RW(surface, stream, 0, 90) : IMG_SavePNG_RW(surface, stream, 0);
    // After the save the position of the stream is the number of bytes written. It must be read
    // before the stream is closed.
    const auto size = static_cast<std::size_t>(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    EXPECT_EQ(result, 0) << IMG_GetError();
    // The length is passed explicitly because an encoded picture contains zero bytes, at which a
    // plain char pointer would end.
    return std::string(buffer.data(), size);
}

// Requests under /gate/ wait until the test opens the gate for them, one at a time.
class Gate
{
  public:
    // Takes one permit, waiting if there is none. It blocks the server's handler while the test
    // thread goes on running frames. The wait gives up the mutex, so Open, Close and Waiting can
    // get in meanwhile.
    void Pass()
    {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_ > 0 || closed_; });
        --waiting_;
        // A caller let through by Close finds no permit to take, so open_ never falls below zero.
        if (open_ > 0) {
            --open_;
        }
    }
    // Permits are kept until used: Open(5) with two requests waiting lets both through and leaves
    // three for later ones. Everyone is woken, and those who find no permit left go back to
    // waiting.
    void Open(int count)
    {
        std::lock_guard lock(mutex_);
        open_ += count;
        changed_.notify_all();
    }
    // Opens the gate for good, for those waiting and for those still to come.
    void Close()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }
    int Waiting()
    {
        std::lock_guard lock(mutex_);
        return waiting_;
    }

  private:
    // Guards the three values below, which the handlers and the test thread both use.
    std::mutex mutex_;
    std::condition_variable changed_;
    int waiting_ = 0;
    int open_ = 0;
    bool closed_ = false;
};

// The sizes differ so that a test can tell the pictures apart by their width. The wide one is a
// valid PNG that is small as a file, so what is unusual about it is its 20000 pixels and not its
// number of bytes.
struct Pictures
{
    std::string small = Picture(8, 6);
    std::string photo = Picture(16, 12, true);
    std::string wide = Picture(20000, 1);
};

const Pictures& Images()
{
    // Encoded once, on first use. The initialisation of a local static is guarded by the language,
    // so handlers on several threads may call this at once; after that the pictures are only read.
    static const Pictures pictures;
    return pictures;
}

CannedReply Reply(int status, std::string body)
{
    CannedReply reply;
    reply.Status = status;
    reply.Body = std::move(body);
    return reply;
}

// Chooses the reply from the request's target. Targets not listed, such as /png/3 or the /uc
// address of a share link, get the small picture. The gated ones block in here, so five of them
// waiting together need five handlers running at once.
CannedReply Serve(const RecordedRequest& request, Gate& gate)
{
    const std::string& target = request.Target;
    // rfind with position 0 can match at the start only, so this tests for a prefix.
    if (target.rfind("/gate/", 0) == 0) {
        gate.Pass();
        return Reply(200, Images().small);
    }
    if (target.rfind("/jpeg", 0) == 0) {
        return Reply(200, Images().photo);
    }
    if (target == "/text") {
        return Reply(200, "<svg xmlns='http://www.w3.org/2000/svg'/>");
    }
    if (target == "/truncated") {
        // The first half of a real PNG: the signature is right but the data breaks off.
        return Reply(200, Images().small.substr(0, Images().small.size() / 2));
    }
    if (target == "/huge") {
        // 3 x 1024 x 1024 = 3145728 bytes with status 200.
        return Reply(200, std::string(3u * 1024u * 1024u, 'x'));
    }
    if (target == "/wide") {
        return Reply(200, Images().wide);
    }
    if (target == "/slow") {
        CannedReply hang;
        // No answer comes, so the request ends through the client's time-out.
        hang.Mode = CannedReply::Kind::Hang;
        return hang;
    }
    if (target == "/missing") {
        return Reply(404, "no");
    }
    return Reply(200, Images().small);
}

// Joins a real HTTP client, decoder, catalog and dispatcher to a server on this machine. Nothing
// moves by itself: the test must run frames with RunUntil or RunFrames for answers to be delivered
// and the queue to advance.
struct World
{
    explicit World(std::optional<fs::path> diskFolder = std::nullopt, AssetServiceSettings settings = {})
        : server([this](const RecordedRequest& r) { return Serve(r, gate); })
    {
        // The share service is this server under the name localhost; the tests fetch by 127.0.0.1.
        settings.GoogleDriveDomain = "http://localhost:" + std::to_string(server.Port());
        // The service is made in the body because its settings need the server's port, which is
        // known once the server has been constructed.
        service = std::make_unique<AssetService>(
            AssetService::Dependencies{http, decoder, catalog, dispatcher, std::move(diskFolder)}, settings);
    }
    // The gate is closed first, so that no handler is left waiting in Pass when the service and
    // then the server are taken down. The service goes next, while the client, decoder, catalog
    // and dispatcher it was built with still exist.
    ~World()
    {
        gate.Close();
        service.reset();
    }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    // Runs frames until the condition holds (a guard of 20 s stops a hung test).
    bool RunUntil(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is checked before the first frame, so a condition that already holds costs
        // none. A time-out is returned as false, and the caller's ASSERT_TRUE then ends the test
        // itself.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            dispatcher.Drain();
            service->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs a fixed number of frames, for showing that something does not happen, where there is no
    // condition to wait for.
    void RunFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            dispatcher.Drain();
            service->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Declared before the server, whose handler uses it, and so destroyed after it.
    Gate gate;
    LoopbackHttpServer server;
    platform::http::CurlHttpClient http;
    platform::assets::SdlImageDecoder decoder;
    platform::assets::SpriteCatalog catalog{fs::temp_directory_path()};
    platform::async::MainThreadDispatcher dispatcher;
    std::unique_ptr<AssetService> service;
};

// Gathers the answers in the order they arrive, which need not be the order of the requests. A
// null sprite is counted and stored as well, so a failed load is seen as an answer.
struct Answers
{
    std::vector<SpritePtr> sprites;
    int calls = 0;
    std::function<void(SpritePtr)> Collect()
    {
        // The callback captures this, so the object must stay where it is until its last answer
        // has come. The tests see to that by waiting for the number of calls.
        return [this](SpritePtr sprite) {
            ++calls;
            sprites.push_back(std::move(sprite));
        };
    }
};

// Clears the folder but does not create it, so files found there later come from the test itself.
// Each test passes a name of its own and so does not see another's files.
fs::path FreshFolder(const std::string& name)
{
    const auto folder = fs::path(BH_BINARY_DIR) / "test_sprite_cache" / name;
    fs::remove_all(folder);
    return folder;
}

std::size_t FilesIn(const fs::path& folder)
{
    // A directory_iterator throws on a missing folder, and the folder may not exist before the
    // first file is stored.
    if (!fs::exists(folder)) {
        return 0;
    }
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AssetService, FiveDownloadsRunAtOnceAndTheSixthStartsWhenOneEnds)
{
    World world;
    Answers answers;
    for (int i = 0; i < 6; ++i) {
        // Each address is different and the cache is off, so no request can be answered by
        // another's download.
        world.service->LoadSpriteFromUrl(world.Url("/gate/" + std::to_string(i)), answers.Collect(), false);
    }
    // LoadedSpritesCount counts the downloads that hold a slot, not finished ones: five are
    // running and one is queued as soon as the loop ends.
    EXPECT_EQ(world.service->LoadedSpritesCount(), 5);
    EXPECT_EQ(world.service->QueuedCount(), 1u);
    ASSERT_TRUE(world.RunUntil([&] { return world.gate.Waiting() == 5; }));
    // Fifty frames take at least 100 ms, time enough for a sixth request to reach the server if it
    // had been started too early.
    world.RunFrames(50);
    EXPECT_EQ(world.server.Requests().size(), 5u) << "the sixth waits for a slot";
    // One permit ends one download. Its slot goes to the queued request, which the server then
    // sees as its sixth.
    world.gate.Open(1);
    ASSERT_TRUE(world.RunUntil([&] { return world.server.Requests().size() == 6; }));
    EXPECT_EQ(answers.calls, 1);
    // Four of the first five still wait, and the sixth has joined them, so five permits are
    // needed.
    world.gate.Open(5);
    ASSERT_TRUE(world.RunUntil([&] { return answers.calls == 6; }));
    for (const auto& sprite : answers.sprites) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Rect, (platform::ui::Rect{0, 0, 8, 6}));
        EXPECT_EQ(sprite->Pivot, AssetService::SpritePivot);
        EXPECT_EQ(world.catalog.Info(sprite->Id).size, (platform::ui::Vec2{8, 6}));
    }
    EXPECT_EQ(world.service->LoadedSpritesCount(), 0);
    EXPECT_EQ(world.service->CachedEntries(), 0u) << "requests without the cache store nothing";
}

TEST(AssetService, ACallbackThatThrowsGivesItsSlotBack)
{
    World world;
    Answers answers;
    for (int i = 0; i < 5; ++i) {
        // These five take every slot. If an exception kept its slot, the request after them would
        // never start; if it left the service, it would pass through RunUntil and fail the test.
        world.service->LoadSpriteFromUrl(
            world.Url("/png/" + std::to_string(i)), [](SpritePtr) { throw std::runtime_error("caller failed"); },
            false);
    }
    world.service->LoadSpriteFromUrl(world.Url("/png/after"), answers.Collect(), false);
    // The sixth starts once the first slot comes back; the other four may finish after it, so wait for every slot.
    ASSERT_TRUE(world.RunUntil([&] { return answers.calls == 1 && world.service->LoadedSpritesCount() == 0; }));
    EXPECT_NE(answers.sprites[0], nullptr);
}

TEST(AssetService, SevenCachedRequestsForOneAddressShareOneSprite)
{
    World world;
    Answers answers;
    const auto url = world.Url("/gate/same");
    for (int i = 0; i < 7; ++i) {
        // Nothing is cached yet when the first five start, so they all download the same address,
        // while the other two queue.
        world.service->LoadSpriteFromUrl(url, answers.Collect(), true);
    }
    ASSERT_TRUE(world.RunUntil([&] { return world.gate.Waiting() == 5; }));
    world.gate.Open(5);
    ASSERT_TRUE(world.RunUntil([&] { return answers.calls == 7; }));
    EXPECT_EQ(world.server.Requests().size(), 5u) << "the two that waited were answered from the cache";
    for (const auto& sprite : answers.sprites) {
        // Five downloads ended, yet every caller holds the same sprite: the later ones are given
        // the one already in the cache and not their own.
        EXPECT_EQ(sprite, answers.sprites.front());
    }
    // The count is the number of cached requests answered for this address, not the number of
    // entries.
    EXPECT_EQ(world.service->CachedCount(url), 7);
    EXPECT_EQ(world.service->LoadedSpritesCount(), 0);
    EXPECT_EQ(world.service->QueuedCount(), 0u);
}

TEST(AssetService, ACachedAddressIsAnsweredBeforeTheCallReturnsAndNoCacheRequestsNeverTouchIt)
{
    const auto folder = FreshFolder("no_cache");
    World world(folder);
    Answers first;
    const auto url = world.Url("/jpeg");
    world.service->LoadSpriteFromUrl(url, first.Collect(), true);
    ASSERT_TRUE(world.RunUntil([&] { return first.calls == 1; }));
    ASSERT_NE(first.sprites[0], nullptr);
    EXPECT_EQ(first.sprites[0]->Rect.w, 16);
    // The file may be written after the callback has run, so it is waited for separately.
    ASSERT_TRUE(world.RunUntil([&] { return FilesIn(folder) == 1; }));

    Answers again;
    world.service->LoadSpriteFromUrl(url, again.Collect(), true);
    EXPECT_EQ(again.calls, 1) << "answered before the call returned";
    EXPECT_EQ(again.sprites[0], first.sprites[0]);
    // The first load counted one and the answer from memory another.
    EXPECT_EQ(world.service->CachedCount(url), 2);

    Answers uncached;
    world.service->LoadSpriteFromUrl(url, uncached.Collect(), false);
    // Without the cache the request goes to the server, although the sprite is in memory, so it
    // cannot be answered before a frame has run.
    EXPECT_EQ(uncached.calls, 0);
    ASSERT_TRUE(world.RunUntil([&] { return uncached.calls == 1; }));
    // The first sprite is still held by its Answers, so a different pointer does mean a second
    // sprite.
    EXPECT_NE(uncached.sprites[0], first.sprites[0]);
    EXPECT_EQ(world.server.Requests().size(), 2u);
    // The uncached answer left the count of the cached address at 2.
    EXPECT_EQ(world.service->CachedCount(url), 2);

    Answers other;
    world.service->LoadSpriteFromUrl(world.Url("/png/other"), other.Collect(), false);
    ASSERT_TRUE(world.RunUntil([&] { return other.calls == 1; }));
    EXPECT_EQ(world.service->CachedEntries(), 1u);
    EXPECT_EQ(FilesIn(folder), 1u) << "a request without the cache writes no file";
}

TEST(AssetService, ShareLinksBecomeDirectDownloads)
{
    const std::string domain = "https://drive.google.com";
    // The id is what follows /file/d/ up to the next slash or question mark, or the value of id=
    // up to the next ampersand. A resource key is carried over when there is one. A link without
    // an id gives an empty address.
    const struct
    {
        std::string link;
        std::string address;
    } rows[] = {
        {domain + "/file/d/ABC/view?usp=sharing", domain + "/uc?id=ABC&export=download&confirm=t"},
        {domain + "/open?id=ABC&resourcekey=XYZ", domain + "/uc?id=ABC&export=download&resourcekey=XYZ&confirm=t"},
        {domain + "/open?id=ABC", domain + "/uc?id=ABC&export=download&confirm=t"},
        {domain + "/file/d/ABC?usp=sharing", domain + "/uc?id=ABC&export=download&confirm=t"},
        {domain + "/file/d/ABC", domain + "/uc?id=ABC&export=download&confirm=t"},
        {domain + "/drive/folders/nothing", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AssetService::GetGoogleDriveDownloadAddress(row.link, domain), row.address) << row.link;
    }
}

TEST(AssetService, OnlyTheShareServicesOwnHostIsRewritten)
{
    World world;
    Answers answers;
    // The share service is the server under localhost; the same server under 127.0.0.1 is another site.
    const std::string share = "http://localhost:" + std::to_string(world.server.Port());
    // Three links: the first is rewritten, the second has the same kind of path on another host
    // and is fetched as it stands, and the third names no file and is answered without a request.
    world.service->LoadSpriteFromUrl(share + "/file/d/ABC/view?usp=sharing", answers.Collect(), false);
    world.service->LoadSpriteFromUrl(world.Url("/file/d/ABC/view"), answers.Collect(), false);
    world.service->LoadSpriteFromUrl(share + "/drive/folders/nothing", answers.Collect(), false);
    ASSERT_TRUE(world.RunUntil([&] { return answers.calls == 3; }));
    std::vector<std::string> targets;
    for (const auto& request : world.server.Requests()) {
        targets.push_back(request.Target);
    }
    // The downloads run at the same time and may arrive in either order, so the targets are sorted
    // before they are compared.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/file/d/ABC/view", "/uc?id=ABC&export=download&confirm=t"}));
    EXPECT_EQ(std::count(answers.sprites.begin(), answers.sprites.end(), nullptr), 1)
        << "a share link without a file gives no sprite";
}

// One reply that must not become a sprite. The name also becomes part of the test's name and of
// its cache folder, so it has to be made of letters and digits.
struct HostileCase
{
    const char* name;
    std::string path;
    bool tls = false;
};

class HostileReplies : public testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileReplies, GiveNoSpriteNoCacheEntryAndLeaveTheQueueMoving)
{
    const auto& row = GetParam();
    // Made once and shared by all the cases, as a static local.
    static const auto certificates =
        bh_test::TestCertificates::Make(fs::path(BH_BINARY_DIR) / "test_tls" / "asset_service");
    const auto folder = FreshFolder(std::string("hostile_") + row.name);
    AssetServiceSettings settings;
    // Keeps the case of the server that never answers short: it ends after 800 ms, well within the
    // 20 s that RunUntil allows.
    settings.TotalTimeout = std::chrono::milliseconds(800);
    World world(folder, settings);
    // A server whose certificate nobody vouches for.
    LoopbackHttpServer untrusted([](const RecordedRequest&) { return Reply(200, Images().small); }, &certificates);
    Answers bad;
    // The cache is asked for, since otherwise the checks for an empty cache below would hold for
    // any reply.
    world.service->LoadSpriteFromUrl(row.tls ? untrusted.BaseUrl() + row.path : world.Url(row.path), bad.Collect(),
                                     true);
    ASSERT_TRUE(world.RunUntil([&] { return bad.calls == 1; }));
    EXPECT_EQ(bad.sprites[0], nullptr);
    EXPECT_EQ(world.service->CachedEntries(), 0u);
    EXPECT_EQ(world.service->LoadedSpritesCount(), 0);
    // A few more frames give a late write to the disk cache the chance to show itself.
    world.RunFrames(5);
    EXPECT_EQ(FilesIn(folder), 0u);

    Answers good;
    // Six requests are one more than the slots, so the good pictures pass through the queue as
    // well as straight into a slot.
    for (int i = 0; i < 6; ++i) {
        world.service->LoadSpriteFromUrl(world.Url("/png/" + std::to_string(i)), good.Collect(), false);
    }
    ASSERT_TRUE(world.RunUntil([&] { return good.calls == 6; }));
    for (const auto& sprite : good.sprites) {
        EXPECT_NE(sprite, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(AssetService, HostileReplies,
                         testing::Values(HostileCase{"NotAnImage", "/text"}, HostileCase{"TruncatedPng", "/truncated"},
                                         HostileCase{"ThreeMegabyteBody", "/huge"},
                                         HostileCase{"TwentyThousandPixelsWide", "/wide"},
                                         HostileCase{"SlowerThanTheTimeOut", "/slow"},
                                         HostileCase{"NotFound", "/missing"},
                                         HostileCase{"SelfSignedTls", "/png/a", true}),
                         [](const testing::TestParamInfo<HostileCase>& row) { return std::string(row.param.name); });

TEST(AssetService, TheDiskCacheOutlivesARestartAndRefetchesACorruptFile)
{
    const auto folder = FreshFolder("restart");
    // Kept outside the block because the address is needed again after the first World, with its
    // server and its memory cache, is gone.
    std::string url;
    {
        World first(folder);
        url = first.Url("/png/kept");
        Answers answers;
        first.service->LoadSpriteFromUrl(url, answers.Collect(), true);
        // Both are waited for: leaving the block before the file is written would leave nothing to
        // find after the restart.
        ASSERT_TRUE(first.RunUntil([&] { return answers.calls == 1 && FilesIn(folder) == 1; }));
    }
    const auto file = folder / platform::storage::FileCache::FileNameOf(url);
    ASSERT_TRUE(fs::exists(file)) << "the server's port is part of the address; the next server takes another";
    // The next server has another port, so the address of the stored file is reached through the cache only.
    World second(folder);
    Answers fromDisk;
    second.service->LoadSpriteFromUrl(url, fromDisk.Collect(), true);
    ASSERT_TRUE(second.RunUntil([&] { return fromDisk.calls == 1; }));
    ASSERT_NE(fromDisk.sprites[0], nullptr);
    EXPECT_EQ(fromDisk.sprites[0]->Rect.w, 8);
    EXPECT_TRUE(second.server.Requests().empty());

    // A damaged file is deleted and fetched again from the address.
    World third(folder);
    const auto fresh = third.Url("/png/fresh");
    Answers stored;
    third.service->LoadSpriteFromUrl(fresh, stored.Collect(), true);
    // Two files now: the one kept from the first World and the new one.
    ASSERT_TRUE(third.RunUntil([&] { return stored.calls == 1 && FilesIn(folder) == 2; }));
    const auto freshFile = folder / platform::storage::FileCache::FileNameOf(fresh);
    {
        std::ofstream damage(freshFile, std::ios::binary | std::ios::trunc);
        // A stored file is the address, a line break and then the picture. The address line is
        // written correctly here, so the damage lies in the picture alone, cut to 40 bytes. The
        // stream closes at the end of the block, before the next World reads the file.
        damage << fresh << "\n" << Images().small.substr(0, 40);
    }
    World fourth(folder);
    Answers refetched;
    // fourth's server has another port: the fresh address points at third's, still running.
    fourth.service->LoadSpriteFromUrl(fresh, refetched.Collect(), true);
    ASSERT_TRUE(fourth.RunUntil([&] { return refetched.calls == 1; }));
    ASSERT_NE(refetched.sprites[0], nullptr);
    // One request from the first load and one from the new fetch.
    EXPECT_EQ(third.server.Requests().size(), 2u) << "fetched again";
    // The damaged file is the address plus 1 + 40 = 41 bytes, so anything larger means that it was
    // replaced by a whole picture.
    ASSERT_TRUE(fourth.RunUntil([&] { return fs::file_size(freshFile) > fresh.size() + 41; }));
}

TEST(AssetService, TheCachesKeepToTheirLimits)
{
    const auto folder = FreshFolder("limits");
    AssetServiceSettings settings;
    settings.MemoryCacheEntries = 2;
    settings.DiskCacheFiles = 3;
    World world(folder, settings);
    Answers answers;
    for (int i = 0; i < 5; ++i) {
        world.service->LoadSpriteFromUrl(world.Url("/png/" + std::to_string(i)), answers.Collect(), true);
        // Each load is waited for before the next starts, so the order of use, and with it which
        // entries leave, is certain.
        ASSERT_TRUE(world.RunUntil([&] { return answers.calls == i + 1; }));
    }
    // Of five pictures the disk keeps three and memory the last two, numbers 3 and 4.
    ASSERT_TRUE(world.RunUntil([&] { return FilesIn(folder) == 3; }));
    EXPECT_EQ(world.service->CachedEntries(), 2u);
    EXPECT_EQ(world.service->CachedCount(world.Url("/png/0")), 0) << "the least recently used left";
    EXPECT_EQ(world.service->CachedCount(world.Url("/png/4")), 1);
    EXPECT_NE(answers.sprites[0], nullptr) << "a sprite that left the cache lives on with its holder";
    EXPECT_TRUE(world.catalog.Info(answers.sprites[0]->Id).pixels);
    // The id is copied first, because clearing the answers drops the last pointer to the sprite.
    const auto id = answers.sprites[0]->Id;
    answers.sprites.clear();
    EXPECT_TRUE(world.catalog.Info(id).released) << "the last holder gave the pixels back";
}

} // namespace
