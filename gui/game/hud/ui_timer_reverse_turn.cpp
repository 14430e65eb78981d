/*
 * Turns the time left into one number and a postfix, picking the largest unit that fits and
 * cutting off the rest: 90000 seconds become 1 with the day postfix, printed as "01d".
 */
#include "gui/game/hud/ui_timer_reverse_turn.hpp"

#include <cmath>
#include <cstdio>

namespace gui::hud {

std::string UITimerReverseTurn::Format(Seconds left, const std::string& day, const std::string& hour,
                                       const std::string& minute, const std::string& second)
{
    const double total = left.count();
    long long value = 0;
    const std::string* postfix = &second;
    if (total >= 86400) {
        value = static_cast<long long>(total / 86400);
        postfix = &day;
    } else if (total >= 3600) {
        value = static_cast<long long>(total / 3600);
        postfix = &hour;
    } else if (total > 91) {
        // Minutes start only above 91 seconds: 91 still reads "91s", while 92 is divided down to
        // "01m".
        value = static_cast<long long>(total / 60);
        postfix = &minute;
    } else {
        value = static_cast<long long>(std::trunc(total));
    }
    char digits[24];
    std::snprintf(digits, sizeof digits, "%02lld", value);
    return digits + *postfix;
}

void UITimerReverseTurn::UpdateTime()
{
    const auto& s = TimeSuffixes();
    SetTime(Format(LastTimeSpan(), s.day, s.hour, s.minute, s.second));
}

} // namespace gui::hud
