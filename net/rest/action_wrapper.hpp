#pragma once
// The listener lists of one REST outcome: persistent listeners, each held by the Subscription its adding returned,
// and one-shot listeners that run for the next dispatch only and leave only by running or by RemoveAllListeners.
// Main thread only.
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/events/event.hpp"

namespace net::rest {

template <class... Args> class ActionWrapper
{
  public:
    using Callback = std::function<void(const Args&...)>;

    // No duplicate check: a callback added twice runs twice.
    [[nodiscard]] platform::events::Subscription AddListener(Callback callback)
    {
        return listeners_.Subscribe(std::move(callback));
    }
    void AddOnce(Callback callback) { once_.push_back(std::move(callback)); }

    void RemoveAllListeners()
    {
        listeners_.Clear();
        once_.clear();
    }

    bool HasListeners() const { return !listeners_.Empty() || !once_.empty(); }

    static std::vector<std::type_index> GetTypes() { return {std::type_index(typeid(Args))...}; }

    // Persistent listeners as they stood when the dispatch began, then the one-shot ones as they stood after them
    // (so a one-shot listener added by a persistent one runs now). A listener that throws stops the dispatch, and
    // the one-shot listeners then stay for the next one.
    void Dispatch(const Args&... args)
    {
        listeners_.Raise(args...);
        if (once_.empty()) {
            return;
        }
        const auto once = once_;
        for (const auto& callback : once) {
            callback(args...);
        }
        once_.clear();
    }

  private:
    platform::events::Event<const Args&...> listeners_;
    std::vector<Callback> once_;
};

} // namespace net::rest
