// A pool of reusable objects with create, get, release and destroy steps, an optional check that refuses releasing
// an object that is already in the pool, an initial capacity and a largest number of released objects kept
// (objects released beyond it are destroyed).
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::pool {

template <typename T> class ObjectPool
{
  public:
    struct Steps
    {
        std::function<T()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    explicit ObjectPool(Steps steps, bool collectionCheck = true, std::size_t defaultCapacity = 10,
                        std::size_t maxSize = 10000)
        : steps_(std::move(steps)), collectionCheck_(collectionCheck), maxSize_(maxSize)
    {
        if (!steps_.create) {
            throw std::invalid_argument("ObjectPool needs a create step");
        }
        if (maxSize_ == 0) {
            throw std::invalid_argument("ObjectPool: the largest size must be above 0");
        }
        free_.reserve(std::min(defaultCapacity, maxSize_));
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    // A released object when there is one, else a new one.
    T Get()
    {
        T item = [&] {
            if (free_.empty()) {
                ++countAll_;
                return steps_.create();
            }
            T last = std::move(free_.back());
            free_.pop_back();
            return last;
        }();
        if (steps_.onGet) {
            steps_.onGet(item);
        }
        return item;
    }

    void Release(T item)
    {
        if (collectionCheck_ && std::find(free_.begin(), free_.end(), item) != free_.end()) {
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        }
        if (steps_.onRelease) {
            steps_.onRelease(item);
        }
        if (free_.size() < maxSize_) {
            free_.push_back(std::move(item));
        } else {
            --countAll_;
            if (steps_.onDestroy) {
                steps_.onDestroy(item);
            }
        }
    }

    // Destroys every released object; objects that are out stay with their users.
    void Clear()
    {
        if (steps_.onDestroy) {
            for (auto& item : free_) {
                steps_.onDestroy(item);
            }
        }
        countAll_ -= free_.size();
        free_.clear();
    }

    std::size_t CountAll() const { return countAll_; }
    std::size_t CountInactive() const { return free_.size(); }
    std::size_t CountActive() const { return countAll_ - free_.size(); }

  private:
    Steps steps_;
    bool collectionCheck_;
    std::size_t maxSize_;
    std::vector<T> free_;
    std::size_t countAll_ = 0;
};

} // namespace platform::pool
