/*
 * Drives routines by hand through Tick, FixedTick and LateTick and compares a shared log with the
 * order in which they resumed. The small coroutines write to the log after each wait, often with
 * the frame count, so an entry such as "frame 2" shows both that a wait ended and when.
 * Cancellation, stopping, nested routines, completion sources and posts from other threads are
 * checked the same way. Nothing moves frame waits or delays on but the calls in the tests, so no
 * test depends on real time.
 */
#include "platform/async/scheduler.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/completion_source.hpp"

namespace platform::async {
namespace {

using Log = std::vector<std::string>;

class SchedulerTest : public ::testing::Test
{
  protected:
    // The default step of 0.25 is exact in binary, so two frames add up to exactly 0.5 and a delay
    // ends on a known tick without rounding.
    void Frame(float delta = 0.25f, float unscaled = 0.25f)
    {
        scheduler.Tick(platform::frame::FrameTime{.deltaTime = delta, .unscaledDeltaTime = unscaled});
    }

    Scheduler scheduler;
    Log log;
};

// The coroutine keeps the references, not copies, so the scheduler and the log must outlive the
// suspended routine.
Routine WaitFrames(Scheduler& s, Log& log, int frames)
{
    log.push_back("start");
    co_await s.DelayFrames(frames);
    log.push_back("frame " + std::to_string(s.FrameCount()));
}

TEST_F(SchedulerTest, FrameWaitsResumeOnLaterTicksNeverInTheCurrentOne)
{
    Frame(); // frame 1
    scheduler.Start(WaitFrames(scheduler, log, 1));
    // Started in frame 1, a wait of 1 ends in frame 2 and a wait of 3 in frame 4.
    scheduler.Start(WaitFrames(scheduler, log, 3));
    EXPECT_EQ(log, (Log{"start", "start"})); // a started routine runs up to its first wait at once
    Frame();
    EXPECT_EQ(log, (Log{"start", "start", "frame 2"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"start", "start", "frame 2", "frame 4"}));
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

Routine Chain(Scheduler& s, Log& log)
{
    for (int i = 0; i < 3; ++i) {
        // From the second pass on, this wait is registered while Tick is resuming routines. If the
        // running tick also served new waits, all three entries would appear in one frame.
        co_await s.NextFrame();
        log.push_back(std::to_string(s.FrameCount()));
    }
}

TEST_F(SchedulerTest, AWaitRegisteredDuringATickWaitsForTheNextTick)
{
    scheduler.Start(Chain(scheduler, log));
    Frame();
    EXPECT_EQ(log, (Log{"1"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"1", "2", "3"}));
}

// The name is taken by value: the coroutine outlives the call, and a reference to the caller's
// temporary string would dangle after the first wait.
Routine WaitSeconds(Scheduler& s, Log& log, float seconds, TimeKind kind, std::string name)
{
    co_await s.Delay(seconds, kind);
    log.push_back(name + "@" + std::to_string(s.FrameCount()));
}

TEST_F(SchedulerTest, DelaysCountScaledOrUnscaledTime)
{
    scheduler.Start(WaitSeconds(scheduler, log, 0.5f, TimeKind::Scaled, "scaled"));
    scheduler.Start(WaitSeconds(scheduler, log, 0.5f, TimeKind::Unscaled, "unscaled"));
    scheduler.Start(WaitSeconds(scheduler, log, 0.0f, TimeKind::Scaled, "zero"));
    // A delay of zero does not suspend at all, so the entry is there before any tick.
    EXPECT_EQ(log, (Log{"zero@0"}));
    Frame(0.0f, 0.25f); // the game is paused: scaled time stands still
    Frame(0.0f, 0.25f);
    EXPECT_EQ(log, (Log{"zero@0", "unscaled@2"}));
    // Scaled time is now 0 + 0 + 0.25, still short of 0.5. The next frame completes it, at tick 4,
    // because paused frames are counted too.
    Frame(0.25f, 0.25f);
    EXPECT_EQ(log.size(), 2u);
    Frame(0.25f, 0.25f);
    EXPECT_EQ(log, (Log{"zero@0", "unscaled@2", "scaled@4"}));
}

Routine FixedAndLate(Scheduler& s, Log& log)
{
    co_await s.NextFixedUpdate();
    log.push_back("fixed");
    co_await s.NextLateUpdate();
    log.push_back("late");
}

TEST_F(SchedulerTest, FixedAndLateWaitsResumeOnlyAtTheirOwnEntries)
{
    scheduler.Start(FixedAndLate(scheduler, log));
    Frame();
    scheduler.LateTick();
    EXPECT_TRUE(log.empty());
    scheduler.FixedTick(0.02f);
    EXPECT_EQ(log, (Log{"fixed"}));
    // The routine now waits for the late entry, so neither another fixed tick nor a normal frame
    // may resume it.
    scheduler.FixedTick(0.02f);
    Frame();
    EXPECT_EQ(log, (Log{"fixed"}));
    scheduler.LateTick();
    EXPECT_EQ(log, (Log{"fixed", "late"}));
}

// The cancellation arrives as an exception thrown from the co_await, so the "elapsed" line is
// skipped. The frame count in the entry tells at which tick it was delivered.
Routine Cancellable(Scheduler& s, Log& log, CancellationToken token)
{
    try {
        co_await s.Delay(10.0f, TimeKind::Scaled, token);
        log.push_back("elapsed");
    } catch (const OperationCanceledError&) {
        log.push_back("canceled@" + std::to_string(s.FrameCount()));
    }
}

TEST_F(SchedulerTest, CancellingASourceEndsTheWaitAtTheNextTick)
{
    CancellationTokenSource source;
    scheduler.Start(Cancellable(scheduler, log, source.Token()));
    Frame();
    source.Cancel();
    // Cancel only marks the wait. The routine is not resumed inside the call but by the next tick,
    // frame 2.
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, (Log{"canceled@2"}));
}

TEST_F(SchedulerTest, AnAlreadyCancelledTokenFailsTheAwaitAtOnce)
{
    CancellationTokenSource source;
    source.Cancel();
    scheduler.Start(Cancellable(scheduler, log, source.Token()));
    // The exception is raised inside Start, before any tick, hence frame 0.
    EXPECT_EQ(log, (Log{"canceled@0"}));
}

TEST_F(SchedulerTest, LinkedSourcesFollowEveryParentButNotTheOtherWay)
{
    CancellationTokenSource a;
    CancellationTokenSource b;
    auto linked = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
    linked.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());
    EXPECT_FALSE(b.IsCancellationRequested());

