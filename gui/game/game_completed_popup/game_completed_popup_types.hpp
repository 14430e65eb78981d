#pragma once
// The parts of the end-of-game summary.
#include <cstdint>

namespace gui {

enum class GameCompletedPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Podium,
    ChipTemplate,
    Details,
    Home,
    Rematch,
    RematchTimer,
};

} // namespace gui
