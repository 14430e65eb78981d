#pragma once
// The sign-in screen. Opened without payload.
#include "app/views/view_key.hpp"

namespace app::views {

class IUIAuthenticatorMediator : public ViewKey<NoPayload>
{
  public:
    virtual ~IUIAuthenticatorMediator() = default;
};

} // namespace app::views
