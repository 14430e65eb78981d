/*
 * Lists the handles of routines started here, so that they can be stopped without touching others
 * on the same scheduler.
 */
#include "app/essentials/routine_manager.hpp"

#include <algorithm>

namespace app {

platform::async::RoutineHandle RoutineManager::StartCoroutine(platform::async::Routine routine)
{
    // Forget routines that have ended so the list stays short.
    std::erase_if(started_, [&](const auto& handle) { return !runner_.IsRunning(handle); });
    auto handle = runner_.Start(std::move(routine));
    // A routine already over when Start returns is never listed.
    if (runner_.IsRunning(handle)) {
        started_.push_back(handle);
    }
    return handle;
}

void RoutineManager::StopCoroutine(platform::async::RoutineHandle handle)
{
    runner_.Stop(handle);
    std::erase_if(started_, [&](const auto& h) { return h.id == handle.id; });
}

void RoutineManager::StopAllCoroutines()
{
    // Moved to a local first, so the loop walks a list that no call back into this manager can
    // change.
    auto started = std::move(started_);
    started_.clear();
    for (auto handle : started) {
        runner_.Stop(handle);
    }
}

} // namespace app
