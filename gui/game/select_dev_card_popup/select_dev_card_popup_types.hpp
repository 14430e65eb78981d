#pragma once
// The development-card picker, opened by the card service with its model; the key is the service's.
#include "gui/keys/dev_card_popup_keys.hpp"

namespace gui {

using IUISelectDevCardPopupMediator = session::IUISelectDevCardPopupMediator;

} // namespace gui
