#pragma once
// The table of every player's game, opened from the end-of-game summary with the game's final statistics; and the
// parts of its view.
#include <cstdint>

#include "app/views/view_key.hpp"
#include "contract/game/stats_records.hpp"

namespace gui {

class IUIGameCompletedDetailsPopupMediator : public app::views::ViewKey<contract::GameCompleteStatsDto>
{
  public:
    virtual ~IUIGameCompletedDetailsPopupMediator() = default;
};

enum class GameCompletedDetailsPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Header,
    Avatars,
    Scores,
    AvatarTemplate,
    ScoreTemplate,
    AvatarLineTemplate,
    ScoreLineTemplate,
    Empty,
};

} // namespace gui
