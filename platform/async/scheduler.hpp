#pragma once
// The main-thread scheduler of frame-stepped work. The frame loop calls Tick once per frame (scaled and unscaled
// delta), FixedTick at each fixed step and LateTick after the frame's updates; tests call them by hand. Waits
// registered during a tick are first looked at on the next tick of their kind, so "next frame" never means "this
// frame". Once its lists have grown, a tick in which no wait is added or ends allocates nothing.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/async/cancellation.hpp"
#include "platform/async/main_thread_dispatcher.hpp"
#include "platform/async/routine.hpp"
#include "platform/frame/frame_time.hpp"

namespace platform::async {

// Which clock a delay counts: the game's scaled time or real time.
enum class TimeKind {
    Scaled,
    Unscaled,
};

struct RoutineHandle
{
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Scheduler
{
  public:
    enum class Phase : std::uint8_t {
        Update,
        FixedUpdate,
        LateUpdate,
    };

    class WaitAwaiter;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Frame entries.
    void Tick(const frame::FrameTime& time);
    void FixedTick(float fixedDeltaTime);
    void LateTick();

    std::uint64_t FrameCount() const { return frameCount_; }
    float Time() const { return time_; }
    // The scaled length of the last tick's frame.
    float DeltaTime() const { return deltaTime_; }
    float UnscaledTime() const { return unscaledTime_; }

    // Workers post here; posted callbacks run at the start of the next Tick.
    MainThreadDispatcher& Dispatcher() { return dispatcher_; }

    // Waits. A cancelled token ends the wait at the next tick of its kind with OperationCanceledError.
    WaitAwaiter NextFrame(CancellationToken token = {});
    WaitAwaiter DelayFrames(int frames, CancellationToken token = {});
    WaitAwaiter Delay(float seconds, TimeKind kind = TimeKind::Scaled, CancellationToken token = {});
    WaitAwaiter NextFixedUpdate(CancellationToken token = {});
    WaitAwaiter NextLateUpdate(CancellationToken token = {});

    // Cancels the source once the given time has passed on this scheduler's clock.
    void CancelAfter(const CancellationTokenSource& source, float seconds, TimeKind kind = TimeKind::Scaled);

    // Runs the routine up to its first wait and keeps it until it ends. Exceptions other than a cancellation
    // propagate to the caller of the tick (or of Start) in which the routine ended.
    RoutineHandle Start(Routine routine);
    // Destroys a running routine; its pending waits are withdrawn. A routine must not stop itself.
    void Stop(RoutineHandle handle);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return routines_.size(); }

    // Internal to the awaiters and routines.
    struct Entry
    {
        std::uint64_t id = 0;
        WaitAwaiter* awaiter = nullptr; // null once fired or withdrawn
        int frames = 0;
        float seconds = 0.0f;
        TimeKind kind = TimeKind::Scaled;
        bool byTime = false;
        CancellationToken token;
    };
    void Register(Phase phase, Entry entry);
    void Withdraw(Phase phase, std::uint64_t id);
    void OnRoutineFinished(std::uint64_t id) { finished_.push_back(id); }

  private:
    struct WaitList
    {
        std::vector<Entry> active;
        std::vector<Entry> pending;
        std::vector<Entry> scratch;
    };
    struct Timer
    {
        float seconds = 0.0f;
        TimeKind kind = TimeKind::Scaled;
        std::weak_ptr<detail::CancellationState> state;
    };
    struct Owned
    {
        std::uint64_t id = 0;
        Routine::Handle handle;
    };

    WaitList& List(Phase phase) { return lists_[static_cast<int>(phase)]; }
    void Process(Phase phase, float scaled, float unscaled);
    void ProcessTimers(float scaled, float unscaled);
    void ReapFinished();

    MainThreadDispatcher dispatcher_;
    WaitList lists_[3];
    std::vector<Timer> timers_;
    std::vector<Timer> pendingTimers_;
    std::vector<Owned> routines_;
    std::vector<std::uint64_t> finished_;
    std::exception_ptr failure_;
    std::uint64_t nextWaitId_ = 1;
    std::uint64_t nextRoutineId_ = 1;
    std::uint64_t frameCount_ = 0;
    float time_ = 0.0f;
    float deltaTime_ = 0.0f;
    float unscaledTime_ = 0.0f;
};

class Scheduler::WaitAwaiter
{
  public:
    WaitAwaiter(Scheduler& scheduler, Phase phase, Entry entry, bool ready)
        : scheduler_(&scheduler), phase_(phase), entry_(std::move(entry)), ready_(ready)
    {
    }
    WaitAwaiter(const WaitAwaiter&) = delete;
    WaitAwaiter& operator=(const WaitAwaiter&) = delete;
    ~WaitAwaiter()
    {
        if (registered_) {
            scheduler_->Withdraw(phase_, entry_.id);
        }
    }

    bool await_ready() const noexcept { return ready_ || entry_.token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        handle_ = handle;
        entry_.awaiter = this;
        registered_ = true;
        scheduler_->Register(phase_, entry_);
    }
    void await_resume() const
    {
        if (cancelled_ || entry_.token.IsCancellationRequested()) {
            throw OperationCanceledError();
        }
    }

    // Called by the scheduler when the wait ends.
    void Fire(bool cancelled)
    {
        registered_ = false;
        cancelled_ = cancelled;
        handle_.resume();
    }

  private:
    Scheduler* scheduler_;
    Phase phase_;
    Entry entry_;
    bool ready_;
    bool registered_ = false;
    bool cancelled_ = false;
    std::coroutine_handle<> handle_;
};

} // namespace platform::async
