// The alternative computer player's buildings, placements and roads.

#include "engine/bots/b0/bot0_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/models/models.hpp"
#include "engine/rules/support/rule_context.hpp"

#include <algorithm>
#include <stdexcept>

namespace BrimholtGameplay {

using Models::Coordinates::NodeCoordinateModel;
using Models::Coordinates::SameCorner;

namespace {

// Raised when a choice has no candidates. During set-up and the round the exception is caught and
// logged in PlaySetup and PlayRound, so it ends that step early and not the game.
[[noreturn]] void NoElements()
{
    throw std::invalid_argument("Sequence contains no elements");
}

// Compares through SameCorner and not by pointer, so an allowed corner held in a different object
// from the board's still matches.
bool Contains(const NodeCoordinateList& corners, const NodeCoordinateModel* corner)
{
    return std::any_of(corners.begin(), corners.end(),
                       [corner](const auto& allowed) { return SameCorner(allowed.get(), corner); });
}

// The board's corners, in board order, that are among the allowed ones.
std::vector<const Models::Map::NodeModel*> Candidates(const Models::BrimholtStateModel& state,
                                                      const NodeCoordinateList& allowed)
{
    // Board order matters to the callers: it decides between equally heavy corners and picks the
    // first gold corner for a city. Without a map the list is empty. The pointers lead into the
    // map's node list and hold only while that list is unchanged.
    std::vector<const Models::Map::NodeModel*> found;
    if (!state.GameMap) {
        return found;
    }
    for (const auto& node : state.GameMap->Nodes) {
        if (Contains(allowed, node.NodeCoordinate.get())) {
            found.push_back(&node);
        }
    }
    return found;
}

// The first of the heaviest.
const Models::Map::NodeModel* Heaviest(const std::vector<const Models::Map::NodeModel*>& candidates)
{
    const Models::Map::NodeModel* best = nullptr;
    for (const auto* node : candidates) {
        // The strict comparison keeps the earlier node on a tie: weights 5, 8, 8 give the second
        // node, not the third.
        if (best == nullptr || node->Weight > best->Weight) {
            best = node;
        }
    }
    return best;
}

// The first random tile production: the gold. A configuration without one cannot tell gold tiles.
const contract::TileProductionConfigDto* GoldProduction(const contract::BrimholtConfigDto& config)
{
    if (config.TileProductionsConfig) {
        for (const auto& production : RuleSupport::Items(config.TileProductionsConfig->Productions)) {
            if (production.IsRandom) {
                return &production;
            }
        }
    }
    NoElements();
}

} // namespace

ResourceAmountList Bot0Logic::CostOf(BuildingType buildingType) const
{
    const auto& entry = config_->BuildingPlacingConfig().GetBuildingByType(buildingType);
    return Bot1TradeLogic::ResourcesListFromDto(RuleSupport::Items(entry.Resources));
}

// Finds the corner on the board and answers its weight. An unknown corner throws instead of
// counting as zero, which would quietly rank its road among the others.
std::int32_t Bot0Logic::WeightOf(const StatePtr& state, const NodeCoordinateModel& corner) const
{
    if (state->GameMap) {
        for (const auto& node : state->GameMap->Nodes) {
            if (SameCorner(node.NodeCoordinate.get(), &corner)) {
                return node.Weight;
            }
        }
    }
    throw std::invalid_argument("Node not found");
}

bool Bot0Logic::TradeAvailable(StatePtr state, const Guid& playerId, BuildingType buildingType)
{
    auto& player = state->GetPlayerById(playerId);
    const auto& entry = config_->BuildingPlacingConfig().GetBuildingByType(buildingType);
    // The place is checked before the resources, so a trade is never offered for a building that
    // has nowhere to stand.
    if (building_->GetCoordinatesToPlaceBuilding(state, player, entry.BuildingId, false).empty()) {
        return false;
    }
    return trading_->CheckTradingPossibility(state, playerId, CostOf(buildingType), true);
}

bool Bot0Logic::VillageTradeAvailable(StatePtr state, const Guid& playerId)
{
    return TradeAvailable(std::move(state), playerId, BuildingType::Village);
}

bool Bot0Logic::CityTradeAvailable(StatePtr state, const Guid& playerId)
{
    return TradeAvailable(std::move(state), playerId, BuildingType::City);
}

bool Bot0Logic::AvailableBuilding(StatePtr state, const Guid& playerId)
{
    const bool village =
        building_->IsVillageAvailableToBuild(state, playerId) || VillageTradeAvailable(state, playerId);
    const bool city = building_->IsCityAvailableToBuild(state, playerId) || CityTradeAvailable(state, playerId);
    // Roads count only when they can be built outright; unlike villages and cities they have no
    // route through a trade.
    const bool road = building_->IsRoadAvailableToBuild(state, playerId);
    return village || city || road;
}

StatePtr Bot0Logic::PlayBuildingAction(StatePtr state, const Guid& playerId)
{
    // Plays at most one building per call, in the order city, city after a trade, village, village
    // after a trade, road. A city reached by trading therefore goes ahead of a village that could
    // be built at once.
    const bool village = building_->IsVillageAvailableToBuild(state, playerId);
    const bool city = building_->IsCityAvailableToBuild(state, playerId);
    const bool road = building_->IsRoadAvailableToBuild(state, playerId);
    if (city) {
        return PlaceCityAction(state, playerId);
    }
    if (CityTradeAvailable(state, playerId)) {
        state = Trade(state, playerId, CostOf(BuildingType::City));
        return PlaceCityAction(state, playerId);
    }
    if (village) {
        return PlaceVillageAction(state, playerId);
    }
    if (VillageTradeAvailable(state, playerId)) {
        state = Trade(state, playerId, CostOf(BuildingType::Village));
        return PlaceVillageAction(state, playerId);
    }
    if (road) {
        // The null corner lets the road start anywhere the rules allow, and it is paid for.
        return PlayRoadAction(state, playerId, nullptr, false);
    }
    return state;
}

// Places the building on the heaviest allowed corner and answers that corner, which the set-up
// needs for its road. The state PlaceBuilding returns is not passed on: callers continue with the
// state they gave, so the placement has to show in that same object. Throws when no allowed corner
// is on the board.
NodeCoordinatePtr Bot0Logic::PlaceBuildingAtBestLocation(StatePtr state, const Guid& playerId,
                                                         BuildingType buildingType, bool free)
{
    auto& player = state->GetPlayerById(playerId);
    const auto& entry = config_->BuildingPlacingConfig().GetBuildingByType(buildingType);
    const auto allowed = building_->GetCoordinatesToPlaceBuilding(state, player, entry.BuildingId, free);
    const auto* best = Heaviest(Candidates(*state, allowed));
    if (best == nullptr) {
        NoElements();
    }
    // Copied before the placement because best points into the map's node list, while the corner
    // is still needed afterwards.
    auto corner = best->NodeCoordinate;
    building_->PlaceBuilding(state, playerId, entry.BuildingId, *corner, free);
    return corner;
}

StatePtr Bot0Logic::PlaceVillageAction(StatePtr state, const Guid& playerId)
{
    PlaceBuildingAtBestLocation(state, playerId, BuildingType::Village, false);
    return state;
}

StatePtr Bot0Logic::PlaceCityAction(StatePtr state, const Guid& playerId)
{
    const auto& config = config_->GetConfig();
    auto& player = state->GetPlayerById(playerId);
    const auto& entry = config_->BuildingPlacingConfig().GetBuildingByType(BuildingType::City);
    const auto candidates =
        Candidates(*state, building_->GetCoordinatesToPlaceBuilding(state, player, entry.BuildingId, false));

    // Looked up when the first known hex is met and then kept for the remaining corners. A
    // configuration without a random production thus throws only once there is a hex to compare.
    const contract::TileProductionConfigDto* gold = nullptr;
    auto isGold = [&](const Models::Map::NodeModel& node) {
        // Without the map model no corner counts as gold, and the weight alone decides.
        if (!state->GameMap->MapModel) {
            return false;
        }
        for (const auto& attached : node.NodeCoordinate->AttachedHexes) {
            // A named copy: clang does not let a lambda capture a structured binding.
            const auto& tileId = attached.second;
            // An empty id means no hex is attached on this side, so there is nothing to look up.
            if (tileId.IsEmpty()) {
                continue;
            }
            const auto& hexes = state->GameMap->MapModel->Hexes;
            const auto hex = std::find_if(hexes.begin(), hexes.end(), [&](const auto& h) { return h.Id == tileId; });
            if (hex == hexes.end()) {
                continue;
            }
            if (gold == nullptr) {
                gold = GoldProduction(config);
            }
            if (hex->TileConfigId == gold->TileConfigId) {
                return true;
            }
        }
        return false;
    };
    const Models::Map::NodeModel* chosen = nullptr;
    // The first gold corner in board order wins even if a later one is heavier; weights matter
    // only when no candidate touches gold.
    for (const auto* node : candidates) {
        if (isGold(*node)) {
            chosen = node;
            break;
        }
    }
    if (chosen == nullptr) {
        chosen = Heaviest(candidates);
    }
    if (chosen == nullptr) {
        NoElements();
    }
    // A city goes only where the player's own village stands; if none is found on the chosen
    // corner, the state is returned unchanged. Returning from inside the loop also avoids walking
    // on through Buildings after the placement may have altered it.
    for (const auto& piece : player.Buildings) {
        if (piece->BuildingType == BuildingType::Village && SameCorner(piece->NodeCoordinate, chosen->NodeCoordinate)) {
            return building_->PlaceBuilding(state, playerId, entry.BuildingId, *chosen->NodeCoordinate, false);
        }
    }
    return state;
}

// Weighs each possible road by one of its end corners and builds the one with the highest weight.
// A given corner limits the choice to roads from there, as in the set-up; null takes all places
// open to the player. Throws when nothing is left to choose from.
StatePtr Bot0Logic::PlayRoadAction(StatePtr state, const Guid& playerId, const NodeCoordinateModel* corner, bool free)
{
    auto& player = state->GetPlayerById(playerId);
    const RoadCoordinateList edges = corner == nullptr
                                         ? building_->GetCoordinatesToPlaceRoad(state, player)
                                         : building_->GetCoordinatesToPlaceBridgeAndRoad(state, *corner, player).first;
    std::vector<std::pair<std::int32_t, RoadCoordinatePtr>> entries;
    const bool hasRoads = !player.Roads.empty();
    for (const auto& edge : edges) {
        if (!edge || !edge->Node1 || !edge->Node2) {
            continue;
        }
        if (hasRoads) {
            // A road is worth the corner it leads to. If one of the player's roads touches Node1,
            // the new one leads to Node2, otherwise Node1 is weighed. With Node1 at 4, Node2 at 9
            // and an own road ending at Node1, the edge enters with 9.
            const bool continues = std::any_of(player.Roads.begin(), player.Roads.end(), [&](const auto& road) {
                const auto& own = road->RoadCoordinateModel;
                return own && (SameCorner(own->Node1, edge->Node1) || SameCorner(own->Node2, edge->Node1));
            });
            entries.emplace_back(WeightOf(state, continues ? *edge->Node2 : *edge->Node1), edge);
        } else {
            // Without roads, an edge whose Node1 carries an own building is entered twice, once
            // for each end, so its better end decides. Weights of 11 for Node1 and 7 for Node2
            // give the entries 7 and 11, and the edge competes with 11. Other edges are entered
            // with Node1 alone.
            const bool built = std::any_of(player.Buildings.begin(), player.Buildings.end(), [&](const auto& piece) {
                return SameCorner(piece->NodeCoordinate, edge->Node1);
            });
            if (built) {
                entries.emplace_back(WeightOf(state, *edge->Node2), edge);
            }
            entries.emplace_back(WeightOf(state, *edge->Node1), edge);
        }
    }
    if (entries.empty()) {
        NoElements();
    }
    // Heaviest first; the stable sort leaves equal weights in the order in which the edges were
    // offered, so the same position gives the same road.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    building_->PlaceRoad(state, playerId, *entries.front().second, free);
    return state;
}

// Raises the first city in the player's own list at no cost. The culture track is ignored: it has
// no influence on which city is taken. The loop is left as soon as the piece is placed, because
// the placement may change the list being walked.
StatePtr Bot0Logic::PlaceMetropolis(StatePtr state, const Guid& playerId, BrimholtCultureType)
{
    const auto& player = state->GetPlayerById(playerId);
    for (const auto& piece : player.Buildings) {
        if (piece->BuildingType == BuildingType::City) {
            const auto& entry = config_->BuildingPlacingConfig().GetBuildingByType(BuildingType::Metropolis);
            return building_->PlaceBuilding(state, playerId, entry.BuildingId, *piece->NodeCoordinate, true);
        }
    }
    // No city to raise: nothing is placed.
    return state;
}

} // namespace BrimholtGameplay
