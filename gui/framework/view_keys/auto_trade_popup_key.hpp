#pragma once
// The automatic-trade offer, opened with what is missing and the trades that cover it.
#include "app/views/view_key.hpp"
#include "gui/framework/view_keys/auto_trade_possibilities.hpp"

namespace gui {

class IUIAutoTradePopupMediator : public app::views::ViewKey<AutoTradePossibilities>
{
  public:
    virtual ~IUIAutoTradePopupMediator() = default;
};

} // namespace gui
