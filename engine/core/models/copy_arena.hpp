// The memory of one deep copy of a record: its pieces, corners, edges and modifiers are made in one block instead
// of one allocation each.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <limits>
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>

namespace BrimholtGameplay::Models {

// Objects made here are ordinary shared objects: each keeps its own count and is destroyed when its last holder
// lets go. Their memory is given back all at once, when the last of them is gone and the copy that made them has
// finished. The arena only grows while the copy is made, on one thread; its objects may be let go on any thread.
//
// Holding the arena through a shared count in every object cost several atomic operations per object; instead
// the arena counts its live objects itself: a plain count while the copy makes them, one atomic update when the
// copy finishes, and one atomic decrement per object freed.
class CopyArena
{
  public:
    // The first block holds the expected bytes; more are asked of the heap as needed. The copy that makes the
    // arena owns it until it calls Finish.
    static CopyArena* Start(std::size_t bytes) { return new CopyArena(bytes); }

    CopyArena(const CopyArena&) = delete;
    CopyArena& operator=(const CopyArena&) = delete;

    void* Allocate(std::size_t bytes, std::size_t alignment)
    {
        void* p = resource_.allocate(bytes, alignment);
        ++made_;
        return p;
    }
    void Free() noexcept
    {
        if (live_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete this;
        }
    }
    // The copy is done: from now on the arena lives as long as its objects (it is gone here if none was made).
    void Finish() noexcept
    {
        // Objects freed while the copy ran took their counts off the bias, never reaching zero.
        const long stillLive = live_.fetch_sub(Bias - static_cast<long>(made_), std::memory_order_acq_rel) -
                               (Bias - static_cast<long>(made_));
        if (stillLive == 0) {
            delete this;
        }
    }

  private:
    static constexpr long Bias = std::numeric_limits<long>::max() / 2;

    explicit CopyArena(std::size_t bytes)
        : size_(std::max<std::size_t>(bytes, 256)), first_(new std::byte[size_]), resource_(first_.get(), size_, &heap_)
    {
    }
    ~CopyArena() = default;

    // Plain operator new, as every other allocation of the program.
    class Heap final : public std::pmr::memory_resource
    {
        void* do_allocate(std::size_t bytes, std::size_t alignment) override
        {
            if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
                return ::operator new(bytes, std::align_val_t(alignment));
            }
            return ::operator new(bytes);
        }
        void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override
        {
            if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
                ::operator delete(p, bytes, std::align_val_t(alignment));
            } else {
                ::operator delete(p, bytes);
            }
        }
        bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
    };

    std::size_t size_;
    std::unique_ptr<std::byte[]> first_;
    Heap heap_;
    std::pmr::monotonic_buffer_resource resource_;
    std::size_t made_ = 0;
    std::atomic<long> live_{Bias};
};

// Each object's memory is one allocation of the arena, freed when the object's count block goes.
template <class T> class CopyArenaAllocator
{
  public:
    using value_type = T;

    explicit CopyArenaAllocator(CopyArena& arena) noexcept : arena_(&arena) {}
    template <class U> CopyArenaAllocator(const CopyArenaAllocator<U>& other) noexcept : arena_(&other.Arena()) {}

    T* allocate(std::size_t n) { return static_cast<T*>(arena_->Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) noexcept { arena_->Free(); }

    CopyArena& Arena() const noexcept { return *arena_; }

    template <class U> bool operator==(const CopyArenaAllocator<U>& other) const noexcept
    {
        return arena_ == &other.Arena();
    }

  private:
    CopyArena* arena_;
};

// What one object of type T takes in the arena: the object; its count block's table pointer, two counts and the
// allocator's arena pointer (three words); and alignment.
template <class T> constexpr std::size_t CopyArenaFootprint = sizeof(T) + 3 * sizeof(void*) + 16;

template <class T, class... Args> std::shared_ptr<T> MakeInArena(CopyArena& arena, Args&&... args)
{
    return std::allocate_shared<T>(CopyArenaAllocator<T>(arena), std::forward<Args>(args)...);
}

} // namespace BrimholtGameplay::Models
