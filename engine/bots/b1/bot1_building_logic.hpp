#pragma once

#include "engine/bots/b1/bot1_actions.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/rule_service_types.hpp"
#include "engine/core/services/trading_logic_interface.hpp"

#include <memory>
#include <vector>

namespace BrimholtGameplay {

// Where the bot puts a village, which village becomes a city and where a won metropolis goes. The heaviest
// allowed corner wins; on equal weights the earlier corner of the board stays.
class Bot1BuildingLogic
{
  public:
    Bot1BuildingLogic(std::shared_ptr<IBuildingLogic> building, std::shared_ptr<Core::IBrimholtConfigService> config,
                      std::shared_ptr<ITradingLogic> trading);

    // Village, City and Metropolis give one sequence (perhaps empty); every other type an empty list.
    std::vector<Bot1OrderedActions> ListOfPossibleBuildActions(StatePtr state, const Guid& playerId,
                                                               BuildingType buildType, bool free, bool setup);
    // None when there is nothing to place: the caller then plays nothing.
    std::shared_ptr<Bot1BuildAction> GetBestAvailableFreeBuildAction(StatePtr state, const Guid& playerId,
                                                                     BuildingType buildType, bool setup);
    StatePtr PlayBuildAction(StatePtr state, const Guid& playerId, const Bot1BuildAction& action);

    Bot1OrderedActions ListOfPossibleMetroActions(const StatePtr& state, const Guid& playerId) const;
    Bot1OrderedActions ListOfActionsToPlaceVillage(StatePtr state, const Guid& playerId, bool free);
    Bot1OrderedActions ListOfActionsToPlaceCity(StatePtr state, const Guid& playerId, bool free, bool setup);
    bool VillageTradeAvailable(StatePtr state, const Guid& playerId);
    bool CityTradeAvailable(StatePtr state, const Guid& playerId);
    Bot1OrderedActions BestBuildCityActions(StatePtr state, const Guid& playerId, bool free);
    Bot1OrderedActions ActionForBuildingAtBestLocation(StatePtr state, const Guid& playerId, BuildingType buildingType,
                                                       bool free);

  private:
    bool TradeAvailable(StatePtr state, const Guid& playerId, BuildingType buildingType);
    ResourceAmountList CostOf(BuildingType buildingType) const;

    std::shared_ptr<IBuildingLogic> building_;
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::shared_ptr<ITradingLogic> trading_;
};

} // namespace BrimholtGameplay
