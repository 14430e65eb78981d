#pragma once
// The rate of new guest accounts: a burst, then a steady rate, on the service's clock. Every client of a loopback
// back end shares one address, so the bound is the back end's, not a client's. Thread-safe.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>

namespace backend::rest {

struct ServiceState;

class GuestRate
{
  public:
    using Time = std::chrono::system_clock::time_point;

    GuestRate(std::size_t burst, double perSecond)
        : burst_(static_cast<double>(std::max<std::size_t>(burst, 1))), perSecond_(std::max(perSecond, 0.0)),
          tokens_(burst_)
    {
    }

    struct Taken
    {
        bool Allowed = false;
        // On the first refusal after a run of allowed ones, and on the first allowed one after refusals (with their
        // count): the moments worth a log line.
        bool FirstRefusal = false;
        std::optional<std::size_t> RefusedBefore;
    };

    Taken Take(Time now)
    {
        std::lock_guard lock(mutex_);
        if (last_) {
            // A clock set back refills nothing.
            const auto elapsed = std::chrono::duration<double>(std::max(now - *last_, Time::duration::zero())).count();
            tokens_ = std::min(burst_, tokens_ + elapsed * perSecond_);
        }
        last_ = std::max(now, last_.value_or(now));
        Taken taken;
        if (tokens_ >= 1.0) {
            tokens_ -= 1.0;
            taken.Allowed = true;
            if (refused_ > 0) {
                taken.RefusedBefore = refused_;
                refused_ = 0;
            }
        } else {
            taken.FirstRefusal = refused_++ == 0;
        }
        return taken;
    }

  private:
    const double burst_;
    const double perSecond_;
    std::mutex mutex_;
    double tokens_;
    std::optional<Time> last_;
    std::size_t refused_ = 0;
};

// Lets a new guest account be made within the back end's rate, else throws ApiError (429); the log hears when
// refusals start and, once they end, how many there were.
void CheckGuestRate(ServiceState& state);

} // namespace backend::rest
