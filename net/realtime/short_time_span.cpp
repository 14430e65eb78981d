/*
 * Formats a duration as text by cutting it to whole 100 ns ticks and splitting these into days,
 * clock time and fraction.
 */
#include "net/realtime/short_time_span.hpp"

#include <cstdint>

#include <fmt/format.h>

namespace net::realtime {

std::string FormatShortTimeSpan(std::chrono::nanoseconds duration)
{
    std::int64_t ticks = duration.count() / 100; // 100 ns, seven fraction digits
    std::string text;
    // A duration such as -50 ns is already zero ticks here and gets no sign.
    if (ticks < 0) {
        text += '-';
        ticks = -ticks;
    }
    constexpr std::int64_t kPerSecond = 10'000'000;
    const std::int64_t seconds = ticks / kPerSecond;
    const std::int64_t fraction = ticks % kPerSecond;
    const std::int64_t days = seconds / 86400;
    if (days > 0) {
        text += fmt::format("{}:", days);
    }
    text += fmt::format("{}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
    if (fraction != 0) {
        // Padding keeps leading zeros: 500000 ticks become "0500000", then "05".
        std::string digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text;
}

} // namespace net::realtime
