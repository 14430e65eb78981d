#pragma once
// The automatic-trade offer, opened with what is missing and the trades that cover it.
#include "app/views/view_key.hpp"
#include "gui/keys/auto_trade_possibilities.hpp"

namespace gui {

class IUIAutoTradePopupMediator : public app::views::ViewKey<AutoTradePossibilities>
{
  public:
    static constexpr std::string_view ViewName = "UIAutoTradePopupView";
    virtual ~IUIAutoTradePopupMediator() = default;
};

} // namespace gui
