#include "engine/core/models/value_types.hpp"

#include <random>

namespace BrimholtGameplay {

Guid NewGuid()
{
    // One generator per thread: the engine runs on one thread, and tests may run others.
    thread_local std::mt19937_64 generator{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64{seed};
    }()};
    return Guid::Random(generator);
}

} // namespace BrimholtGameplay
