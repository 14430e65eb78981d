// Runs the frame loop against SDL: polls events, steps the loop with the real time of each frame, waits out the
// rest of the frame budget, and stops when the loop is asked to quit.
#pragma once

#include "platform/frame/frame_loop.hpp"

#include <cstdint>
#include <functional>

union SDL_Event;

namespace platform::frame {

class SdlRunner
{
  public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    SdlRunner(FrameLoop& loop, EventHandler onEvent, std::function<void()> beforeEvents = nullptr)
        : loop_(loop), onEvent_(std::move(onEvent)), beforeEvents_(std::move(beforeEvents))
    {
    }

    // Runs until the loop quits, or for maxFrames frames when that is above 0.
    void Run(std::uint64_t maxFrames = 0);
    // Any thread: ends the wait between frames, so that work handed to the main thread runs now.
    static void Wake();

  private:
    FrameLoop& loop_;
    EventHandler onEvent_;
    std::function<void()> beforeEvents_;
};

} // namespace platform::frame
