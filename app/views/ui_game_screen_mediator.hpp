#pragma once
// The in-game screen. Opened without payload; the game state shows it once the game has started.
#include "app/views/view_key.hpp"

namespace app::views {

class IUIGameScreenMediator : public ViewKey<NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIGameScreenView";
    virtual ~IUIGameScreenMediator() = default;
};

} // namespace app::views
