/*
 * Refreshes the pointer position, its movement and the double click from the mouse state.
 */
#include "app/input/mouse_input.hpp"

#include "app/logging/log_utility.hpp"

namespace app::input {

void MouseInput::Tick()
{
    const auto mouse = state_.MousePosition();
    position_ = {mouse.x, mouse.y, 0};
    deltaPosition_ = {position_.x - lastPosition_.x, position_.y - lastPosition_.y, 0};
    // Stored after the subtraction; stored earlier, the movement would come out as zero.
    lastPosition_ = position_;
    if (doubleClick_.Tick(state_.GetMouseButtonDown(0), position_, static_cast<float>(time_.time))) {
        LogUtility::Log("[INPUT, MOUSE] DoubleTap Detected", "");
    }
}

} // namespace app::input
