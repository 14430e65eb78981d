#pragma once
// A growable array list whose buffer and fill count are open: hot loops (the task manager) walk buffer[0..size)
// themselves. Growth is geometric (32 slots, then doubling); Clear keeps the buffer, so a warmed-up list never
// allocates again. Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace app {

template <typename T> class BetterList
{
  public:
    // (left, right) -> greater than 0 when left must come after right.
    using CompareFunc = std::function<std::int32_t(const T& left, const T& right)>;

    std::unique_ptr<T[]> buffer; // absent until the first Add; its length is Capacity()
    std::int32_t size = 0;

    std::int32_t Capacity() const { return capacity_; }

    // Bounded by the buffer's length, not by size.
    T& operator[](std::int32_t i)
    {
        Check(i);
        return buffer[i];
    }
    const T& operator[](std::int32_t i) const
    {
        Check(i);
        return buffer[i];
    }

    void Add(T item)
    {
        if (!buffer || size == capacity_) {
            AllocateMore();
        }
        buffer[size++] = std::move(item);
    }

    void Insert(std::int32_t index, T item)
    {
        if (!buffer || size == capacity_) {
            AllocateMore();
        }
        if (index > -1 && index < size) {
            for (std::int32_t i = size; i > index; --i) {
                buffer[i] = std::move(buffer[i - 1]);
            }
            buffer[index] = std::move(item);
            ++size;
        } else {
            Add(std::move(item));
        }
    }

    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    std::int32_t IndexOf(const T& item) const
    {
        if (!buffer) {
            return -1;
        }
        for (std::int32_t i = 0; i < size; ++i) {
            if (buffer[i] == item) {
                return i;
            }
        }
        return -1;
    }

    bool Remove(const T& item)
    {
        const auto index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }

    T RemoveAt(std::int32_t index)
    {
        if (!buffer || index < 0 || index >= size) {
            return T{};
        }
        --size;
        T item = std::move(buffer[index]);
        for (std::int32_t i = index; i < size; ++i) {
            buffer[i] = std::move(buffer[i + 1]);
        }
        buffer[size] = T{};
        return item;
    }

    T Pop()
    {
        if (!buffer || size == 0) {
            return T{};
        }
        T item = std::move(buffer[--size]);
        buffer[size] = T{};
        return item;
    }

    // Keeps the buffer and what it references.
    void Clear() { size = 0; }

    void Release()
    {
        buffer.reset();
        capacity_ = 0;
        size = 0;
    }

    // Trims the buffer to size and hands out the buffer itself (no copy); empty when the list is empty.
    T* ToArray()
    {
        Trim();
        return buffer.get();
    }

    // Stable in-place bubble sort that restarts each pass just before the first unsorted neighbour.
    void Sort(const CompareFunc& compare)
    {
        std::int32_t start = 0;
        const std::int32_t max = size - 1;
        bool changed = true;
        while (changed && start < max) {
            changed = false;
            for (std::int32_t i = start; i < max; ++i) {
                if (compare(buffer[i], buffer[i + 1]) > 0) {
                    std::swap(buffer[i], buffer[i + 1]);
                    changed = true;
                } else if (!changed) {
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

    // Reads the live buffer and size at every step: no guard against changes while iterating.
    class Iterator
    {
      public:
        Iterator(const BetterList* list, std::int32_t index) : list_(list), index_(index) {}
        const T& operator*() const { return list_->buffer[index_]; }
        Iterator& operator++()
        {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator&) const { return list_->buffer && index_ < list_->size; }

      private:
        const BetterList* list_;
        std::int32_t index_;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size); }

  private:
    void Check(std::int32_t i) const
    {
        if (!buffer || i < 0 || i >= capacity_) {
            throw std::out_of_range("Index was outside the bounds of the array.");
        }
    }

    void AllocateMore()
    {
        const std::int32_t capacity = buffer ? std::max(capacity_ << 1, 32) : 32;
        auto grown = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        for (std::int32_t i = 0; i < size; ++i) {
            grown[i] = std::move(buffer[i]);
        }
        buffer = std::move(grown);
        capacity_ = capacity;
    }

    void Trim()
    {
        if (size <= 0) {
            Release();
            return;
        }
        if (size < capacity_) {
            auto trimmed = std::make_unique<T[]>(static_cast<std::size_t>(size));
            for (std::int32_t i = 0; i < size; ++i) {
                trimmed[i] = std::move(buffer[i]);
            }
            buffer = std::move(trimmed);
            capacity_ = size;
        }
    }

    std::int32_t capacity_ = 0;
};

} // namespace app
