#pragma once
// Unix timestamps and UTC time. Date-times are system-clock points (UTC).
#include <chrono>
#include <cstdint>

namespace app {

using DateTime = std::chrono::system_clock::time_point;

class DateTimeUtility
{
  public:
    static constexpr DateTime UtcBaseTime{}; // 1970-01-01 00:00:00 UTC

    static DateTime UtcNow() { return std::chrono::system_clock::now(); }
    static DateTime TimestampToDateTime(std::int64_t timestamp)
    {
        return UtcBaseTime + std::chrono::seconds(timestamp);
    }
    // Whole seconds, truncated toward zero.
    static std::int64_t DateTimeToTimestamp(DateTime dateTime)
    {
        return std::chrono::duration_cast<std::chrono::seconds>(dateTime - UtcBaseTime).count();
    }
    static std::int64_t NowToTimestamp() { return DateTimeToTimestamp(UtcNow()); }
    static std::int64_t DateTimeToMilliseconds(DateTime dateTime)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(dateTime - UtcBaseTime).count();
    }
    // Negative when the start lies ahead.
    static float GetUtcSecondsPassed(DateTime startTime, DateTime now = UtcNow())
    {
        return std::chrono::duration<float>(now - startTime).count();
    }
    // 0 when the end has passed.
    static float GetUtcSecondsLeft(DateTime endTime, DateTime now = UtcNow())
    {
        const float left = std::chrono::duration<float>(endTime - now).count();
        return left <= 0.0f ? 0.0f : left;
    }
};

} // namespace app
