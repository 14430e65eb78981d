#pragma once
// The own-profile popup's parts.
#include <cstdint>

namespace gui {

enum class MyPlayerProfileWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    General,
    Maps,
    History,
    Settings,
    Avatar,
    EditAvatar,
    NameInput,
    EmailInput,
    CityInput,
    ColorField,
    DeletionNote,
    LogOut,
    DeleteAccount,
    CancelDeleteAccount,
    ColorBackground,
    ColorList,
};

} // namespace gui
