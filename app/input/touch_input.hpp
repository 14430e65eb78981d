/*
 * Answers from two sources. Position, movement and double tap are kept from the last Tick, while
 * the button, pinch and per-index queries read the input state at the moment of the call.
 */
#pragma once
// The touch screen as pointer input: touches 0 and 1 only; touch 0 drives the position and the double tap.
#include "app/input/double_tap_detector.hpp"
#include "app/input/input_interface.hpp"
#include "platform/frame/frame_time.hpp"
#include "platform/input/input_state.hpp"

namespace app::input {

class TouchInput final : public IInput
{
  public:
    static constexpr int MaxNumberOfTouches = 2;
    static constexpr float DoubleTapDelay = 0.3f;
    static constexpr float DoubleTapTrashHold = 24.0f;
    // 24 squared is 576: taps 20 apart in x and 10 in y give 500 and can pair, 20 and 14 give 596
    // and cannot.
    static constexpr float DoubleTapTrashHoldSqr = DoubleTapTrashHold * DoubleTapTrashHold;

    TouchInput(const platform::input::InputState& state, const platform::frame::FrameTime& time)
        : state_(state), time_(time)
    {
    }

    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool active) override { isActive_ = active; }
    Vector3 Position() const override { return position_; }
    Vector3 DeltaPosition() const override { return deltaPosition_; }
    float PinchScroll() const override;
    bool IsDoubleTap() const override { return doubleTap_.IsDoubleTap(); }
    bool IsPinch() const override;
    bool IsButtonDown(int index) const override;
    Vector3 DeltaPositionIndex(int index) const override;
    bool IsButton(int index) const override;
    bool IsButtonUp(int index) const override;
    void Tick() override;

  private:
    // Null when the index is outside 0 and 1 or no such touch exists.
    const platform::input::Touch* Served(int index) const;

    const platform::input::InputState& state_;
    const platform::frame::FrameTime& time_;
    DoubleTapDetector doubleTap_{DoubleTapDelay, DoubleTapTrashHoldSqr};
    Vector3 position_{};
    Vector3 deltaPosition_{};
    // Not consulted in this class: InputManager skips Tick while it is false, so the kept values
    // freeze but the live queries go on answering.
    bool isActive_ = true;
};

} // namespace app::input
