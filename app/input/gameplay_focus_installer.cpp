/*
 * Picks the pointer device and binds the matching IInput, then the manager that receives it.
 */
#include "app/input/gameplay_focus_installer.hpp"

#include "app/input/input_manager.hpp"
#include "app/input/mouse_input.hpp"
#include "app/input/touch_input.hpp"

namespace app::input {

PointerDevice ChoosePointerDevice(bool isDesktop, int touchDevices)
{
    // A desktop with 0 touch devices gets the mouse, with 1 it gets touch; a negative count is
    // treated as none.
    return isDesktop && touchDevices <= 0 ? PointerDevice::Mouse : PointerDevice::Touch;
}

void GameplayFocusInstaller::InstallBindings(platform::di::Container& container)
{
    // The lambdas copy these pointers instead of capturing the installer, so they do not depend on
    // its lifetime.
    const platform::input::InputState* state = &state_;
    const platform::frame::FrameTime* time = &time_;
    if (device_ == PointerDevice::Mouse) {
        container.BindSingle<IInput>([state, time](auto&) { return std::make_shared<MouseInput>(*state, *time); });
    } else {
        container.BindSingle<IInput>([state, time](auto&) { return std::make_shared<TouchInput>(*state, *time); });
    }
    container.BindSingle<InputManager>(
        [](platform::di::Container& c) { return std::make_shared<InputManager>(c.Resolve<IInput>()); });
}

} // namespace app::input
