/*
 * Keeps the application settings in one process-wide object that the setters write and the getters
 * read, without a lock, and works out the platform and region. Setting a value only records it;
 * nothing here passes it to the system.
 */
#include "app/essentials/application_utility.hpp"

#include <cstdlib>

namespace app {

namespace {

struct Settings
{
    std::int32_t targetFramerate = -1; // the platform's default
    std::int32_t sleepTimeout = -2;    // the system's setting
};

Settings& State()
{
    static Settings settings;
    return settings;
}

} // namespace

void ApplicationUtility::SetTargetFramerate(std::int32_t framerate)
{
    State().targetFramerate = framerate;
}
std::int32_t ApplicationUtility::TargetFramerate()
{
    return State().targetFramerate;
}
void ApplicationUtility::SetScreenNeverSleep()
{
    State().sleepTimeout = -1;
}
std::int32_t ApplicationUtility::SleepTimeout()
{
    return State().sleepTimeout;
}

RuntimePlatform ApplicationUtility::GetPlatform()
{
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

std::string ApplicationUtility::GetRegionLocalCode()
{
    return GetRegionLocalCode([](const char* name) -> const char* { return std::getenv(name); });
}

std::string ApplicationUtility::GetRegionLocalCode(const std::function<const char*(const char*)>& lookup)
{
    // The first of these that is set decides, as for the C library's own choice of locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        // An empty variable counts as unset, so the search goes on.
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string locale(value);
        const auto underscore = locale.find('_');
        // A set value without a territory, such as "C", ends the search with an empty result;
        // later variables are not tried.
        if (underscore == std::string::npos) {
            return {};
        }
        // For "en_US.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters
        // are taken: "US".
        const auto end = locale.find_first_of(".@", underscore);
        return locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
    }
    return {};
}

} // namespace app
