#pragma once
// The avatar picker's parts.
#include <cstdint>

namespace gui {

enum class ProfileItemAvatarWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    AvatarTab,
    BuildingTab,
    DiceTab,
    MyAvatar,
    Cells,
};

} // namespace gui
