#pragma once
// A duration as the back end's records carry it. JSON and text form: "[-][d.]hh:mm:ss[.fffffff]", e.g. "01:30:00"
// or "30.00:00:00" (the back end's TimeSpan form; see contract/rest/response_wrapper.hpp).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contract/codec/json.hpp"
#include "contract/codec/text_form.hpp"

namespace contract {

struct TimeSpan
{
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t Ticks = 0; // 100 ns units

    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return TimeSpan{seconds * kTicksPerSecond}; }

    std::string ToString() const;
    // nullopt unless the text is in the form above with hours < 24, minutes and seconds < 60 and at most seven
    // fraction digits.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

template <> struct JsonCodec<TimeSpan>
{
    static void Write(Json& out, const TimeSpan& v, JsonStyle) { out = v.ToString(); }
    static void Read(const Json& in, TimeSpan& v);
};

template <> struct TextCodec<TimeSpan>
{
    static void Append(std::string& out, const TimeSpan& v) { out += v.ToString(); }
};

} // namespace contract