    auto second = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
    int calls = 0;
    // The registration must be kept in a variable, as its destruction withdraws the callback.
    auto registration = second.Token().Register([&] { ++calls; });
    b.Cancel();
    EXPECT_TRUE(second.IsCancellationRequested());
    a.Cancel();
    // Both parents were cancelled, but the linked source cancels once, so its callback ran once.
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, ADisposedRegistrationIsNotCalled)
{
    CancellationTokenSource source;
    int calls = 0;
    {
        auto registration = source.Token().Register([&] { ++calls; });
    }
    source.Cancel();
    EXPECT_EQ(calls, 0);
    source.Token().Register([&] { ++calls; }).Dispose(); // registering on a cancelled token runs at once
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, TimeOutCancelsAfterItsTimeOnTheFrameClock)
{
    CancellationTokenSource source;
    scheduler.CancelAfter(source, 0.5f, TimeKind::Unscaled);
    scheduler.Start(Cancellable(scheduler, log, source.Token()));
    // Half of the 0.5 has passed. The scaled delta is zero throughout, which shows that the
    // time-out counts unscaled time.
    Frame(0.0f, 0.25f);
    EXPECT_FALSE(source.IsCancellationRequested());
    Frame(0.0f, 0.25f);
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(log, (Log{"canceled@2"})); // the time-out runs before the waits of its frame
}

TEST_F(SchedulerTest, StoppingARoutineWithdrawsItsWait)
{
    auto handle = scheduler.Start(WaitFrames(scheduler, log, 2));
    EXPECT_TRUE(scheduler.IsRunning(handle));
    scheduler.Stop(handle);
    EXPECT_FALSE(scheduler.IsRunning(handle));
    Frame();
    Frame();
    Frame();
    // Three ticks are more than the two frames the routine asked for, so a wait left behind would
    // have logged by now.
    EXPECT_EQ(log, (Log{"start"}));
}

Routine Child(Scheduler& s, Log& log, bool fail)
{
    co_await s.NextFrame();
    log.push_back("child");
    if (fail) {
        throw std::runtime_error("child failed");
    }
}

Routine Parent(Scheduler& s, Log& log, bool fail)
{
    co_await Child(s, log, fail);
    log.push_back("parent");
}

TEST_F(SchedulerTest, AnAwaitedRoutineResumesItsParentAndPassesItsFailureUp)
{
    scheduler.Start(Parent(scheduler, log, false));
    Frame();
    // The child's end resumes the parent within the same tick, with no extra frame between them.
    EXPECT_EQ(log, (Log{"child", "parent"}));

    log.clear();
    scheduler.Start(Parent(scheduler, log, true));
    // With no handler in either routine, the child's exception passes through the parent and
    // leaves Tick. The failed routine is still removed, so the running count returns to zero.
    EXPECT_THROW(Frame(), std::runtime_error);
    EXPECT_EQ(log, (Log{"child"}));
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(SchedulerTest, AnUncaughtCancellationJustEndsTheRoutine)
{
    CancellationTokenSource source;
    // The scheduler and token are parameters rather than captures, so the coroutine frame holds
    // them itself and does not depend on the lambda object.
    auto routine = [](Scheduler& s, CancellationToken token) -> Routine { co_await s.NextFrame(token); };
    scheduler.Start(routine(scheduler, source.Token()));
    source.Cancel();
    EXPECT_NO_THROW(Frame());
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

// The source is passed by value, and the copies share one state: a result set on the test's object
// reaches the awaiting routines.
Routine AwaitSource(CompletionSource<int> source, Log& log)
{
    const int value = co_await source;
    log.push_back("got " + std::to_string(value));
}

TEST_F(SchedulerTest, CompletionSourceResumesEveryAwaiterOnceWithTheFirstResult)
{
    CompletionSource<int> source;
    scheduler.Start(AwaitSource(source, log));
    scheduler.Start(AwaitSource(source, log));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetResult(8));
    // No tick lies between setting the result and this check: the waiters are resumed inside
    // TrySetResult. The refused 8 changes nothing.
    EXPECT_EQ(log, (Log{"got 7", "got 7"}));
    scheduler.Start(AwaitSource(source, log)); // a completed source continues at once
    EXPECT_EQ(log.back(), "got 7");
    Frame();
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(SchedulerTest, WorkerPostsRunOnTheTickingThreadAtTheNextTick)
{
    std::thread::id ranOn;
    std::thread worker([&] { scheduler.Dispatcher().Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the post is queued. The callback has still not run, so ranOn holds
    // the default id, which stands for no thread.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
} // namespace platform::async

namespace platform::async {
namespace {

TEST(MainThreadDispatcher, ACallbackThatThrowsKeepsTheRestForTheNextDrain)
{
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.Post([&] { ran.push_back(1); });
    dispatcher.Post([] { throw std::runtime_error("handler failed"); });
    dispatcher.Post([&] { ran.push_back(3); });
    EXPECT_THROW(dispatcher.Drain(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    // The callback that threw was taken off the queue and is not retried, so this drain goes on
    // with the third.
    dispatcher.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

// Global because a plain function has no captures to reach a local counter, and atomic because the
// wake comes from the posting thread. The test sets it to zero before use.
std::atomic<int> wakes{0};
void CountWake()
{
    ++wakes;
}

// The main thread may be resting between frames: the first post after a drain wakes it, later ones find it woken.
TEST(MainThreadDispatcher, TheFirstPostAfterADrainWakesTheMainThread)
{
    MainThreadDispatcher dispatcher;
    wakes = 0;
    dispatcher.Post([] {});
    EXPECT_EQ(wakes, 0) << "no wake set yet";
    // Empties the queue, so that the worker's first post below counts as the first after a drain.
    dispatcher.Drain();
    dispatcher.SetWake(&CountWake);
    std::thread worker([&] {
        dispatcher.Post([] {});
        dispatcher.Post([] {});
    });
    worker.join();
    EXPECT_EQ(wakes, 1);
    dispatcher.Drain();
    dispatcher.Post([] {});
    EXPECT_EQ(wakes, 2);
}

TEST(CompletionSource, AWaiterStoppedByAnEarlierWaiterIsNotResumed)
{
    Scheduler scheduler;
    CompletionSource<int> source;
    std::vector<std::string> log;
    RoutineHandle second;
    auto first = [](CompletionSource<int> s, Scheduler& sc, RoutineHandle& victim,
                    std::vector<std::string>& l) -> Routine {
        co_await s;
        l.push_back("first");
        sc.Stop(victim);
    };
    auto other = [](CompletionSource<int> s, std::vector<std::string>& l) -> Routine {
        co_await s;
        l.push_back("second");
    };
    scheduler.Start(first(source, scheduler, second, log));
    // The first routine holds a reference to this handle and reads it only when resumed, so it may
    // be filled in after that routine has started.
    second = scheduler.Start(other(source, log));
    // Resumes "first", which stops the other routine while the source is still going through its
    // waiters. The stopped one must be passed over, since its coroutine has ended.
    source.TrySetResult(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

} // namespace
} // namespace platform::async
