/*
 * Collects input events into a state that can be queried during a frame. BeginFrame has to run
 * before the frame's events are fed in, because it clears what lasts one frame: presses, releases,
 * wheel and touch movement. Held buttons, held keys and touches still down carry over.
 */
#include "platform/input/input_state.hpp"

#include <algorithm>

namespace platform::input {

void InputState::BeginFrame()
{
    // A finished touch stays listed until here, so its end can be seen for one frame.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    down_ = {};
    up_ = {};
    wheel_ = 0;
    back_ = false;
    console_ = false;
    keysDown_ = {};
}

void InputState::KeyDown(KeyCode key)
{
    const auto index = static_cast<std::size_t>(key);
    // A repeated KeyDown for a key still held does not count as a new press.
    if (!keysHeld_[index]) {
        keysDown_[index] = true;
    }
    keysHeld_[index] = true;
}

void InputState::KeyUp(KeyCode key)
{
    keysHeld_[static_cast<std::size_t>(key)] = false;
}

bool InputState::ControlOrCommandHeld() const
{
    return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl) || GetKey(KeyCode::LeftCommand) ||
           GetKey(KeyCode::RightCommand);
}

// The pointer goes into touches_, so it must not be kept across TouchDown or BeginFrame, which can
// move or erase elements.
Touch* InputState::Find(std::int64_t fingerId)
{
    for (auto& t : touches_) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

void InputState::TouchDown(std::int64_t fingerId, Vec2 position)
{
    // A finger id already listed is restarted in place, so an id never appears twice.
    if (Touch* t = Find(fingerId)) {
        *t = {fingerId, position, {}, TouchPhase::Began};
        return;
    }
    touches_.push_back({fingerId, position, {}, TouchPhase::Began});
}

void InputState::TouchMove(std::int64_t fingerId, Vec2 position)
{
    Touch* t = Find(fingerId);
    if (!t) {
        return;
    }
    // Moves within one frame add up: from x 10 to 13 and then 15 the delta is 3 + 2 = 5.
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // A touch that starts and moves in the same frame keeps Began, so its start is not missed.
    if (t->phase != TouchPhase::Began) {
        t->phase = TouchPhase::Moved;
    }
}

void InputState::TouchUp(std::int64_t fingerId, Vec2 position, bool canceled)
{
    Touch* t = Find(fingerId);
    if (!t) {
        return;
    }
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

void InputState::MouseButton(int index, bool down)
{
    if (index < 0 || index >= 3) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    // Only changes set the one-frame flags. A press and release within one frame leaves both set
    // and the button not held.
    if (down && !held_[i]) {
        down_[i] = true;
    }
    if (!down && held_[i]) {
        up_[i] = true;
    }
    held_[i] = down;
}

bool InputState::GetMouseButtonDown(int index) const
{
    return index >= 0 && index < 3 && down_[static_cast<std::size_t>(index)];
}

bool InputState::GetMouseButton(int index) const
{
    return index >= 0 && index < 3 && held_[static_cast<std::size_t>(index)];
}

bool InputState::GetMouseButtonUp(int index) const
{
    return index >= 0 && index < 3 && up_[static_cast<std::size_t>(index)];
}

float InputState::PinchDelta() const
{
    if (touches_.size() < 2) {
        return 0;
    }
    const Touch& a = touches_[0];
    const Touch& b = touches_[1];
    const float now = (a.position - b.position).Length();
    // Subtracting each delta gives the positions at the frame's start. Fingers now at x 0 and 10
    // with deltas -1 and 2 were at 1 and 8, so the result is 10 - 7 = 3; spreading is positive,
    // closing negative.
    const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
    return now - before;
}

} // namespace platform::input
