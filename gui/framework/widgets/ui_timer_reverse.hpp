#pragma once
// A label that counts down to a fixed UTC moment, rewriting itself about once a second, and raises End once when
// the moment has passed. The clock is injected, so screens and tests decide what "now" is; the check runs only
// while the label's object is active, and an end that passed meanwhile is noticed on the first active frame.
#include <chrono>
#include <functional>
#include <string>

#include "app/essentials/date_time_utility.hpp"
#include "platform/events/event.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using UtcClock = std::function<app::DateTime()>;

class UITimerReverse : public platform::ui::Cloneable<UITimerReverse>
{
  public:
    using Seconds = std::chrono::duration<double>;

    explicit UITimerReverse(UtcClock clock = &app::DateTimeUtility::UtcNow) : clock_(std::move(clock)) {}
    UITimerReverse(const UITimerReverse& other)
        : Cloneable(other), timerText(other.timerText), clock_(other.clock_), suffixes_(other.suffixes_)
    {
    }

    platform::ui::NodeRef timerText; // an object with a Text; none: the timer's own object

    void SetClock(UtcClock clock) { clock_ = std::move(clock); }
    void Restart(double seconds);
    void Stop();
    void SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second);
    void SetColor(platform::ui::Color color);
    void SetTime(const std::string& time);
    platform::events::Event<>& End() { return end_; }

    // The base format: 2d 03:04:05, 1d 0:05:00, 03:00:00, 04:05, 00:07.
    static std::string Format(Seconds remaining, const std::string& daySuffix);

    void Update(double deltaSeconds) override;
    void RemapReferences(const platform::ui::CloneMap& map) override { timerText = Remap(timerText, map); }

  protected:
    struct Suffixes
    {
        std::string day = "d", hour = "h", minute = "m", second = "s";
    };
    virtual void UpdateTime();
    Seconds LastTimeSpan() const { return lastTimeSpan_; }
    const Suffixes& TimeSuffixes() const { return suffixes_; }

  private:
    platform::ui::Text* Label() const;

    UtcClock clock_;
    Suffixes suffixes_;
    app::DateTime endDateTime_{};
    Seconds lastTimeSpan_{};
    platform::events::Event<> end_;
};

} // namespace gui
