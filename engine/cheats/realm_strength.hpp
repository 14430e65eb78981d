#pragma once
// Spreading a change of the realm's strength over the players' military powers as a walk that adds or takes one
// point per player in list order, starting again at the first player after each pass, would; whole passes at once,
// so the cost does not grow with the change.
#include <cstdint>
#include <vector>

namespace BrimholtGameplay::Cheat {

// Moves the sum of the powers by delta, never below 0 for any player nor above the int32 limit in total.
void SpreadRealmChange(std::vector<std::int32_t>& powers, std::int64_t delta);

} // namespace BrimholtGameplay::Cheat
