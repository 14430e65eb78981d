// The memory of one deep copy of a record: its pieces, corners, edges and modifiers are made in one block instead
// of one allocation each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>

namespace BrimholtGameplay::Models {

// Objects made here are ordinary shared objects: each keeps its own count and is destroyed when its last holder
// lets go. Their memory is given back all at once, when the last of them is gone; the arena only grows while the
// copy is made, on one thread.
class CopyArena
{
  public:
    // The first block holds the expected bytes; more are asked of the heap as needed.
    explicit CopyArena(std::size_t bytes)
        : size_(std::max<std::size_t>(bytes, 256)), first_(new std::byte[size_]), resource_(first_.get(), size_, &heap_)
    {
    }
    CopyArena(const CopyArena&) = delete;
    CopyArena& operator=(const CopyArena&) = delete;

    std::pmr::memory_resource& Resource() noexcept { return resource_; }

  private:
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
};

// Every object made in the arena holds it through its allocator, so the block outlives each of them.
template <class T> class CopyArenaAllocator
{
  public:
    using value_type = T;

    explicit CopyArenaAllocator(std::shared_ptr<CopyArena> arena) noexcept : arena_(std::move(arena)) {}
    template <class U> CopyArenaAllocator(const CopyArenaAllocator<U>& other) noexcept : arena_(other.Arena()) {}

    T* allocate(std::size_t n) { return static_cast<T*>(arena_->Resource().allocate(n * sizeof(T), alignof(T))); }
    // The block is freed as a whole.
    void deallocate(T*, std::size_t) noexcept {}

    const std::shared_ptr<CopyArena>& Arena() const noexcept { return arena_; }

    template <class U> bool operator==(const CopyArenaAllocator<U>& other) const noexcept
    {
        return arena_ == other.Arena();
    }

  private:
    std::shared_ptr<CopyArena> arena_;
};

// What one object of type T takes in the arena: the object, its count and the allocator beside it, and alignment.
template <class T> constexpr std::size_t CopyArenaFootprint = sizeof(T) + 2 * sizeof(std::shared_ptr<CopyArena>) + 16;

template <class T, class... Args>
std::shared_ptr<T> MakeInArena(const std::shared_ptr<CopyArena>& arena, Args&&... args)
{
    return std::allocate_shared<T>(CopyArenaAllocator<T>(arena), std::forward<Args>(args)...);
}

} // namespace BrimholtGameplay::Models
