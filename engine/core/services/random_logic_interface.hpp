#pragma once

#include "engine/core/services/logic.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace BrimholtGameplay {

// The engine's one source of chance: every rule that draws asks this service, so one game draws from one
// sequence.
class IRandomLogic : public Core::ILogic
{
  public:
    // Uniform in [0, max); max must be above 0.
    virtual int Next(int max) = 0;
    // Uniform in [min, max), max excluded; max must be above min.
    virtual int Next(int min, int max) = 0;

    // In place, from the back: k = Next(n), n = n - 1, swap n and k. Lists of 0 or 1 item draw nothing.
    template <class T> void Shuffle(std::vector<T>& list)
    {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Next(n);
            --n;
            std::swap(list[static_cast<std::size_t>(n)], list[static_cast<std::size_t>(k)]);
        }
    }
};

} // namespace BrimholtGameplay
