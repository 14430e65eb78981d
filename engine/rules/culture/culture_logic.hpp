/*
 * Runs culture upgrades in up to two stages. UpgradeCulture completes an allowed upgrade at once
 * or, when the new level would win the track's metropolis, leaves a wait on the state for
 * MetropolisPlaced to answer. Both routes share one private step that takes the price, raises the
 * level and tells the room. ThrownDices is a separate path that deals cards by level. Initialize
 * must run first, since it sets the collaborators and config the rest depend on.
 */
#pragma once

#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/rules/players/player_queries.hpp"

#include <memory>

namespace contract {
// A declaration is enough for the shared_ptr member below; the source file includes the full type
// where it reads the config.
struct CultureConfigDto;
}

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
class IBrimholtConfigService;
} // namespace BrimholtGameplay::Core

namespace BrimholtGameplay {

class IDevCardLogic;
class IBuildingLogic;
class IBotLogic;

// The three culture tracks: upgrades paid with the track's commodity, the metropolis of each track, and
// the cards a culture face of the event die deals.
class CultureLogic final : public ICultureLogic
{
  public:
    void Initialize(Core::IBrimholtLogicProvider& provider) override;

    bool AvailableUpgradeCulture(StatePtr state, Models::GamePlayerModel& player,
                                 BrimholtCultureType cultureType) override;
    Models::BrimholtStateOperation UpgradeCulture(StatePtr state, Models::GamePlayerModel& player,
                                                  BrimholtCultureType cultureType) override;
    StatePtr ThrownDices(StatePtr state, const Models::Dice::DiceThrowModel& diceThrowModel) override;
    // Clears the pending metropolis once it is placed.
    Models::BrimholtStateOperation MetropolisPlaced(StatePtr state, Models::GamePlayerModel& player,
                                                    const Models::Map::NodeModel& nodeModel) override;
    int GetCultureForPlayer(const Models::GamePlayerModel& player, BrimholtCultureType type) override;
    int GetMetroAchievementLevel(StatePtr state, const Guid& playerModelPlayerId,
                                 BrimholtCultureType cultureType) override;
    bool CultureUpgradeRulesSatisfied(StatePtr state, Models::GamePlayerModel& player, BrimholtCultureType cultureType,
                                      int upgradedCultureLevel) override;
    Guid GetCultureUpgradeResource(BrimholtCultureType type) override;

  private:
    int CultureUpgradeCost(const Models::GamePlayerModel& player, BrimholtCultureType cultureType);
    bool WinsMetropolis(Models::BrimholtStateModel& state, const Models::GamePlayerModel& player,
                        BrimholtCultureType cultureType, int newLevel);
    // Charges and raises without checking, so call it only after AvailableUpgradeCulture has said
    // yes.
    StatePtr UpgradeCultureComplete(StatePtr state, Models::GamePlayerModel& player, BrimholtCultureType cultureType);
    static int UpgradeCultureForPlayer(Models::GamePlayerModel& player, BrimholtCultureType type);

    // Not owned, and null until Initialize has run.
    Core::IBrimholtLogicProvider* provider_ = nullptr;
    std::shared_ptr<Core::IBrimholtConfigService> configService_;
    std::shared_ptr<IDevCardLogic> devCards_;
    std::shared_ptr<IBuildingLogic> building_;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<IBotLogic> bot_;
    std::shared_ptr<contract::CultureConfigDto> config_;
};

} // namespace BrimholtGameplay
