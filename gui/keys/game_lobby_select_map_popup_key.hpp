#pragma once
// The lobby's map selection page, opened without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIGameLobbySelectMapPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIGameLobbySelectMapPopupView";
    virtual ~IUIGameLobbySelectMapPopupMediator() = default;
};

} // namespace gui
