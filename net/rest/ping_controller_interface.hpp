#pragma once
// The back end's health ping: repeated on a timer, short while the server is unreachable and long while it is
// reachable, and forced on demand. Main thread only.
#include <functional>

namespace net::rest {

class IPingController
{
  public:
    virtual ~IPingController() = default;

    // Intervals in seconds. onStateChanged(isOnline) is called on every change of reachability; the state before
    // the first answer counts as unreachable. A second call while the ping runs changes nothing.
    virtual void Start(float shortInterval, float longInterval, std::function<void(bool)> onStateChanged) = 0;
    // One ping now; onComplete(isOnline, isMaintenance) once its answer is applied (may be empty).
    virtual void ForcePing(std::function<void(bool, bool)> onComplete) = 0;
    virtual bool IsServerOnline() const = 0;
};

} // namespace net::rest
