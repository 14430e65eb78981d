/*
 * Seeds a pseudo-random generator and draws whole numbers from a range whose upper end is
 * excluded.
 */
#include "engine/rules/economy/random_logic.hpp"

#include <stdexcept>

namespace BrimholtGameplay {

void RandomLogic::Initialize(Core::IBrimholtLogicProvider&)
{
    generator_.seed(seed_ ? *seed_ : std::random_device{}());
}

int RandomLogic::Next(int max)
{
    return Next(0, max);
}

int RandomLogic::Next(int min, int max)
{
    // An empty range throws, so check a list for entries before drawing an index.
    if (max <= min) {
        throw std::out_of_range("Random range is empty");
    }
    // The distribution includes both ends, hence max - 1.
    return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

} // namespace BrimholtGameplay
