/*
 * Draws uniform integers from a Mersenne twister; both Next overloads end in the range version,
 * which holds the one check for an empty range.
 */
#include "engine/core/board/random_source.hpp"

#include <stdexcept>

namespace BrimholtGameplay::Board {

namespace {

std::mt19937 MakeGenerator(std::optional<std::uint32_t> seed)
{
    if (seed) {
        return std::mt19937{*seed};
    }
    std::random_device device;
    std::seed_seq sequence{device(), device(), device(), device()};
    return std::mt19937{sequence};
}

} // namespace

DefaultRandomSource::DefaultRandomSource(std::optional<std::uint32_t> seed) : generator_(MakeGenerator(seed)) {}

int DefaultRandomSource::Next(int max)
{
    return Next(0, max);
}

int DefaultRandomSource::Next(int min, int max)
{
    if (max <= min) {
        throw std::out_of_range("Random range is empty");
    }
    // The distribution includes both ends, so max - 1 keeps max out: Next(1, 7) yields 1 to 6.
    return std::uniform_int_distribution<int>{min, max - 1}(generator_);
}

} // namespace BrimholtGameplay::Board
