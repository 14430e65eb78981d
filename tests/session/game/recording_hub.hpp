/*
 * Lets tests see what is sent to the hub and feed events back without a network. Realtime and
 * game-session handlers share one event, so Raise reaches both, and tests set the connection flag
 * and clear the record directly.
 */
#pragma once
// A hub stand-in that records each invocation, method and JSON argument; while disconnected an invocation fails as
// the hub's do. A test raises realtime events through it.
#include <string>
#include <utility>
#include <vector>

#include "platform/events/event.hpp"
#include "session/game/multiplayer_hub_interface.hpp"

namespace session::testing {

class RecordingHub final : public IMultiplayerHub
{
  public:
    // Read by both IsReady and InvokeAsync, so one switch makes the hub unready and its calls
    // fail.
    bool connected = true;
    std::vector<std::pair<std::string, std::string>> invocations;
    platform::events::Event<const contract::RealtimeEventResponse&> handlers;

    bool IsReady() const override { return connected; }
    GameTask InvokeAsync(std::string_view method, const std::string& argumentJson) override
    {
        // Checked before recording, so a refused call leaves no trace in `invocations`.
        if (!connected) {
            return FailedTask(std::make_exception_ptr(
                NotConnectedError(std::string(method) + " Connection is not in a connected state.")));
        }
        // The method name is copied because a string_view does not own its text.
        invocations.emplace_back(std::string(method), argumentJson);
        return CompletedTask();
    }
    platform::events::Subscription AddRealtimeEventHandler(RealtimeEventHandler handler) override
    {
        return handlers.Subscribe(std::move(handler));
    }
    // Goes to the same event as the realtime handlers; a handler added both ways would be called
    // twice for each Raise.
    platform::events::Subscription AddGameSessionEventHandler(RealtimeEventHandler handler) override
    {
        return handlers.Subscribe(std::move(handler));
    }
    // Drops the handler and returns an empty subscription, so operation events cannot be raised
    // through this hub.
    platform::events::Subscription AddOperationEventHandler(OperationEventHandler) override { return {}; }
    std::size_t RealtimeSubscriberCount() const override { return handlers.Count(); }
    // Follows from the subscriptions: true as soon as one handler is registered.
    bool IsGameSessionRunning() const override { return !handlers.Empty(); }
    void ForceDisconnect() override {}
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void Raise(const contract::RealtimeEventResponse& response) { handlers.Raise(response); }
    std::vector<std::string> Methods() const
    {
        std::vector<std::string> methods;
        for (const auto& [method, json] : invocations) {
            methods.push_back(method);
        }
        return methods;
    }
};

} // namespace session::testing
