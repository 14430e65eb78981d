#pragma once
// The several-cards picker, opened by the card service with its model; the key is the service's.
#include <cstdint>

#include "gui/keys/dev_card_popup_keys.hpp"

namespace gui {

using IUISelectResourcesPopupMediator = session::IUISelectResourcesPopupMediator;

enum class SelectResourcesPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Table,
    Rows,
    Resources,
    Commodities,
    ConfirmButton,
};

} // namespace gui
