// A corner of the board, named by the tiles that meet there.
#pragma once

#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/coordinates/adjacent_node_list.hpp"
#include "engine/core/models/coordinates/attached_hex_map.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace BrimholtGameplay::Models::Coordinates {

// Each corner of the runtime board exists as one object, held by std::shared_ptr by its board
// node, by every piece on it and by every road or bridge place that ends there.
struct NodeCoordinateModel
{
  public:
    // Which corner of which tile this corner is: one pair per tile position touching it.
    AttachedHexMap AttachedHexes;
    // Ids of the adjacent board corners; empty in a corner made from an exchanged record.
    AdjacentNodeList AttachedNodes;
    // The place of this corner's node in the list of the board that made it, so that a look-up finds the node
    // without a search. A hint only: checked against the list on every use, and no part of the corner's value.
    std::size_t BoardSlot = NoBoardSlot;
    static constexpr std::size_t NoBoardSlot = static_cast<std::size_t>(-1);

    // Subset test: every pair of this corner is in the other with the same tile id; the other
    // may carry more pairs and AttachedNodes are not compared. A corner without any pair naming
    // a tile (all ids empty, or no pairs) equals nothing, so a request can never match a corner
    // by saying nothing about it.
    bool Equals(const NodeCoordinateModel* other) const noexcept;

    // True when at least one pair names a tile.
    bool NamesAnyTile() const noexcept;

    // Hash by object identity, for sets of the board's own corner objects.
    std::size_t IdentityHash() const noexcept { return std::hash<const void*>{}(this); }
};

// The corner "==": same object or both null; one null is false; otherwise left.Equals(right).
bool SameCorner(const NodeCoordinateModel* left, const NodeCoordinateModel* right) noexcept;
inline bool SameCorner(const std::shared_ptr<NodeCoordinateModel>& left,
                       const std::shared_ptr<NodeCoordinateModel>& right) noexcept
{
    return SameCorner(left.get(), right.get());
}

inline bool operator==(const NodeCoordinateModel& left, const NodeCoordinateModel& right) noexcept
{
    return SameCorner(&left, &right);
}

// Identity hashing and equality for sets of shared corner objects (the board's own objects).
struct CornerIdentityHash
{
    std::size_t operator()(const std::shared_ptr<NodeCoordinateModel>& corner) const noexcept
    {
        return std::hash<const void*>{}(corner.get());
    }
    std::size_t operator()(const NodeCoordinateModel* corner) const noexcept
    {
        return std::hash<const void*>{}(corner);
    }
};

} // namespace BrimholtGameplay::Models::Coordinates
