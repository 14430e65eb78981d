/*
 * Works out where a player may place buildings, roads, bridges and walls. Corners and edges are
 * resolved through a BoardIndex to the board's own nodes, so that different coordinate objects for
 * one place compare equal by node address. CornerAvailable is the shared test behind the corner
 * lists, and CandidateEdges is the shared search behind roads and bridges: it collects empty
 * places around the player's buildings and pieces, then filters them. The Contains functions check
 * a requested place against such a list.
 */
#include "engine/rules/board/placement_rules.hpp"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace BrimholtGameplay::Placement {

using Models::GamePlayerModel;
using Models::Building::BuildingModel;
using Models::Building::RoadModel;
using Models::Coordinates::NodeCoordinateModel;
using Models::Coordinates::RoadCoordinateModel;
using Models::Map::MapRoadModel;
using Models::Map::NodeModel;
namespace BT = Models::Building;

namespace {

using EdgeKey = std::pair<const NodeModel*, const NodeModel*>;

// The two halves are weighted differently, so swapped ends would usually hash apart; keys must
// therefore come from KeyOf, which fixes their order.
struct EdgeKeyHash
{
    std::size_t operator()(const EdgeKey& key) const noexcept
    {
        return std::hash<const void*>{}(key.first) * 31u + std::hash<const void*>{}(key.second);
    }
};

// Orders the ends by address, so an edge read from A to B and the same edge read from B to A give
// one key.
EdgeKey KeyOf(const NodeModel* a, const NodeModel* b)
{
    return a < b ? EdgeKey{a, b} : EdgeKey{b, a};
}

// An end that is not on the board becomes a null pointer in the key; callers that may be given
// such an edge have to check for it.
EdgeKey KeyOf(const BoardIndex& index, const RoadCoordinateModel& edge)
{
    return KeyOf(index.FindNode(edge.Node1.get()), index.FindNode(edge.Node2.get()));
}

enum class PlaceKind { Road, Bridge };

// The empty places of one kind at a corner, in the order of its adjacent corners.
void CollectAvailableAttachedToNode(const BoardIndex& index, const NodeCoordinateModel* corner, PlaceKind kind,
                                    RoadCoordinateList& collected)
{
    // A corner that is not on the board adds nothing, and is not treated as an error.
    const NodeModel* node = index.FindNode(corner);
    if (node == nullptr) {
        return;
    }
    for (const Guid& neighbourId : node->NodeCoordinate->AttachedNodes) {
        const NodeModel& neighbour = index.NodeById(neighbourId);
        MapRoadModel* place = kind == PlaceKind::Road
                                  ? index.RoadPlace(node->NodeCoordinate.get(), neighbour.NodeCoordinate.get())
                                  : index.BridgePlace(node->NodeCoordinate.get(), neighbour.NodeCoordinate.get());
        // The lookup gives null where the two corners are not joined by a place of the wanted
        // kind, for example when a road is asked for and only a bridge fits.
        if (place != nullptr && place->IsEmpty) {
            collected.push_back(place->Coordinates);
        }
    }
}

// Runs in two passes: the first gathers the empty places at the player's corners, the second drops
// repeats, places cut off by a foreign building and places that already carry the other kind. The
// result keeps the order of gathering: buildings first, then pieces.
RoadCoordinateList CandidateEdges(const Models::BrimholtStateModel& state, const BoardIndex& index,
                                  const GamePlayerModel& player, PlaceKind kind)
{
    const auto& ownPieces = kind == PlaceKind::Road ? player.Roads : player.Bridges;
    const auto& otherKindOnBoard = kind == PlaceKind::Road ? state.Bridges : state.Roads;

    RoadCoordinateList collected;
    for (const auto& building : player.Buildings) {
        CollectAvailableAttachedToNode(index, building->NodeCoordinate.get(), kind, collected);
    }
    for (const auto& piece : ownPieces) {
        CollectAvailableAttachedToNode(index, piece->RoadCoordinateModel->Node1.get(), kind, collected);
        CollectAvailableAttachedToNode(index, piece->RoadCoordinateModel->Node2.get(), kind, collected);
    }

    // The first building of another owner on each corner, by its place in the state's list.
    std::unordered_map<const NodeModel*, std::size_t> firstForeign;
    // Indices rise through the loop and try_emplace never overwrites, so each corner keeps its
    // lowest index, which the filter below compares.
    for (std::size_t k = 0; k < state.Buildings.size(); ++k) {
        const auto& building = state.Buildings[k];
        if (building->OwnerId == player.PlayerId) {
            continue;
        }
        if (const NodeModel* node = index.FindNode(building->NodeCoordinate.get())) {
            firstForeign.try_emplace(node, k);
        }
    }
    // Holds only ends of the same kind: when roads are sought, a bridge of the player reaching the
    // far end does not count.
    std::unordered_set<const NodeModel*> ownEnds;
    for (const auto& piece : ownPieces) {
        ownEnds.insert(index.FindNode(piece->RoadCoordinateModel->Node1.get()));
        ownEnds.insert(index.FindNode(piece->RoadCoordinateModel->Node2.get()));
    }
    // Taken from the whole state rather than from the player, so a piece of the other kind blocks
    // the place whoever owns it.
    std::unordered_set<EdgeKey, EdgeKeyHash> carryOtherKind;
    for (const auto& piece : otherKindOnBoard) {
        carryOtherKind.insert(KeyOf(index, *piece->RoadCoordinateModel));
    }

    RoadCoordinateList result;
    std::unordered_set<EdgeKey, EdgeKeyHash> seen;
    for (const auto& edge : collected) {
        const NodeModel* a = index.FindNode(edge->Node1.get());
        const NodeModel* b = index.FindNode(edge->Node2.get());
        const EdgeKey key = KeyOf(a, b);
        // A place between two of the player's corners is collected from both sides, and is offered
        // once.
        if (!seen.insert(key).second) {
            continue; // a repeat: the first occurrence keeps its place
        }
        auto atA = firstForeign.find(a);
        auto atB = firstForeign.find(b);
        if (atA != firstForeign.end() || atB != firstForeign.end()) {
            // The earlier of the two buildings decides; the far end is the corner without it.
            const bool buildingOnA =
                atB == firstForeign.end() || (atA != firstForeign.end() && atA->second < atB->second);
            // If only A holds a foreign building, the far end is B. If A has building 2 of the
            // list and B has building 5, A decides and the far end is again B. The place then
            // stays only if one of the player's pieces of this kind ends at B.
            const NodeModel* farEnd = buildingOnA ? b : a;
            if (!ownEnds.contains(farEnd)) {
                continue;
            }
        }
        if (carryOtherKind.contains(key)) {
            continue;
        }
        result.push_back(edge);
    }
    return result;
}

} // namespace

