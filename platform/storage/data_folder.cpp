#include "platform/storage/data_folder.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform::storage {

std::filesystem::path UserDataFolder(std::string_view applicationName, const EnvironmentLookup& lookup)
{
    if (const char* xdg = lookup("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        std::filesystem::path base(xdg);
        // The convention ignores relative values.
        if (base.is_absolute()) {
            return base / std::string(applicationName);
        }
    }
    const char* home = lookup("HOME");
    if (home == nullptr || *home == '\0') {
        throw std::runtime_error("No user data folder: neither XDG_DATA_HOME nor HOME is set");
    }
    return std::filesystem::path(home) / ".local" / "share" / std::string(applicationName);
}

std::filesystem::path UserDataFolder(std::string_view applicationName)
{
    return UserDataFolder(applicationName, [](const char* name) -> const char* { return std::getenv(name); });
}

} // namespace platform::storage
