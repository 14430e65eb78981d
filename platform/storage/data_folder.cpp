/*
 * Both kinds of folder come from one helper and differ only in the variable, the fallback below
 * HOME and the word used in the error. The environment is read through a lookup function, which
 * the short overloads set to the process environment and other callers can replace. Only paths are
 * computed; the disk is not touched.
 */
#include "platform/storage/data_folder.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform::storage {

namespace {

const char* GetEnvironment(const char* name)
{
    return std::getenv(name);
}

// $variable/<app> when it holds an absolute path (the convention ignores relative values), else $HOME/fallback/<app>.
std::filesystem::path XdgFolder(std::string_view applicationName, const EnvironmentLookup& lookup, const char* variable,
                                const std::filesystem::path& fallback, const char* what)
{
    if (const char* xdg = lookup(variable); xdg != nullptr && *xdg != '\0') {
        std::filesystem::path base(xdg);
        // For the application "x", a value of "/d" gives "/d/x", while "d" is passed over in
        // favour of HOME.
        if (base.is_absolute()) {
            return base / std::string(applicationName);
        }
    }
    const char* home = lookup("HOME");
    // An empty HOME counts as unset, since joining onto it would give a path relative to the
    // working directory.
    if (home == nullptr || *home == '\0') {
        throw std::runtime_error(std::string("No user ") + what + " folder: neither " + variable + " nor HOME is set");
    }
    return std::filesystem::path(home) / fallback / std::string(applicationName);
}

} // namespace

std::filesystem::path UserDataFolder(std::string_view applicationName, const EnvironmentLookup& lookup)
{
    return XdgFolder(applicationName, lookup, "XDG_DATA_HOME", std::filesystem::path(".local") / "share", "data");
}

std::filesystem::path UserDataFolder(std::string_view applicationName)
{
    return UserDataFolder(applicationName, GetEnvironment);
}

std::filesystem::path UserCacheFolder(std::string_view applicationName, const EnvironmentLookup& lookup)
{
    return XdgFolder(applicationName, lookup, "XDG_CACHE_HOME", ".cache", "cache");
}

std::filesystem::path UserCacheFolder(std::string_view applicationName)
{
    return UserCacheFolder(applicationName, GetEnvironment);
}

} // namespace platform::storage
