#pragma once
// One row of the in-game statistics: the player's chip model (shared, not owned) and the row's numbers.
#include <memory>

#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"
#include "gui/game/stats/game_current_player_stats_details_model.hpp"

namespace gui::stats {

class PlayerGameCurrentStatsModel
{
  public:
    PlayerGameCurrentStatsModel(const contract::PlayerGameCurrentStatsDto& data,
                                std::shared_ptr<const UIGamePlayerAvatarModel> avatar)
        : PlayerId(data.PlayerId), Avatar(std::move(avatar)), Details(data)
    {
    }

    contract::Guid PlayerId;
    std::shared_ptr<const UIGamePlayerAvatarModel> Avatar;
    GameCurrentPlayerStatsDetailsModel Details;
};

} // namespace gui::stats
