/*
 * Works out the local zone's offset from UTC and formats a clock reading as hours and minutes.
 */
#include "gui/meta/chat_popup/chat_popup_types.hpp"

#include <ctime>

#include <fmt/format.h>

namespace gui {

// The offset holds for the given moment, so it follows daylight saving; 19800 seconds gives 330
// minutes. A failed conversion gives zero.
std::chrono::minutes LocalZoneOffset(app::DateTime utc)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return std::chrono::minutes{0};
    }
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

std::string ShortTime(app::DateTime clockReading)
{
    const auto sinceEpoch = std::chrono::floor<std::chrono::minutes>(clockReading.time_since_epoch()).count();
    // Adding a day keeps times before the epoch in range: minute -1 becomes 1439, shown as 23:59.
    const auto inDay = ((sinceEpoch % 1440) + 1440) % 1440;
    return fmt::format("{:02}:{:02}", inDay / 60, inDay % 60);
}

} // namespace gui
