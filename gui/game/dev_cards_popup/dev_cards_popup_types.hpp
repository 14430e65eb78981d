#pragma once
// My hand of development cards, opened empty from the HUD and by the card service; the key is the service's.
#include "session/client/dev_card_view_keys.hpp"

namespace gui {

using IUIDevCardsPopupMediator = session::IUIDevCardsPopupMediator;

} // namespace gui
