#pragma once

#include "engine/bots/b1/bot1_actions.hpp"
#include "engine/bots/b1/bot1_trade_logic.hpp"
#include "engine/core/models/map/game_map_model.hpp"
#include "engine/core/services/building_logic.hpp"
#include "engine/core/services/rule_service_types.hpp"
#include "engine/core/services/trading_logic.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace BrimholtGameplay {

// Ranks a road place by how near it brings the player to a corner that may still be built on, weighted by
// that corner's production weight. A short recursive search over the empty road places.
class Bot1BestRoadLogic
{
public:
    static constexpr std::int32_t MAX_ROAD_SEARCH_LENGTH = 2;
    static constexpr std::int32_t NAX_BRIDGE_SEARCH_LENGTH = 6;
    static constexpr double RECURSION_ADJUSTMENT_FACTOR = 0.4;

    explicit Bot1BestRoadLogic(std::shared_ptr<IBuildingLogic> building);

    double GetRoadCoordinateImportanceFactor(StatePtr state, const Models::Coordinates::RoadCoordinateModel& edge,
                                             const Models::GamePlayerModel& player, bool sailingAllowed,
                                             std::int32_t recursionLevel,
                                             const Models::Coordinates::NodeCoordinateModel* cameFrom);
    bool NodeCoordinateModelUsefulForPlayer(StatePtr state, const Models::Coordinates::NodeCoordinateModel& corner);
    std::int32_t GetNodeImportanceFactor(const StatePtr& state, const Models::Coordinates::NodeCoordinateModel& corner);
    RoadCoordinateList GetAvailableRoadsAttachedToNode(const StatePtr& state,
                                                       const Models::Coordinates::NodeCoordinateModel& corner);
    static const Models::Map::MapRoadModel* GetMapRoad(const Models::Coordinates::NodeCoordinateModel& first,
                                                       const Models::Coordinates::NodeCoordinateModel& second,
                                                       const std::vector<Models::Map::MapRoadModel>& places);

private:
    std::shared_ptr<IBuildingLogic> building_;
};

// Plans and plays the bot's roads: the free road beside each set-up building and the paid road when the
// aim is a road.
class Bot1RoadLogic
{
public:
    static constexpr double EXPLORATION_BONUS_FACTOR = 0.001;

    Bot1RoadLogic(std::shared_ptr<IBuildingLogic> building, std::shared_ptr<ITradingLogic> trading,
                  std::shared_ptr<Bot1TradeLogic> tradeLogic);

    // Empty, or one sequence. With no road place the sequence is left out rather than carrying no road.
    std::vector<Bot1OrderedActions> ListOfPossibleRoadActions(StatePtr state, const Guid& playerId,
                                                              const Models::Coordinates::NodeCoordinateModel* corner,
                                                              bool free);
    // None when there is no road place beside the corner.
    std::shared_ptr<Bot1RoadAction> GetBestAvailableFreeRoadAction(StatePtr state, const Guid& playerId,
                                                                   const Models::Coordinates::NodeCoordinateModel& corner);
    StatePtr PlayRoadAction(StatePtr state, const Guid& playerId, const Bot1RoadAction& action);
    double NodeFactorAwardForExplorationBonus(const StatePtr& state,
                                              const Models::Coordinates::RoadCoordinateModel& edge) const;

private:
    std::shared_ptr<IBuildingLogic> building_;
    std::shared_ptr<ITradingLogic> trading_;
    std::shared_ptr<Bot1TradeLogic> tradeLogic_;
    Bot1BestRoadLogic bestRoad_;
};

} // namespace BrimholtGameplay
