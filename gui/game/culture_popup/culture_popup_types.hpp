#pragma once
// The culture tracks and their metropolises, opened empty from the HUD and by the Crane card; the key is the card
// service's.
#include "gui/keys/dev_card_popup_keys.hpp"

namespace gui {

using IUICulturePopupMediator = session::IUICulturePopupMediator;

} // namespace gui
