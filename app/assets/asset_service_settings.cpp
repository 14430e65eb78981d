/*
 * Reads the picture limits from JSON over the built-in defaults, looking each member up with its
 * default as the fallback and checking values before they are returned. Malformed JSON or a member
 * of the wrong type throws the JSON library's own exceptions.
 */
#include "app/assets/asset_service_settings.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace app::assets {

AssetServiceSettings AssetServiceSettings::FromJson(std::string_view text)
{
    const auto json = nlohmann::json::parse(text);
    AssetServiceSettings settings;
    settings.GoogleDriveDomain = json.value("GoogleDriveDomain", settings.GoogleDriveDomain);
    const auto seconds = [&](const char* name, std::chrono::milliseconds fallback) {
        // The JSON gives seconds and the settings hold milliseconds, so the default is converted
        // to seconds and passes the same check: 10000 becomes 10 and then 10000 again, and 2.5
        // becomes 2500.
        const double value = json.value(name, static_cast<double>(fallback.count()) / 1000.0);
        if (!(value > 0 && value <= 600)) {
            throw std::invalid_argument(std::string(name) + " must be above 0 and at most 600 seconds");
        }
        return std::chrono::milliseconds(static_cast<long long>(value * 1000.0));
    };
    settings.ConnectTimeout = seconds("ConnectTimeoutSeconds", settings.ConnectTimeout);
    settings.TotalTimeout = seconds("TotalTimeoutSeconds", settings.TotalTimeout);
    settings.MaxBodyBytes = json.value("MaxBodyBytes", settings.MaxBodyBytes);
    settings.MaxImageSide = json.value("MaxImageSide", settings.MaxImageSide);
    settings.MemoryCacheEntries = json.value("MemoryCacheEntries", settings.MemoryCacheEntries);
    settings.DiskCacheBytes = json.value("DiskCacheBytes", settings.DiskCacheBytes);
    settings.DiskCacheFiles = json.value("DiskCacheFiles", settings.DiskCacheFiles);
    // With no memory entries allowed, Store would evict each sprite as soon as it added it.
    if (settings.MaxBodyBytes == 0 || settings.MaxImageSide <= 0 || settings.MemoryCacheEntries == 0) {
        throw std::invalid_argument("The picture download limits must be above 0");
    }
    return settings;
}

} // namespace app::assets
