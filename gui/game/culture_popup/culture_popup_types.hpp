#pragma once
// The culture tracks and their metropolises, opened empty from the HUD.
#include "app/views/view_key.hpp"

namespace gui {

class IUICulturePopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    virtual ~IUICulturePopupMediator() = default;
};

} // namespace gui
