// The ids of a corner's adjacent corners: at most three on any board, so they are kept inline
// and a copied corner needs no allocation for them. More spill to the heap.
#pragma once

#include "engine/core/models/contract_types.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace BrimholtGameplay::Models::Coordinates {

class AdjacentNodeList
{
  public:
    using value_type = Guid;
    using const_iterator = const Guid*;
    using iterator = Guid*;

    AdjacentNodeList() = default;
    AdjacentNodeList(std::initializer_list<Guid> ids)
    {
        for (const auto& id : ids) {
            push_back(id);
        }
    }
    // Member by member: the spill, when there is one, holds every id, so the inline ids then go unread.
    AdjacentNodeList(const AdjacentNodeList& other) = default;
    AdjacentNodeList& operator=(const AdjacentNodeList& other) = default;
    AdjacentNodeList(AdjacentNodeList&& other) noexcept { *this = std::move(other); }
    AdjacentNodeList& operator=(AdjacentNodeList&& other) noexcept
    {
        if (this != &other) {
            inline_ = other.inline_;
            spill_ = std::move(other.spill_);
            size_ = other.size_;
            other.size_ = 0;
            other.spill_.clear();
        }
        return *this;
    }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    void clear() noexcept
    {
        size_ = 0;
        spill_.clear();
    }

    const Guid* begin() const noexcept { return data(); }
    const Guid* end() const noexcept { return data() + size_; }
    Guid* begin() noexcept { return data(); }
    Guid* end() noexcept { return data() + size_; }
    const Guid& operator[](std::size_t i) const noexcept { return data()[i]; }
    Guid& operator[](std::size_t i) noexcept { return data()[i]; }

    void push_back(const Guid& id)
    {
        if (size_ < inline_.size() && spill_.empty()) {
            inline_[size_++] = id;
            return;
        }
        if (spill_.empty()) {
            spill_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(size_));
        }
        spill_.push_back(id);
        ++size_;
    }

    friend bool operator==(const AdjacentNodeList& a, const AdjacentNodeList& b) noexcept
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    const Guid* data() const noexcept { return spill_.empty() ? inline_.data() : spill_.data(); }
    Guid* data() noexcept { return spill_.empty() ? inline_.data() : spill_.data(); }

    std::array<Guid, 3> inline_{};
    std::vector<Guid> spill_;
    std::size_t size_ = 0;
};

} // namespace BrimholtGameplay::Models::Coordinates
