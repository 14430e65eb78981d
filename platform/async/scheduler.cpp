/*
 * Keeps the waits of suspended coroutines in one list per phase and resumes each when its tick
 * count, its time or a cancelled token says so. Suspending on a WaitAwaiter registers an entry;
 * Tick, FixedTick and LateTick hand their list to Process, which fires due awaiters and so runs
 * routine code inside the tick. A routine that ends here only queues its id; ReapFinished later
 * destroys the frame and rethrows a failure. Since resumed code can call back into the scheduler,
 * running passes mark entries and erase them afterwards.
 */
#include "platform/async/scheduler.hpp"

#include <algorithm>

namespace platform::async {

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> handle) noexcept
{
    auto& promise = handle.promise();
    promise.done = true;
    // Returning the continuation resumes it by symmetric transfer, so a chain of awaited routines
    // does not deepen the stack. The owner is not told on this path.
    if (promise.continuation) {
        return promise.continuation;
    }
    if (promise.owner != nullptr) {
        // The frame is destroyed by the scheduler once the resumption that got here has returned.
        promise.owner->OnRoutineFinished(promise.id);
    }
    return std::noop_coroutine();
}

Scheduler::Scheduler()
{
    for (auto& list : lists_) {
        list.active.reserve(64);
        list.pending.reserve(64);
    }
    routines_.reserve(64);
    finished_.reserve(16);
}

Scheduler::~Scheduler()
{
    // Must run while lists_ still exists: destroying a suspended frame destroys its WaitAwaiter,
    // which calls Withdraw.
    StopAll();
}

Scheduler::WaitAwaiter Scheduler::NextFrame(CancellationToken token)
{
    return DelayFrames(1, std::move(token));
}

Scheduler::WaitAwaiter Scheduler::DelayFrames(int frames, CancellationToken token)
{
    Entry entry;
    // Entries move between vectors, so Withdraw finds them by this id and not by address.
    entry.id = nextWaitId_++;
    entry.frames = frames;
    entry.token = std::move(token);
    // A count of zero or less makes the awaiter ready: the routine goes on without suspending and
    // nothing is registered.
    return WaitAwaiter(*this, Phase::Update, std::move(entry), frames <= 0);
}

Scheduler::WaitAwaiter Scheduler::Delay(float seconds, TimeKind kind, CancellationToken token)
{
    Entry entry;
    entry.id = nextWaitId_++;
    entry.seconds = seconds;
    entry.kind = kind;
    entry.byTime = true;
    entry.token = std::move(token);
    return WaitAwaiter(*this, Phase::Update, std::move(entry), seconds <= 0.0f);
}

Scheduler::WaitAwaiter Scheduler::NextFixedUpdate(CancellationToken token)
{
    Entry entry;
    entry.id = nextWaitId_++;
    entry.frames = 1;
    entry.token = std::move(token);
    return WaitAwaiter(*this, Phase::FixedUpdate, std::move(entry), false);
}

Scheduler::WaitAwaiter Scheduler::NextLateUpdate(CancellationToken token)
{
    Entry entry;
    entry.id = nextWaitId_++;
    entry.frames = 1;
    entry.token = std::move(token);
    return WaitAwaiter(*this, Phase::LateUpdate, std::move(entry), false);
}

void Scheduler::CancelAfter(const CancellationTokenSource& source, float seconds, TimeKind kind)
{
    if (seconds <= 0.0f) {
        source.State()->Cancel();
        return;
    }
    // The timer holds the state weakly and does not keep it alive. It waits in pendingTimers_ so
    // that a call made during ProcessTimers cannot grow the vector being walked.
    pendingTimers_.push_back(Timer{seconds, kind, source.State()});
}

void Scheduler::Register(Phase phase, Entry entry)
{
    // In active, the running pass would reach an entry added by a resumed routine, and a one-frame
    // wait would end in the frame that began it.
    List(phase).pending.push_back(std::move(entry));
}

void Scheduler::Withdraw(Phase phase, std::uint64_t id)
{
    auto& list = List(phase);
    for (auto* entries : {&list.active, &list.pending}) {
        for (auto& entry : *entries) {
            if (entry.id == id) {
                // Marked, not erased: Process may be walking this list, and an erase would shift
                // the next entry past its index. Process drops marked entries at the end of its
                // pass.
                entry.awaiter = nullptr;
                return;
            }
        }
    }
}

void Scheduler::Tick(const frame::FrameTime& time)
{
    // The scheduler keeps its clocks in float.
    const auto delta = static_cast<float>(time.deltaTime);
    const auto unscaled = static_cast<float>(time.unscaledDeltaTime);
    dispatcher_.Drain();
    ++frameCount_;
    time_ += delta;
    deltaTime_ = delta;
    unscaledTime_ += unscaled;
    ReapFinished();
    // Runs before Process so that a wait whose token is cancelled by a timer ends in this same
    // tick.
    ProcessTimers(delta, unscaled);
    Process(Phase::Update, delta, unscaled);
    ReapFinished();
}

