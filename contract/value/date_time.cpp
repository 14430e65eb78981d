/*
 * Turns ticks into ISO text, Unix seconds and system clock times, and back. Text goes through
 * ParseClock, which yields the ticks of the clock reading as written and hands the zone back
 * separately: DateTime subtracts it to reach UTC, while DateTimeOffset keeps both. FormatTicks is
 * the way out for both types. Calendar arithmetic counts days from 1970, so earlier dates are
 * negative and the splits into days and seconds round down, not toward zero.
 */
#include "contract/value/date_time.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace contract {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Days from 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years run from March here, so that the leap day comes last; January and February belong to
    // the year before. For 2024-05-01 the era is 5, yoe 24, doy 61 and doe 8827, giving 5 * 146097
    // + 8827 - 719468 = 19844 days.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Adding -3 to an unsigned month wraps around and still gives m - 3, so March becomes 0 and
    // February 11.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil
{
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// The inverse of DaysFromCivil: 19844 gives era 5, doe 8827, yoe 24, doy 61 and mp 2, which is
// 2024-05-01 again.
constexpr Civil CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last term keeps the final day of an era,
    // doe 146096, in year 399 instead of 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

// Division rounding down: -1 tick over a second's ticks gives -1, where plain division gives 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::string FormatTicks(std::int64_t ticks)
{
    const std::int64_t unixTicks = ticks - DateTime::kUnixEpochTicks;
    const std::int64_t days = FloorDiv(unixTicks, kTicksPerDay);
    // Rounding the days down leaves a rest from zero to just under one day, also before 1970, so
    // the clock fields below are never negative.
    std::int64_t rest = unixTicks - days * kTicksPerDay;
    const Civil date = CivilFromDays(days);
    const auto hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
    rest %= 3600 * kTicksPerSecond;
    const auto minute = static_cast<int>(rest / (60 * kTicksPerSecond));
    rest %= 60 * kTicksPerSecond;
    const auto second = static_cast<int>(rest / kTicksPerSecond);
    auto fraction = static_cast<long>(rest % kTicksPerSecond);
    char buffer[48];
    int n = std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(date.year),
                          date.month, date.day, hour, minute, second);
    // Drops trailing zeros but keeps leading ones through the field width: 5000000 prints as ".5",
    // and 2500 becomes 25 with five digits, ".00025".
    if (fraction != 0) {
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), ".%0*ld", digits, fraction);
    }
    return std::string(buffer, static_cast<std::size_t>(n));
}

// Takes exactly `count` digits off the front of the text. On failure the text stays as it was, but
// `value` may already be changed.
bool ReadDigits(std::string_view& text, std::size_t count, int& value)
{
    if (text.size() < count) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(count);
    return true;
}

bool Expect(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

constexpr bool IsLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Parses the clock part and the zone; `offsetMinutes` is nullopt when there was no zone.
std::optional<std::int64_t> ParseClock(std::string_view& text, std::optional<int>& offsetMinutes)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 4, year) || !Expect(text, '-') || !ReadDigits(text, 2, month) || !Expect(text, '-') ||
        !ReadDigits(text, 2, day) || text.empty() ||
        (text.front() != 'T' && text.front() != 't' && text.front() != ' ')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (!ReadDigits(text, 2, hour) || !Expect(text, ':') || !ReadDigits(text, 2, minute) || !Expect(text, ':') ||
        !ReadDigits(text, 2, second)) {
        return std::nullopt;
    }
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes the table, and the `||` order keeps it so. Hour 24 and
    // a leap second of 60 are refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > kDaysInMonth[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        int digits = 0;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            // Digits past the seventh are read but dropped, and fewer are scaled up to ticks:
            // ".123456789" gives 1234567, ".5" gives 5000000.
            if (digits < 7) {
                fraction = fraction * 10 + (text.front() - '0');
            }
            ++digits;
            text.remove_prefix(1);
        }
        if (digits == 0) {
            return std::nullopt;
        }
        for (int d = digits; d < 7; ++d) {
            fraction *= 10;
        }
    }
    offsetMinutes.reset();
    if (!text.empty()) {
        if (text.front() == 'Z' || text.front() == 'z') {
            text.remove_prefix(1);
            offsetMinutes = 0;
        } else if (text.front() == '+' || text.front() == '-') {
            const int sign = text.front() == '-' ? -1 : 1;
            text.remove_prefix(1);
            int oh = 0, om = 0;
            if (!ReadDigits(text, 2, oh) || !Expect(text, ':') || !ReadDigits(text, 2, om) || oh > 14 || om > 59) {
                return std::nullopt;
            }
            // The sign covers hours and minutes together, so "-05:30" is -330.
            offsetMinutes = sign * (oh * 60 + om);
        }
    }
    // Anything left over fails the whole text, including a zone in a form not handled above.
    if (!text.empty()) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime::kUnixEpochTicks + days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond +
           fraction;
}

} // namespace

