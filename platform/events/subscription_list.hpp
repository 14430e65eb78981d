#pragma once
// The subscriptions one object holds, dropped together. A copy of the object starts with none of them, as a copy
// of an Event does: they were made for the original.
#include <vector>

#include "platform/events/subscription.hpp"

namespace platform::events {

class SubscriptionList
{
  public:
    SubscriptionList() = default;
    SubscriptionList(const SubscriptionList&) {}
    SubscriptionList& operator=(const SubscriptionList&)
    {
        Clear();
        return *this;
    }
    SubscriptionList(SubscriptionList&&) noexcept = default;
    SubscriptionList& operator=(SubscriptionList&&) noexcept = default;
    ~SubscriptionList() = default;

    void Add(Subscription subscription) { items_.push_back(std::move(subscription)); }
    // Moved out first: dropping one may run code that adds to or clears this list.
    void Clear()
    {
        auto items = std::move(items_);
        items_.clear();
    }
    bool Empty() const { return items_.empty(); }

  private:
    std::vector<Subscription> items_;
};

} // namespace platform::events
