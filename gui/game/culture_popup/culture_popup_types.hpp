#pragma once
// The culture tracks and their metropolises, opened empty from the HUD and by the Crane card; the key is the card
// service's.
#include "session/client/dev_card_view_keys.hpp"

namespace gui {

using IUICulturePopupMediator = session::IUICulturePopupMediator;

} // namespace gui
