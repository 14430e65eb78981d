// The face of the event die that shows a thrown event: science 4, commerce 5, politics 6, and the barbarian
// (or any value it does not know) on 1, 2 or 3, drawn afresh at each throw.
#pragma once

#include "contract/game/game_types.hpp"

namespace gui::dice {

struct DiceEventMapper
{
    static int ToNumber(contract::DiceEventType type);
};

} // namespace gui::dice
