#pragma once

#include "engine/bots/b1/bot1_actions.hpp"
#include "engine/bots/b1/bot1_trade_logic.hpp"
#include "engine/core/models/map/game_map_model.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/rule_service_types.hpp"
#include "engine/core/services/trading_logic_interface.hpp"
#include "engine/rules/board/board_index.hpp"

#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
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

    // What the search reads of one state, gathered as it is first asked for: the state does not change while
    // the bot weighs its places, so each corner is asked about once however many paths reach it.
    class Search
    {
      public:
        Search(StatePtr state, IBuildingLogic& building);

        const StatePtr& State() const noexcept { return state_; }
        // The rules' answer for a village on the corner.
        bool Useful(const Models::Coordinates::NodeCoordinateModel& corner);
        // The production weight of the board corner, 0 off the board.
        std::int32_t Weight(const Models::Coordinates::NodeCoordinateModel& corner) const;
        // The empty road places at the corner, in the order of its adjacent corners.
        RoadCoordinateList EmptyRoadsAt(const Models::Coordinates::NodeCoordinateModel& corner) const;
        // Some road of any player lies on the edge.
        bool Built(const Models::Coordinates::RoadCoordinateModel& edge);
        const Models::Map::HexModel* Tile(const Guid& tileId) const;

      private:
        StatePtr state_;
        IBuildingLogic& building_;
        std::optional<BoardIndex> index_;
        std::unordered_map<const Models::Coordinates::NodeCoordinateModel*, bool> useful_;
        // The board corners at the ends of every road, once any edge is asked about.
        std::optional<std::set<std::pair<const Models::Map::NodeModel*, const Models::Map::NodeModel*>>> builtEdges_;
        bool builtEdgesExact_ = true;
    };

    explicit Bot1BestRoadLogic(std::shared_ptr<IBuildingLogic> building);

    double GetRoadCoordinateImportanceFactor(StatePtr state, const Models::Coordinates::RoadCoordinateModel& edge,
                                             const Models::GamePlayerModel& player, bool sailingAllowed,
                                             std::int32_t recursionLevel,
                                             const Models::Coordinates::NodeCoordinateModel* cameFrom);
    // The same, over a search shared by the places of one choice.
    double GetRoadCoordinateImportanceFactor(Search& search, const Models::Coordinates::RoadCoordinateModel& edge,
                                             const Models::GamePlayerModel& player, bool sailingAllowed,
                                             std::int32_t recursionLevel,
                                             const Models::Coordinates::NodeCoordinateModel* cameFrom);
    Search StartSearch(StatePtr state) { return Search(std::move(state), *building_); }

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
    std::shared_ptr<Bot1RoadAction>
    GetBestAvailableFreeRoadAction(StatePtr state, const Guid& playerId,
                                   const Models::Coordinates::NodeCoordinateModel& corner);
    StatePtr PlayRoadAction(StatePtr state, const Guid& playerId, const Bot1RoadAction& action);
    double NodeFactorAwardForExplorationBonus(const Bot1BestRoadLogic::Search& search,
                                              const Models::Coordinates::RoadCoordinateModel& edge) const;

  private:
    std::shared_ptr<IBuildingLogic> building_;
    std::shared_ptr<ITradingLogic> trading_;
    std::shared_ptr<Bot1TradeLogic> tradeLogic_;
    Bot1BestRoadLogic bestRoad_;
};

} // namespace BrimholtGameplay
