#pragma once

#include "engine/core/services/rule_service_types.hpp"
#include "engine/rules/board/board_index.hpp"

#include <utility>

namespace BrimholtGameplay::Placement {

// Where a player may build. Every function only reads the state (through a BoardIndex of it) and answers
// a new list of the board's own coordinate objects.

// The corner test on a board corner: some land tile (neither water nor port) around it, in set-up none
// disabled on initial, no building on it and none on an adjacent corner.
bool CornerAvailable(const BoardIndex& index, const Models::Map::NodeModel& node, bool anywere);

// The corner test for any corner; fails with "Node not found" for one that is not on the board.
bool AvailableForBuildNode(const BoardIndex& index, const Models::Coordinates::NodeCoordinateModel& corner,
                           bool anywere);

// What the player is offered for a village or city. "forCity" is asked only once the player owns a
// building and the request is not a set-up one, so a configuration id the caller cannot resolve fails
// only there.
template <class IsCity>
NodeCoordinateList CandidateCorners(const BoardIndex& index, const Models::GamePlayerModel& player, bool anywere,
                                    IsCity&& forCity);

NodeCoordinateList EveryAvailableCorner(const BoardIndex& index, bool anywere);
NodeCoordinateList VillageCorners(const Models::GamePlayerModel& player);
NodeCoordinateList NetworkEndCorners(const BoardIndex& index, const Models::GamePlayerModel& player);

// Empty road (bridge) places joining the player's buildings and the ends of his roads (bridges); not
// past a corner built on by another player unless his own piece of that kind reaches the far end; none
// that already carries a piece of the other kind.
RoadCoordinateList CandidateRoads(const Models::BrimholtStateModel& state, const BoardIndex& index,
                                  const Models::GamePlayerModel& player);
RoadCoordinateList CandidateBridges(const Models::BrimholtStateModel& state, const BoardIndex& index,
                                    const Models::GamePlayerModel& player);

// The empty road and bridge places at the corner of the player's building on that corner: (roads, bridges).
std::pair<RoadCoordinateList, RoadCoordinateList> SetupEdges(const BoardIndex& index,
                                                             const Models::Coordinates::NodeCoordinateModel& corner,
                                                             const Models::GamePlayerModel& player);

// The same over every building of the player: what a set-up road or bridge may take.
std::pair<RoadCoordinateList, RoadCoordinateList> SetupEdgesOfPlayer(const BoardIndex& index,
                                                                     const Models::GamePlayerModel& player);

bool BuildingHasWall(const Models::Building::BuildingModel& building, const Models::GamePlayerModel& player);
// The player's cities and metropolises without a wall.
BuildingList AvailableWalls(const Models::GamePlayerModel& player);

bool ContainsCorner(const NodeCoordinateList& corners, const BoardIndex& index, const Models::Map::NodeModel& node);
bool ContainsEdge(const RoadCoordinateList& edges, const BoardIndex& index,
                  const Models::Coordinates::RoadCoordinateModel& edge);

template <class IsCity>
NodeCoordinateList CandidateCorners(const BoardIndex& index, const Models::GamePlayerModel& player, bool anywere,
                                    IsCity&& forCity)
{
    if (player.Buildings.empty() || anywere) {
        return EveryAvailableCorner(index, anywere);
    }
    if (forCity()) {
        return VillageCorners(player);
    }
    return NetworkEndCorners(index, player);
}

} // namespace BrimholtGameplay::Placement