std::optional<DateTime> DateTime::FromUnix(std::int64_t seconds, std::uint32_t nanoseconds)
{
    // Bounds first so the multiplication cannot overflow.
    constexpr std::int64_t kMinSeconds = -kUnixEpochTicks / kTicksPerSecond;
    // The division drops the last partial second, which the nanoseconds can fill again: the
    // highest second with 999999999 ns lands exactly on kMaxTicks.
    constexpr std::int64_t kMaxSeconds = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
    if (seconds < kMinSeconds || seconds > kMaxSeconds || nanoseconds >= 1'000'000'000u) {
        return std::nullopt;
    }
    return DateTime{kUnixEpochTicks + seconds * kTicksPerSecond + nanoseconds / 100};
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point time)
{
    // The cast truncates toward zero, so with a finer clock a time 50 ns before 1970 becomes the
    // epoch itself.
    return DateTime{kUnixEpochTicks + std::chrono::duration_cast<contract::Ticks>(time.time_since_epoch()).count()};
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const
{
    // The clock's nanoseconds span 1677 to 2262. A date beyond (the year 1 of an unset time, or a peer's) stops
    // halfway to the clock's ends rather than overflowing, so that its distance to the present stays in range too.
    using Clock = std::chrono::system_clock;
    constexpr std::int64_t nanosecondsPerTick = 100;
    // With a 64-bit clock count this is about 146 years either side of 1970; dates further out do
    // not survive a round trip through FromTimePoint.
    constexpr std::int64_t limit = std::numeric_limits<Clock::duration::rep>::max() / 2 / nanosecondsPerTick;
    const std::int64_t unixTicks = std::clamp(Ticks - kUnixEpochTicks, -limit, limit);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(contract::Ticks(unixTicks)));
}

std::int64_t DateTime::UnixSeconds() const
{
    return FloorDiv(Ticks - kUnixEpochTicks, kTicksPerSecond);
}

// Counts up from the second UnixSeconds rounds down to, so the pair fits FromUnix: half a second
// before 1970 is -1 and 500000000.
std::uint32_t DateTime::SubSecondNanoseconds() const
{
    const std::int64_t unixTicks = Ticks - kUnixEpochTicks;
    return static_cast<std::uint32_t>((unixTicks - FloorDiv(unixTicks, kTicksPerSecond) * kTicksPerSecond) * 100);
}

std::string DateTime::ToString() const
{
    return FormatTicks(Ticks) + "Z";
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    std::optional<int> offset;
    const auto clock = ParseClock(text, offset);
    if (!clock) {
        return std::nullopt;
    }
    // An offset ahead of UTC is taken off: 12:00:00+02:00 becomes 10:00:00.
    const std::int64_t ticks = *clock - std::int64_t{offset.value_or(0)} * 60 * kTicksPerSecond;
    // ParseClock bounds only the reading; the offset can still push it out, as
    // 0001-01-01T00:00:00+01:00 falls an hour below zero.
    if (ticks < 0 || ticks > kMaxTicks) {
        return std::nullopt;
    }
    return DateTime{ticks};
}

std::string DateTimeOffset::ToString() const
{
    const int total = OffsetMinutes;
    const int magnitude = total < 0 ? -total : total;
    char zone[8];
    // The sign comes from the total, not the hours, so -30 prints as "-00:30".
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", total < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return FormatTicks(ClockTime.Ticks) + zone;
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text)
{
    std::optional<int> offset;
    const auto clock = ParseClock(text, offset);
    if (!clock || !offset) {
        return std::nullopt;
    }
    // The reading is stored unshifted, and UtcTime applies the offset. ParseClock allows at most
    // 14:59, or 899 minutes, so the cast loses nothing.
    return DateTimeOffset{DateTime{*clock}, static_cast<std::int16_t>(*offset)};
}

} // namespace contract
