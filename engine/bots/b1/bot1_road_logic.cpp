/*
 * Finds the most promising road for the bot and places it. ListOfPossibleRoadActions gathers the
 * allowed places, scores each by a recursive look-ahead for corners worth building on plus a bonus
 * for fogged tiles, and keeps the best one. The look-ahead runs on a Search, which holds the board
 * index and remembers useful corners and built edges, so one Search serves all places of a
 * decision. Its answers belong to the state it was started with, and it must be started anew once
 * that state changes. The free road at a given corner goes through the same scoring.
 */
#include "engine/bots/b1/bot1_road_logic.hpp"

#include "engine/core/models/models.hpp"

#include <algorithm>

namespace BrimholtGameplay {

using Models::Coordinates::NodeCoordinateModel;
using Models::Coordinates::RoadCoordinateModel;

// Without a map there is no index: weights are then 0, no empty roads are found and built edges
// are compared one by one. The building service is held by reference and must outlive the search.
Bot1BestRoadLogic::Search::Search(StatePtr state, IBuildingLogic& building)
    : state_(std::move(state)), building_(building)
{
    if (state_->GameMap) {
        index_.emplace(*state_);
    }
}

bool Bot1BestRoadLogic::Search::Useful(const NodeCoordinateModel& corner)
{
    // The key is the corner's address, so corners passed in must stay alive as long as the search
    // does.
    if (const auto known = useful_.find(&corner); known != useful_.end()) {
        return known->second;
    }
    const bool useful = building_.AvailableForBuildNode(state_, corner, false);
    useful_.emplace(&corner, useful);
    return useful;
}

// A corner that is not on the board weighs 0.
std::int32_t Bot1BestRoadLogic::Search::Weight(const NodeCoordinateModel& corner) const
{
    const Models::Map::NodeModel* node = index_ ? index_->FindNode(corner) : nullptr;
    return node != nullptr ? node->Weight : 0;
}

// Goes from the corner to its neighbouring corners and looks up the road place between each pair,
// keeping the places that are still empty.
RoadCoordinateList Bot1BestRoadLogic::Search::EmptyRoadsAt(const NodeCoordinateModel& corner) const
{
    RoadCoordinateList found;
    if (!index_) {
        return found;
    }
    for (const auto& id : corner.AttachedNodes) {
        const auto& other = index_->NodeById(id);
        if (!other.NodeCoordinate) {
            continue;
        }
        const auto* place = index_->RoadPlace(&corner, other.NodeCoordinate.get());
        if (place != nullptr && place->IsEmpty) {
            found.push_back(place->Coordinates);
        }
    }
    return found;
}

bool Bot1BestRoadLogic::Search::Built(const RoadCoordinateModel& edge)
{
    // Board corners are one object each, so an edge of board corners is known by its two objects; anything
    // else is compared as the corners' equality says.
    auto boardNode = [this](const std::shared_ptr<NodeCoordinateModel>& corner) -> const Models::Map::NodeModel* {
        const auto* node = index_ && corner ? index_->FindNode(*corner) : nullptr;
        return node != nullptr && node->NodeCoordinate == corner ? node : nullptr;
    };
    // The set is filled on the first call and reused afterwards. One road whose ends are not both
    // board corners clears builtEdgesExact_, ends the loop and sends all queries to the comparison
    // at the bottom.
    if (!builtEdges_) {
        builtEdges_.emplace();
        builtEdgesExact_ = index_.has_value();
        for (const auto& road : state_->Roads) {
            if (!builtEdgesExact_) {
                break;
            }
            if (!road->RoadCoordinateModel) {
                continue;
            }
            const auto* a = boardNode(road->RoadCoordinateModel->Node1);
            const auto* b = boardNode(road->RoadCoordinateModel->Node2);
            builtEdgesExact_ = a != nullptr && b != nullptr;
            // minmax puts the two ends in a fixed order, so an edge is found whichever way round
            // its corners are given.
            builtEdges_->insert(std::minmax(a, b));
        }
    }
    if (builtEdgesExact_) {
        const auto* a = boardNode(edge.Node1);
        const auto* b = boardNode(edge.Node2);
        if (a != nullptr && b != nullptr) {
            return builtEdges_->contains(std::minmax(a, b));
        }
    }
    // Reached when the set cannot be relied on, or when the edge asked about is not made of board
    // corners.
    return std::any_of(state_->Roads.begin(), state_->Roads.end(), [&](const auto& road) {
        return road->RoadCoordinateModel && Models::Coordinates::SameEdge(road->RoadCoordinateModel.get(), &edge);
    });
}

const Models::Map::HexModel* Bot1BestRoadLogic::Search::Tile(const Guid& tileId) const
{
    return index_ ? index_->Tile(tileId) : nullptr;
}

Bot1BestRoadLogic::Bot1BestRoadLogic(std::shared_ptr<IBuildingLogic> building) : building_(std::move(building)) {}

// Starts a new search for this one edge. To score several edges of the same state, share a Search
// through the other overload, or the index and the remembered answers are built again each time.
double Bot1BestRoadLogic::GetRoadCoordinateImportanceFactor(StatePtr state, const RoadCoordinateModel& edge,
                                                            const Models::GamePlayerModel& player, bool sailingAllowed,
                                                            std::int32_t recursionLevel,
                                                            const NodeCoordinateModel* cameFrom)
{
    auto search = StartSearch(std::move(state));
    return GetRoadCoordinateImportanceFactor(search, edge, player, sailingAllowed, recursionLevel, cameFrom);
}

// Scores an edge by the weight of the nearest corners worth building on. A useful end settles the
// value at once; otherwise the best edge leading on is taken, scaled down for the distance.
// sailingAllowed does no more here than choose the search limit.
double Bot1BestRoadLogic::GetRoadCoordinateImportanceFactor(Search& search, const RoadCoordinateModel& edge,
                                                            const Models::GamePlayerModel& player, bool sailingAllowed,
                                                            std::int32_t recursionLevel,
                                                            const NodeCoordinateModel* cameFrom)
{
    if (search.Built(edge)) {
        return 0.0;
    }
    const std::int32_t limit = sailingAllowed ? NAX_BRIDGE_SEARCH_LENGTH : MAX_ROAD_SEARCH_LENGTH;
    // Levels start at 1, so edges up to and including the limit are looked at. This bound is also
    // what ends the recursion when roads run in a ring.
    if (recursionLevel > limit) {
        return 0.0;
    }
    const bool firstUseful = edge.Node1 && search.Useful(*edge.Node1);
    const bool secondUseful = edge.Node2 && search.Useful(*edge.Node2);
    if (firstUseful && secondUseful) {
        return static_cast<double>(std::max(search.Weight(*edge.Node1), search.Weight(*edge.Node2)));
    }
    if (firstUseful) {
        return static_cast<double>(search.Weight(*edge.Node1));
    }
    if (secondUseful) {
        return static_cast<double>(search.Weight(*edge.Node2));
    }
    // The scale shrinks evenly with the level and applies at every step back. If the factor were
    // 0.5 and the limit 5, levels 1 and 2 would scale by 0.9 and 0.8, and a weight of 10 found two
    // edges further on would count 10 * 0.8 * 0.9 = 7.2.
    const double step = RECURSION_ADJUSTMENT_FACTOR / static_cast<double>(limit);
    const double scale = 1.0 - step * static_cast<double>(recursionLevel);
    bool recorded = false;
    double best = 0.0;
    for (const auto& end : {edge.Node1, edge.Node2}) {
        // The end the search came through is skipped, so it does not turn straight back. At the
        // first level cameFrom is null and both ends are followed.
        if (!end || (cameFrom != nullptr && Models::Coordinates::SameCorner(end.get(), cameFrom))) {
            continue;
        }
        const auto next = Models::Coordinates::DistinctEdges(search.EmptyRoadsAt(*end));
        for (const auto& further : next) {
            const double value = GetRoadCoordinateImportanceFactor(search, *further, player, sailingAllowed,
                                                                   recursionLevel + 1, end.get()) *
                                 scale;
            // The first value is taken whatever it is, so a negative one is not lifted to 0.
            if (!recorded || value > best) {
                best = value;
                recorded = true;
            }
        }
    }
    return recorded ? best : 0.0;
}

// The service is copied into building_ and then moved into bestRoad_. Members are initialised in
// the order of their declaration, so building_ must stay declared before bestRoad_.
Bot1RoadLogic::Bot1RoadLogic(std::shared_ptr<IBuildingLogic> building, std::shared_ptr<ITradingLogic> trading,
                             std::shared_ptr<Bot1TradeLogic> tradeLogic)
    : building_(building), trading_(std::move(trading)), tradeLogic_(std::move(tradeLogic)),
      bestRoad_(std::move(building))
{
}

// Counts fogged tiles per end, so a tile touching both ends counts twice. A road with fog on both
// sides and clear tiles at its tips scores 4 times the bonus factor.
double Bot1RoadLogic::NodeFactorAwardForExplorationBonus(const Bot1BestRoadLogic::Search& search,
                                                         const RoadCoordinateModel& edge) const
{
    const auto& state = search.State();
    if (!state->GameMap || !state->GameMap->MapModel) {
        return 0.0;
    }
    int fogged = 0;
    for (const auto& end : {edge.Node1, edge.Node2}) {
        if (!end) {
            continue;
        }
        for (const auto& [direction, hexId] : end->AttachedHexes) {
            if (const auto* hex = search.Tile(hexId)) {
                fogged += hex->FogOfWar ? 1 : 0;
            }
        }
    }
    return fogged * EXPLORATION_BONUS_FACTOR;
}

// Gives at most one sequence: the best road, with a trade before it if the bot cannot pay. With a
// corner, only places at that corner are considered; a free road skips the check on cost and so
// never carries a trade.
std::vector<Bot1OrderedActions> Bot1RoadLogic::ListOfPossibleRoadActions(StatePtr state, const Guid& playerId,
                                                                         const NodeCoordinateModel* corner, bool free)
{
    auto& player = state->GetPlayerById(playerId);
    const bool affordable = free || building_->IsRoadAvailableToBuild(state, playerId);
    const auto needed = tradeLogic_->NeededResourcesForBuildingType(BuildingType::Road);
    const bool possible = affordable || trading_->CheckTradingPossibility(state, playerId, needed, true);
    if (!possible) {
        return {};
    }
    const RoadCoordinateList places = corner == nullptr
                                          ? building_->GetCoordinatesToPlaceRoad(state, player)
                                          : building_->GetCoordinatesToPlaceBridgeAndRoad(state, *corner, player).first;
    // Started once for the whole loop, so that places close together share what was learned about
    // their corners.
    auto search = bestRoad_.StartSearch(state);
    std::shared_ptr<Bot1RoadAction> best;
    for (const auto& place : places) {
        if (!place) {
            continue;
        }
        const double value = bestRoad_.GetRoadCoordinateImportanceFactor(search, *place, player, false, 1, nullptr) +
                             NodeFactorAwardForExplorationBonus(search, *place);
        // A tie keeps the place listed first, and the first place is accepted even when its value
        // is 0, so a road is offered whenever there is somewhere to put it.
        if (!best || value > best->ImportanceFactor) {
            best = std::make_shared<Bot1RoadAction>();
            best->Position = place;
            best->IsFree = free;
            best->ImportanceFactor = value;
        }
    }
    // Without a place there is no road to play, and a trade for it would be wasted.
    if (!best) {
        return {};
    }
    Bot1ActionList actions;
    if (!affordable) {
        auto trade = std::make_shared<Bot1TradeAction>();
        trade->NeededResources = needed;
        actions.push_back(std::move(trade));
    }
    actions.push_back(std::move(best));
    return {Bot1OrderedActions::Of(std::move(actions))};
}

std::shared_ptr<Bot1RoadAction> Bot1RoadLogic::GetBestAvailableFreeRoadAction(StatePtr state, const Guid& playerId,
                                                                              const NodeCoordinateModel& corner)
{
    const auto sequences = ListOfPossibleRoadActions(std::move(state), playerId, &corner, true);
    if (sequences.empty() || sequences.front().IsEmpty()) {
        return nullptr;
    }
    // The road is the first action because a free request adds no trade ahead of it; the cast
    // depends on that order.
    return std::dynamic_pointer_cast<Bot1RoadAction>(sequences.front().Actions->front());
}

// An action without a position leaves the state as it was.
StatePtr Bot1RoadLogic::PlayRoadAction(StatePtr state, const Guid& playerId, const Bot1RoadAction& action)
{
    if (!action.Position) {
        return state;
    }
    return building_->PlaceRoad(std::move(state), playerId, *action.Position, action.IsFree);
}

} // namespace BrimholtGameplay
