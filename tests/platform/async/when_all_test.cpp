/*
 * Checks how a routine that awaits a group of others ends: after the last of them, with the first
 * failure, or by cancellation. After makes members that log and may throw, AwaitAll turns the
 * outcome into a log entry, and Frames moves the scheduler on. The order of the log entries shows
 * that the whole never ends before its members.
 */
#include "platform/async/when_all.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/scheduler.hpp"

namespace platform::async {
namespace {

using Log = std::vector<std::string>;

Routine After(Scheduler& s, Log& log, int frames, std::string name, bool fail = false)
{
    co_await s.DelayFrames(frames);
    log.push_back(name);
    if (fail) {
        throw std::runtime_error(name + " failed");
    }
}

Routine AwaitAll(std::vector<Routine> routines, Log& log)
{
    try {
        co_await WhenAll(std::move(routines));
        log.push_back("all");
    } catch (const OperationCanceledError&) {
        log.push_back("cancelled");
    } catch (const std::runtime_error& error) {
        log.push_back(error.what());
    }
}

void Frames(Scheduler& s, int count)
{
    for (int i = 0; i < count; ++i) {
        s.Tick(frame::FrameTime{.deltaTime = 0.1, .unscaledDeltaTime = 0.1});
    }
}

TEST(WhenAll, ResumesAfterTheSlowestAndRethrowsTheFirstFailureAfterAllHaveEnded)
{
    Scheduler s;
    Log log;
    std::vector<Routine> routines;
    routines.push_back(After(s, log, 3, "slow"));
    routines.push_back(After(s, log, 1, "fast"));
    s.Start(AwaitAll(std::move(routines), log));
    Frames(s, 3);
    EXPECT_EQ(log, (Log{"fast", "slow", "all"}));

    log.clear();
    std::vector<Routine> failing;
    failing.push_back(After(s, log, 1, "first", true));
    failing.push_back(After(s, log, 2, "second", true));
    s.Start(AwaitAll(std::move(failing), log));
    Frames(s, 2);
    // "first" throws in the first of these ticks, but its error is held back until "second" has
    // ended a tick later. The second failure is dropped.
    EXPECT_EQ(log, (Log{"first", "second", "first failed"}));
}

TEST(WhenAll, ACancelledWaitCancelsTheWholeAndNoneAtAllCompletesAtOnce)
{
    Scheduler s;
    Log log;
    CancellationTokenSource source;
    // The routine reaches the scheduler and the source through the lambda's captures, so the
    // lambda object must live as long as the routine. Keeping it in a named variable does that.
    auto cancellable = [&]() -> Routine { co_await s.Delay(10, TimeKind::Scaled, source.Token()); };
    std::vector<Routine> routines;
    routines.push_back(cancellable());
    routines.push_back(After(s, log, 1, "done"));
    s.Start(AwaitAll(std::move(routines), log));
    source.Cancel();
    Frames(s, 1);
    // The cancelled member does not cut the group short: "done" is still logged before the
    // outcome.
    EXPECT_EQ(log, (Log{"done", "cancelled"}));

    log.clear();
    s.Start(AwaitAll({}, log));
    // An empty group never suspends, so the entry is there without a tick.
    EXPECT_EQ(log, (Log{"all"}));
}

TEST(WhenAll, DestroyingTheAwaitingRoutineDestroysTheRunningOnes)
{
    Scheduler s;
    Log log;
    std::vector<Routine> routines;
    routines.push_back(After(s, log, 5, "never"));
    const RoutineHandle handle = s.Start(AwaitAll(std::move(routines), log));
    s.Stop(handle);
    // Six ticks go past the five the member waited for, so it would have logged if it had survived
    // its parent.
    Frames(s, 6);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace platform::async
