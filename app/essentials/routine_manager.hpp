#pragma once
// Starts and stops frame-stepped routines on the main-thread scheduler; StopAllCoroutines stops only the routines
// started through this manager.
#include <vector>

#include "platform/async/scheduler.hpp"

namespace app {

class IRoutineManager
{
  public:
    virtual ~IRoutineManager() = default;
    virtual platform::async::RoutineHandle StartCoroutine(platform::async::Routine routine) = 0;
    virtual void StopCoroutine(platform::async::RoutineHandle handle) = 0;
    virtual void StopAllCoroutines() = 0;
};

class RoutineManager final : public IRoutineManager
{
  public:
    explicit RoutineManager(platform::async::Scheduler& runner) : runner_(runner) {}

    platform::async::RoutineHandle StartCoroutine(platform::async::Routine routine) override;
    void StopCoroutine(platform::async::RoutineHandle handle) override;
    void StopAllCoroutines() override;

  private:
    platform::async::Scheduler& runner_;
    std::vector<platform::async::RoutineHandle> started_;
};

} // namespace app
