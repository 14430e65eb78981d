/*
 * Converts a TimeSpan between its tick count and its text form, and reads that text from JSON.
 * Both directions work on a magnitude and treat the sign apart. Parsing eats the text from the
 * front: TakeNumber and TakeChar shorten one shared view as they succeed, so their calls must
 * follow the order of the text, and leftover characters make the parse fail.
 */
#include "contract/meta/time_span.hpp"

#include <charconv>
#include <cstdio>
#include <limits>

namespace contract {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * TimeSpan::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// Reads an unsigned decimal of 1 to maxDigits digits from the front of text.
std::optional<std::int64_t> TakeNumber(std::string_view& text, std::size_t maxDigits)
{
    std::size_t n = 0;
    while (n < text.size() && n < maxDigits && text[n] >= '0' && text[n] <= '9') {
        ++n;
    }
    // A digit run longer than maxDigits fails instead of being cut: with a limit of 2, "123" gives
    // nullopt, not 12 with a stray 3. On failure the view is unchanged.
    if (n == 0 || (n < text.size() && text[n] >= '0' && text[n] <= '9')) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    // The result of from_chars needs no check: the range holds digits only, and callers ask for at
    // most 8 of them, far within 64 bits.
    std::from_chars(text.data(), text.data() + n, value);
    text.remove_prefix(n);
    return value;
}

bool TakeChar(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

} // namespace

std::string TimeSpan::ToString() const
{
    // The most negative tick count has no positive twin; it prints through unsigned arithmetic.
    const bool negative = Ticks < 0;
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(Ticks + 1)) + 1 : static_cast<std::uint64_t>(Ticks);
    const std::uint64_t days = magnitude / kTicksPerDay;
    std::uint64_t rest = magnitude % kTicksPerDay;
    const auto hours = static_cast<unsigned>(rest / kTicksPerHour);
    rest %= kTicksPerHour;
    const auto minutes = static_cast<unsigned>(rest / kTicksPerMinute);
    rest %= kTicksPerMinute;
    const auto seconds = static_cast<unsigned>(rest / kTicksPerSecond);
    const auto fraction = static_cast<unsigned long>(rest % kTicksPerSecond);

    // The longest text has 26 characters: a sign, 8 day digits and their dot, 8 for the clock and
    // 8 for the fraction. Nothing is truncated, so n stays a valid offset.
    char buffer[64];
    int n = 0;
    if (negative) {
        buffer[n++] = '-';
    }
    if (days != 0) {
        n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "%llu.",
                           static_cast<unsigned long long>(days));
    }
    n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "%02u:%02u:%02u", hours, minutes,
                       seconds);
    if (fraction != 0) {
        n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), ".%07lu", fraction);
    }
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text)
{
    const bool negative = TakeChar(text, '-');
    std::int64_t days = 0;
    // "d." comes first when a dot appears before the first colon.
    const auto dot = text.find('.');
    const auto colon = text.find(':');
    // In "30.00:00:00" the dot is at index 2 and the colon at 5, so 30 is days. In "00:00:01.5" a
    // colon comes first and the dot is left for the fraction.
    if (dot != std::string_view::npos && colon != std::string_view::npos && dot < colon) {
        const auto d = TakeNumber(text, 8);
        if (!d || !TakeChar(text, '.')) {
            return std::nullopt;
        }
        days = *d;
    }
    const auto h = TakeNumber(text, 2);
    if (!h || *h > 23 || !TakeChar(text, ':')) {
        return std::nullopt;
    }
    const auto m = TakeNumber(text, 2);
    if (!m || *m > 59 || !TakeChar(text, ':')) {
        return std::nullopt;
    }
    const auto s = TakeNumber(text, 2);
    if (!s || *s > 59) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (TakeChar(text, '.')) {
        const std::size_t before = text.size();
        const auto f = TakeNumber(text, 7);
        if (!f) {
            return std::nullopt;
        }
        fraction = *f;
        // Scales a short fraction to ticks: "5" took one digit, so six multiplications give
        // 5,000,000 ticks, half a second.
        for (std::size_t digits = before - text.size(); digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    const std::int64_t withinDay =
        *h * kTicksPerHour + *m * kTicksPerMinute + *s * TimeSpan::kTicksPerSecond + fraction;
    // Dividing the room that is left avoids a product that could overflow: 8 digits allow
    // 99,999,999 days, but 64 bits hold only 10,675,199 whole days of ticks.
    if (days > (std::numeric_limits<std::int64_t>::max() - withinDay) / kTicksPerDay) {
        return std::nullopt; // beyond 64 bits of ticks
    }
    const std::int64_t ticks = days * kTicksPerDay + withinDay;
    return TimeSpan{negative ? -ticks : ticks};
}

void JsonCodec<TimeSpan>::Read(const Json& in, TimeSpan& v)
{
    if (!in.is_string()) {
        detail::JsonFail(in, "a duration text");
    }
    const auto parsed = TimeSpan::TryParse(in.get_ref<const std::string&>());
    if (!parsed) {
        throw detail::JsonFailure{"", "\"" + in.get<std::string>() + "\" is not a duration"};
    }
    v = *parsed;
}

} // namespace contract
