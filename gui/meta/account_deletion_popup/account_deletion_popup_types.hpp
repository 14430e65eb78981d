#pragma once
// The account deletion popup's parts: a warning, the confirmation with the phrase to type, and the notice that the
// deletion is scheduled.
#include <cstdint>

namespace gui {

enum class AccountDeletionWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    WarningView,
    WarningDelete,
    DeleteConfirmView,
    DeleteConfirmInput,
    DeleteConfirmButton,
    DeletionScheduledView,
    GoHome,
};

} // namespace gui
