#pragma once
// What the online game service needs of the realtime hub: one invocation per operation record, under the record's
// hub method with the record as camel-cased JSON (each resolves when the hub has answered, or fails; while
// disconnected it logs its warning and fails with NotConnectedError), whether the hub is ready, and the stream of
// decoded realtime events, delivered on the main thread. The realtime hub implements it.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "contract/codec/json.hpp"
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

class IBaseHub
{
  public:
    virtual ~IBaseHub() = default;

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
};

// The hub as the game layer holds it: the sends plus its realtime event stream.
class IMultiplayerHub : public IBaseHub
{
  public:
    using RealtimeEventHandler = std::function<void(const contract::RealtimeEventResponse&)>;

    // The handler is called until the subscription is dropped.
    virtual platform::events::Subscription AddRealtimeEventHandler(RealtimeEventHandler handler) = 0;
    // The same events for a running game session, which the hub then knows to be running until the subscription
    // is dropped.
    virtual platform::events::Subscription AddGameSessionEventHandler(RealtimeEventHandler handler)
    {
        return AddRealtimeEventHandler(std::move(handler));
    }
};

} // namespace session
