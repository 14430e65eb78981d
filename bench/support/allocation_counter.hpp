#pragma once

// Counts the program's heap allocations through replaced global operators new and delete, for benchmarks that
// report what a steady frame allocates. The replacements are definitions, and a program holds one of each:
// include this header in exactly one source of a benchmark.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {

inline std::atomic<std::size_t> allocations{0};

} // namespace bench_support

// The replacements pair malloc with free themselves; GCC cannot see that through the replaced operators, here
// nor where the including source's own news and deletes are inlined, so the check stays off for the source.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
