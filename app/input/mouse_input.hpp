#pragma once
// The mouse as pointer input: the wheel stands in for the pinch (zoom), a double click for the double tap.
#include "app/input/double_tap_detector.hpp"
#include "app/input/input_interface.hpp"
#include "platform/frame/frame_time.hpp"
#include "platform/input/input_state.hpp"

namespace app::input {

class MouseInput final : public IInput
{
  public:
    static constexpr const char* MouseScrollWheelAxisName = "Mouse ScrollWheel";
    static constexpr float DoubleClickDelay = 0.3f;
    static constexpr float DoubleClickTrashHold = 12.0f;
    // A wheel notch zooms as far as a pinch of this many pixels does; one pixel of pinch alone is a hundredth of the
    // board's scale, too little for a notch to be seen.
    static constexpr float PinchPixelsPerWheelNotch = 10.0f;

    MouseInput(const platform::input::InputState& state, const platform::frame::FrameTime& time)
        : state_(state), time_(time)
    {
    }

    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool active) override { isActive_ = active; }
    Vector3 Position() const override { return position_; }
    Vector3 DeltaPosition() const override { return deltaPosition_; }
    float PinchScroll() const override { return state_.MouseWheel() * PinchPixelsPerWheelNotch; }
    bool IsDoubleTap() const override { return doubleClick_.IsDoubleTap(); }
    bool IsPinch() const override { return state_.MouseWheel() != 0.0f; }
    bool IsButtonDown(int index) const override { return state_.GetMouseButtonDown(index); }
    Vector3 DeltaPositionIndex(int) const override { return deltaPosition_; }
    bool IsButton(int index) const override { return state_.GetMouseButton(index); }
    bool IsButtonUp(int index) const override { return state_.GetMouseButtonUp(index); }
    void Tick() override;

  private:
    const platform::input::InputState& state_;
    const platform::frame::FrameTime& time_;
    DoubleTapDetector doubleClick_{DoubleClickDelay, DoubleClickTrashHold* DoubleClickTrashHold};
    Vector3 position_{};
    Vector3 deltaPosition_{};
    Vector3 lastPosition_{};
    bool isActive_ = true;
};

} // namespace app::input
