#pragma once
// The main menu screen. Opened without payload.
#include "app/views/view_key.hpp"

namespace app::views {

class IUIMainMenuMediator : public ViewKey<NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIMainMenuView";
    virtual ~IUIMainMenuMediator() = default;
};

} // namespace app::views
