#pragma once
// The popup that starts a new game, opened from the main menu without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUINewGamePopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UINewGamePopupView";
    virtual ~IUINewGamePopupMediator() = default;
};

} // namespace gui
