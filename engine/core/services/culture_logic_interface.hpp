#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// The three culture tracks, their development-card draws on a throw, and the metropolises.
class ICultureLogic : public Core::ILogic
{
  public:
    virtual bool AvailableUpgradeCulture(StatePtr state, Models::GamePlayerModel& player,
                                         BrimholtCultureType cultureType) = 0;
    virtual Models::BrimholtStateOperation UpgradeCulture(StatePtr state, Models::GamePlayerModel& player,
                                                          BrimholtCultureType cultureType) = 0;
    virtual StatePtr ThrownDices(StatePtr state, const Models::Dice::DiceThrowModel& diceThrowModel) = 0;
    virtual Models::BrimholtStateOperation MetropolisPlaced(StatePtr state, Models::GamePlayerModel& player,
                                                            const Models::Map::NodeModel& nodeModel) = 0;
    virtual int GetCultureForPlayer(const Models::GamePlayerModel& player, BrimholtCultureType type) = 0;
    // The level at which the player would win the track's metropolis, or -1.
    virtual int GetMetroAchievementLevel(StatePtr state, const Guid& playerModelPlayerId,
                                         BrimholtCultureType cultureType) = 0;
    virtual bool CultureUpgradeRulesSatisfied(StatePtr state, Models::GamePlayerModel& player,
                                              BrimholtCultureType cultureType, int upgradedCultureLevel) = 0;
    // The commodity that pays for the track.
    virtual Guid GetCultureUpgradeResource(BrimholtCultureType type) = 0;
};

} // namespace BrimholtGameplay
