#pragma once
// The own-profile popup's parts.
#include <cstddef>
#include <cstdint>

namespace gui {

// The longest name and city the back end keeps, in characters; the fields take no more.
inline constexpr std::size_t PlayerNameMaxLength = 32;
inline constexpr std::size_t CityMaxLength = 64;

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
