#pragma once
// My hand of development cards, opened empty from the HUD.
#include "app/views/view_key.hpp"

namespace gui {

class IUIDevCardsPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    virtual ~IUIDevCardsPopupMediator() = default;
};

} // namespace gui
