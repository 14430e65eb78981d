#pragma once
// The account deletion popup, opened over the own or guest profile without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIAccountDeletionPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    virtual ~IUIAccountDeletionPopupMediator() = default;
};

} // namespace gui
