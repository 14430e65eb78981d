#pragma once

#include "engine/bots/b1/bot1_actions.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/models/brimholt_state_model.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/services/rule_service_types.hpp"
#include "engine/core/services/trading_logic_interface.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace contract {
struct CultureConfigDto;
}

namespace BrimholtGameplay {

// The bot's culture upgrades: one candidate per track it may raise now, highest track first.
class Bot1CultureLogic
{
  public:
    using CultureTier = std::pair<std::int32_t, BrimholtCultureType>;

    Bot1CultureLogic(std::shared_ptr<Core::IBrimholtConfigService> config, std::shared_ptr<IResourcesLogic> resources,
                     std::shared_ptr<ITradingLogic> trading, std::shared_ptr<ICultureLogic> culture);

    std::vector<Bot1OrderedActions> ListOfPossibleCultureActions(StatePtr state, const Guid& playerId,
                                                                 bool tradingAllowed);
    Models::BrimholtStateOperation PlayCultureAction(StatePtr state, const Guid& playerId,
                                                     const Bot1CultureAction& action);

    // (level, track) in the order Politics, Commerce, Science, then by level, highest first, stably.
    static std::vector<CultureTier> CreateCultureTiersList(const Models::GamePlayerModel& player);
    Guid GetUpgradeResource(BrimholtCultureType track) const;
    // The commodity that raises the track.
    static Guid UpgradeResourceOf(const contract::CultureConfigDto& culture, BrimholtCultureType track);
    // The estimate of raising a track from the level: level + 1 units of its commodity.
    Models::Resources::ResourcesWithAmountModel GetUpgradeResourceWithAmount(BrimholtCultureType track,
                                                                             std::int32_t level) const;

  private:
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<ITradingLogic> trading_;
    std::shared_ptr<ICultureLogic> culture_;
};

} // namespace BrimholtGameplay
