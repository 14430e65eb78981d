#pragma once
// The popup that asks the player to update the application when the back end no longer supports this version. Opened
// without payload.
#include "app/views/view_key.hpp"

namespace app::views {

class IUIForceUpdatePopupMediator : public ViewKey<NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIForceUpdatePopupView";
    virtual ~IUIForceUpdatePopupMediator() = default;
};

} // namespace app::views
