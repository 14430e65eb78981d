#pragma once
// The how-to-play popup of the main menu, opened without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIHowToPlayPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIHowToPlayPopupView";
    virtual ~IUIHowToPlayPopupMediator() = default;
};

} // namespace gui
