// The application loop: per-frame update, fixed update at a fixed step, late update, pause and quit notices, scaled
// and unscaled time and a target frame rate. It does not read a clock itself: whoever drives it passes the real
// seconds of each frame, so tests tick it by hand and the SDL runner ticks it from the performance counter.
#pragma once

#include "platform/events/event.hpp"
#include "platform/frame/frame_time.hpp"

#include <functional>

namespace platform::frame {

class FrameLoop
{
  public:
    using Hook = std::function<void(const FrameTime&)>;
    using Notice = std::function<void(bool)>;

    // A hook runs until its subscription is dropped. Adding and dropping are safe from inside a hook: an added hook
    // runs from the next pass of its kind, a dropped one is not called again.
    events::Subscription AddUpdate(Hook hook) { return Add(update_, std::move(hook)); }
    events::Subscription AddFixedUpdate(Hook hook) { return Add(fixed_, std::move(hook)); }
    events::Subscription AddLateUpdate(Hook hook) { return Add(late_, std::move(hook)); }

    // Pause notices (the application lost or regained the foreground) and the quit notice.
    events::Subscription AddPauseListener(Notice notice) { return pause_.Subscribe(std::move(notice)); }
    events::Subscription AddQuitListener(std::function<void()> notice) { return quit_.Subscribe(std::move(notice)); }
    // Asked before the application quits: a handler that sets `allowed` to false holds that request back.
    events::Subscription AddQuitRequestHandler(std::function<void(bool& allowed)> handler)
    {
        return quitRequest_.Subscribe(std::move(handler));
    }

    // One frame of realSeconds: fixed steps for the accumulated scaled time (at most maxFixedSteps), then update,
    // then late update. A frame longer than maxDeltaTime counts as maxDeltaTime so a stall does not avalanche.
    void Step(double realSeconds);

    void SetTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void SetFixedDeltaTime(double seconds);
    void SetMaxDeltaTime(double seconds) { maxDeltaTime_ = seconds; }
    void SetMaxFixedSteps(int steps) { maxFixedSteps_ = steps < 1 ? 1 : steps; }
    // Frames per second the runner aims at; 0 or less runs unthrottled. FrameBudget is seconds per frame (0: none).
    void SetTargetFrameRate(int fps) { targetFps_ = fps; }
    int TargetFrameRate() const { return targetFps_; }
    double FrameBudget() const { return targetFps_ > 0 ? 1.0 / targetFps_ : 0.0; }

    // Said during a frame that put nothing new on the screen; each Step forgets it. After such a frame the runner
    // rests until input or posted work arrives, or the next tick of the still rate (0: no rest), so a still screen
    // wakes at the still rate rather than the target rate, and what changes with time alone, late by less than a
    // tick, keeps a steady step. Ten a second by default: a clock's second or a delayed start shows at most a tenth
    // of a second late, and what moves in steps of a tenth (the sea's waves) takes one on each wake.
    void NoteStillFrame() { still_ = true; }
    bool FrameWasStill() const { return still_; }
    void SetStillFrameRate(int fps) { stillFps_ = fps; }
    // Seconds the runner waits after a frame that began `begun` seconds into its clock and took `spent`.
    double WaitAfterFrame(double begun, double spent) const;

    // A notice to the listeners (the application went to the background or came back); the loop itself keeps
    // stepping, and the runner slows it down while paused.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Asks the runner to stop after this frame unless a quit-request handler holds it back; the quit notice is
    // raised once.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    const FrameTime& Time() const { return time_; }

  private:
    using Hooks = events::Event<const FrameTime&>;
    static events::Subscription Add(Hooks& hooks, Hook hook);

    Hooks update_, fixed_, late_;
    events::Event<bool> pause_;
    events::Event<> quit_;
    events::Event<bool&> quitRequest_;
    FrameTime time_;
    double accumulator_ = 0;
    double maxDeltaTime_ = 1.0 / 3.0;
    int maxFixedSteps_ = 8;
    int targetFps_ = 60;
    int stillFps_ = 10;
    bool still_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
};

} // namespace platform::frame
