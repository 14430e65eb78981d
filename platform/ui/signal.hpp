// A list of callbacks raised in subscription order. Removing a callback while the signal is being raised is safe:
// the slot is cleared and compacted after the outermost raise ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::ui {

using SlotId = std::uint64_t;

template <typename... Args> class Signal
{
  public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    // A copy has the same subscribers and a life of its own.
    Signal(const Signal& other) : slots_(other.slots_), lastId_(other.lastId_) {}
    Signal& operator=(const Signal& other)
    {
        slots_ = other.slots_;
        lastId_ = other.lastId_;
        return *this;
    }
    ~Signal() { *alive_ = false; }

    SlotId Add(Callback callback)
    {
        slots_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }

    void Remove(SlotId id)
    {
        for (auto& slot : slots_) {
            if (slot.id == id) {
                slot.callback = nullptr;
                dirty_ = true;
            }
        }
        Compact();
    }

    void Clear()
    {
        for (auto& slot : slots_) {
            slot.callback = nullptr;
        }
        dirty_ = true;
        Compact();
    }

    bool Empty() const
    {
        for (const auto& slot : slots_) {
            if (slot.callback) {
                return false;
            }
        }
        return true;
    }

    // A callback may destroy the object that owns the signal (a close button destroying its popup): the raise
    // then stops without touching the signal again.
    void Raise(Args... args)
    {
        const std::shared_ptr<bool> alive = alive_;
        struct Raising
        {
            Signal& s;
            const std::shared_ptr<bool>& alive;
            Raising(Signal& signal, const std::shared_ptr<bool>& a) : s(signal), alive(a) { ++s.raising_; }
            ~Raising()
            {
                if (*alive) {
                    --s.raising_;
                    s.Compact();
                }
            }
        } guard(*this, alive);
        // Slots added during the raise are not called until the next one.
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count && *alive; ++i) {
            if (slots_[i].callback) {
                auto callback = slots_[i].callback; // the slot may be removed while it runs
                callback(args...);
            }
        }
    }

  private:
    struct Slot
    {
        SlotId id;
        Callback callback;
    };

    void Compact()
    {
        if (raising_ > 0 || !dirty_) {
            return;
        }
        std::erase_if(slots_, [](const Slot& s) { return !s.callback; });
        dirty_ = false;
    }

    std::vector<Slot> slots_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    SlotId lastId_ = 0;
    int raising_ = 0;
    bool dirty_ = false;
};

} // namespace platform::ui
