#pragma once
// The client's one realtime hub as everything above it holds it: one invocation per operation record, under the
// record's hub method with the record as camel-cased JSON (each resolves when the hub has answered, or fails;
// while disconnected it logs its warning and fails with NotConnectedError), whether the hub is ready, the stream of
// decoded realtime events and that of "OperationResult"s, delivered on the main thread, and the testers' forced
// disconnect. The realtime hub (net::realtime::MultiplayerHub) implements it. Main thread only.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/essentials/disposable.hpp"
#include "contract/codec/json.hpp"
#include "contract/events/lobby_events.hpp"
#include "contract/events/realtime_event_response.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "platform/events/subscription.hpp"
#include "session/game/game_task.hpp"

namespace session {

// The failure of a hub request made while the connection is not connected.
class NotConnectedError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class IMultiplayerHub : public app::IInitializable
{
  public:
    using RealtimeEventHandler = std::function<void(const contract::RealtimeEventResponse&)>;
    using OperationEventHandler = std::function<void(const contract::OperationResultEvent&)>;

    // A connection exists and is connected.
    virtual bool IsReady() const = 0;

    // Invokes the hub method with its one argument, a JSON object.
    virtual GameTask InvokeAsync(std::string_view method, const std::string& argumentJson) = 0;

    // Every operation record goes under its own method: the record decides the name, never the caller.
    template <contract::BaseOperation Operation> GameTask SendAsync(const Operation& operation)
    {
        return InvokeAsync(contract::HubMethodOf(operation),
                           contract::write_json(operation, contract::JsonStyle::CamelCase));
    }

    // Each handler is called until its subscription is dropped.
    virtual platform::events::Subscription AddRealtimeEventHandler(RealtimeEventHandler handler) = 0;
    // The same events for a running game session, which the hub then knows to be running until the subscription
    // is dropped.
    virtual platform::events::Subscription AddGameSessionEventHandler(RealtimeEventHandler handler) = 0;
    virtual platform::events::Subscription AddOperationEventHandler(OperationEventHandler handler) = 0;
    // How many listen to the realtime events: the front, and during an online game also the game service.
    virtual std::size_t RealtimeSubscriberCount() const = 0;
    // A game session holds its event subscription.
    virtual bool IsGameSessionRunning() const = 0;

    // Stops and disposes the connection without waiting; its close is handled like any other. No connection: nothing.
    virtual void ForceDisconnect() = 0;
};

} // namespace session
