#pragma once
// The profile popup of a guest player, opened from the main menu's avatar chip without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIGuestPlayerProfilePopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIGuestPlayerProfilePopupView";
    virtual ~IUIGuestPlayerProfilePopupMediator() = default;
};

} // namespace gui
