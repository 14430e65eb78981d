#pragma once
// The list of open lobbies; the payload names the kind of lobby listed (Live when absent).
#include <optional>

#include "app/views/view_key.hpp"
#include "contract/hub/hub_types.hpp"

namespace gui {

struct UIJoinGamesPopupPayload
{
    std::optional<contract::GameType> GameType;
};

class IUIJoinGamesPopupMediator : public app::views::ViewKey<UIJoinGamesPopupPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIJoinGamesPopupView";
    virtual ~IUIJoinGamesPopupMediator() = default;
};

} // namespace gui
