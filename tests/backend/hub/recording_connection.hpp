/*
 * Turns the frames a hub pushes into typed results and events and stores them in order of arrival,
 * under one mutex. Send and Close wake the waiting test, which then searches the whole store
 * again, so a message that came before the wait began counts as well. WaitFor gives the earliest
 * match and WaitForResult the latest. A test that repeats a step therefore calls Clear first, or
 * an older message may answer for the new one.
 */
#pragma once
// A hub connection of the tests that keeps every frame the hub sends it, decoded: "OperationResult" arguments and
// "Event" envelopes (base64, then the contract's reader). Waiting is bounded; nothing is asserted on time.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/hub/hub_clients.hpp"
#include "contract/codec/json.hpp"
#include "contract/events/realtime_event_response.hpp"
#include "contract/rest/byte_array.hpp"

namespace bh_test {

// Send fills exactly one of the two for each message.
struct HubReceived
{
    std::optional<contract::OperationResultEvent> Result;
    std::optional<contract::BaseEvent> Event;
};

class RecordingConnection final : public backend::hub::IHubConnection
{
  public:
    // A frame holds one message or several, each ended by its record separator.
    void Send(backend::hub::ServerMessagePtr message) override
    {
        const auto& frame = message->Frame;
        // Also guarantees that the search below finds a separator for every message, so end is
        // never npos. The test for empty comes first because back() needs a character.
        if (frame.empty() || frame.back() != '\x1e') {
            throw std::logic_error("a frame without its separator");
        }
        // The whole frame is decoded before the lock is taken, so a message that fails to parse
        // leaves the store untouched.
        std::vector<HubReceived> messages;
        for (std::size_t start = 0; start < frame.size();) {
            const auto end = frame.find('\x1e', start);
            const auto json = nlohmann::json::parse(frame.substr(start, end - start));
            // Steps over the separator. With two messages of 10 and 5 characters the frame is 17
            // long: start goes 0, 11, 17 and the loop ends.
            start = end + 1;
            HubReceived received;
            if (json.at("target") == "OperationResult") {
                received.Result = contract::read_json_value<contract::OperationResultEvent>(json.at("arguments").at(0));
            } else {
                const auto bytes = contract::ByteArray::FromBase64(json.at("arguments").at(0).get<std::string>());
                received.Event = contract::RealtimeEventResponse::Decode(bytes.value().Data).value().Data;
            }
            messages.push_back(std::move(received));
        }
        // All messages of a frame go in under one lock, so a waiting test never sees half of one.
        std::lock_guard lock(mutex_);
        for (auto& received : messages) {
            received_.push_back(std::move(received));
        }
        changed_.notify_all();
    }
    void Close(const std::string& error) override
    {
        std::lock_guard lock(mutex_);
        closed_ = error;
        changed_.notify_all();
    }

    // The first event of the kind from `from` on that passes the test; nullopt after the wait.
    template <class Event>
    std::optional<Event> WaitFor(std::function<bool(const Event&)> test = {},
                                 std::chrono::seconds wait = std::chrono::seconds(30))
    {
        std::unique_lock lock(mutex_);
        std::optional<Event> found;
        // The predicate is tried before the first sleep, so a match already stored returns at
        // once.
        changed_.wait_for(lock, wait, [&] {
            for (const auto& received : received_) {
                if (received.Event) {
                    if (const auto* event = received.Event->template get_if<Event>();
                        event && (!test || test(*event))) {
                        // A copy, so the caller's event outlives a later Clear.
                        found = *event;
                        return true;
                    }
                }
            }
            return false;
        });
        return found;
    }

    std::optional<contract::OperationResultEvent> WaitForResult(contract::OperationType type,
                                                                std::chrono::seconds wait = std::chrono::seconds(30))
    {
        std::unique_lock lock(mutex_);
        std::optional<contract::OperationResultEvent> found;
        changed_.wait_for(lock, wait, [&] {
            for (const auto& received : received_) {
                if (received.Result && received.Result->OperationType == type) {
                    // No return here: later results overwrite earlier ones, so the newest answer
                    // of this type wins.
                    found = received.Result;
                }
            }
            return found.has_value();
        });
        return found;
    }

    // Does not wait; call it after waiting for an event known to follow those being counted.
    template <class Event> int Count()
    {
        std::lock_guard lock(mutex_);
        int count = 0;
        for (const auto& received : received_) {
            count += received.Event && received.Event->template holds<Event>() ? 1 : 0;
        }
        return count;
    }

    // Every event of the kind received so far that passes the test, in order.
    template <class Event> std::vector<Event> Events(std::function<bool(const Event&)> test = {})
    {
        std::lock_guard lock(mutex_);
        std::vector<Event> found;
        for (const auto& received : received_) {
            if (received.Event) {
                if (const auto* event = received.Event->template get_if<Event>(); event && (!test || test(*event))) {
                    found.push_back(*event);
                }
            }
        }
        return found;
    }

    void Clear()
    {
        std::lock_guard lock(mutex_);
        // The reason for closing is kept; only messages go.
        received_.clear();
    }

    std::optional<std::string> Closed()
    {
        std::lock_guard lock(mutex_);
        return closed_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<HubReceived> received_;
    std::optional<std::string> closed_;
};

} // namespace bh_test
