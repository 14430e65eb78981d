/*
 * Compares corners by the tiles they name and edges by their two corners. Corner equality is
 * one-sided, so which operand stands on the left matters all the way up through SameCorner,
 * SameEdge and DistinctEdges.
 */
#include "engine/core/models/coordinates/node_coordinate_model.hpp"
#include "engine/core/models/coordinates/road_coordinate_model.hpp"

namespace BrimholtGameplay::Models::Coordinates {

bool NodeCoordinateModel::NamesAnyTile() const noexcept
{
    for (const auto& [direction, tileId] : AttachedHexes) {
        if (tileId != Guid{}) {
            return true;
        }
    }
    return false;
}

bool NodeCoordinateModel::Equals(const NodeCoordinateModel* other) const noexcept
{
    // Without the second test a corner with no pairs would pass the loop below untouched and equal
    // everything.
    if (other == nullptr || !NamesAnyTile()) {
        return false;
    }
    // With pairs {a: 1} here and {a: 1, b: 2} in the other the answer is true; asked the other way
    // round, b is missing and it is false.
    for (const auto& [direction, tileId] : AttachedHexes) {
        auto it = other->AttachedHexes.find(direction);
        if (it == other->AttachedHexes.end() || it->second != tileId) {
            return false;
        }
    }
    return true;
}

bool SameCorner(const NodeCoordinateModel* left, const NodeCoordinateModel* right) noexcept
{
    // Lets a corner that names no tile still match itself, which Equals would deny.
    if (left == right) {
        return true;
    }
    if (left == nullptr || right == nullptr) {
        return false;
    }
    return left->Equals(right);
}

bool RoadCoordinateModel::Equals(const RoadCoordinateModel* other) const noexcept
{
    if (other == nullptr) {
        return false;
    }
    return (SameCorner(Node1, other->Node1) && SameCorner(Node2, other->Node2)) ||
           (SameCorner(Node1, other->Node2) && SameCorner(Node2, other->Node1));
}

// A sum gives the same hash whichever end comes first.
std::size_t RoadCoordinateModel::IdentityHash() const noexcept
{
    // A missing end counts as 0 rather than being dereferenced.
    return (Node1 ? Node1->IdentityHash() : 0) + (Node2 ? Node2->IdentityHash() : 0);
}

bool SameEdge(const RoadCoordinateModel* left, const RoadCoordinateModel* right) noexcept
{
    if (left == right) {
        return true;
    }
    if (left == nullptr || right == nullptr) {
        return false;
    }
    return left->Equals(right);
}

std::vector<std::shared_ptr<RoadCoordinateModel>>
DistinctEdges(const std::vector<std::shared_ptr<RoadCoordinateModel>>& edges)
{
    std::vector<std::shared_ptr<RoadCoordinateModel>> result;
    result.reserve(edges.size());
    for (const auto& edge : edges) {
        bool seen = false;
        for (const auto& kept : result) {
            // The kept edge is on the left, so a later edge with extra pairs is dropped, while one
            // with fewer pairs may stay.
            if (SameEdge(kept, edge)) {
                seen = true;
                break;
            }
        }
        if (!seen) {
            result.push_back(edge);
        }
    }
    return result;
}

} // namespace BrimholtGameplay::Models::Coordinates
