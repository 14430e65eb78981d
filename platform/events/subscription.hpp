#pragma once
// The one handle of every subscription (bus receivers, signals, game event listeners, later handlers): move-only,
// it unsubscribes when destroyed or reset. A source that dies first leaves the handle harmless, and a source must
// accept a drop at any moment, also while it is delivering to the very subscription being dropped.
#include <cstdint>
#include <memory>
#include <utility>

namespace platform::events {

// What a subscription is cut from. Sources hold it in a shared_ptr so that a handle can outlive them.
class ISubscriptionSource
{
  public:
    virtual void Unsubscribe(std::uint64_t id) = 0;

  protected:
    ~ISubscriptionSource() = default;
};

class [[nodiscard]] Subscription
{
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<ISubscriptionSource> source, std::uint64_t id) : source_(std::move(source)), id_(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            source_ = std::move(other.source_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Unsubscribes now; later calls and the destructor do nothing.
    void Reset()
    {
        if (id_ == 0) {
            return;
        }
        const auto id = std::exchange(id_, 0);
        if (auto source = source_.lock()) {
            source_.reset();
            source->Unsubscribe(id);
        }
    }

    bool Active() const { return id_ != 0 && !source_.expired(); }

  private:
    std::weak_ptr<ISubscriptionSource> source_;
    std::uint64_t id_ = 0;
};

} // namespace platform::events
