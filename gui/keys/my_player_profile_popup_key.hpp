#pragma once
// The signed-in player's own profile popup, opened without payload; it reads the view manager's MyPlayer.
#include "app/views/view_key.hpp"

namespace gui {

class IUIMyPlayerProfilePopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIMyPlayerProfilePopupView";
    virtual ~IUIMyPlayerProfilePopupMediator() = default;
};

} // namespace gui
