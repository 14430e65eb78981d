#pragma once
// The profile's History tab, opened without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIPlayerProfileHistoryPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIPlayerProfileHistoryPopupView";
    virtual ~IUIPlayerProfileHistoryPopupMediator() = default;
};

} // namespace gui
