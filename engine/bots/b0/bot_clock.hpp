#pragma once

#include <chrono>
#include <memory>

namespace BrimholtGameplay {

// The alternative computer player's pauses. Real time by default; tests and benchmarks inject a clock
// that only counts, so nothing sleeps.
class IBotClock
{
  public:
    virtual ~IBotClock() = default;
    virtual void Wait(std::chrono::milliseconds duration) = 0;
};

class SteadyBotClock final : public IBotClock
{
  public:
    void Wait(std::chrono::milliseconds duration) override;
};

// Adds up what it was asked to wait.
class VirtualBotClock final : public IBotClock
{
  public:
    void Wait(std::chrono::milliseconds duration) override { waited += duration; }
    std::chrono::milliseconds waited{0};
};

} // namespace BrimholtGameplay
