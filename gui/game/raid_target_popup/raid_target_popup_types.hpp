#pragma once
// The parts of the raid-target popup and its list rows. Its key and payload are the board's
// (gui/board/ui_player_raid_selection_key.hpp): the game screen opens it.
#include <cstdint>
#include <memory>

#include "engine/core/models/player/game_player_model.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"

namespace gui {

enum class RaidTargetPopupWidget : std::uint8_t { Backdrop, Panel, Title, Close, Hint, Players, Select };

// One opponent to choose from: the cached chip model and the player's record.
struct PlayerRaidSelectionModel
{
    PlayerRaidSelectionModel(std::shared_ptr<UIGamePlayerAvatarModel> model,
                             std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player)
        : Model(std::move(model)), Player(std::move(player))
    {
    }

    std::shared_ptr<UIGamePlayerAvatarModel> Model;
    std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> Player;
};

} // namespace gui
