/*
 * Translates touches into the pointer signals of IInput. Queries by index go through Served, which
 * turns an index without a touch into null, and so into false or a zero vector.
 */
#include "app/input/touch_input.hpp"

namespace app::input {

using platform::input::TouchPhase;

const platform::input::Touch* TouchInput::Served(int index) const
{
    // The negative test comes first because the cast would turn -1 into a huge unsigned value.
    if (index < 0 || index >= MaxNumberOfTouches || static_cast<std::size_t>(index) >= state_.TouchCount()) {
        return nullptr;
    }
    return &state_.Touches()[static_cast<std::size_t>(index)];
}

float TouchInput::PinchScroll() const
{
    // Three or more touches still count as a pinch, unlike in Tick.
    return state_.TouchCount() < 2 ? 0.0f : state_.PinchDelta();
}

bool TouchInput::IsPinch() const
{
    return state_.TouchCount() >= 2 && PinchScroll() != 0.0f;
}

bool TouchInput::IsButtonDown(int index) const
{
    const auto* touch = Served(index);
    return touch && touch->phase == TouchPhase::Began;
}

bool TouchInput::IsButton(int index) const
{
    const auto* touch = Served(index);
    // A touch in its Began phase is reported by IsButtonDown alone, not yet as held.
    return touch && (touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Stationary);
}

bool TouchInput::IsButtonUp(int index) const
{
    const auto* touch = Served(index);
    return touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
}

Vector3 TouchInput::DeltaPositionIndex(int index) const
{
    const auto* touch = Served(index);
    return touch ? Vector3{touch->deltaPosition.x, touch->deltaPosition.y, 0} : Vector3{};
}

void TouchInput::Tick()
{
    const std::size_t count = state_.TouchCount();
    if (count >= 1 && count <= static_cast<std::size_t>(MaxNumberOfTouches)) {
        const auto& first = state_.Touches().front();
        position_ = {first.position.x, first.position.y, 0};
        deltaPosition_ = {first.deltaPosition.x, first.deltaPosition.y, 0};
    } else {
        // Without a touch, or with more than two, the movement drops to zero while the position
        // keeps its last value.
        deltaPosition_ = {};
    }
    // Runs on ticks without a press too, which clears the previous double tap.
    doubleTap_.Tick(IsButtonDown(0), position_, static_cast<float>(time_.time));
}

} // namespace app::input
