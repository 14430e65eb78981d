#pragma once
// The realtime hub's low-level interface: the session's sends and event stream (every operation record goes under
// its hub method once connected; while no connection is usable it logs its warning and fails with
// session::NotConnectedError), the "OperationResult" stream, whether a connection is usable, and the testers'
// forced disconnect. Main thread only.
#include <cstddef>
#include <functional>

#include "app/essentials/disposable.hpp"
#include "contract/events/lobby_events.hpp"
#include "contract/hub/operations.hpp"
#include "session/game/base_hub.hpp"

namespace net::realtime {

class IBaseHub : public session::IMultiplayerHub, public app::IInitializable
{
  public:
    using OperationEventHandler = std::function<void(const contract::OperationResultEvent&)>;

    // The handler is called until the subscription is dropped.
    virtual platform::events::Subscription AddOperationEventHandler(OperationEventHandler handler) = 0;
    // How many listen to the realtime events: the front, and during an online game also the game service.
    virtual std::size_t RealtimeSubscriberCount() const = 0;
    // A game session holds its event subscription.
    virtual bool IsGameSessionRunning() const = 0;

    // Stops and disposes the connection without waiting; its close is handled like any other. No connection: nothing.
    virtual void ForceDisconnect() = 0;
};

// The client's one hub.
class IMultiplayerHub : public IBaseHub
{
};

} // namespace net::realtime
