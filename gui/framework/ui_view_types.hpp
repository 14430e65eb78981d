#pragma once
// The layers views are placed in, their transitions, and the explicit state of a view's showing.
#include <cstdint>

namespace gui {

enum class UIViewGroup : std::int32_t {
    None = 0,
    Screen = 10,
    Popup = 20,
    TopPanel = 30,
    Overlay = 40,
};

enum class UIViewAnimationType : std::int32_t {
    None = 0,
    Popup = 1,
    Window = 2,
    BottomSlide = 3,
};

enum class UIViewState : std::uint8_t { Hidden, Showing, Shown, Hiding };

const char* ToString(UIViewGroup group);

} // namespace gui
