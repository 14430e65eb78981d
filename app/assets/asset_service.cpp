/*
 * Turns picture addresses into shared sprites through a queue and a fixed number of slots. Pump
 * moves requests from queue_ into downloads_, Start looks on disk, StartHttp fetches, and Update
 * sends finished bodies to a worker for decoding. Both routes come back by download id to
 * OnFetched, which makes or reuses a sprite; Finish then answers the caller, frees the slot and
 * pumps again. The lists, the caches' index and the slot count are touched without locks, so
 * worker code uses only what it captured and leaves members to the answer it returns.
 */
#include "app/assets/asset_service.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "platform/links/link_opener.hpp"
#include "platform/storage/file_cache.hpp"

#include <algorithm>
#include <exception>

namespace app::assets {

namespace {

using platform::assets::PixelImage;

const std::string& LogGroup()
{
    static const std::string group = ToString(LogGroupType::Common);
    return group;
}

// The text from just after the first marker up to the first of the ends (or the end of the link); none without
// the marker.
std::optional<std::string> After(const std::string& link, const std::string& marker, const char* ends)
{
    const auto at = link.find(marker);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const auto start = at + marker.size();
    // The ends are a set of single characters. For 'x?id=abc&e=1' with marker 'id=' and ends '&',
    // at is 2, start 5 and stop 8, which gives the three characters 'abc'.
    const auto stop = link.find_first_of(ends, start);
    return link.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
}

bool SameSite(const std::string& url, const std::string& domain)
{
    // Compares parsed parts rather than a text prefix, so a longer host that merely begins with
    // the domain's name does not match. An address that cannot be parsed matches nothing.
    const auto a = platform::links::ParseWebAddress(url);
    const auto b = platform::links::ParseWebAddress(domain);
    return a && b && a->scheme == b->scheme && a->host == b->host;
}

// What the body is, checked before any pixel is made, then decoded; a failure names what was wrong.
std::optional<PixelImage> DecodeChecked(const platform::assets::IImageDecoder& decoder, std::string_view body,
                                        int maxSide, std::string& failure)
{
    // The failure texts are the second half of a sentence: OnFetched puts 'The picture at' and the
    // address in front of them.
    const auto header = platform::assets::ProbeImage(body);
    if (!header) {
        failure = "is not a PNG or JPEG picture";
        return std::nullopt;
    }
    // Sizes come from the header, so an oversized picture is refused before the decoder is called.
    // The limit itself is allowed: with 4096, a side of 4096 passes and 4097 does not.
    if (header->width > maxSide || header->height > maxSide) {
        failure = "is " + std::to_string(header->width) + "x" + std::to_string(header->height) + " pixels, more than " +
                  std::to_string(maxSide) + " a side";
        return std::nullopt;
    }
    auto image = decoder.Decode(body, header->format);
    // The limit was checked against the header's size, so the decoded picture has to have exactly
    // that size for the check to hold.
    if (!image || image->width != header->width || image->height != header->height) {
        failure = "could not be decoded";
        return std::nullopt;
    }
    return image;
}

} // namespace

AssetService::AssetService(Dependencies dependencies, AssetServiceSettings settings)
    : http_(dependencies.Http), decoder_(dependencies.Decoder), catalog_(dependencies.Catalog),
      dispatcher_(dependencies.Dispatcher), settings_(std::move(settings)),
      requests_({[] { return std::make_unique<SpriteAssetModel>(); }, nullptr, [](Record& record) { record->Clear(); },
                 nullptr}),
      counters_({[] { return std::make_unique<SpriteReferenceCounter>(); }, nullptr,
                 [](Counter& counter) { counter->Clear(); }, nullptr}),
      background_(dependencies.Dispatcher, 2)
{
    downloads_.reserve(MaxLoadedSprites);
    failed_.reserve(MaxLoadedSprites);
    // One more than the limit, because Store adds the new entry before it evicts the oldest: 128
    // entries are briefly 129.
    cacheIndex_.reserve(settings_.MemoryCacheEntries + 1);
    if (dependencies.DiskCacheFolder) {
        // A disk cache that cannot be opened does not stop the service: diskCache_ stays null, and
        // Start then goes straight to the download.
        try {
            diskCache_ = std::make_shared<platform::storage::FileCache>(
                *dependencies.DiskCacheFolder,
                platform::storage::FileCache::Limits{settings_.DiskCacheBytes, settings_.DiskCacheFiles});
        } catch (const std::exception& error) {
            LogUtility::LogWarning("The picture cache on disk is off: " + std::string(error.what()), LogGroup());
        }
    }
}

AssetService::~AssetService()
{
    for (auto& download : downloads_) {
        // Downloads still reading the disk, or already handed to a worker, have no HTTP request.
        if (download.http) {
            download.http->Dispose();
        }
    }
}

void AssetService::LoadSpriteFromUrl(const std::string& url, std::function<void(SpritePtr)> onComplete,
                                     bool isUsingCache)
{
    if (isUsingCache) {
        auto it = cacheIndex_.find(url);
        if (it != cacheIndex_.end()) {
            // Splicing moves the list node without invalidating iterators, so the one kept in
            // cacheIndex_ still points at this entry.
            cache_.splice(cache_.begin(), cache_, it->second);
            it->second->counter->IncreaseCount();
            const SpritePtr& sprite = it->second->counter->Sprite();
            onComplete(sprite);
            return;
        }
    }
    Record request = requests_.Get();
    request->Url.assign(url);
    request->OnComplete = std::move(onComplete);
    request->IsUsingCache = isUsingCache;
    queue_.push_back(std::move(request));
    Pump();
}

void AssetService::Pump()
{
    while (loadedSpritesCount_ < MaxLoadedSprites && !queue_.empty()) {
        // The slot is taken and the request leaves the queue before any callback can run. A
        // callback that asks for another picture enters Pump again and must find both already up
        // to date.
        ++loadedSpritesCount_;
        Record request = std::move(queue_.front());
        queue_.pop_front();
        // Looked up again because a download that ended while this request was queued may have
        // stored the sprite. A hit gives its slot straight back.
        if (request->IsUsingCache && AnswerFromCache(*request)) {
            requests_.Release(std::move(request));
            --loadedSpritesCount_;
            continue;
        }
        Start(std::move(request));
    }
}

bool AssetService::AnswerFromCache(SpriteAssetModel& request)
{
    // On a miss the request is left untouched, so that Pump can start it.
    auto it = cacheIndex_.find(request.Url);
    if (it == cacheIndex_.end()) {
        return false;
    }
    cache_.splice(cache_.begin(), cache_, it->second);
    it->second->counter->IncreaseCount();
    Complete(request, it->second->counter->Sprite());
    return true;
}

void AssetService::Start(Record request)
{
    // Later answers name the download by id, not by pointer, since erasing an entry from
    // downloads_ shifts those behind it.
    const std::uint64_t id = nextId_++;
    const bool fromDisk = request->IsUsingCache && diskCache_;
    // Copied for the worker before the request moves into downloads_.
    const std::string url = request->Url;
    downloads_.push_back({id, std::move(request), nullptr});
    if (!fromDisk) {
        StartHttp(downloads_.back());
        return;
    }
    // The worker gets its own share of the cache and a copy of the limit, so its part reads no
    // members of the service.
    auto cache = diskCache_;
    const auto& decoder = decoder_;
    const int maxSide = settings_.MaxImageSide;
    background_.Run([this, id, url, cache, &decoder, maxSide]() -> platform::async::BackgroundWork::Answer {
        std::optional<PixelImage> image;
        if (auto bytes = cache->Read(url)) {
            std::string failure;
            image = DecodeChecked(decoder, *bytes, maxSide, failure);
            if (!image) {
                cache->Remove(url); // a damaged file is fetched again
            }
        }
        return [this, id, image = std::move(image)]() mutable {
            if (image) {
                OnFetched(id, std::move(image), {});
            } else if (Download* download = Find(id)) {
                // Nothing on disk, or a file that failed the checks, falls back to the network
                // within the same slot.
                StartHttp(*download);
            }
        };
    });
}

void AssetService::StartHttp(Download& download)
{
    std::string address = download.request->Url;
    // Only the address sent is rewritten. The request keeps the caller's Url, which remains the
    // key of both caches.
    if (SameSite(address, settings_.GoogleDriveDomain)) {
        address = GetGoogleDriveDownloadAddress(address, settings_.GoogleDriveDomain);
    }
    if (address.empty()) {
        // Reached for an empty address or a share link without a file id. Finish erases the entry
        // that download refers to, so nothing may use the reference after this call.
        OnFetched(download.id, std::nullopt, "names no file");
        return;
    }
    platform::http::HttpRequestSpec spec;
    spec.Url = std::move(address);
    spec.MaxBodyBytes = settings_.MaxBodyBytes;
    spec.ConnectTimeout = settings_.ConnectTimeout;
    spec.TotalTimeout = settings_.TotalTimeout;
    download.http = http_.Send(std::move(spec));
}

void AssetService::Update()
{
    for (auto& download : downloads_) {
        if (!download.http || !download.http->IsDone()) {
            continue;
        }
        // Taking the request out of the entry ensures that the body is handed on once; later
        // frames skip the entry while a worker decodes it.
        const auto http = std::exchange(download.http, nullptr);
        const std::uint64_t id = download.id;
        if (!http->Error().empty() || http->StatusCode() < 200 || http->StatusCode() >= 300) {
            // Finished after the pass: finishing changes the list of downloads.
            failed_.emplace_back(id, http->Error().empty() ? std::to_string(http->StatusCode()) : http->Error());
            continue;
        }
        // The worker may run after http has gone at the end of this pass, so the body gets an
        // owner of its own.
        auto body = std::make_shared<std::string>(http->Body());
        const std::string url = download.request->IsUsingCache ? download.request->Url : std::string();
        auto cache = download.request->IsUsingCache ? diskCache_ : nullptr;
        const auto& decoder = decoder_;
        const int maxSide = settings_.MaxImageSide;
        background_.Run([this, id, body, url, cache, &decoder, maxSide]() -> platform::async::BackgroundWork::Answer {
            std::string failure;
            auto image = DecodeChecked(decoder, *body, maxSide, failure);
            // Only a body that decoded is written, and as the fetched bytes, so Start can put it
            // through the same checks when it reads it back.
            if (image && cache) {
                cache->Write(url, *body);
            }
            return
                [this, id, image = std::move(image), failure]() mutable { OnFetched(id, std::move(image), failure); };
        });
    }
    for (auto& [id, error] : failed_) {
        OnFetched(id, std::nullopt, "could not be downloaded: " + error);
    }
    failed_.clear();
}

AssetService::Download* AssetService::Find(std::uint64_t id)
{
    // The pointer is good only until downloads_ next changes.
    for (auto& download : downloads_) {
        if (download.id == id) {
            return &download;
        }
    }
    return nullptr;
}

void AssetService::OnFetched(std::uint64_t id, std::optional<PixelImage> image, std::string failure)
{
    Download* download = Find(id);
    if (!download) {
        return;
    }
    SpriteAssetModel& request = *download->request;
    if (!image) {
        LogUtility::LogWarning("The picture at " + request.Url + " " + failure + "; no sprite is made", LogGroup());
        Finish(id, nullptr);
        return;
    }
    if (request.IsUsingCache) {
        if (auto it = cacheIndex_.find(request.Url); it != cacheIndex_.end()) {
            // Another download of the address finished first: its sprite answers, these pixels go unused.
            it->second->counter->IncreaseCount();
            Finish(id, it->second->counter->Sprite());
            return;
        }
    }
    SpritePtr sprite = MakeSprite(std::move(*image));
    if (request.IsUsingCache) {
        // Stored before Finish, which pumps the queue: a waiting request for the same address is
        // then answered from the cache instead of downloading again.
        Store(request.Url, sprite);
    }
    Finish(id, std::move(sprite));
}

void AssetService::Finish(std::uint64_t id, SpritePtr sprite)
{
    // The id must still be in the list; OnFetched has just looked it up.
    auto it = std::find_if(downloads_.begin(), downloads_.end(), [id](const Download& d) { return d.id == id; });
    Record request = std::move(it->request);
    // The entry goes before the callback runs, because the callback may load another picture and
    // so add to downloads_.
    downloads_.erase(it);
    Complete(*request, std::move(sprite));
    requests_.Release(std::move(request));
    // Freed only after the callback. With all five slots taken, a picture requested inside it
    // waits in the queue, the count drops to 4, and Pump starts the next one.
    --loadedSpritesCount_;
    Pump();
}

void AssetService::Complete(SpriteAssetModel& request, SpritePtr sprite)
{
    if (!request.OnComplete) {
        return;
    }
    try {
        request.OnComplete(std::move(sprite));
    } catch (const std::exception& error) {
        // The caller's failure ends its own request only; the queue moves on.
        LogUtility::LogError("A picture's completion failed: " + std::string(error.what()), LogGroup());
    }
}

SpritePtr AssetService::MakeSprite(PixelImage image)
{
    // The sides are read before the image is moved into the catalogue.
    const float width = static_cast<float>(image.width);
    const float height = static_cast<float>(image.height);
    const auto id = catalog_.RegisterPixels(std::make_shared<const PixelImage>(std::move(image)));
    auto* catalog = &catalog_;
    // The last holder's release also frees the pixels. The deleter captures the catalogue rather
    // than the service, so a sprite may outlive the service.
    return SpritePtr(new Sprite{id, {0, 0, width, height}, SpritePivot}, [catalog](const Sprite* sprite) {
        catalog->Release(sprite->Id);
        delete sprite;
    });
}

void AssetService::Store(const std::string& url, SpritePtr sprite)
{
    Counter counter = counters_.Get();
    // Hold starts the count at 1, for the request whose download made the sprite. OnFetched has
    // already ruled out an entry for this address.
    counter->Hold(std::move(sprite));
    cache_.push_front({url, std::move(counter)});
    cacheIndex_[url] = cache_.begin();
    while (cache_.size() > settings_.MemoryCacheEntries) {
        // The least recently used entry leaves; sprites already handed out live on with their holders.
        auto& last = cache_.back();
        // Erased from the index first, since last.url lives in the node that pop_back destroys.
        cacheIndex_.erase(last.url);
        counters_.Release(std::move(last.counter));
        cache_.pop_back();
    }
}

int AssetService::CachedCount(const std::string& url) const
{
    auto it = cacheIndex_.find(url);
    return it == cacheIndex_.end() ? 0 : it->second->counter->Count();
}

bool IsWebAddress(std::string_view address)
{
    const auto startsWith = [address](std::string_view scheme) {
        if (address.size() < scheme.size()) {
            return false;
        }
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            const char c = address[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

std::string AssetService::GetGoogleDriveDownloadAddress(const std::string& link, const std::string& domain)
{
    auto id = After(link, "id=", "&");
    if (!id) {
        const auto at = link.find("file/d/");
        if (at != std::string::npos) {
            // 7 is the length of 'file/d/'. In 'file/d/abc/view' the id runs from 7 to the slash
            // at 10, giving 'abc'; without a further slash it ends at a question mark or the end
            // of the link.
            const auto start = at + 7;
            auto stop = link.find('/', start);
            if (stop == std::string::npos) {
                stop = link.find('?', start);
            }
            id = link.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
        }
    }
    if (!id) {
        return {};
    }
    const auto resourceKey = After(link, "resourcekey=", "&");
    // The domain must not end in a slash, as one is added here.
    std::string address = domain + "/uc?id=" + *id;
    if (resourceKey) {
        address += "&export=download&resourcekey=" + *resourceKey + "&confirm=t";
    } else {
        address += "&export=download&confirm=t";
    }
    return address;
}

} // namespace app::assets
