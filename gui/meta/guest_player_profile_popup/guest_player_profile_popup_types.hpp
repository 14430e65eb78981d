/*
 * Names the popup's widgets, so that the template and the view's methods find the same node by id.
 */
#pragma once
// The guest-profile popup's parts.
#include <cstdint>

namespace gui {

enum class GuestPlayerProfileWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    General,
    Maps,
    History,
    Icon,
    Name,
    Note,
    DeletionNote,
    CreateAccount,
    DeleteAccount,
    CancelDeleteAccount,
};

} // namespace gui
