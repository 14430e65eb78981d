#include "platform/frame/sdl/sdl_runner.hpp"

#include <SDL.h>

namespace platform::frame {

void SdlRunner::Run(std::uint64_t maxFrames)
{
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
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
        loop_.Step(static_cast<double>(now - last) / frequency);
        last = now;
        ++frames;
        // While paused (in the background) the loop idles at a few frames a second.
        const double budget = loop_.IsPaused() ? 0.25 : loop_.FrameBudget();
        if (budget > 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < budget) {
                // Waits for the next tick, or less when input arrives (left queued for the next frame).
                SDL_WaitEventTimeout(nullptr, static_cast<int>((budget - spent) * 1000.0));
            }
        }
    }
}

} // namespace platform::frame
