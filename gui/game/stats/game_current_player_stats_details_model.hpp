#pragma once
// The numbers of one row of the in-game statistics: the player's current record as it stands, taken whole. A blank
// one (every number 0) holds the best value of each column for the popup that fills it.
#include "contract/game/stats_records.hpp"

namespace gui::stats {

using GameCurrentPlayerStatsDetailsModel = contract::PlayerGameCurrentStatsDto;

} // namespace gui::stats
