#pragma once
// The chat, opened by the lobby's players page for the lobby and by the HUD for the running game.
#include "app/views/view_key.hpp"

namespace gui {

struct UIChatPopupPayload
{
    bool IsLobby = false;
};

class IUIChatPopupMediator : public app::views::ViewKey<UIChatPopupPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIChatPopupView";
    virtual ~IUIChatPopupMediator() = default;
};

} // namespace gui
