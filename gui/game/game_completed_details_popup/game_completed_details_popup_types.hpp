#pragma once
// The parts of the view of the table of every player's game.
#include <cstdint>

namespace gui {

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
