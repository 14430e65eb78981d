#include "engine/bots/b1/bot1_road_logic.hpp"

#include "engine/core/models/models.hpp"

#include <algorithm>

namespace BrimholtGameplay {

using Models::Coordinates::NodeCoordinateModel;
using Models::Coordinates::RoadCoordinateModel;

Bot1BestRoadLogic::Bot1BestRoadLogic(std::shared_ptr<IBuildingLogic> building) : building_(std::move(building)) {}

bool Bot1BestRoadLogic::NodeCoordinateModelUsefulForPlayer(StatePtr state, const NodeCoordinateModel& corner)
{
    return building_->AvailableForBuildNode(std::move(state), corner, false);
}

std::int32_t Bot1BestRoadLogic::GetNodeImportanceFactor(const StatePtr& state, const NodeCoordinateModel& corner)
{
    if (!state->GameMap) {
        return 0;
    }
    for (const auto& node : state->GameMap->Nodes) {
        if (Models::Coordinates::SameCorner(node.NodeCoordinate.get(), &corner)) {
            return node.Weight;
        }
    }
    return 0;
}

const Models::Map::MapRoadModel* Bot1BestRoadLogic::GetMapRoad(const NodeCoordinateModel& first,
                                                               const NodeCoordinateModel& second,
                                                               const std::vector<Models::Map::MapRoadModel>& places)
{
    using Models::Coordinates::SameCorner;
    for (const auto& place : places) {
        const auto* edge = place.Coordinates.get();
        if (edge == nullptr) {
            continue;
        }
        if ((SameCorner(edge->Node1.get(), &first) && SameCorner(edge->Node2.get(), &second)) ||
            (SameCorner(edge->Node1.get(), &second) && SameCorner(edge->Node2.get(), &first))) {
            return &place;
        }
    }
    return nullptr;
}

RoadCoordinateList Bot1BestRoadLogic::GetAvailableRoadsAttachedToNode(const StatePtr& state,
                                                                      const NodeCoordinateModel& corner)
{
    RoadCoordinateList found;
    if (!state->GameMap) {
        return found;
    }
    auto& board = *state->GameMap;
    for (const auto& id : corner.AttachedNodes) {
        const auto& other = board.GetNodeById(id);
        if (!other.NodeCoordinate) {
            continue;
        }
        const auto* place = GetMapRoad(corner, *other.NodeCoordinate, board.Roads);
        if (place != nullptr && place->IsEmpty) {
            found.push_back(place->Coordinates);
        }
    }
    return found;
}

double Bot1BestRoadLogic::GetRoadCoordinateImportanceFactor(StatePtr state, const RoadCoordinateModel& edge,
                                                            const Models::GamePlayerModel& player,
                                                            bool sailingAllowed, std::int32_t recursionLevel,
                                                            const NodeCoordinateModel* cameFrom)
{
    for (const auto& road : state->Roads) {
        if (road->RoadCoordinateModel && Models::Coordinates::SameEdge(road->RoadCoordinateModel.get(), &edge)) {
            return 0.0;
        }
    }
    const std::int32_t limit = sailingAllowed ? NAX_BRIDGE_SEARCH_LENGTH : MAX_ROAD_SEARCH_LENGTH;
    if (recursionLevel > limit) {
        return 0.0;
    }
    const bool firstUseful = edge.Node1 && NodeCoordinateModelUsefulForPlayer(state, *edge.Node1);
    const bool secondUseful = edge.Node2 && NodeCoordinateModelUsefulForPlayer(state, *edge.Node2);
    if (firstUseful && secondUseful) {
        return static_cast<double>(
            std::max(GetNodeImportanceFactor(state, *edge.Node1), GetNodeImportanceFactor(state, *edge.Node2)));
    }
    if (firstUseful) {
        return static_cast<double>(GetNodeImportanceFactor(state, *edge.Node1));
    }
    if (secondUseful) {
        return static_cast<double>(GetNodeImportanceFactor(state, *edge.Node2));
    }
    const double step = RECURSION_ADJUSTMENT_FACTOR / static_cast<double>(limit);
    const double scale = 1.0 - step * static_cast<double>(recursionLevel);
    bool recorded = false;
    double best = 0.0;
    for (const auto& end : {edge.Node1, edge.Node2}) {
        if (!end || (cameFrom != nullptr && Models::Coordinates::SameCorner(end.get(), cameFrom))) {
            continue;
        }
        const auto next = Models::Coordinates::DistinctEdges(GetAvailableRoadsAttachedToNode(state, *end));
        for (const auto& further : next) {
            const double value =
                GetRoadCoordinateImportanceFactor(state, *further, player, sailingAllowed, recursionLevel + 1,
                                                  end.get()) *
                scale;
            if (!recorded || value > best) {
                best = value;
                recorded = true;
            }
        }
    }
    return recorded ? best : 0.0;
}

Bot1RoadLogic::Bot1RoadLogic(std::shared_ptr<IBuildingLogic> building, std::shared_ptr<ITradingLogic> trading,
                             std::shared_ptr<Bot1TradeLogic> tradeLogic)
    : building_(building), trading_(std::move(trading)), tradeLogic_(std::move(tradeLogic)),
      bestRoad_(std::move(building))
{
}

double Bot1RoadLogic::NodeFactorAwardForExplorationBonus(const StatePtr& state, const RoadCoordinateModel& edge) const
{
    if (!state->GameMap || !state->GameMap->MapModel) {
        return 0.0;
    }
    const auto& map = *state->GameMap->MapModel;
    int fogged = 0;
    for (const auto& end : {edge.Node1, edge.Node2}) {
        if (!end) {
            continue;
        }
        for (const auto& [direction, hexId] : end->AttachedHexes) {
            for (const auto& hex : map.Hexes) {
                if (hex.Id == hexId) {
                    fogged += hex.FogOfWar ? 1 : 0;
                    break;
                }
            }
        }
    }
    return fogged * EXPLORATION_BONUS_FACTOR;
}

std::vector<Bot1OrderedActions> Bot1RoadLogic::ListOfPossibleRoadActions(StatePtr state, const Guid& playerId,
                                                                         const NodeCoordinateModel* corner, bool free)
{
    auto& player = state->GetPlayerById(playerId);
    const bool affordable = free || building_->IsRoadAvailableToBuild(state, playerId);
    const auto needed = tradeLogic_->NeededResourcesForBuildingType(Bot1BuildTypes::Road);
    const bool possible = affordable || trading_->CheckTradingPossibility(state, playerId, needed, true);
    if (!possible) {
        return {};
    }
    const RoadCoordinateList places = corner == nullptr
                                          ? building_->GetCoordinatesToPlaceRoad(state, player)
                                          : building_->GetCoordinatesToPlaceBridgeAndRoad(state, *corner, player).first;
    std::shared_ptr<Bot1RoadAction> best;
    for (const auto& place : places) {
        if (!place) {
            continue;
        }
        const double value = bestRoad_.GetRoadCoordinateImportanceFactor(state, *place, player, false, 1, nullptr) +
                             NodeFactorAwardForExplorationBonus(state, *place);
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
    return std::dynamic_pointer_cast<Bot1RoadAction>(sequences.front().Actions->front());
}

StatePtr Bot1RoadLogic::PlayRoadAction(StatePtr state, const Guid& playerId, const Bot1RoadAction& action)
{
    if (!action.Position) {
        return state;
    }
    return building_->PlaceRoad(std::move(state), playerId, *action.Position, action.IsFree);
}

} // namespace BrimholtGameplay
