#pragma once
// The lobby's settings page. An absent item keeps the default: the map page may be opened from it.
#include <optional>

#include "app/views/view_key.hpp"

namespace gui {

struct UIGameLobbySettingsPopupPayload
{
    std::optional<bool> CanChangeMap;
};

class IUIGameLobbySettingsPopupMediator : public app::views::ViewKey<UIGameLobbySettingsPopupPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIGameLobbySettingsPopupView";
    virtual ~IUIGameLobbySettingsPopupMediator() = default;
};

} // namespace gui
