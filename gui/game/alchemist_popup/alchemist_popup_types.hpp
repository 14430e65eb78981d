#pragma once
// The Alchemist's dice choice, opened by the card service at my round start; the key is the service's.
#include <cstdint>

#include "gui/keys/dev_card_popup_keys.hpp"

namespace gui {

using IUIDevCardAlchemistPopupMediator = session::IUIDevCardAlchemistPopupMediator;

enum class AlchemistPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Hint,
    FirstCaption,
    FirstDie,
    SecondCaption,
    SecondDie,
    ConfirmButton,
};

} // namespace gui