// With anywere set, one tile disabled for set-up rules the corner out even if the others are
// usable. Nothing here asks whether the corner joins the player's network; NetworkEndCorners adds
// that by testing only the ends of his pieces.
bool CornerAvailable(const BoardIndex& index, const NodeModel& node, bool anywere)
{
    bool anyLand = false;
    for (const auto& [direction, tileId] : node.NodeCoordinate->AttachedHexes) {
        const Models::Map::HexModel* tile = index.Tile(tileId);
        // A direction without a tile on the board is passed over and counts neither as land nor as
        // an obstacle.
        if (tile == nullptr) {
            continue;
        }
        if (!tile->IsWater && !tile->HasPort()) {
            anyLand = true;
        }
        if (anywere && tile->IsDisabledOnInitial) {
            return false;
        }
    }
    if (!anyLand || index.Occupied(node)) {
        return false;
    }
    // Keeps at least two edges between buildings, whoever owns them: with corners A-B-C in a row
    // and a building on A, B is refused and C is still possible.
    for (const Guid& neighbourId : node.NodeCoordinate->AttachedNodes) {
        if (index.Occupied(index.NodeById(neighbourId))) {
            return false;
        }
    }
    return true;
}

bool AvailableForBuildNode(const BoardIndex& index, const NodeCoordinateModel& corner, bool anywere)
{
    const NodeModel* node = index.FindNode(corner);
    if (node == nullptr) {
        throw std::invalid_argument("Node not found");
    }
    return CornerAvailable(index, *node, anywere);
}

NodeCoordinateList EveryAvailableCorner(const BoardIndex& index, bool anywere)
{
    NodeCoordinateList corners;
    for (const auto& node : index.Board().Nodes) {
        if (CornerAvailable(index, node, anywere)) {
            corners.push_back(node.NodeCoordinate);
        }
    }
    return corners;
}

// These are the corners where a city can replace a village, so they skip CornerAvailable, which
// would refuse them as occupied.
NodeCoordinateList VillageCorners(const GamePlayerModel& player)
{
    NodeCoordinateList corners;
    for (const auto& building : player.Buildings) {
        if (building->BuildingType == BuildingType::Village) {
            corners.push_back(building->NodeCoordinate);
        }
    }
    return corners;
}

