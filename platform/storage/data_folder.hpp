#pragma once
// The user's data and cache folders by the XDG base-directory convention: $XDG_DATA_HOME/<app> when that variable
// holds an absolute path, otherwise $HOME/.local/share/<app>; for the cache $XDG_CACHE_HOME/<app>, else
// $HOME/.cache/<app>.
#include <filesystem>
#include <functional>
#include <string_view>

namespace platform::storage {

using EnvironmentLookup = std::function<const char*(const char* name)>;

// Throws std::runtime_error when neither variable gives a usable folder. Creates nothing.
std::filesystem::path UserDataFolder(std::string_view applicationName, const EnvironmentLookup& lookup);
std::filesystem::path UserDataFolder(std::string_view applicationName);
std::filesystem::path UserCacheFolder(std::string_view applicationName, const EnvironmentLookup& lookup);
std::filesystem::path UserCacheFolder(std::string_view applicationName);

} // namespace platform::storage
