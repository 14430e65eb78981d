#pragma once
// Whether a map a player saves can be played by the rules the back end hosts its games with: every terrain and port
// id is one of the rules', there is land, and each seat finds a corner for its first village. The engine's own map
// checks (ids, links, numbers) run before this one.
#include <optional>
#include <string>

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/models/map/map_description.hpp"

namespace backend::rest {

// Nullopt when the map can be played by `seats` players, else why not.
std::optional<std::string> UnplayableReason(const BrimholtGameplay::Models::Map::MapModel& map,
                                            const contract::BrimholtConfigDto& rules, int seats);

} // namespace backend::rest
