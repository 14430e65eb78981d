#pragma once
// The rules page, opened from the how-to-play popup without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIRulesPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIRulesPopupView";
    virtual ~IUIRulesPopupMediator() = default;
};

} // namespace gui
