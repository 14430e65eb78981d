#pragma once
// My hand of development cards, opened empty from the HUD and by the card service; the key is the service's.
#include <cstdint>
#include <string>

#include "engine/core/models/models.hpp"
#include "gui/framework/widgets/ui_selected_card_view.hpp"
#include "gui/keys/dev_card_popup_keys.hpp"

namespace gui {

using IUIDevCardsPopupMediator = session::IUIDevCardsPopupMediator;

enum class DevCardsPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Cards,
    CardsContent,
    Empty,
    Name,
    Description,
    PlayButton, // the hand's play button, the card picker's confirm
};

// One held card as the hand and the card picker show it: its pictures and its texts' keys.
struct UIDevCardsModel : UISelectedCardsModel
{
    BrimholtGameplay::Models::DevCardModel Model;
    std::string LocalizationName;
    std::string LocalizationDescription;
};

} // namespace gui
