#pragma once

#include "engine/core/services/random_logic_interface.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace BrimholtGameplay {

// One pseudo-random sequence per game, seeded from the system's entropy source, or from a given seed so a
// test or a replay can repeat a game.
class RandomLogic final : public IRandomLogic
{
  public:
    RandomLogic() = default;
    explicit RandomLogic(std::uint32_t seed) : seed_(seed) {}

    void Initialize(Core::IBrimholtLogicProvider& provider) override;
    int Next(int max) override;
    int Next(int min, int max) override;

  private:
    std::optional<std::uint32_t> seed_;
    std::mt19937 generator_{std::random_device{}()};
};

} // namespace BrimholtGameplay
