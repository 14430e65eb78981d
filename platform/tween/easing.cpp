/*
 * Turns a progress into an eased one by picking the tweeny curve for the enum value and running it
 * from 0 to 1.
 */
#include "platform/tween/easing.hpp"

#include <cmath>
#include <type_traits>

#include <tweeny/easing.h>

#include <algorithm>

namespace platform::tween {

float Evaluate(Ease ease, float t)
{
    // A progress outside the range holds the end value: 1.2 on Linear gives 1. Only the input is
    // limited, so the result of a back curve may still leave 0..1.
    const float p = std::clamp(t, 0.0f, 1.0f);
    using e = tweeny::easing;
    switch (ease) {
    case Ease::Linear:
        return p;
    case Ease::InSine:
        return e::sinusoidalInEasing::run(p, 0.0f, 1.0f);
    case Ease::OutSine:
        return e::sinusoidalOutEasing::run(p, 0.0f, 1.0f);
    case Ease::InOutSine:
        return e::sinusoidalInOutEasing::run(p, 0.0f, 1.0f);
    case Ease::InQuad:
        return e::quadraticInEasing::run(p, 0.0f, 1.0f);
    case Ease::OutQuad:
        return e::quadraticOutEasing::run(p, 0.0f, 1.0f);
    case Ease::InOutQuad:
        return e::quadraticInOutEasing::run(p, 0.0f, 1.0f);
    case Ease::InCubic:
        return e::cubicInEasing::run(p, 0.0f, 1.0f);
    case Ease::OutCubic:
        return e::cubicOutEasing::run(p, 0.0f, 1.0f);
    case Ease::InOutCubic:
        return e::cubicInOutEasing::run(p, 0.0f, 1.0f);
    case Ease::InBack:
        return e::backInEasing::run(p, 0.0f, 1.0f);
    case Ease::OutBack:
        return e::backOutEasing::run(p, 0.0f, 1.0f);
    case Ease::InOutBack:
        return e::backInOutEasing::run(p, 0.0f, 1.0f);
    case Ease::OutBounce:
        return e::bounceOutEasing::run(p, 0.0f, 1.0f);
    case Ease::OutElastic:
        return e::elasticOutEasing::run(p, 0.0f, 1.0f);
    }
    // Reached only by a value that is none of the enumerators, such as a cast number, which then
    // runs linear. As the switch has no default, compilers can warn of a curve without a case.
    return p;
}

} // namespace platform::tween
