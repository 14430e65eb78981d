// The runtime board built when a game is prepared: corners, road and bridge places, islands.
#pragma once

#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/coordinates/road_coordinate_model.hpp"
#include "engine/core/models/map/map_description.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace BrimholtGameplay::Models::Map {

// One corner of the runtime board.
struct NodeModel
{
    Guid Id{};
    // The board's one object for this corner; pieces and places share it.
    std::shared_ptr<Coordinates::NodeCoordinateModel> NodeCoordinate;
    std::int32_t Weight = 0;
};

// A place where a road or a bridge may stand. An edge that is both shares one
// RoadCoordinateModel between its road place and its bridge place.
struct MapRoadModel
{
    std::shared_ptr<Coordinates::RoadCoordinateModel> Coordinates;
    bool IsEmpty = false;
};

class HexIsland
{
  public:
    HexIsland(const Guid& islandId, std::vector<Guid> hexes, std::set<Guid> visitors);
    // A new island with a fresh id and no visitors.
    explicit HexIsland(std::vector<Guid> hexes);

    const Guid& IslandId() const noexcept { return islandId_; }
    std::vector<Guid>& Hexes() noexcept { return hexes_; }
    const std::vector<Guid>& Hexes() const noexcept { return hexes_; }
    std::set<Guid>& Visitors() noexcept { return visitors_; }
    const std::set<Guid>& Visitors() const noexcept { return visitors_; }

    void AddVisitor(const Guid& playerId) { visitors_.insert(playerId); }

  private:
    Guid islandId_;
    std::vector<Guid> hexes_;
    std::set<Guid> visitors_;
};

struct GameMapModel
{
    // The prepared map; tiles are reached through it once the game is prepared.
    std::optional<Map::MapModel> MapModel;
    std::vector<NodeModel> Nodes;
    std::vector<MapRoadModel> Roads;
    std::vector<MapRoadModel> Bridges;
    std::vector<HexIsland> Islands;

    // Throws std::invalid_argument "Node with id: {0} not found!".
    NodeModel& GetNodeById(const Guid& id);
    const NodeModel& GetNodeById(const Guid& id) const;
};

} // namespace BrimholtGameplay::Models::Map
