#pragma once

#include "engine/bots/b1/bot1_actions.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/models/model_types.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/raid_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/core/services/rule_service_types.hpp"

#include <map>
#include <memory>
#include <optional>

namespace BrimholtGameplay {

// Whether a raid is the bot's aim this turn and which tile it blocks: one drawn among the five lowest
// valued targets, the draw coming from the game's random source so a seeded game replays.
class Bot1RaidLogic
{
  public:
    // Pips of a dice number; no entry for 7 or for numbers outside 2..12.
    static const std::map<std::int32_t, std::int32_t> TileStuds;
    static constexpr std::int32_t NoTarget = -1;

    Bot1RaidLogic(std::shared_ptr<IRaidLogic> raids, std::shared_ptr<IBarbariansLogic> barbarians,
                  std::shared_ptr<Core::IBrimholtLogger> logger, std::shared_ptr<IRandomLogic> random);

    bool RaidShouldBePriority(StatePtr state, const Guid& playerId);
    Bot1OrderedActions ListOfPossibleRaidActions(StatePtr state, const Guid& playerId);
    StatePtr PlayRaidAction(StatePtr state, const Guid& playerId, const Bot1RaidAction& action);

    // Not supported: fail with "Can play free raid".
    bool CanPlayFreeRaid(StatePtr state, const Guid& playerId);
    StatePtr PlayFreeRaid(StatePtr state, const Guid& playerId);

    std::optional<Guid> GetBestRaidPlace(StatePtr state, const Guid& playerId);
    // NoTarget for water, a raided tile, a tile without buildings or one touching the bot's own.
    static std::int32_t CalculateRaidValue(const Models::BrimholtStateModel& state, const Guid& hexId,
                                           const Guid& playerId, const Guid& leaderId);
    static const Models::GamePlayerModel& GetStrongestPlayer(const Models::BrimholtStateModel& state);
    static Models::RaidModel CreateRaidModel(const Guid& senderId, const Guid& hexId,
                                             const std::vector<const Models::GamePlayerModel*>& playersAtTile);

  private:
    std::shared_ptr<IRaidLogic> raids_;
    std::shared_ptr<IBarbariansLogic> barbarians_;
    std::shared_ptr<Core::IBrimholtLogger> logger_;
    std::shared_ptr<IRandomLogic> random_;
};

} // namespace BrimholtGameplay
