#pragma once
// A list of listeners of one outcome: persistent ones, and one-shot ones that run for the next dispatch only.
// Listeners are identified by the id their adding returned. Main thread only.
#include <cstdint>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace net::rest {

using ListenerId = std::uint64_t;

template <class... Args> class ActionWrapper
{
  public:
    using Callback = std::function<void(Args...)>;

    // No duplicate check: a callback added twice runs twice.
    ListenerId AddListener(Callback callback) { return Append(listeners_, std::move(callback)); }
    ListenerId AddOnce(Callback callback) { return Append(once_, std::move(callback)); }

    // Withdraws a persistent listener; a one-shot one leaves only by running or by RemoveAllListeners.
    void RemoveListener(ListenerId id)
    {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (it->first == id) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    void RemoveAllListeners()
    {
        listeners_.clear();
        once_.clear();
    }

    bool HasListeners() const { return !listeners_.empty() || !once_.empty(); }

    static std::vector<std::type_index> GetTypes() { return {std::type_index(typeid(Args))...}; }

    // Persistent listeners as they stood when the dispatch began, then the one-shot ones as they stood after them
    // (so a one-shot listener added by a persistent one runs now). A listener that throws stops the dispatch, and
    // the one-shot listeners then stay for the next one.
    void Dispatch(const Args&... args)
    {
        if (listeners_.empty() && once_.empty()) {
            return;
        }
        const auto persistent = listeners_;
        for (const auto& entry : persistent) {
            entry.second(args...);
        }
        const auto once = once_;
        for (const auto& entry : once) {
            entry.second(args...);
        }
        once_.clear();
    }

  private:
    using List = std::vector<std::pair<ListenerId, Callback>>;
    ListenerId Append(List& list, Callback callback)
    {
        list.emplace_back(++lastId_, std::move(callback));
        return lastId_;
    }

    List listeners_;
    List once_;
    ListenerId lastId_ = 0;
};

} // namespace net::rest
