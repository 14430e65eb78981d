#pragma once
// The lobby's players page. An absent item keeps the page's default: the map page may be opened, and the mode stays
// that of the last payload that carried one.
#include <optional>

#include "app/views/view_key.hpp"

namespace gui {

struct UIGameLobbyPlayersPopupPayload
{
    std::optional<bool> CanChangeMap;
    // true: Ranked; false: Normal.
    std::optional<bool> IsRanked;
};

class IUIGameLobbyPlayersPopupMediator : public app::views::ViewKey<UIGameLobbyPlayersPopupPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIGameLobbyPlayersPopupView";
    virtual ~IUIGameLobbyPlayersPopupMediator() = default;
};

} // namespace gui
