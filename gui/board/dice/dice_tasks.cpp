/*
 * Runs routines apart from their caller, with failures sent to the log, and keeps the handles of
 * running ones so that they can be stopped together.
 */
#include "gui/board/dice/dice_tasks.hpp"

#include "app/logging/log_utility.hpp"

#include <algorithm>
#include <exception>

namespace gui::dice {

namespace {

// Both parameters are values, so the routine owns them while it waits. Cancellation counts as a
// normal end and is not logged.
platform::async::Routine Observed(platform::async::Routine routine, std::string what)
{
    try {
        co_await routine;
    } catch (const platform::async::OperationCanceledError&) {
    } catch (const std::exception& error) {
        app::LogUtility::LogError(what + " failed: " + error.what(), "Common");
    } catch (...) {
        app::LogUtility::LogError(what + " failed", "Common");
    }
}

} // namespace

platform::async::RoutineHandle StartObserved(platform::async::Scheduler& scheduler, platform::async::Routine routine,
                                             std::string what)
{
    return scheduler.Start(Observed(std::move(routine), std::move(what)));
}

void StartedRoutines::Start(platform::async::Routine routine, std::string what)
{
    // Forgets finished routines at each start, so the list does not keep growing.
    std::erase_if(handles_, [&](const auto& handle) { return !scheduler_->IsRunning(handle); });
    const auto handle = StartObserved(*scheduler_, std::move(routine), std::move(what));
    // A routine may finish within the start call, leaving nothing to stop later.
    if (scheduler_->IsRunning(handle)) {
        handles_.push_back(handle);
    }
}

void StartedRoutines::StopAll()
{
    for (const auto& handle : handles_) {
        scheduler_->Stop(handle);
    }
    handles_.clear();
}

} // namespace gui::dice
