#pragma once

namespace platform::async {

// One frame's time as the frame loop measured it: scaled by the game's time scale, and real (unscaled) time.
struct FrameTime
{
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
};

enum class TimeKind {
    Scaled,
    Unscaled,
};

} // namespace platform::async
