#pragma once
// Pictures fetched by web address into sprites: at most five downloads at once, the rest queued in order; share
// links of the file-sharing service rewritten to its direct-download form; a memory cache of the most recently used
// sprites and a disk cache of the fetched bodies for the requests that ask for the cache. Only PNG and JPEG bodies
// within the size limits become sprites; anything else gives no sprite, a warning and no cache entry.
//
// Threads: the service is owned by the main thread. Downloads are polled by Update, once a frame; reading the disk
// cache, decoding and writing the disk cache run on the service's own workers, and their results come back through
// the main-thread dispatcher. The sprite catalogue and the dispatcher must outlive the service and its sprites.
#include "app/assets/asset_service_interface.hpp"
#include "app/assets/asset_service_settings.hpp"
#include "app/assets/sprite_records.hpp"
#include "platform/assets/pixel_image.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/async/background_work.hpp"
#include "platform/http/http_client.hpp"
#include "platform/pool/object_pool.hpp"

#include <deque>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform::storage {
class FileCache;
}

namespace app::assets {

class AssetService final : public IAssetService
{
  public:
    static constexpr int MaxLoadedSprites = 5;
    static constexpr platform::ui::Vec2 SpritePivot{0.5f, 0.5f};

    struct Dependencies
    {
        platform::http::IHttpClient& Http;
        const platform::assets::IImageDecoder& Decoder;
        platform::assets::SpriteCatalog& Catalog;
        platform::async::MainThreadDispatcher& Dispatcher;
        // The disk cache's folder (the user's cache folder); none keeps the cache in memory only.
        std::optional<std::filesystem::path> DiskCacheFolder;
    };

    AssetService(Dependencies dependencies, AssetServiceSettings settings);
    ~AssetService() override;
    AssetService(const AssetService&) = delete;
    AssetService& operator=(const AssetService&) = delete;

    void LoadSpriteFromUrl(const std::string& url, std::function<void(SpritePtr)> onComplete,
                           bool isUsingCache) override;
    // Once a frame, on the main thread: hands finished downloads on to be decoded.
    void Update();

    int LoadedSpritesCount() const { return loadedSpritesCount_; }
    std::size_t QueuedCount() const { return queue_.size(); }
    // The cache entry's count of requests handed its sprite; 0 when the address is not cached.
    int CachedCount(const std::string& url) const;
    std::size_t CachedEntries() const { return cacheIndex_.size(); }

    // The direct-download form of a share link of the service at domain; empty when the link names no file.
    static std::string GetGoogleDriveDownloadAddress(const std::string& link, const std::string& domain);

  private:
    using Record = std::unique_ptr<SpriteAssetModel>;
    using Counter = std::unique_ptr<SpriteReferenceCounter>;
    struct Download
    {
        std::uint64_t id = 0;
        Record request;
        std::shared_ptr<platform::http::IHttpRequest> http;
    };
    struct CacheEntry
    {
        std::string url;
        Counter counter;
    };

    void Pump();
    bool AnswerFromCache(SpriteAssetModel& request);
    void Start(Record request);
    void StartHttp(Download& download);
    void OnFetched(std::uint64_t id, std::optional<platform::assets::PixelImage> image, std::string failure);
    Download* Find(std::uint64_t id);
    void Finish(std::uint64_t id, SpritePtr sprite);
    void Complete(SpriteAssetModel& request, SpritePtr sprite);
    SpritePtr MakeSprite(platform::assets::PixelImage image);
    void Store(const std::string& url, SpritePtr sprite);

    platform::http::IHttpClient& http_;
    const platform::assets::IImageDecoder& decoder_;
    platform::assets::SpriteCatalog& catalog_;
    platform::async::MainThreadDispatcher& dispatcher_;
    AssetServiceSettings settings_;
    std::shared_ptr<platform::storage::FileCache> diskCache_;

    platform::pool::ObjectPool<Record> requests_;
    platform::pool::ObjectPool<Counter> counters_;
    std::deque<Record> queue_;
    std::vector<Download> downloads_;
    int loadedSpritesCount_ = 0;
    std::uint64_t nextId_ = 1;
    std::list<CacheEntry> cache_; // most recently used first
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> cacheIndex_;
    std::vector<std::pair<std::uint64_t, std::string>> failed_; // downloads of this Update that failed

    // Last: destroyed first, so no worker runs while the members above go away, and no answer arrives after.
    platform::async::BackgroundWork background_;
};

} // namespace app::assets
