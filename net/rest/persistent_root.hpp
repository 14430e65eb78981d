#pragma once
// The REST client's one source of frame timing: the frame loop's update, fixed-step, late, pause and quit notices
// as plain events, counting events on frames 10, 15 and 30 of each 30-frame cycle, and its routines on the
// scheduler. Lives as long as the application; events are raised and subscribed on the main thread.
#include <cstdint>
#include <vector>

#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/events/event.hpp"
#include "platform/frame/frame_loop.hpp"

namespace net::rest {

class IPersistentRoot
{
  public:
    virtual ~IPersistentRoot() = default;

    platform::events::Event<> Awaken;
    platform::events::Event<> Started;
    platform::events::Event<float> Updated; // the frame's time step in seconds
    platform::events::Event<> Updated10;
    platform::events::Event<> Updated15;
    platform::events::Event<> Updated30;
    platform::events::Event<> FixedUpdated;
    platform::events::Event<> LateUpdated;
    platform::events::Event<> ApplicationQuit;
    platform::events::Event<bool> ApplicationPause;

    virtual platform::async::RoutineHandle StartRoutine(platform::async::Routine routine) = 0;
};

class PersistentRoot final : public IPersistentRoot
{
  public:
    PersistentRoot(platform::frame::FrameLoop& loop, platform::async::Scheduler& scheduler);
    ~PersistentRoot() override;
    PersistentRoot(const PersistentRoot&) = delete;
    PersistentRoot& operator=(const PersistentRoot&) = delete;

    platform::async::RoutineHandle StartRoutine(platform::async::Routine routine) override;

    // The frame of the current cycle, 1 to 30 once a frame has run.
    std::uint8_t FrameInCycle() const { return frames_; }

    // One frame's raising, as the frame loop calls it (public for hand-ticked tests).
    void OnFrame(float deltaTime);

  private:
    platform::frame::FrameLoop& loop_;
    platform::async::Scheduler& scheduler_;
    std::vector<platform::events::Subscription> hooks_;
    platform::events::Subscription pause_;
    platform::events::Subscription quit_;
    std::uint8_t frames_ = 0;
    bool started_ = false;
};

} // namespace net::rest
