#pragma once
// The limits of picture downloads and the share-link service's address (assets/settings/remote_sprites.json).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace app::assets {

struct AssetServiceSettings
{
    std::string GoogleDriveDomain = "https://drive.google.com";
    std::chrono::milliseconds ConnectTimeout{10000};
    std::chrono::milliseconds TotalTimeout{30000};
    std::size_t MaxBodyBytes = 2u * 1024u * 1024u;
    int MaxImageSide = 4096;
    std::size_t MemoryCacheEntries = 128;
    std::uintmax_t DiskCacheBytes = 64u * 1024u * 1024u;
    std::size_t DiskCacheFiles = 512;

    // Members absent from the JSON keep their defaults; std::invalid_argument for a value out of range.
    static AssetServiceSettings FromJson(std::string_view json);
};

} // namespace app::assets
