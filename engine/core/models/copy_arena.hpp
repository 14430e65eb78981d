// The memory of one deep copy of a record: its pieces, corners, edges and modifiers are made in one block instead
// of one allocation each.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <limits>
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>

namespace BrimholtGameplay::Models {

// Objects made here are shared objects, each with its own count or with the count of its group (CopyGroup below),
// destroyed when the last holder lets go. Their memory is given back all at once, when the last of them is gone and the
// copy that made them has finished. The arena only grows while the copy is made, on one thread; its objects may be let
// go on any thread.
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
    // Memory that belongs to an object already counted (a group's items); it is given back with the arena.
    void* AllocatePart(std::size_t bytes, std::size_t alignment) { return resource_.allocate(bytes, alignment); }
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

// How many counts a group's holders are dealt round (see CopyGroupHolder).
inline constexpr std::size_t HolderShares = 8;

// The objects of one type that one copy makes, held by one count: a holder of any of them shares the group's count,
// so a copy that hands out a few thousand holders touches one count, hot in the cache, instead of one count per
// object. The objects live until the last holder of any of them lets go, and are destroyed together. Groups hold
// one another one way only (pieces hold edges and corners, edges hold corners), so no group keeps itself alive.
template <class T> class CopyGroup
{
  public:
    // Room for the expected number of objects in one run of the arena; more are made in further runs.
    CopyGroup(CopyArena& arena, std::size_t expected) noexcept
        : arena_(&arena), runLength_(std::max<std::size_t>(expected, 8))
    {
    }
    CopyGroup(const CopyGroup&) = delete;
    CopyGroup& operator=(const CopyGroup&) = delete;
    ~CopyGroup()
    {
        for (Run* run = first_; run != nullptr; run = run->next) {
            std::destroy_n(run->items, run->used);
        }
    }

    template <class... Args> T* Make(Args&&... args)
    {
        if (last_ == nullptr || last_->used == last_->capacity) {
            AddRun();
        }
        T* item = std::construct_at(last_->items + last_->used, std::forward<Args>(args)...);
        ++last_->used;
        return item;
    }
    // The object init returns, made in its place with no temporary to move from. Init must not make objects of
    // this group.
    template <class Init> T* MakeFrom(Init&& init)
    {
        if (last_ == nullptr || last_->used == last_->capacity) {
            AddRun();
        }
        T* item = ::new (static_cast<void*>(last_->items + last_->used)) T(std::forward<Init>(init)());
        ++last_->used;
        return item;
    }

    // Bytes the arena gives a group expecting n objects, its count blocks included.
    static constexpr std::size_t Footprint(std::size_t n)
    {
        return sizeof(CopyGroup) + sizeof(Run) + 4 * sizeof(void*) + 2 * alignof(T) +
               std::max<std::size_t>(n, 8) * sizeof(T) + HolderShares * CopyArenaFootprint<std::shared_ptr<void>>;
    }

  private:
    struct Run
    {
        Run* next;
        std::size_t used;
        std::size_t capacity;
        T* items;
    };

    void AddRun()
    {
        void* header = arena_->AllocatePart(sizeof(Run), alignof(Run));
        auto* items = static_cast<T*>(arena_->AllocatePart(runLength_ * sizeof(T), alignof(T)));
        Run* run = ::new (header) Run{nullptr, 0, runLength_, items};
        (last_ == nullptr ? first_ : last_->next) = run;
        last_ = run;
    }

    CopyArena* arena_;
    std::size_t runLength_;
    Run* first_ = nullptr;
    Run* last_ = nullptr;
};

// A copy's hold on one group while it makes the group's objects. Holders are dealt round a few counts that each
// hold the group: consecutive holders (a list, an edge's two ends) then update different counts, which the processor
// can overlap, where one count would make every update wait for the one before.
template <class T> class CopyGroupHolder
{
  public:
    CopyGroupHolder(CopyArena& arena, std::size_t expected)
    {
        auto group = MakeInArena<CopyGroup<T>>(arena, arena, expected);
        group_ = group.get();
        for (auto& share : shares_) {
            share = MakeInArena<Share>(arena, Share{group});
        }
    }

    // A new object of the group; its holders come from Hold.
    template <class... Args> T* Make(Args&&... args) { return group_->Make(std::forward<Args>(args)...); }
    template <class Init> T* MakeFrom(Init&& init) { return group_->MakeFrom(std::forward<Init>(init)); }
    // One more holder of an object of the group.
    std::shared_ptr<T> Hold(T* item) noexcept { return std::shared_ptr<T>(shares_[next_++ % Shares], item); }

  private:
    struct Share
    {
        std::shared_ptr<CopyGroup<T>> group;
    };
    static constexpr std::size_t Shares = HolderShares;

    CopyGroup<T>* group_ = nullptr;
    std::array<std::shared_ptr<Share>, Shares> shares_;
    std::size_t next_ = 0;
};

} // namespace BrimholtGameplay::Models
