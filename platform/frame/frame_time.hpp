// Times of the current frame, as the frame loop hands them to its hooks.
#pragma once

#include <cstdint>

namespace platform::frame {

struct FrameTime
{
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    double deltaTime = 0;         // scaled seconds of this frame (the fixed step inside fixed updates)
    double unscaledDeltaTime = 0; // real seconds of this frame
    double fixedDeltaTime = 0.02;
    double fixedTime = 0; // scaled time of the last fixed step
    double timeScale = 1;
    std::uint64_t frameCount = 0;
};

} // namespace platform::frame
