// Checks a map from outside (files, the back end) before the engine indexes into it.
#pragma once

#include "engine/core/models/map/map_description.hpp"

namespace BrimholtGameplay::Board {

// Throws InvalidMapError "Invalid map: {reason}" unless: at most MaxGridSide x MaxGridSide
// (sides and tile count), every tile has a non-empty id of its own, every neighbour id names a
// tile of the map whose opposite slot names this tile back, and every number lies in 0..12.
void ValidateMap(const Models::Map::MapModel& map);

} // namespace BrimholtGameplay::Board
