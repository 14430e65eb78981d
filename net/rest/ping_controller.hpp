#pragma once
// Tells whether the back end can be reached: a looping health ping on the root's frame time, short while offline
// and long while online, and pings forced by callers. "Healthy" is online; anything else, every error included,
// is offline. One ping at a time: a cycle that ends while a ping is outstanding sends nothing, and a forced ping
// then waits for the outstanding one's outcome. Maintenance is never reported. Main thread only.
#include <functional>
#include <vector>

#include "net/rest/base_timer.hpp"
#include "net/rest/command_factory.hpp"
#include "net/rest/persistent_root.hpp"
#include "net/rest/ping_controller_interface.hpp"
#include "platform/events/event.hpp"

namespace net::rest {

class PingController final : public IPingController
{
  public:
    using StateCallback = std::function<void(bool isOnline)>;
    using CompleteCallback = std::function<void(bool isOnline, bool isMaintenance)>;

    PingController(IPersistentRoot& persistentRoot, CommandFactory& commandFactory);
    PingController(const PingController&) = delete;
    PingController& operator=(const PingController&) = delete;

    // Raised when either flag changes.
    platform::events::Event<bool, bool> ServerConnectionChanged;

    // Ignored while the ping runs: the first call's intervals and callback stay.
    void Start(float shortInterval, float longInterval, StateCallback onStateChanged) override;
    // onComplete (may be empty) hears the flags once the outcome has been applied.
    void ForcePing(CompleteCallback onComplete) override;
    // Kept; never called by the controller.
    void SetupPopUpCall(StateCallback callPopup) { callPopup_ = std::move(callPopup); }

    bool IsServerOnline() const override { return isServerOnline_; }
    bool IsServerMaintenance() const { return isServerMaintenance_; }

    const BaseTimer& Timer() const { return pingTimer_; }

  private:
    void ExecutePing(CompleteCallback onComplete);
    void OnOutcome(bool isOnline);
    void ChangeServerState(bool isOnline, bool isMaintenance);

    CommandFactory& commandFactory_;
    BaseTimer pingTimer_;
    float shortInterval_ = 0.0F;
    float longInterval_ = 0.0F;
    bool isServerOnline_ = false;
    bool isServerMaintenance_ = false;
    StateCallback onStateChanged_;
    StateCallback callPopup_;
    bool pingOutstanding_ = false;
    std::vector<CompleteCallback> completions_;
    platform::events::Subscription updated_;
};

} // namespace net::rest
