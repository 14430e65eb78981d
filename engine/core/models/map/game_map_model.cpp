/*
 * Builds islands and finds a board corner by its id with a linear scan, so each lookup costs time
 * in proportion to the number of corners.
 */
#include "engine/core/models/map/game_map_model.hpp"

#include <stdexcept>

namespace BrimholtGameplay::Models::Map {

HexIsland::HexIsland(const Guid& islandId, std::vector<Guid> hexes, std::set<Guid> visitors)
    : islandId_(islandId), hexes_(std::move(hexes)), visitors_(std::move(visitors))
{
}

HexIsland::HexIsland(std::vector<Guid> hexes) : islandId_(NewGuid()), hexes_(std::move(hexes)) {}

NodeModel& GameMapModel::GetNodeById(const Guid& id)
{
    // The const overload does the search; casting its result back is sound because this object is
    // non-const here.
    return const_cast<NodeModel&>(static_cast<const GameMapModel&>(*this).GetNodeById(id));
}

const NodeModel& GameMapModel::GetNodeById(const Guid& id) const
{
    for (const auto& node : Nodes) {
        if (node.Id == id) {
            return node;
        }
    }
    throw std::invalid_argument("Node with id: " + ToString(id) + " not found!");
}

} // namespace BrimholtGameplay::Models::Map