// Tests both ends of each road and bridge under the normal, not the set-up, rules. A corner where
// two of the player's pieces meet appears once for each of them, and an end that is not on the
// board throws through AvailableForBuildNode.
NodeCoordinateList NetworkEndCorners(const BoardIndex& index, const GamePlayerModel& player)
{
    NodeCoordinateList corners;
    auto offer = [&](const std::shared_ptr<NodeCoordinateModel>& end) {
        // Puts the node's own coordinate object in the list rather than the one held by the piece.
        if (AvailableForBuildNode(index, *end, false)) {
            corners.push_back(index.FindNode(*end)->NodeCoordinate);
        }
    };
    for (const auto* pieces : {&player.Roads, &player.Bridges}) {
        for (const auto& piece : *pieces) {
            offer(piece->RoadCoordinateModel->Node1);
            offer(piece->RoadCoordinateModel->Node2);
        }
    }
    return corners;
}

RoadCoordinateList CandidateRoads(const Models::BrimholtStateModel& state, const BoardIndex& index,
                                  const GamePlayerModel& player)
{
    return CandidateEdges(state, index, player, PlaceKind::Road);
}

RoadCoordinateList CandidateBridges(const Models::BrimholtStateModel& state, const BoardIndex& index,
                                    const GamePlayerModel& player)
{
    return CandidateEdges(state, index, player, PlaceKind::Bridge);
}

std::pair<RoadCoordinateList, RoadCoordinateList> SetupEdges(const BoardIndex& index, const NodeCoordinateModel& corner,
                                                             const GamePlayerModel& player)
{
    std::pair<RoadCoordinateList, RoadCoordinateList> edges;
    for (const auto& building : player.Buildings) {
        const auto& own = building->NodeCoordinate;
        // The address check is a shortcut for a caller passing the building's own coordinate;
        // buildings without a coordinate are skipped.
        if (own && (own.get() == &corner || own->Equals(&corner))) {
            CollectAvailableAttachedToNode(index, building->NodeCoordinate.get(), PlaceKind::Road, edges.first);
            CollectAvailableAttachedToNode(index, building->NodeCoordinate.get(), PlaceKind::Bridge, edges.second);
            // A city wall is a building entry of its own on the city's corner, so going on could
            // list the same places twice.
            break;
        }
    }
    return edges;
}

std::pair<RoadCoordinateList, RoadCoordinateList> SetupEdgesOfPlayer(const BoardIndex& index,
                                                                     const GamePlayerModel& player)
{
    std::pair<RoadCoordinateList, RoadCoordinateList> edges;
    for (const auto& building : player.Buildings) {
        CollectAvailableAttachedToNode(index, building->NodeCoordinate.get(), PlaceKind::Road, edges.first);
        CollectAvailableAttachedToNode(index, building->NodeCoordinate.get(), PlaceKind::Bridge, edges.second);
    }
    return edges;
}

// A wall is not a flag on the city but a separate CityWall entry, found by its corner among the
// player's buildings.
bool BuildingHasWall(const BuildingModel& building, const GamePlayerModel& player)
{
    for (const auto& own : player.Buildings) {
        if (own->BuildingType == BuildingType::CityWall &&
            Models::Coordinates::SameCorner(own->NodeCoordinate, building.NodeCoordinate)) {
            return true;
        }
    }
    return false;
}

// Answers the buildings that can still take a wall, not walls; the list shares the player's
// building objects.
BuildingList AvailableWalls(const GamePlayerModel& player)
{
    BuildingList walls;
    for (const auto& building : player.Buildings) {
        const bool large =
            building->BuildingType == BuildingType::City || building->BuildingType == BuildingType::Metropolis;
        if (large && !BuildingHasWall(*building, player)) {
            walls.push_back(building);
        }
    }
    return walls;
}

// Compares node addresses, so the node must come from the same board that the index was built on.
bool ContainsCorner(const NodeCoordinateList& corners, const BoardIndex& index, const NodeModel& node)
{
    for (const auto& corner : corners) {
        if (index.FindNode(corner.get()) == &node) {
            return true;
        }
    }
    return false;
}

bool ContainsEdge(const RoadCoordinateList& edges, const BoardIndex& index, const RoadCoordinateModel& edge)
{
    const EdgeKey wanted = KeyOf(index, edge);
    // Without this check, an edge with both ends off the board would match a candidate whose ends
    // are unknown too.
    if (wanted.first == nullptr || wanted.second == nullptr) {
        return false;
    }
    for (const auto& candidate : edges) {
        if (KeyOf(index, *candidate) == wanted) {
            return true;
        }
    }
    return false;
}

} // namespace BrimholtGameplay::Placement
