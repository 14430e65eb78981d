/*
 * Restart fixes the end moment from the clock and Update measures what remains against that
 * moment, so uneven frame times add no drift. The two share lastTimeSpan_, the span last written,
 * which decides when the text is due again and which Format turns into that text. Text and colour
 * reach the screen through Label and are dropped when it finds no Text.
 */
#include "gui/framework/widgets/ui_timer_reverse.hpp"

#include <cmath>
#include <cstdio>

#include "platform/ui/node.hpp"
#include "platform/ui/text.hpp"

namespace gui {

namespace {

std::string TwoDigits(long long n)
{
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", n);
    return buffer;
}

} // namespace

platform::ui::Text* UITimerReverse::Label() const
{
    platform::ui::Node* node = timerText.Get();
    // Owner() is used just when the reference is empty; a timerText node without a Text yields no
    // label.
    return (node != nullptr ? *node : Owner()).GetComponent<platform::ui::Text>();
}

void UITimerReverse::Restart(double seconds)
{
    Owner().SetActive(true);
    // One reading serves both lines below, so the first text shows the full span: Restart(90)
    // writes 01:30 at once.
    const app::DateTime now = clock_();
    endDateTime_ = now + std::chrono::duration_cast<app::DateTime::duration>(Seconds(seconds));
    lastTimeSpan_ = endDateTime_ - now;
    UpdateTime();
}

void UITimerReverse::Stop()
{
    Owner().SetActive(false);
}

void UITimerReverse::SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second)
{
    suffixes_ = {std::move(day), std::move(hour), std::move(minute), std::move(second)};
}

void UITimerReverse::SetColor(platform::ui::Color color)
{
    if (auto* label = Label()) {
        label->SetColor(color);
    }
}

void UITimerReverse::SetTime(const std::string& time)
{
    if (auto* label = Label()) {
        label->SetText(time);
    }
}

std::string UITimerReverse::Format(Seconds remaining, const std::string& daySuffix)
{
    const long long total = std::max(0LL, static_cast<long long>(std::floor(remaining.count())));
    // For example 183845 s gives 2 days, 51 % 24 = 3 hours, 3064 % 60 = 4 minutes and 5 seconds.
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
    std::string text;
    if (days >= 1) {
        text += std::to_string(days) + daySuffix + " ";
    }
    if (hours >= 1) {
        text += TwoDigits(hours);
    } else if (days >= 1) {
        text += "0";
    }
    const bool leading = days >= 1 || hours >= 1;
    // Appended piece by piece: g++ 12 at -O3 reports ":" + std::string&& as an overlapping copy, a false alarm.
    if (leading) {
        text += ':';
    }
    text += TwoDigits(minutes);
    text += ':';
    text += TwoDigits(seconds);
    return text;
}

void UITimerReverse::UpdateTime()
{
    SetTime(Format(lastTimeSpan_, suffixes_.day));
}

void UITimerReverse::Update(double /*deltaSeconds*/)
{
    const app::DateTime now = clock_();
    if (endDateTime_ < now) {
        SetTime("");
        // Stop comes before the event, so a handler that calls Restart leaves the timer active.
        Stop();
        end_.Raise();
        return;
    }
    const Seconds remaining = endDateTime_ - now;
    // After Restart(10), a frame with 9.6 s left is skipped and one with 9.0 s left writes 00:09.
    if ((lastTimeSpan_ - remaining).count() < 1.0) {
        return;
    }
    lastTimeSpan_ = remaining;
    UpdateTime();
}

} // namespace gui
