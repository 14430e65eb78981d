#pragma once
// The military with the barbarian forecast and the raid, opened empty from the HUD.
#include "app/views/view_key.hpp"

namespace gui {

class IUIMilitaryPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIMilitaryPopupView";
    virtual ~IUIMilitaryPopupMediator() = default;
};

} // namespace gui
