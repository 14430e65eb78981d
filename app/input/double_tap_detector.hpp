#pragma once
// Pairs presses into double taps: a press pairs with the one before when it comes strictly within the delay and
// strictly closer than the threshold (compared squared). A completed pair forgets its time, so a third quick
// press starts a new pair.
#include "app/input/input_interface.hpp"

namespace app::input {

class DoubleTapDetector
{
  public:
    DoubleTapDetector(float delay, float thresholdSqr) : delay_(delay), thresholdSqr_(thresholdSqr) {}

    // Once a tick; true in the tick that completes a pair.
    bool Tick(bool pressed, Vector3 position, float now)
    {
        isDoubleTap_ = false;
        if (!pressed) {
            return false;
        }
        if (now - lastTapTime_ < delay_ && position.SqrDistance(lastClickPosition_) < thresholdSqr_) {
            isDoubleTap_ = true;
            lastTapTime_ = 0;
            return true;
        }
        lastTapTime_ = now;
        lastClickPosition_ = position;
        return false;
    }

    bool IsDoubleTap() const { return isDoubleTap_; }

  private:
    float delay_;
    float thresholdSqr_;
    float lastTapTime_ = 0;
    Vector3 lastClickPosition_{};
    bool isDoubleTap_ = false;
};

} // namespace app::input
