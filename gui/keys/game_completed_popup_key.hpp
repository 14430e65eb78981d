#pragma once
// The popup at the end of a game, opened with the game's final statistics.
#include "app/views/view_key.hpp"
#include "contract/game/stats_records.hpp"

namespace gui {

class IUIGameCompletedPopupMediator : public app::views::ViewKey<contract::GameCompleteStatsDto>
{
  public:
    static constexpr std::string_view ViewName = "UIGameCompletedPopupView";
    virtual ~IUIGameCompletedPopupMediator() = default;
};

} // namespace gui
