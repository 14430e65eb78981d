#pragma once
// The sign-in screen's parts.
#include <cstdint>

namespace gui {

enum class AuthenticatorWidget : std::uint8_t {
    Backdrop,
    Title,
    Buttons,
    Guest,
    Facebook,
    Google,
    Apple,
    Email,
    Agreement
};

} // namespace gui
