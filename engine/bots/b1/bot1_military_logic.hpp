/*
 * Declares the military side of the bot: one call to decide on the aim, one to list the candidate
 * and one to play it. The static helpers read nothing but the state they are given, so they can be
 * used without the services.
 */
#pragma once

#include "engine/bots/b1/bot1_actions.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/services/rule_service_types.hpp"
#include "engine/core/services/trading_logic_interface.hpp"

#include <memory>
#include <vector>

namespace BrimholtGameplay {

// Whether the bot's military comes first this turn, weighing it against the barbarians and the other
// players, and the upgrade as a candidate.
class Bot1MilitaryLogic
{
  public:
    // The caps on military power without and with barracks, as MilitaryPowerMaxed applies them.
    static constexpr std::int32_t LOW_MAX_MILITARY = 3;
    static constexpr std::int32_t HIGH_MAX_MILITARY = 99;

    Bot1MilitaryLogic(std::shared_ptr<IBarbariansLogic> barbarians, std::shared_ptr<IPlayersLogic> players,
                      std::shared_ptr<IResourcesLogic> resources, std::shared_ptr<Core::IBrimholtConfigService> config,
                      std::shared_ptr<ITradingLogic> trading);

    // False once the power is maxed. It can be true while the upgrade cannot yet be paid for, so a
    // caller must still look at the list of candidates.
    bool MilitaryShouldBePriority(StatePtr state, const Guid& playerId);
    // Its list is always present: empty, or [Trade (cost)?, Military].
    Bot1OrderedActions ListOfPossibleMilitaryActions(StatePtr state, const Guid& playerId);
    StatePtr PlayMilitaryAction(StatePtr state, const Guid& playerId);

    static bool MilitaryPowerMaxed(const Models::BrimholtStateModel& state, const Guid& playerId);
    static bool IsBarbarianClose(const Models::BrimholtStateModel& state);
    static std::int32_t GetBarbarianDistance(const Models::BrimholtStateModel& state);
    // Empty when nobody owns a city; otherwise it holds everyone tied for the lowest power.
    static std::vector<const Models::GamePlayerModel*> GetWeakestPlayers(const Models::BrimholtStateModel& state);
    static std::vector<const Models::GamePlayerModel*> GetStrongestPlayers(const Models::BrimholtStateModel& state);

  private:
    // Copies the configured upgrade cost into the form that the resource and trading checks take.
    Models::Resources::ResourcesWithAmountModel GetUpgradeResourceWithAmount() const;

    std::shared_ptr<IBarbariansLogic> barbarians_;
    std::shared_ptr<IPlayersLogic> players_;
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::shared_ptr<ITradingLogic> trading_;
};

} // namespace BrimholtGameplay