void Scheduler::FixedTick(float fixedDeltaTime)
{
    Process(Phase::FixedUpdate, fixedDeltaTime, fixedDeltaTime);
    ReapFinished();
}

void Scheduler::LateTick()
{
    Process(Phase::LateUpdate, 0.0f, 0.0f);
    ReapFinished();
}

void Scheduler::Process(Phase phase, float scaled, float unscaled)
{
    auto& list = List(phase);
    if (!list.pending.empty()) {
        list.active.insert(list.active.end(), list.pending.begin(), list.pending.end());
        list.pending.clear();
    }
    // Index walk: firing resumes routines that may withdraw entries (in place) or register new ones (to pending).
    for (std::size_t i = 0; i < list.active.size(); ++i) {
        Entry& entry = list.active[i];
        if (entry.awaiter == nullptr) {
            continue;
        }
        bool cancelled = entry.token.IsCancellationRequested();
        bool due = cancelled;
        if (!due) {
            if (entry.byTime) {
                // Delay(0.05) with ticks of 0.02 leaves about 0.03, 0.01 and -0.01, so it ends on
                // the third tick; the overshoot is not carried over.
                entry.seconds -= entry.kind == TimeKind::Scaled ? scaled : unscaled;
                due = entry.seconds <= 0.0f;
            } else {
                due = --entry.frames <= 0;
            }
        }
        if (due) {
            WaitAwaiter* awaiter = entry.awaiter;
            // Cleared before Fire because the awaiter lives in the routine's frame and may be gone
            // when Fire returns.
            entry.awaiter = nullptr;
            awaiter->Fire(cancelled);
        }
    }
    std::erase_if(list.active, [](const Entry& entry) { return entry.awaiter == nullptr; });
}

void Scheduler::ProcessTimers(float scaled, float unscaled)
{
    if (!pendingTimers_.empty()) {
        timers_.insert(timers_.end(), pendingTimers_.begin(), pendingTimers_.end());
        pendingTimers_.clear();
    }
    bool anyDone = false;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        auto state = timers_[i].state.lock();
        if (!state || state->cancelled) {
            timers_[i].state.reset();
            anyDone = true;
            continue;
        }
        timers_[i].seconds -= timers_[i].kind == TimeKind::Scaled ? scaled : unscaled;
        if (timers_[i].seconds <= 0.0f) {
            // An empty weak pointer counts as expired, which marks the timer for the erase below.
            // The local shared pointer keeps the state alive through Cancel.
            timers_[i].state.reset();
            anyDone = true;
            state->Cancel();
        }
    }
    if (anyDone) {
        std::erase_if(timers_, [](const Timer& timer) { return timer.state.expired(); });
    }
}

RoutineHandle Scheduler::Start(Routine routine)
{
    auto handle = routine.Release();
    if (!handle) {
        return {};
    }
    const auto id = nextRoutineId_++;
    handle.promise().owner = this;
    handle.promise().id = id;
    // Stored before the first resume, since a routine that ends without waiting queues its id at
    // once and ReapFinished must find it here.
    routines_.push_back(Owned{id, handle});
    handle.resume();
    ReapFinished();
    return RoutineHandle{id};
}

void Scheduler::Stop(RoutineHandle routine)
{
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](const Owned& o) { return o.id == routine.id; });
    if (it == routines_.end()) {
        return;
    }
    auto handle = it->handle;
    // Removed from the list before the frame is destroyed, so destructors in the frame that call
    // back in see a consistent list and no iterator is held across them.
    routines_.erase(it);
    handle.destroy();
}

void Scheduler::StopAll()
{
    while (!routines_.empty()) {
        auto handle = routines_.back().handle;
        routines_.pop_back();
        handle.destroy();
    }
    finished_.clear();
}

bool Scheduler::IsRunning(RoutineHandle routine) const
{
    return std::any_of(routines_.begin(), routines_.end(), [&](const Owned& o) { return o.id == routine.id; });
}

void Scheduler::ReapFinished()
{
    if (finished_.empty()) {
        return;
    }
    for (std::size_t i = 0; i < finished_.size(); ++i) {
        const auto id = finished_[i];
        auto it = std::find_if(routines_.begin(), routines_.end(), [&](const Owned& o) { return o.id == id; });
        // A routine stopped after it ended but before this pass has no entry left, so its id is
        // skipped.
        if (it == routines_.end()) {
            continue;
        }
        auto handle = it->handle;
        routines_.erase(it);
        // The promise is part of the frame, so the exception is copied out before destroy.
        auto exception = handle.promise().exception;
        handle.destroy();
        if (exception && !failure_) {
            try {
                std::rethrow_exception(exception);
            } catch (const OperationCanceledError&) {
                // A cancelled routine just ends.
            } catch (...) {
                failure_ = exception;
            }
        }
    }
    finished_.clear();
    if (failure_) {
        // Thrown only after the remaining frames are destroyed and finished_ is cleared. The
        // exchange empties failure_, so the same failure is not raised again; of several in one
        // pass, the first wins.
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
}

} // namespace platform::async
