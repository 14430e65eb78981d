// The board's source of chance, injectable so tests can fix the draws.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace BrimholtGameplay::Board {

class IRandomSource
{
  public:
    virtual ~IRandomSource() = default;
    // Uniform in [0, max); max must be above 0.
    virtual int Next(int max) = 0;
    // Uniform in [min, max); max must be above min.
    virtual int Next(int min, int max) = 0;
};

// Mersenne twister seeded from std::random_device, or from a given seed for repeatable runs.
class DefaultRandomSource final : public IRandomSource
{
  public:
    explicit DefaultRandomSource(std::optional<std::uint32_t> seed = std::nullopt);

    int Next(int max) override;
    int Next(int min, int max) override;

  private:
    std::mt19937 generator_;
};

// Lets any object with Next(max) and Next(min, max) (such as the game's random service) serve
// where the board asks for an IRandomSource.
template <class Source> class RandomSourceAdapter final : public IRandomSource
{
  public:
    explicit RandomSourceAdapter(Source& source) : source_(source) {}
    int Next(int max) override { return source_.Next(max); }
    int Next(int min, int max) override { return source_.Next(min, max); }

  private:
    Source& source_;
};

} // namespace BrimholtGameplay::Board
