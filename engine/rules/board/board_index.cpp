#include "engine/rules/board/board_index.hpp"

#include <stdexcept>

namespace BrimholtGameplay {

using Models::Map::MapRoadModel;
using Models::Map::NodeModel;

namespace {

Models::Map::GameMapModel& RequireBoard(Models::BrimholtStateModel& state)
{
    if (!state.GameMap) {
        throw std::logic_error("The game has no runtime board yet");
    }
    return *state.GameMap;
}

} // namespace

BoardIndex::BoardIndex(Models::BrimholtStateModel& state) : board_(&RequireBoard(state))
{
    if (board_->MapModel) {
        tiles_.reserve(board_->MapModel->Hexes.size());
        for (const auto& tile : board_->MapModel->Hexes) {
            tiles_.try_emplace(tile.Id, &tile);
        }
    }
    nodesById_.reserve(board_->Nodes.size());
    nodesByCorner_.reserve(board_->Nodes.size());
    for (const auto& node : board_->Nodes) {
        nodesById_.try_emplace(node.Id, &node);
        if (node.NodeCoordinate) {
            nodesByCorner_.try_emplace(node.NodeCoordinate.get(), &node);
        }
    }
    for (const auto& building : state.Buildings) {
        if (const NodeModel* node = FindNode(building->NodeCoordinate.get())) {
            occupied_.insert(node);
        }
    }
    IndexPlaces(board_->Roads, roadPlaces_);
    IndexPlaces(board_->Bridges, bridgePlaces_);
}

const Models::Map::HexModel* BoardIndex::Tile(const Guid& tileId) const
{
    auto it = tiles_.find(tileId);
    return it == tiles_.end() ? nullptr : it->second;
}

const NodeModel& BoardIndex::NodeById(const Guid& nodeId) const
{
    auto it = nodesById_.find(nodeId);
    if (it == nodesById_.end()) {
        return board_->GetNodeById(nodeId); // throws the board's own error
    }
    return *it->second;
}

const NodeModel* BoardIndex::FindNode(const Corner& corner) const
{
    if (auto it = nodesByCorner_.find(&corner); it != nodesByCorner_.end()) {
        return it->second;
    }
    for (const auto& node : board_->Nodes) {
        if (node.NodeCoordinate && node.NodeCoordinate->Equals(&corner)) {
            return &node;
        }
    }
    return nullptr;
}

std::pair<const void*, const void*> BoardIndex::Key(const NodeModel* a, const NodeModel* b)
{
    return a < b ? std::pair<const void*, const void*>{a, b} : std::pair<const void*, const void*>{b, a};
}

void BoardIndex::IndexPlaces(std::vector<MapRoadModel>& places, PlaceMap& into)
{
    into.reserve(places.size());
    for (auto& place : places) {
        if (!place.Coordinates) {
            continue;
        }
        const NodeModel* a = FindNode(place.Coordinates->Node1.get());
        const NodeModel* b = FindNode(place.Coordinates->Node2.get());
        if (a != nullptr && b != nullptr) {
            into.try_emplace(Key(a, b), &place); // the first place wins, as a scan of the list would find it
        }
    }
}

MapRoadModel* BoardIndex::Place(const PlaceMap& places, const Corner* a, const Corner* b) const
{
    const NodeModel* nodeA = FindNode(a);
    const NodeModel* nodeB = FindNode(b);
    if (nodeA == nullptr || nodeB == nullptr) {
        return nullptr;
    }
    auto it = places.find(Key(nodeA, nodeB));
    return it == places.end() ? nullptr : it->second;
}

} // namespace BrimholtGameplay
