#pragma once
// The profile's Maps tab, opened without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIPlayerProfileMapsPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIPlayerProfileMapsPopupView";
    virtual ~IUIPlayerProfileMapsPopupMediator() = default;
};

} // namespace gui
