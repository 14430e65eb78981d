#pragma once
// The account deletion popup, opened over the own or guest profile without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIAccountDeletionPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIAccountDeletionPopupView";
    virtual ~IUIAccountDeletionPopupMediator() = default;
};

} // namespace gui
