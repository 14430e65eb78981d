#pragma once
// One place of the end-of-game podium: the player's chip model (the view manager's cached one, shared) with the
// points and the placement the chip shows.
#include <cstdint>
#include <memory>

#include "contract/value/guid.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"

namespace gui::stats {

struct PlayerGameCompleteStatsSummaryModel
{
    contract::Guid PlayerId;
    std::shared_ptr<const UIGamePlayerAvatarModel> Avatar; // none for a player without a cached chip
    std::int32_t VictoryPoints = 0;
    std::int32_t Placement = 0;
};

} // namespace gui::stats
