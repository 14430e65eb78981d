/*
 * Passes the frame loop's callbacks on as events and starts routines on the scheduler. The
 * callbacks registered in the constructor capture this, and their handles are kept in members.
 */
#include "net/rest/persistent_root.hpp"

namespace net::rest {

PersistentRoot::PersistentRoot(platform::frame::FrameLoop& loop, platform::async::Scheduler& scheduler)
    : loop_(loop), scheduler_(scheduler)
{
    using platform::frame::FrameTime;
    hooks_.push_back(loop_.AddUpdate([this](const FrameTime& time) { OnFrame(static_cast<float>(time.deltaTime)); }));
    hooks_.push_back(loop_.AddFixedUpdate([this](const FrameTime&) { FixedUpdated.Raise(); }));
    hooks_.push_back(loop_.AddLateUpdate([this](const FrameTime&) { LateUpdated.Raise(); }));
    pause_ = loop_.AddPauseListener([this](bool paused) { ApplicationPause.Raise(paused); });
    quit_ = loop_.AddQuitListener([this] { ApplicationQuit.Raise(); });
    Awaken.Raise();
}

PersistentRoot::~PersistentRoot() = default;

platform::async::RoutineHandle PersistentRoot::StartRoutine(platform::async::Routine routine)
{
    return scheduler_.Start(std::move(routine));
}

void PersistentRoot::OnFrame(float deltaTime)
{
    // Started is raised once, within the first frame and ahead of that frame's Updated.
    if (!started_) {
        started_ = true;
        Started.Raise();
    }
    Updated.Raise(deltaTime);
    ++frames_;
    if (frames_ % 10 == 0) {
        Updated10.Raise();
    }
    if (frames_ % 15 == 0) {
        Updated15.Raise();
    }
    if (frames_ % 30 == 0) {
        Updated30.Raise();
        // 30 is the least common multiple of 10, 15 and 30, so restarting the count keeps every
        // interval: Updated10 comes at 10, 20 and 30, Updated15 at 15 and 30.
        frames_ = 0;
    }
}

} // namespace net::rest
