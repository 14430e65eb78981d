#pragma once
// A list of callbacks raised in subscription order; each subscriber holds the Subscription that takes it off.
// Dropping any subscription while the event is being raised is safe, the one being called included: a dropped
// callback is not called again and is destroyed only after the outermost raise. A callback may also destroy the
// object that owns the event (a close button destroying its popup): the raise then stops. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/events/subscription.hpp"

namespace platform::events {

template <typename... Args> class Event
{
  public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // Subscriptions belong to the one event they were made on: a copy starts with none.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&)
    {
        Clear();
        return *this;
    }
    ~Event()
    {
        state_->alive = false;
        state_->Drop();
    }

    Subscription Subscribe(Callback callback)
    {
        const auto id = ++state_->lastId;
        state_->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(callback)}));
        return Subscription(state_, id);
    }

    void Raise(Args... args)
    {
        // Held for the raise: the owner may be destroyed by a callback.
        const std::shared_ptr<State> state = state_;
        ++state->raising;
        struct Guard
        {
            State& s;
            ~Guard()
            {
                if (--s.raising == 0) {
                    s.Compact();
                }
            }
        } guard{*state};
        // Slots added during the raise are not called until the next one; slots never move while raising.
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count && state->alive; ++i) {
            Slot& slot = *state->slots[i];
            if (slot.id != 0) {
                slot.callback(args...);
            }
        }
    }

    // Takes every callback off; their subscriptions become no-ops.
    void Clear() { state_->Drop(); }

    bool Empty() const { return Count() == 0; }

    // The callbacks still subscribed.
    std::size_t Count() const
    {
        std::size_t count = 0;
        for (const auto& slot : state_->slots) {
            count += slot->id != 0 ? 1 : 0;
        }
        return count;
    }

  private:
    struct Slot
    {
        std::uint64_t id; // 0 once dropped
        Callback callback;
    };

    struct State final : ISubscriptionSource
    {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t lastId = 0;
        int raising = 0;
        bool alive = true;
        bool dirty = false;

        void Unsubscribe(std::uint64_t id) override
        {
            for (auto& slot : slots) {
                if (slot->id == id) {
                    slot->id = 0;
                    dirty = true;
                }
            }
            Compact();
        }
        void Drop()
        {
            for (auto& slot : slots) {
                slot->id = 0;
            }
            dirty = true;
            Compact();
        }
        void Compact()
        {
            if (raising > 0 || !dirty) {
                return;
            }
            dirty = false;
            // Moved out first: a destroyed callback may drop another subscription of this event.
            auto dead = std::move(slots);
            slots.clear();
            for (auto& slot : dead) {
                if (slot->id != 0) {
                    slots.push_back(std::move(slot));
                }
            }
        }
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace platform::events
