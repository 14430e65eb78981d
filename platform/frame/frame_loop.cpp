#include "platform/frame/frame_loop.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::frame {

events::Subscription FrameLoop::Add(Hooks& hooks, Hook hook)
{
    if (!hook) {
        throw std::invalid_argument("FrameLoop: empty hook");
    }
    return hooks.Subscribe(std::move(hook));
}

void FrameLoop::SetFixedDeltaTime(double seconds)
{
    if (!(seconds > 0)) {
        throw std::invalid_argument("FrameLoop: the fixed step must be positive");
    }
    time_.fixedDeltaTime = seconds;
}

void FrameLoop::Step(double realSeconds)
{
    still_ = false;
    const double real = std::clamp(realSeconds, 0.0, maxDeltaTime_);
    const double scaled = real * time_.timeScale;
    time_.unscaledDeltaTime = real;
    time_.unscaledTime += real;
    ++time_.frameCount;

    accumulator_ += scaled;
    int steps = 0;
    while (accumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < maxFixedSteps_) {
        accumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.deltaTime = time_.fixedDeltaTime;
        fixed_.Raise(time_);
        ++steps;
    }
    if (steps == maxFixedSteps_) {
        accumulator_ = std::min(accumulator_, time_.fixedDeltaTime); // drop what cannot be caught up
    }

    time_.time += scaled;
    time_.deltaTime = scaled;
    update_.Raise(time_);
    late_.Raise(time_);
}

double FrameLoop::WaitAfterFrame(double begun, double spent) const
{
    // While paused (in the background) the loop idles at a few frames a second.
    const double budget = paused_ ? 0.25 : FrameBudget();
    double wait = budget > 0 ? budget - spent : 0;
    if (still_ && stillFps_ > 0) {
        const double tick = 1.0 / stillFps_;
        // A wake a little before its tick (the wait counts whole milliseconds) belongs to that tick.
        constexpr double Early = 0.002;
        const double next = (std::floor((begun + Early) / tick) + 1) * tick;
        wait = std::max(wait, next - (begun + spent));
    }
    return std::max(0.0, wait);
}

void FrameLoop::SetPaused(bool paused)
{
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    pause_.Raise(paused);
}

void FrameLoop::Quit()
{
    if (quitRequested_) {
        return;
    }
    bool allowed = true;
    quitRequest_.Raise(allowed);
    if (!allowed || quitRequested_) { // held back, or let through by a handler's own request
        return;
    }
    quitRequested_ = true;
    quit_.Raise();
}

} // namespace platform::frame
