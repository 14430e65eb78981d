#pragma once
// The parts of the in-game statistics popup.
#include <cstdint>

namespace gui {

enum class InGameStatsPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Header,
    PlayerStats,
    RowTemplate,
    DiceTitle,
    DiceArea,
    NoThrows,
};

} // namespace gui
