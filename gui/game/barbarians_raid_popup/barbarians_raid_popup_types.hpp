#pragma once
// The parts of the barbarian attack's result popup and the models it shows.
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"

namespace gui {

enum class BarbariansRaidPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    LoseTop,
    WinTop,
    RealmCaption,
    RealmStrength,
    BarbarianCaption,
    BarbarianStrength,
    Ship,
    LoseBody,
    WinBody,
    ExpectedOutcomeWinVP,
    ExpectedOutcomeWinDevCard,
    ExpectedOutcomeLose,
    Players,
    Continue,
};

using PlayerChips = std::vector<std::shared_ptr<UIGamePlayerAvatarModel>>;

// The realm beat the barbarians: the strengths before the attack and who is rewarded.
struct UIBarbariansLoseModel
{
    std::int32_t BarbarianStrength = 0;
    std::int32_t RealmStrength = 0;
    PlayerChips DevCardRewardedPlayers; // in the order of the rewards
    std::shared_ptr<UIGamePlayerAvatarModel> VictoryPointsRewardedPlayer;
};

// The barbarians beat the realm: the strengths before the attack and whose cities were razed.
struct UIBarbariansWinModel
{
    std::int32_t BarbarianStrength = 0;
    std::int32_t RealmStrength = 0;
    PlayerChips RasedCityPlayers; // in the order of the razed cities
};

} // namespace gui
