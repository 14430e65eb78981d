#pragma once
// The bank trade, opened empty from the HUD.
#include "app/views/view_key.hpp"

namespace gui {

class IUITradingMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UITradingView";
    virtual ~IUITradingMediator() = default;
};

} // namespace gui
