/*
 * Turns one signed change of a sum into changes per player, worked out by division instead of
 * point by point. SpreadRealmChange trims a rise to the room left under the int32 limit and passes
 * it to Raise, or passes the size of a fall to Lower; both rewrite the list in place. The empty
 * list must be turned away first, because Raise divides by its size.
 */
#include "engine/cheats/realm_strength.hpp"

#include <algorithm>
#include <limits>

namespace BrimholtGameplay::Cheat {

namespace {

constexpr std::int64_t kMaxPower = std::numeric_limits<std::int32_t>::max();

void Raise(std::vector<std::int32_t>& powers, std::int64_t points)
{
    const auto n = static_cast<std::int64_t>(powers.size());
    const std::int64_t each = points / n;
    const std::int64_t extra = points % n;
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t raised = powers[static_cast<std::size_t>(i)] + each + (i < extra ? 1 : 0);
        // The cap matters when negative powers keep the total low while one player is already near
        // the limit.
        powers[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(std::min(raised, kMaxPower));
    }
}

// Each pass takes one point from every player above 0; the last, partial pass from the first ones in list order.
void Lower(std::vector<std::int32_t>& powers, std::int64_t points)
{
    while (points > 0) {
        std::int64_t positive = 0;
        std::int64_t lowest = kMaxPower;
        for (const auto power : powers) {
            if (power > 0) {
                ++positive;
                lowest = std::min<std::int64_t>(lowest, power);
            }
        }
        if (positive == 0) {
            return;
        }
        // Stops at the lowest power, as the number of payers changes there. With {3, 3} and 3
        // points: one pass gives {2, 2}, then 1 point for two players makes passes 0 and the first
        // pays, {1, 2}.
        const std::int64_t passes = std::min(lowest, points / positive);
        for (auto& power : powers) {
            if (power > 0) {
                if (passes > 0) {
                    power = static_cast<std::int32_t>(power - passes);
                } else if (points > 0) {
                    --power;
                    --points;
                }
            }
        }
        points -= passes * positive;
    }
}

} // namespace

void SpreadRealmChange(std::vector<std::int32_t>& powers, std::int64_t delta)
{
    if (powers.empty()) {
        return;
    }
    std::int64_t total = 0;
    for (const auto power : powers) {
        total += power;
    }
    if (delta > 0) {
        // The realm's strength is an int32 sum too.
        Raise(powers, std::min(delta, std::max<std::int64_t>(kMaxPower - total, 0)));
    } else {
        Lower(powers, -delta);
    }
}

} // namespace BrimholtGameplay::Cheat
