#pragma once
// The one-card picker, opened by the card service with its model; the key is the service's.
#include <cstdint>

#include "session/client/dev_card_view_keys.hpp"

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
