// Builds every corner of a map once, with its tiles and its adjacent corners.
#pragma once

#include "engine/core/board/board_errors.hpp"
#include "engine/core/models/map/game_map_model.hpp"
#include "engine/core/models/map/map_description.hpp"

#include <cstddef>
#include <vector>

namespace BrimholtGameplay::Board {

// The comparer that merges the corners made from each tile's point of view: equal when all
// entries of the first are in the second, counted as exactly three matches.
struct NodeEqualityComparer
{
    bool operator()(const Models::Map::NodeModel* first, const Models::Map::NodeModel* second) const noexcept;
};

class INodeFactory
{
  public:
    virtual ~INodeFactory() = default;
    // A new runtime board whose Nodes are the map's corners; its other members are left to the caller.
    virtual Models::Map::GameMapModel GenerateRuntimeModel(const Models::Map::MapModel& mapModel) = 0;
};

class NodeFactory final : public INodeFactory
{
  public:
    explicit NodeFactory(BoardErrorLog errorLog = {});

    Models::Map::GameMapModel GenerateRuntimeModel(const Models::Map::MapModel& mapModel) override;

    // Every (corner direction, tile id) pair of every tile is in exactly one corner; each corner
    // lists its adjacent corners once; weights are 0.
    std::vector<Models::Map::NodeModel> CreateNodes(const Models::Map::MapModel& map) const;

  private:
    BoardErrorLog errorLog_;
};

} // namespace BrimholtGameplay::Board
