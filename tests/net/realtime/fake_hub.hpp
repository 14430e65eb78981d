#pragma once
// A hub without a connection, for the front: it records each request (the hub method and the record's JSON) and
// hands back a task the test completes, and it raises results and events as the real hub does after its hand-over.
#include <string>
#include <utility>
#include <vector>

#include "contract/codec/json.hpp"
#include "net/realtime/base_hub_interface.hpp"

namespace bh_test {

class FakeHub final : public net::realtime::IMultiplayerHub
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

#define BH_FAKE_HUB_OPERATION(Member, Record, ...)                                                                     \
    session::GameTask Member(const contract::Record& operation) override                                               \
    {                                                                                                                  \
        return SendAsync(operation);                                                                                   \
    }
    BH_HUB_OPERATIONS(BH_FAKE_HUB_OPERATION)
#undef BH_FAKE_HUB_OPERATION

    SubscriptionId AddRealtimeEventHandler(RealtimeEventHandler handler) override
    {
        realtime.emplace_back(++last, std::move(handler));
        return last;
    }
    void RemoveRealtimeEventHandler(SubscriptionId id) override
    {
        std::erase_if(realtime, [id](auto& e) { return e.first == id; });
    }
    SubscriptionId AddOperationEventHandler(OperationEventHandler handler) override
    {
        operations.emplace_back(++last, std::move(handler));
        return last;
    }
    void RemoveOperationEventHandler(SubscriptionId id) override
    {
        std::erase_if(operations, [id](auto& e) { return e.first == id; });
    }
    std::size_t RealtimeSubscriberCount() const override
    {
        return realtime.size();
    }
    void ForceDisconnect() override {}

    void Raise(const contract::RealtimeEventResponse& response)
    {
        for (const auto& [id, handler] : std::vector(realtime)) {
            handler(response);
        }
    }
    void Raise(const contract::OperationResultEvent& result)
    {
        for (const auto& [id, handler] : std::vector(operations)) {
            handler(result);
        }
    }

    bool initialized = false;
    std::vector<Sent> sent;
    std::vector<std::pair<SubscriptionId, RealtimeEventHandler>> realtime;
    std::vector<std::pair<SubscriptionId, OperationEventHandler>> operations;
    SubscriptionId last = 0;
};

} // namespace bh_test
