// Routines of the dice that nobody awaits (vibration, finish-roll effects, the shadow fade) are started through
// here: a cancellation ends them quietly, any other failure is logged instead of reaching the frame loop.
#pragma once

#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"

#include <string>
#include <vector>

namespace gui::dice {

platform::async::RoutineHandle StartObserved(platform::async::Scheduler& scheduler, platform::async::Routine routine,
                                             std::string what);

// The routines one owner started, stopped when it goes (they refer to it).
class StartedRoutines
{
  public:
    explicit StartedRoutines(platform::async::Scheduler& scheduler) : scheduler_(&scheduler) {}
    ~StartedRoutines() { StopAll(); }
    StartedRoutines(const StartedRoutines&) = delete;
    StartedRoutines& operator=(const StartedRoutines&) = delete;

    void Start(platform::async::Routine routine, std::string what);
    void StopAll();

  private:
    platform::async::Scheduler* scheduler_;
    std::vector<platform::async::RoutineHandle> handles_;
};

} // namespace gui::dice
