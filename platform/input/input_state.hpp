// The raw pointer state of the current frame, as the platform reports it: touches with their phases and movement,
// the mouse buttons and wheel, and the back key. The camera's input readers are written against it.
#pragma once

#include "platform/draw/ui_types.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace platform::input {

using ui::Vec2;

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

// The few keys screens read directly (paste with Control or Command and V).
enum class KeyCode : std::uint8_t { LeftControl, RightControl, LeftCommand, RightCommand, V };

struct Touch
{
    std::int64_t fingerId = 0;
    Vec2 position{};      // screen pixels
    Vec2 deltaPosition{}; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class InputState
{
  public:
    // Starts a frame: ended touches leave, the others become stationary until they move; button edges clear.
    void BeginFrame();

    void TouchDown(std::int64_t fingerId, Vec2 position);
    void TouchMove(std::int64_t fingerId, Vec2 position);
    void TouchUp(std::int64_t fingerId, Vec2 position, bool canceled = false);

    void MouseMove(Vec2 position) { mouse_ = position; }
    void MouseButton(int index, bool down);
    void MouseWheel(float amount) { wheel_ += amount; }
    void BackPressed() { back_ = true; }
    // The key that opens and closes the testers' debug console (F12).
    void ConsoleKeyPressed() { console_ = true; }
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    // Touches in the order they began.
    const std::vector<Touch>& Touches() const { return touches_; }
    std::size_t TouchCount() const { return touches_.size(); }

    Vec2 MousePosition() const { return mouse_; }
    bool GetMouseButtonDown(int index) const; // went down this frame
    bool GetMouseButton(int index) const;     // held
    bool GetMouseButtonUp(int index) const;   // went up this frame
    float MouseWheel() const { return wheel_; }
    bool BackKey() const { return back_; }
    bool ConsoleKey() const { return console_; }
    bool GetKey(KeyCode key) const { return keysHeld_[static_cast<std::size_t>(key)]; }     // held
    bool GetKeyDown(KeyCode key) const { return keysDown_[static_cast<std::size_t>(key)]; } // pressed this frame
    bool ControlOrCommandHeld() const;

    // Distance between the first two touches now minus one frame earlier; 0 with fewer than two.
    float PinchDelta() const;

  private:
    Touch* Find(std::int64_t fingerId);

    std::vector<Touch> touches_;
    Vec2 mouse_{};
    std::array<bool, 3> held_{}, down_{}, up_{};
    std::array<bool, 5> keysHeld_{}, keysDown_{};
    float wheel_ = 0;
    bool back_ = false;
    bool console_ = false;
};

} // namespace platform::input
