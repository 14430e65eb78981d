#pragma once
// Application settings that the start-up task applies and the frame loop reads (target frame rate, screen kept
// awake), the platform the client runs on and the device's region. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "app/environment/build_environment.hpp"

namespace app {

class ApplicationUtility
{
  public:
    static void SetTargetFramerate(std::int32_t framerate);
    static std::int32_t TargetFramerate();
    // The sleep time-out becomes "never" (-1).
    static void SetScreenNeverSleep();
    static std::int32_t SleepTimeout();
    static RuntimePlatform GetPlatform();
    // The region (territory) of the user's locale setting, such as "US" for "en_US.UTF-8"; empty when none.
    static std::string GetRegionLocalCode();
    static std::string GetRegionLocalCode(const std::function<const char*(const char*)>& lookup);
};

} // namespace app
