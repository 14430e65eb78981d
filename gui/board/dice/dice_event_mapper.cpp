/*
 * Maps three events to fixed faces and sends every other value to a random draw.
 */
#include "gui/board/dice/dice_event_mapper.hpp"

#include <random>

namespace gui::dice {

int DiceEventMapper::ToNumber(contract::DiceEventType type)
{
    switch (type) {
    case contract::DiceEventType::Science:
        return 4;
    case contract::DiceEventType::Commerce:
        return 5;
    case contract::DiceEventType::Politics:
        return 6;
    default:
        break;
    }
    // Main thread only, like every caller.
    static std::minstd_rand generator{std::random_device{}()};
    // Both bounds are inclusive, so 4 to 6 stay reserved for the named events.
    return std::uniform_int_distribution<int>(1, 3)(generator);
}

} // namespace gui::dice
