#pragma once
// Points in time of the contract. A DateTime is a UTC instant counted in 100 ns ticks from 0001-01-01T00:00:00,
// the same range (years 1 to 9999) and resolution the back end uses; the default value is that minimum.
// A local clock reading becomes UTC when the caller builds the value, so every DateTime is written as UTC.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace contract {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct DateTime
{
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999; // 9999-12-31T23:59:59.9999999

    std::int64_t Ticks = 0;

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime{kMaxTicks}; }
    // Seconds and nanoseconds since the Unix epoch; nullopt outside years 1 to 9999. Nanoseconds are truncated to
    // whole ticks.
    static std::optional<DateTime> FromUnix(std::int64_t seconds, std::uint32_t nanoseconds = 0);
    static DateTime FromTimePoint(std::chrono::system_clock::time_point time);

    std::chrono::system_clock::time_point ToTimePoint() const;
    std::int64_t UnixSeconds() const; // floor
    std::uint32_t SubSecondNanoseconds() const;

    // ISO 8601 with a "Z": "2024-05-01T12:30:00Z", with up to seven fraction digits when there is a fraction.
    std::string ToString() const;
    // Accepts "YYYY-MM-DDTHH:MM:SS[.fffffff][Z|+hh:mm|-hh:mm]"; a time without zone is taken as UTC.
    static std::optional<DateTime> TryParse(std::string_view text);

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

template <class Rep, class Period> DateTime operator+(DateTime time, std::chrono::duration<Rep, Period> span)
{
    return DateTime{time.Ticks + std::chrono::duration_cast<contract::Ticks>(span).count()};
}

// A clock reading together with its offset from UTC, as the back end's "date-time with offset".
struct DateTimeOffset
{
    DateTime ClockTime; // the local reading, held as if it were UTC
    std::int16_t OffsetMinutes = 0;

    DateTime UtcTime() const { return DateTime{ClockTime.Ticks - std::int64_t{OffsetMinutes} * 600'000'000}; }
    // "2024-05-01T12:00:00+02:00"
    std::string ToString() const;
    // Requires a zone ("Z" or an offset); nullopt otherwise.
    static std::optional<DateTimeOffset> TryParse(std::string_view text);

    friend constexpr bool operator==(const DateTimeOffset&, const DateTimeOffset&) = default;
};

} // namespace contract
