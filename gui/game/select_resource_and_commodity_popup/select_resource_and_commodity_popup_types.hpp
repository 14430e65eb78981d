#pragma once
// The resource-and-commodity picker, opened by the card service with its model; the key is the service's.
#include <cstdint>

#include "gui/keys/dev_card_popup_keys.hpp"

namespace gui {

using IUISelectResourceAndCommodityPopupMediator = session::IUISelectResourceAndCommodityPopupMediator;

enum class SelectResourceAndCommodityPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    ResourcesCaption,
    Resources,
    CommoditiesCaption,
    Commodities,
    ConfirmButton,
};

} // namespace gui
