#pragma once
// The list of the player's running online games, opened from the main menu without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIMyGamesPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIMyGamesPopupView";
    virtual ~IUIMyGamesPopupMediator() = default;
};

} // namespace gui
