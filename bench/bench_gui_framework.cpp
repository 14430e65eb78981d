// The GUI framework's steady costs: showing and hiding the message popup once it has been shown before (time and
// allocations per round), and an idle frame with a screen and the popup shown, presented as the window does with
// SDL's software renderer at 1920 x 1080 (allocations aim 0; share of frames drawn aim 0).
#include "bench/support/allocation_counter.hpp"
#include "tests/gui/framework/idle_frame/idle_frame_world.hpp"

#include <benchmark/benchmark.h>

namespace {

using bench_support::allocations;

using bh_test::IdleWorld;

void BM_MessagePopupShowAndHide(benchmark::State& state)
{
    IdleWorld world;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        world.ShowPopup();
        world.HidePopup();
    }
    state.counters["allocations_per_round"] =
        static_cast<double>(allocations.load() - before) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_IdleFrameWithScreenAndPopup(benchmark::State& state)
{
    IdleWorld world;
    world.ShowPopup();
    world.screen.Frame();
    world.screen.Present();
    const std::size_t before = allocations.load();
    std::size_t drawn = 0;
    for (auto _ : state) {
        // As the window's frame: update, then present only what changed.
        world.screen.Frame();
        drawn += world.screen.Present() ? 1 : 0;
    }
    const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["allocations_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
    state.counters["frames_drawn"] = static_cast<double>(drawn) / frames;
}

} // namespace

BENCHMARK(BM_MessagePopupShowAndHide)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameWithScreenAndPopup)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
