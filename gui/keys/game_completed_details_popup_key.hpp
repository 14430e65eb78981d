#pragma once
// The table of every player's game, opened from the end-of-game summary with the game's final statistics.
#include "app/views/view_key.hpp"
#include "contract/game/stats_records.hpp"

namespace gui {

class IUIGameCompletedDetailsPopupMediator : public app::views::ViewKey<contract::GameCompleteStatsDto>
{
  public:
    static constexpr std::string_view ViewName = "UIGameCompletedDetailsPopupView";
    virtual ~IUIGameCompletedDetailsPopupMediator() = default;
};

} // namespace gui
