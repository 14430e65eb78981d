// The corner-direction -> tile-id dictionary of a corner, kept inline: a corner names at most
// six (in practice three) tiles, so a small insertion-ordered table beats a node-based map for
// copies and comparisons and needs no allocation.
#pragma once

#include "engine/core/models/contract_types.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace BrimholtGameplay::Models::Coordinates {

class AttachedHexMap
{
  public:
    using value_type = std::pair<NodeDirectionType, Guid>;
    using const_iterator = const value_type*;
    using iterator = value_type*;

    AttachedHexMap() = default;
    AttachedHexMap(std::initializer_list<value_type> entries)
    {
        for (const auto& entry : entries) {
            insert(entry.first, entry.second);
        }
    }

    std::size_t size() const noexcept { return count_; }
    bool empty() const noexcept { return count_ == 0; }
    void clear() noexcept { count_ = 0; }

    const_iterator begin() const noexcept { return entries_.data(); }
    const_iterator end() const noexcept { return entries_.data() + count_; }
    iterator begin() noexcept { return entries_.data(); }
    iterator end() noexcept { return entries_.data() + count_; }

    const_iterator find(NodeDirectionType direction) const noexcept
    {
        for (auto it = begin(); it != end(); ++it) {
            if (it->first == direction) {
                return it;
            }
        }
        return end();
    }
    iterator find(NodeDirectionType direction) noexcept
    {
        for (auto it = begin(); it != end(); ++it) {
            if (it->first == direction) {
                return it;
            }
        }
        return end();
    }
    bool contains(NodeDirectionType direction) const noexcept { return find(direction) != end(); }

    // Adds the entry unless the direction is already there; answers whether it was added.
    bool insert(NodeDirectionType direction, const Guid& tileId)
    {
        if (contains(direction)) {
            return false;
        }
        if (count_ == entries_.size()) {
            throw std::length_error("AttachedHexMap is full");
        }
        entries_[count_++] = {direction, tileId};
        return true;
    }

    // Dictionary-style access: the entry for the direction, added with the empty id when missing.
    Guid& operator[](NodeDirectionType direction)
    {
        if (auto it = find(direction); it != end()) {
            return it->second;
        }
        insert(direction, Guid{});
        return entries_[count_ - 1].second;
    }

    const Guid& at(NodeDirectionType direction) const
    {
        if (auto it = find(direction); it != end()) {
            return it->second;
        }
        throw std::out_of_range("Direction not attached");
    }

    bool erase(NodeDirectionType direction) noexcept
    {
        auto it = find(direction);
        if (it == end()) {
            return false;
        }
        for (auto next = it + 1; next != end(); ++it, ++next) {
            *it = *next;
        }
        --count_;
        return true;
    }

    // Same pairs, whatever their order.
    friend bool operator==(const AttachedHexMap& a, const AttachedHexMap& b) noexcept
    {
        if (a.count_ != b.count_) {
            return false;
        }
        for (const auto& [direction, id] : a) {
            auto it = b.find(direction);
            if (it == b.end() || it->second != id) {
                return false;
            }
        }
        return true;
    }

  private:
    std::array<value_type, 6> entries_{};
    std::uint8_t count_ = 0;
};

} // namespace BrimholtGameplay::Models::Coordinates
