#pragma once
// A small countdown driven by frame time (the sum of the frame steps, not the wall clock). Main thread only.
#include <functional>

namespace net::rest {

class BaseTimer
{
  public:
    BaseTimer() = default;
    explicit BaseTimer(std::function<void()> callbackTimerEnd) : callbackTimerEnd_(std::move(callbackTimerEnd)) {}

    bool IsEnabled = false;
    bool IsLoop = false;
    bool IsReverse = false; // Percent falls from 1 to 0
    float TickTime = 0.0F;  // seconds of one cycle
    float Percent = 0.0F;

    float CurrentTime() const { return currentTime_; }

    // Enabled only for a time above 0.
    void Start(float time, bool isReverse);
    void Stop(bool withCallback);
    void ResetCurrentTick() { currentTime_ = 0.0F; }
    void AddCallbackOfEachTick(std::function<void()> action) { callbackEachTick_ = std::move(action); }
    void Update(float dt);

  private:
    std::function<void()> callbackEachTick_;
    std::function<void()> callbackTimerEnd_;
    float currentTime_ = 0.0F;
};

} // namespace net::rest
