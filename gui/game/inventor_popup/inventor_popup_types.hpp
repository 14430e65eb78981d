#pragma once
// The Inventor's choice of two tiles, opened by the card service; the key is the service's.
#include <cstdint>

#include "gui/keys/dev_card_popup_keys.hpp"

namespace gui {

using IUIDevCardInventorPopupMediator = session::IUIDevCardInventorPopupMediator;

enum class InventorPopupWidget : std::uint8_t {
    Root,
    Panel,
    Title,
    Close,
    Hint,
    Slots,
    ConfirmButton,
};

} // namespace gui
