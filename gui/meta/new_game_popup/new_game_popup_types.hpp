#pragma once
// The new game popup's parts.
#include <cstdint>

namespace gui {

enum class NewGamePopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Live,
    LiveLock,
    LiveLockLabel,
    Daily,
    DailyLock,
    DailyLockLabel,
    Lobbies,
    LobbiesLock,
    LobbiesLockLabel,
    Custom,
    Settings,
};

} // namespace gui
