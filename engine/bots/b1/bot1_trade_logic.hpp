#pragma once

#include "engine/bots/b1/bot1_actions.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/services/rule_service_types.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/core/services/trading_logic_interface.hpp"

#include <memory>
#include <optional>

namespace BrimholtGameplay {

// Turns an aim into bank trades. Costs are fresh copies on every call: the trading rules lower the amounts
// of the list they are given.
class Bot1TradeLogic
{
  public:
    // The statistics, the event service and the provider let a bot trade be counted, stored and announced
    // as a human trade is.
    Bot1TradeLogic(std::shared_ptr<Core::IBrimholtConfigService> config, std::shared_ptr<ITradingLogic> trading,
                   std::shared_ptr<IStatsLogic> stats, std::shared_ptr<Core::IEventBrimholtService> events,
                   Core::IBrimholtLogicProvider* provider);

    ResourceAmountList NeededResourcesForBuildingType(BuildingType buildingType) const;
    std::optional<ResourceAmountList> NeededResourcesForPriority(const Bot1ActionPriority& priority) const;
    static ResourceAmountList ResourcesListFromDto(const ResourceConfigAmountList& list);
    static ResourceAmountList SplitResourcesWithAmount(const ResourceAmountList& list);

    Bot1OrderedActions ListOfPossibleTradeActions(StatePtr state, const Guid& playerId,
                                                  const Bot1ActionPriority& priority, bool tradeCultureResources);
    StatePtr PlayTradeAction(StatePtr state, const Guid& playerId, const Bot1TradeAction& action);

  private:
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::shared_ptr<ITradingLogic> trading_;
    std::shared_ptr<IStatsLogic> stats_;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    Core::IBrimholtLogicProvider* provider_;
};

} // namespace BrimholtGameplay
