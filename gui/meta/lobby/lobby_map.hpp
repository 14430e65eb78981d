#pragma once
// The map of a map-details answer, as the lobby pages preview it: ids, name, seats and tiles of the details, and a
// size of the largest tile column by the largest row, each cut to a whole number (the details' own size fields,
// victory points and description are not used).
#include <optional>

#include "contract/map/map_records.hpp"
#include "engine/core/models/models.hpp"

namespace gui {

// Fails with the mapping's std::exception when the details are no map (a tile without its six neighbour slots).
BrimholtGameplay::Models::MapModel MapFromDetails(const contract::GameMapDetailsDto& details);
// The same for an answer from outside: none, with the failure logged, when the details are no map.
std::optional<BrimholtGameplay::Models::MapModel> TryMapFromDetails(const contract::GameMapDetailsDto& details);

} // namespace gui
