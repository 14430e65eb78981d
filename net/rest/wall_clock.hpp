#pragma once
// The wall clock of request time-outs and elapsed times; tests replace it.
#include <chrono>

namespace net::rest {

class IWallClock
{
  public:
    virtual ~IWallClock() = default;
    virtual std::chrono::steady_clock::time_point Now() const = 0;
};

class SteadyWallClock final : public IWallClock
{
  public:
    std::chrono::steady_clock::time_point Now() const override { return std::chrono::steady_clock::now(); }
};

} // namespace net::rest
