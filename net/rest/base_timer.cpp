/*
 * Adds up frame steps until TickTime is reached, refreshing Percent before the tick callback and
 * then running the end callback.
 */
#include "net/rest/base_timer.hpp"

namespace net::rest {

void BaseTimer::Start(float time, bool isReverse)
{
    IsReverse = isReverse;
    TickTime = time;
    IsEnabled = time > 0.0F;
    currentTime_ = 0.0F;
}

void BaseTimer::Stop(bool withCallback)
{
    IsEnabled = false;
    if (withCallback && callbackTimerEnd_) {
        callbackTimerEnd_();
    }
}

void BaseTimer::Update(float dt)
{
    if (!IsEnabled) {
        return;
    }
    currentTime_ += dt;
    const float progress = currentTime_ / TickTime;
    // With TickTime 4 and 1 second elapsed, Percent is 0.25, or 0.75 in reverse.
    Percent = IsReverse ? 1.0F - progress : progress;
    if (TickTime <= currentTime_) {
        Percent = IsReverse ? 0.0F : 1.0F;
    }
    if (callbackEachTick_) {
        callbackEachTick_();
    }
    if (currentTime_ >= TickTime) {
        // The state is reset before the end callback, so a Start made inside it stays in force.
        // Time past TickTime is dropped, not carried over.
        currentTime_ = 0.0F;
        IsEnabled = IsLoop;
        if (callbackTimerEnd_) {
            callbackTimerEnd_();
        }
    }
}

} // namespace net::rest
