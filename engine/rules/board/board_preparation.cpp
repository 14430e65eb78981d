/*
 * Derives the road places, bridge places and islands of a runtime board from its nodes and tiles.
 * Edges come from the neighbour ids of each node's corner and are sorted into kinds by the tiles
 * that both ends touch; islands come from a flood fill over tile neighbours. Both generators
 * gather into local lists and replace the board's lists at the end, so an exception on the way
 * leaves the old ones in place. Replacing them invalidates pointers to the former places,
 * including those held by a BoardIndex made earlier.
 */
#include "engine/rules/board/board_preparation.hpp"

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace BrimholtGameplay::BoardPreparation {

using Models::Coordinates::RoadCoordinateModel;
using Models::Map::GameMapModel;
using Models::Map::HexModel;
using Models::Map::MapRoadModel;
using Models::Map::NodeModel;

namespace {

const HexModel& HexById(const Models::Map::MapModel& map, const Guid& id)
{
    for (const auto& tile : map.Hexes) {
        if (tile.Id == id) {
            return tile;
        }
    }
    // Reached when a corner names a tile that the map does not list; the exception ends the whole
    // generation.
    throw std::invalid_argument("Hex with id: " + ToString(id) + " not found!");
}

struct PairHash
{
    std::size_t operator()(const std::pair<const void*, const void*>& p) const noexcept
    {
        // The hash depends on the order of the pair, so callers must put the two pointers in one
        // fixed order first.
        return std::hash<const void*>{}(p.first) * 31u + std::hash<const void*>{}(p.second);
    }
};

} // namespace

std::pair<bool, bool> IsBridgeOrRoad(const GameMapModel& board, const RoadCoordinateModel& edge)
{
    std::vector<const HexModel*> shared;
    for (const auto& [direction, tileId] : edge.Node1->AttachedHexes) {
        // The empty id marks a side without a tile. Two rim corners could both carry it, and it
        // would then count as a shared tile.
        if (tileId == Guid{}) {
            continue;
        }
        bool inBoth = false;
        // Directions are ignored, since one tile lies in different directions from its two
        // corners.
        for (const auto& [otherDirection, otherId] : edge.Node2->AttachedHexes) {
            if (otherId == tileId) {
                inBoth = true;
                break;
            }
        }
        if (inBoth) {
            shared.push_back(&HexById(*board.MapModel, tileId));
        }
    }
    if (shared.empty()) {
        return {false, false};
    }
    if (shared.size() == 1) {
        return {IsOpen(*shared.front()), true};
    }
    // Two open tiles give {true, false}, two closed ones {false, true}, and one of each {true,
    // true}. Just the first two shared tiles are looked at.
    const bool anyOpen = IsOpen(*shared[0]) || IsOpen(*shared[1]);
    const bool anyClosed = !IsOpen(*shared[0]) || !IsOpen(*shared[1]);
    return {anyOpen, anyClosed};
}

void GeneratePossibleRoadsAndBridges(GameMapModel& board)
{
    std::vector<MapRoadModel> roads;
    std::vector<MapRoadModel> bridges;
    std::unordered_map<Guid, const NodeModel*, GuidHash> nodesById;
    for (const auto& node : board.Nodes) {
        // try_emplace keeps the first node when an id occurs twice.
        nodesById.try_emplace(node.Id, &node);
    }
    // Board corners are distinct objects, so an edge is known by its pair of corner objects.
    std::unordered_set<std::pair<const void*, const void*>, PairHash> classified;
    for (const auto& node : board.Nodes) {
        for (const Guid& neighbourId : node.NodeCoordinate->AttachedNodes) {
            auto found = nodesById.find(neighbourId);
            if (found == nodesById.end()) {
                continue;
            }
            const void* a = node.NodeCoordinate.get();
            const void* b = found->second->NodeCoordinate.get();
            // An edge is met from each end that lists the other. Ordering the pair by address
            // makes both meetings the same key, so the second insert fails and the edge is not
            // listed again.
            if (!classified.insert(a < b ? std::pair{a, b} : std::pair{b, a}).second) {
                continue;
            }
            auto edge = std::make_shared<RoadCoordinateModel>();
            // The edge takes the nodes' own corner objects rather than copies, because BoardIndex
            // recognises board corners by address.
            edge->Node1 = node.NodeCoordinate;
            edge->Node2 = found->second->NodeCoordinate;
            const auto [isBridge, isRoad] = IsBridgeOrRoad(board, *edge);
            if (isBridge) {
                // The order of these two blocks decides the final Id. An edge that becomes bridge
                // 4 and then road 9 ends with Id 9, and the bridge place shows 9 too because both
                // share the edge; so Id is not a reliable index into Bridges.
                edge->Id = static_cast<std::int32_t>(bridges.size());
                bridges.push_back(MapRoadModel{edge, true});
            }
            if (isRoad) {
                edge->Id = static_cast<std::int32_t>(roads.size());
                roads.push_back(MapRoadModel{edge, true});
            }
        }
    }
    board.Roads = std::move(roads);
    board.Bridges = std::move(bridges);
}

void IslandDetector(GameMapModel& board)
{
    const auto& tiles = board.MapModel->Hexes;
    std::unordered_map<Guid, std::size_t, GuidHash> indexById;
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        indexById.try_emplace(tiles[k].Id, k);
    }
    std::vector<bool> visited(tiles.size(), false);
    std::vector<Models::Map::HexIsland> islands;
    for (std::size_t start = 0; start < tiles.size(); ++start) {
        if (!IsLand(tiles[start]) || visited[start]) {
            continue;
        }
        // Depth first with an explicit stack: a large map must not run out of call stack.
        std::vector<Guid> island;
        std::vector<std::size_t> stack{start};
        visited[start] = true;
        while (!stack.empty()) {
            const std::size_t k = stack.back();
            stack.pop_back();
            island.push_back(tiles[k].Id);
            for (const Guid& neighbourId : tiles[k].Neighbors) {
                auto found = indexById.find(neighbourId);
                if (found == indexById.end() || visited[found->second]) {
                    continue;
                }
                // Marked when found, not when popped, so a tile with several neighbours in the
                // island is stacked once. Tiles that are not land get marked too, which costs
                // nothing because the outer loop skips them anyway.
                visited[found->second] = true;
                if (IsLand(tiles[found->second])) {
                    stack.push_back(found->second);
                }
            }
        }
        // The ids stand in the order the tiles were popped, not in map order.
        islands.emplace_back(std::move(island));
    }
    board.Islands = std::move(islands);
}

} // namespace BrimholtGameplay::BoardPreparation
