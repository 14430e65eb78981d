#pragma once
// The application scene's installer of the board's pointer input: one IInput (the touch screen, or on a desktop
// without a touch device the mouse) and the input manager that ticks it. The board camera's focus controller joins
// here once it exists.
#include "platform/di/container.hpp"
#include "platform/frame/frame_time.hpp"
#include "platform/input/input_state.hpp"

namespace app::input {

enum class PointerDevice { Touch, Mouse };

// A desktop without a touch device is driven by the mouse; everything else by touch.
PointerDevice ChoosePointerDevice(bool isDesktop, int touchDevices);

class GameplayFocusInstaller final : public platform::di::IInstaller
{
  public:
    // The state and the time belong to the frame loop's owner and outlive the container.
    GameplayFocusInstaller(const platform::input::InputState& state, const platform::frame::FrameTime& time,
                           PointerDevice device)
        : state_(state), time_(time), device_(device)
    {
    }

    void InstallBindings(platform::di::Container& container) override;

  private:
    const platform::input::InputState& state_;
    const platform::frame::FrameTime& time_;
    PointerDevice device_;
};

} // namespace app::input
