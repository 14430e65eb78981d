/*
 * Turns a tick count into a calendar day by counting whole days from the Unix epoch.
 */
#include "gui/meta/player_profile_history_popup/player_profile_history_popup_types.hpp"

#include <fmt/format.h>

namespace gui {

std::string HistoryDate(contract::DateTime finishedAt, std::chrono::minutes zoneOffset, const std::string& pattern)
{
    using namespace std::chrono;
    constexpr std::int64_t TicksPerDay = 864'000'000'000;
    const std::int64_t local =
        finishedAt.Ticks - contract::DateTime::kUnixEpochTicks + duration_cast<contract::Ticks>(zoneOffset).count();
    // Rounds down, also before 1970: one tick before the epoch gives -((1 + TicksPerDay - 1) /
    // TicksPerDay) = -1, which is 31 December 1969, where plain division would give day 0.
    const std::int64_t day = local >= 0 ? local / TicksPerDay : -((-local + TicksPerDay - 1) / TicksPerDay);
    const year_month_day date{sys_days{days{day}}};
    const int y = static_cast<int>(date.year());
    const unsigned m = static_cast<unsigned>(date.month());
    const unsigned d = static_cast<unsigned>(date.day());
    try {
        return fmt::format(fmt::runtime(pattern), fmt::arg("day", d), fmt::arg("month", m), fmt::arg("year", y));
    } catch (const fmt::format_error&) {
        return fmt::format("{:04}-{:02}-{:02}", y, m, d);
    }
}

} // namespace gui
