// An edge of the board, named by its two corners.
#pragma once

#include "engine/core/models/coordinates/node_coordinate_model.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace BrimholtGameplay::Models::Coordinates {

struct RoadCoordinateModel
{
  public:
    // Index of the place in the board's road or bridge list; never compared.
    std::int32_t Id = 0;
    std::shared_ptr<NodeCoordinateModel> Node1;
    std::shared_ptr<NodeCoordinateModel> Node2;

    // Same ends in either order, each compared with the corner "=="; Id is ignored.
    bool Equals(const RoadCoordinateModel* other) const noexcept;

    // Sum (wrapping) of the ends' identity hashes.
    std::size_t IdentityHash() const noexcept;
};

// The edge "==": same object or both null; one null is false; otherwise left.Equals(right).
bool SameEdge(const RoadCoordinateModel* left, const RoadCoordinateModel* right) noexcept;
inline bool SameEdge(const std::shared_ptr<RoadCoordinateModel>& left,
                     const std::shared_ptr<RoadCoordinateModel>& right) noexcept
{
    return SameEdge(left.get(), right.get());
}

inline bool operator==(const RoadCoordinateModel& left, const RoadCoordinateModel& right) noexcept
{
    return SameEdge(&left, &right);
}

// Keeps the first of every group of edges equal by value, in order. A linear scan on purpose:
// corner equality is a subset test, so no value hash could agree with it.
std::vector<std::shared_ptr<RoadCoordinateModel>>
DistinctEdges(const std::vector<std::shared_ptr<RoadCoordinateModel>>& edges);

} // namespace BrimholtGameplay::Models::Coordinates
