#pragma once
// The parts of the message popup's layout.
#include <cstdint>

namespace gui {

enum class PopupWidget : std::uint8_t {
    Dim,
    Panel,
    Title,
    CloseButton,
    MessageLayout,
    Message,
    Buttons,
    CancelButton,
    ConfirmButton,
};

} // namespace gui
