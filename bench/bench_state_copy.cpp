// Deep copy of a late-game four-player record: the copy the logic manager makes for every read.
// Reports microseconds per copy and the heap allocations (and bytes) one copy makes, counted by
// the replaced global operator new below.
#include "engine/core/models/state_copy.hpp"
#include "tests/engine/core/support/game_record_fixture.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

// The replaced operators pair malloc with free on purpose; GCC, seeing both inlined, takes the
// std::free inside operator delete for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> allocatedBytes{0};

} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using namespace BrimholtGameplay;

// Every piece of four players on the board: 5 villages, 4 cities and 3 city walls, 15 roads
// and 3 bridges each, on the 11 x 9 editor grid (94 tiles, 226 corners).
Models::BrimholtStateModel LateGameRecord()
{
    return Testing::BuildRecord({.players = 4, .buildingsPerPlayer = 12, .roadsPerPlayer = 15, .bridgesPerPlayer = 3});
}

template <Models::BrimholtStateModel (*Copy)(const Models::BrimholtStateModel&)>
void CopyLateGame(benchmark::State& state)
{
    const Models::BrimholtStateModel record = LateGameRecord();
    std::size_t copies = 0;
    const std::size_t allocationsBefore = allocations.load();
    const std::size_t bytesBefore = allocatedBytes.load();
    const auto loopStarted = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Models::BrimholtStateModel copy = Copy(record);
        benchmark::DoNotOptimize(copy);
        ++copies;
    }
    const double copyUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - loopStarted).count() /
        static_cast<double>(copies);
    // The copies' own frees are not counted; only what one copy asks of the heap.
    const double perCopy = static_cast<double>(allocations.load() - allocationsBefore) / static_cast<double>(copies);
    const double bytesPerCopy = static_cast<double>(allocatedBytes.load() - bytesBefore) / static_cast<double>(copies);
    // The floor for moving that many bytes: a memcpy of the same size, timed here so both share the run's machine.
    const auto bytes = static_cast<std::size_t>(bytesPerCopy);
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    constexpr int kCopies = 2000;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kCopies; ++i) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    const double memcpyUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count() / kCopies;
    state.counters["memcpy_us"] = memcpyUs;
    state.counters["ratio_to_memcpy"] = copyUs / memcpyUs;
    state.counters["allocs_per_copy"] = perCopy;
    state.counters["bytes_per_copy"] = bytesPerCopy;
    state.counters["corners"] = static_cast<double>(record.GameMap->Nodes.size());
    state.counters["pieces"] =
        static_cast<double>(record.Buildings.size() + record.Roads.size() + record.Bridges.size());
    state.counters["road_places"] = static_cast<double>(record.GameMap->Roads.size() + record.GameMap->Bridges.size());
}
void BM_DeepCopyLateGame(benchmark::State& state)
{
    CopyLateGame<&Models::DeepCopy>(state);
}
BENCHMARK(BM_DeepCopyLateGame)->Unit(benchmark::kMicrosecond);

// The copy a computer player's step keeps to put back if the step fails: the board's corners and edges stay shared.
void BM_RollbackCopyLateGame(benchmark::State& state)
{
    CopyLateGame<&Models::RollbackCopy>(state);
}
BENCHMARK(BM_RollbackCopyLateGame)->Unit(benchmark::kMicrosecond);

// The same copy once the process has run a second thread, as the program always has (the computer player's): from
// then on the C++ runtime updates every shared count atomically.
void BM_DeepCopyLateGameThreaded(benchmark::State& state)
{
    std::thread([] {}).join();
    BM_DeepCopyLateGame(state);
}
BENCHMARK(BM_DeepCopyLateGameThreaded)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
