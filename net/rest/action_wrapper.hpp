#pragma once
// The listener lists of one REST outcome: persistent listeners, each held by the Subscription its adding returned,
// and one-shot listeners that run for the next dispatch only and leave only by running or by RemoveAllListeners.
// Beside the typed lists, untyped listeners see every dispatch as the wrapper and its arguments; an untyped
// listener is one handle, compared by identity, and is never in a list twice. Main thread only.
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/events/event.hpp"

namespace net::rest {

class BaseActionWrapper
{
  public:
    // The arguments of one dispatch, in order, each as a pointer to the argument (const T*), valid while the
    // listener runs.
    using Arguments = std::vector<std::any>;
    // The arguments are null for a wrapper without arguments.
    using BaseCallback = std::function<void(BaseActionWrapper&, const Arguments*)>;
    using BaseListener = std::shared_ptr<const BaseCallback>;

    virtual ~BaseActionWrapper() = default;

    // The wrapper's argument types in declaration order.
    virtual std::vector<std::type_index> GetTypes() const = 0;
    virtual void RemoveAllListeners()
    {
        base_.clear();
        onceBase_.clear();
    }

    // False (and nothing added) for an empty handle or one already in the list.
    bool AddListener(BaseListener listener) { return AddUnique(base_, std::move(listener)); }
    bool AddOnce(BaseListener listener) { return AddUnique(onceBase_, std::move(listener)); }
    // From the persistent list only; a one-shot listener leaves by running.
    void RemoveListener(const BaseListener& listener)
    {
        base_.erase(std::remove(base_.begin(), base_.end(), listener), base_.end());
    }

    // The untyped half of a dispatch: the persistent listeners as they stood when it began, then the one-shot
    // ones as they stood after them, which are then forgotten. A listener that throws stops the dispatch.
    void Dispatch(const Arguments* arguments)
    {
        if (base_.empty() && onceBase_.empty()) {
            return;
        }
        const auto persistent = base_;
        for (const auto& listener : persistent) {
            (*listener)(*this, arguments);
        }
        const auto once = onceBase_;
        for (const auto& listener : once) {
            (*listener)(*this, arguments);
        }
        onceBase_.clear();
    }

  protected:
    bool HasBaseListeners() const { return !base_.empty() || !onceBase_.empty(); }

  private:
    static bool AddUnique(std::vector<BaseListener>& list, BaseListener listener)
    {
        if (!listener || std::find(list.begin(), list.end(), listener) != list.end()) {
            return false;
        }
        list.push_back(std::move(listener));
        return true;
    }

    std::vector<BaseListener> base_;
    std::vector<BaseListener> onceBase_;
};

template <class... Args> class ActionWrapper final : public BaseActionWrapper
{
  public:
    using BaseType = BaseActionWrapper;
    using Callback = std::function<void(const Args&...)>;
    using BaseActionWrapper::AddListener;
    using BaseActionWrapper::AddOnce;
    using BaseActionWrapper::Dispatch;

    // No duplicate check: a callback added twice runs twice.
    [[nodiscard]] platform::events::Subscription AddListener(Callback callback)
    {
        return listeners_.Subscribe(std::move(callback));
    }
    void AddOnce(Callback callback) { once_.push_back(std::move(callback)); }

    void RemoveAllListeners() override
    {
        BaseActionWrapper::RemoveAllListeners();
        listeners_.Clear();
        once_.clear();
    }

    bool HasListeners() const { return !listeners_.Empty() || !once_.empty() || HasBaseListeners(); }

    std::vector<std::type_index> GetTypes() const override { return {std::type_index(typeid(Args))...}; }

    // Persistent listeners as they stood when the dispatch began, then the one-shot ones as they stood after them
    // (so a one-shot listener added by a persistent one runs now), then the untyped ones. A listener that throws
    // stops the dispatch, and the one-shot listeners not yet run then stay for the next one.
    void Dispatch(const Args&... args)
    {
        listeners_.Raise(args...);
        if (!once_.empty()) {
            const auto once = once_;
            for (const auto& callback : once) {
                callback(args...);
            }
            once_.clear();
        }
        if (!HasBaseListeners()) {
            return;
        }
        if constexpr (sizeof...(Args) == 0) {
            BaseActionWrapper::Dispatch(nullptr);
        } else {
            const Arguments arguments{std::any(&args)...};
            BaseActionWrapper::Dispatch(&arguments);
        }
    }

  private:
    platform::events::Event<const Args&...> listeners_;
    std::vector<Callback> once_;
};

} // namespace net::rest
