#pragma once
// The one-card picker, opened by the card service with its model; the key is the service's.
#include <cstdint>

#include "gui/keys/dev_card_popup_keys.hpp"

namespace gui {

using IUISelectResourcePopupMediator = session::IUISelectResourcePopupMediator;

enum class SelectResourcePopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Rows,
    Resources,
    Commodities,
    ConfirmButton,
};

} // namespace gui
