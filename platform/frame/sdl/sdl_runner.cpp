/*
 * Drives the frame loop from SDL's performance counter. Each pass runs the optional callback,
 * drains the event queue, steps the loop and then waits as long as WaitAfterFrame asks, so a step
 * sees the input that arrived before it.
 */
#include "platform/frame/sdl/sdl_runner.hpp"

#include <SDL.h>

namespace platform::frame {

void SdlRunner::Run(std::uint64_t maxFrames)
{
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 origin = SDL_GetPerformanceCounter();
    Uint64 last = origin;
    std::uint64_t frames = 0;
    while (!loop_.QuitRequested() && (maxFrames == 0 || frames < maxFrames)) {
        if (beforeEvents_) {
            beforeEvents_();
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (onEvent_) {
                onEvent_(event);
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured from the start of the previous step, so it includes the wait; the first frame
        // covers only the time since Run began.
        loop_.Step(static_cast<double>(now - last) / frequency);
        last = now;
        ++frames;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        const double wait = loop_.WaitAfterFrame(static_cast<double>(now - origin) / frequency, spent);
        if (wait > 0) {
            // Waits for the next tick, or less when input or a wake arrives (left queued for the next frame).
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000.0));
        }
    }
}

void SdlRunner::Wake()
{
    SDL_Event wake{};
    // The event carries no data; its arrival in the queue is what ends the wait.
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

} // namespace platform::frame
