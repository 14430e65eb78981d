#pragma once
// A small dictionary that keeps its entries in the order they were added, as the back end's dictionaries do: a
// message read and written again keeps its bytes, and dictionaries keyed by names keep their order in JSON.
// Look-ups are linear; the maps of the contract hold a handful of entries. Equality ignores the order.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace contract {

template <class K, class V> class FlatMap
{
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    FlatMap() = default;
    // A key given twice keeps its first value, as for std::map.
    FlatMap(std::initializer_list<value_type> entries)
    {
        for (const auto& entry : entries) {
            try_emplace(entry.first, entry.second);
        }
    }

    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    void clear() noexcept { entries_.clear(); }
    void reserve(std::size_t count) { entries_.reserve(count); }

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }

    iterator find(const K& key)
    {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const
    {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }
    std::size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    const V& at(const K& key) const
    {
        if (auto it = find(key); it != end()) {
            return it->second;
        }
        throw std::out_of_range("FlatMap: no such key");
    }
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }

    // Adds the entry at the end unless the key is there; answers where the key's entry is and whether it was added.
    template <class... Args> std::pair<iterator, bool> try_emplace(const K& key, Args&&... args)
    {
        if (auto it = find(key); it != end()) {
            return {it, false};
        }
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        return {std::prev(entries_.end()), true};
    }
    template <class Value> std::pair<iterator, bool> emplace(const K& key, Value&& value)
    {
        return try_emplace(key, std::forward<Value>(value));
    }
    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }

    V& operator[](const K& key) { return try_emplace(key).first->second; }

    std::size_t erase(const K& key)
    {
        auto it = find(key);
        if (it == end()) {
            return 0;
        }
        entries_.erase(it);
        return 1;
    }

    friend bool operator==(const FlatMap& a, const FlatMap& b)
    {
        if (a.size() != b.size()) {
            return false;
        }
        return std::all_of(a.begin(), a.end(), [&](const value_type& e) {
            auto it = b.find(e.first);
            return it != b.end() && it->second == e.second;
        });
    }

  private:
    std::vector<value_type> entries_;
};

} // namespace contract
