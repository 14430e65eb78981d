#pragma once
// A keyed cache over one map: no expiry, no capacity, no eviction. Clear disposes the values that are disposable.
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/essentials/disposable.hpp"

namespace app {

template <typename TKey, typename TValue> class DataCache
{
  public:
    virtual ~DataCache() = default;

    std::size_t Count() const { return cache_.size(); }
    std::map<TKey, TValue>& Cache() { return cache_; }
    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        values.reserve(cache_.size());
        for (const auto& [key, value] : cache_) {
            values.push_back(value);
        }
        return values;
    }

    virtual bool Contains(const TKey& key) const { return cache_.count(key) != 0; }
    // The default value when absent; nothing is added.
    virtual TValue Get(const TKey& key) const
    {
        auto it = cache_.find(key);
        return it == cache_.end() ? TValue{} : it->second;
    }
    virtual void AddOrUpdate(const TKey& key, TValue value) { cache_[key] = std::move(value); }
    virtual void Remove(const TKey& key) { cache_.erase(key); }
    // A failing Dispose ends the sweep; the cache then keeps every entry.
    virtual void Clear()
    {
        for (auto& [key, value] : cache_) {
            DisposeValue(value);
        }
        cache_.clear();
    }

  private:
    template <typename V> static void DisposeValue(V& value)
    {
        if constexpr (std::is_base_of_v<IDisposable, V>) {
            value.Dispose();
        } else if constexpr (requires { value.get(); }) {
            using Pointee = std::remove_reference_t<decltype(*value.get())>;
            if constexpr (std::is_polymorphic_v<Pointee>) {
                if (auto* disposable = dynamic_cast<IDisposable*>(value.get())) {
                    disposable->Dispose();
                }
            }
        } else if constexpr (std::is_pointer_v<V>) {
            if constexpr (std::is_polymorphic_v<std::remove_pointer_t<V>>) {
                if (auto* disposable = dynamic_cast<IDisposable*>(value)) {
                    disposable->Dispose();
                }
            }
        }
    }

    std::map<TKey, TValue> cache_;
};

} // namespace app
