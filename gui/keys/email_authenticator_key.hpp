#pragma once
// The e-mail sign-in popup, opened from the sign-in screen without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIEmailAuthenticatorMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIEmailAuthenticatorView";
    virtual ~IUIEmailAuthenticatorMediator() = default;
};

} // namespace gui
