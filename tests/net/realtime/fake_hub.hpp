#pragma once
// A hub without a connection, for the front: it records each request (the hub method and the record's JSON) and
// hands back a task the test completes, and it raises results and events as the real hub does after its hand-over.
#include <string>
#include <utility>
#include <vector>

#include "contract/codec/json.hpp"
#include "platform/events/event.hpp"
#include "session/game/multiplayer_hub_interface.hpp"

namespace bh_test {

class FakeHub final : public session::IMultiplayerHub
{
  public:
    struct Sent
    {
        std::string Method;
        std::string Argument;
        session::GameTask Task;
    };

    bool IsInitialized() const override { return initialized; }
    void Initialize() override { initialized = true; }
    bool IsReady() const override { return true; }

    session::GameTask InvokeAsync(std::string_view method, const std::string& argumentJson) override
    {
        sent.push_back(Sent{std::string(method), argumentJson, session::GameTask{}});
        return sent.back().Task;
    }

    platform::events::Subscription AddRealtimeEventHandler(RealtimeEventHandler handler) override
    {
        return realtime.Subscribe(std::move(handler));
    }
    platform::events::Subscription AddOperationEventHandler(OperationEventHandler handler) override
    {
        return operations.Subscribe(std::move(handler));
    }
    platform::events::Subscription AddGameSessionEventHandler(RealtimeEventHandler handler) override
    {
        return gameSessions.Subscribe(std::move(handler));
    }
    std::size_t RealtimeSubscriberCount() const override { return realtime.Count() + gameSessions.Count(); }
    bool IsGameSessionRunning() const override { return !gameSessions.Empty(); }
    void ForceDisconnect() override {}

    void Raise(const contract::RealtimeEventResponse& response)
    {
        realtime.Raise(response);
        gameSessions.Raise(response);
    }
    void Raise(const contract::OperationResultEvent& result) { operations.Raise(result); }

    bool initialized = false;
    std::vector<Sent> sent;
    platform::events::Event<const contract::RealtimeEventResponse&> realtime;
    platform::events::Event<const contract::RealtimeEventResponse&> gameSessions;
    platform::events::Event<const contract::OperationResultEvent&> operations;
};

} // namespace bh_test
