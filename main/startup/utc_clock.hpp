#pragma once
// The current UTC time as the application's tasks and states read it; tests bind a hand-set one.
#include <chrono>
#include <functional>

#include "contract/value/date_time.hpp"

namespace client {

struct UtcClock
{
    std::function<contract::DateTime()> Now = [] {
        return contract::DateTime::FromTimePoint(std::chrono::system_clock::now());
    };
};

} // namespace client
