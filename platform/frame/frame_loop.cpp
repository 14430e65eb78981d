#include "platform/frame/frame_loop.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform::frame {

HookId FrameLoop::Add(std::vector<Entry>& list, Hook hook)
{
    if (!hook) {
        throw std::invalid_argument("FrameLoop: empty hook");
    }
    // During a pass the lists must not move (a running hook lives in one): additions wait until it ends.
    if (running_ > 0) {
        pending_.push_back({&list, {++lastId_, std::move(hook), false}});
        dirty_ = true;
    } else {
        list.push_back({++lastId_, std::move(hook), false});
    }
    return lastId_;
}

void FrameLoop::Remove(HookId id)
{
    for (auto* list : {&update_, &fixed_, &late_}) {
        for (auto& e : *list) {
            if (e.id == id) {
                e.removed = true;
                dirty_ = true;
            }
        }
    }
    std::erase_if(pending_, [id](const auto& p) { return p.second.id == id; });
    Compact();
}

void FrameLoop::Compact()
{
    if (running_ > 0 || !dirty_) {
        return;
    }
    for (auto* list : {&update_, &fixed_, &late_}) {
        std::erase_if(*list, [](const Entry& e) { return e.removed; });
    }
    for (auto& [list, entry] : pending_) {
        list->push_back(std::move(entry));
    }
    pending_.clear();
    dirty_ = false;
}

void FrameLoop::Run(std::vector<Entry>& list)
{
    // A hook that throws leaves the loop usable: the pass counter is restored on the way out.
    struct Pass
    {
        int& running;
        explicit Pass(int& r) : running(r) { ++running; }
        ~Pass() { --running; }
    } pass(running_);
    for (auto& entry : list) {
        if (!entry.removed) {
            entry.hook(time_);
        }
    }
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
        Run(fixed_);
        ++steps;
    }
    if (steps == maxFixedSteps_) {
        accumulator_ = std::min(accumulator_, time_.fixedDeltaTime); // drop what cannot be caught up
    }

    time_.time += scaled;
    time_.deltaTime = scaled;
    Run(update_);
    Run(late_);
    Compact();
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
