#pragma once
// The player picker, opened by the card service with its model; the key is the service's.
#include <cstdint>

#include "gui/keys/dev_card_popup_keys.hpp"

namespace gui {

using IUISelectPlayerPopupMediator = session::IUISelectPlayerPopupMediator;

enum class SelectPlayerPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Info,
    Players,
    SelectButton,
};

} // namespace gui
