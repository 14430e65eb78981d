#pragma once

#include "engine/core/models/models.hpp"

namespace BrimholtGameplay::LongestRoute {

// The longest trail along the player's own roads and bridges: no piece is used twice, and no corner that
// holds another player's building is passed through (a trail may start or end on one). The search
// backtracks, so the answer does not depend on the order of the pieces.
int Calculate(const Models::BrimholtStateModel& state, const Models::GamePlayerModel& player);

} // namespace BrimholtGameplay::LongestRoute
