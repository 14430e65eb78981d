#pragma once

#include "engine/core/models/models.hpp"

#include <utility>

namespace BrimholtGameplay::BoardPreparation {

// Steps of map preparation that work on the runtime board alone.

// A tile is open when it has no terrain: water and port tiles.
inline bool IsOpen(const Models::Map::HexModel& tile)
{
    return tile.TileConfigId == Guid{};
}
inline bool IsLand(const Models::Map::HexModel& tile)
{
    return tile.RandomTile || tile.TileConfigId != Guid{};
}

// (bridge place, road place) for an edge: a rim edge is always a road place and also a bridge place when
// its tile is open; between two tiles it is a bridge place when one is open and a road place when one is
// not.
std::pair<bool, bool> IsBridgeOrRoad(const Models::Map::GameMapModel& board,
                                     const Models::Coordinates::RoadCoordinateModel& edge);

// Lists every edge once in Roads and Bridges, each new place empty; an edge of both kinds shares one
// coordinate object, whose Id ends as its index among the road places.
void GeneratePossibleRoadsAndBridges(Models::Map::GameMapModel& board);

// Maximal groups of land tiles joined through neighbour links, in the order their first tile is met.
void IslandDetector(Models::Map::GameMapModel& board);

} // namespace BrimholtGameplay::BoardPreparation
