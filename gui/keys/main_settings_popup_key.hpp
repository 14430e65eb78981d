#pragma once
// The settings popup of the main menu (language, sound, music), opened without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIMainSettingsPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIMainSettingsPopupView";
    virtual ~IUIMainSettingsPopupMediator() = default;
};

} // namespace gui
