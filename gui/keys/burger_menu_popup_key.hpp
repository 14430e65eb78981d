#pragma once
// The in-game menu, opened empty from the HUD.
#include "app/views/view_key.hpp"

namespace gui {

class IUIBurgerMenuPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIBurgerMenuPopupView";
    virtual ~IUIBurgerMenuPopupMediator() = default;
};

} // namespace gui
