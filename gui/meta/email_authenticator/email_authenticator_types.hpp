#pragma once
// The e-mail sign-in popup's parts.
#include <cstdint>

namespace gui {

enum class EmailAuthenticatorWidget : std::uint8_t {
    Dim,
    Panel,
    Title,
    Back,
    EmailHolder,
    EmailInput,
    ConfirmEmail,
    CodeHolder,
    CodeHint,
    CodeInput,
    ConfirmCode,
    ResendCode,
    ResendCodeText,
};

} // namespace gui
