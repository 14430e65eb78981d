#pragma once
// The panel over the board for the whole match, shown and hidden by the game screen.
#include "app/views/view_key.hpp"

namespace gui {

class IUIGameHudMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIGameHudView";
    virtual ~IUIGameHudMediator() = default;
};

} // namespace gui
