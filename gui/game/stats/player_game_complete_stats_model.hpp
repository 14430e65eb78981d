#pragma once
// One row of the end-of-game table: the player's chip model (shared, not owned) and the row's numbers.
#include <memory>
#include <vector>

#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"
#include "gui/game/stats/game_complete_player_stats_details_model.hpp"

namespace gui::stats {

class PlayerGameCompleteStatsModel
{
  public:
    PlayerGameCompleteStatsModel(const contract::PlayerGameCompleteStatsDto& data,
                                 std::shared_ptr<const UIGamePlayerAvatarModel> avatar,
                                 std::vector<ResourceWithAmountModel> resources)
        : PlayerId(data.PlayerId), Avatar(std::move(avatar)), Details(data, std::move(resources))
    {
    }

    contract::Guid PlayerId;
    std::shared_ptr<const UIGamePlayerAvatarModel> Avatar;
    GameCompletePlayerStatsDetailsModel Details;
};

} // namespace gui::stats
