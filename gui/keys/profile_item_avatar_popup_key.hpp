#pragma once
// The avatar picker, opened over the own profile without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIProfileItemAvatarPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIProfileItemAvatarPopupView";
    virtual ~IUIProfileItemAvatarPopupMediator() = default;
};

} // namespace gui
