#pragma once
// The statistics popup of a running game, opened with the current statistics.
#include "app/views/view_key.hpp"
#include "contract/game/stats_records.hpp"

namespace gui {

class IUIInGameStatsPopupMediator : public app::views::ViewKey<contract::GameCurrentStatsDto>
{
  public:
    static constexpr std::string_view ViewName = "UIInGameStatsPopupView";
    virtual ~IUIInGameStatsPopupMediator() = default;
};

} // namespace gui
