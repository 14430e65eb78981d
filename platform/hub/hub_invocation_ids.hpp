#pragma once
// The ids a client gives the invocations whose completion it waits for: "1", "2", ... unique per connection.
// Thread-safe.
#include <atomic>
#include <cstdint>
#include <string>

namespace platform::hub {

class HubInvocationIds
{
  public:
    std::string Next() { return std::to_string(next_.fetch_add(1, std::memory_order_relaxed)); }

  private:
    std::atomic<std::uint64_t> next_{1};
};

} // namespace platform::hub
