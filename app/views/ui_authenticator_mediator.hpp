#pragma once
// The sign-in screen. Opened without payload.
#include "app/views/view_key.hpp"

namespace app::views {

class IUIAuthenticatorMediator : public ViewKey<NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIAuthenticatorView";
    virtual ~IUIAuthenticatorMediator() = default;
};

} // namespace app::views
