// Easing curves of the tweens: progress 0..1 in, eased progress out (back and elastic curves overshoot).
#pragma once

#include <cstdint>

namespace platform::tween {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// The curve used when a tween names none (the usual out-quad of tween libraries).
inline constexpr Ease DefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

} // namespace platform::tween
