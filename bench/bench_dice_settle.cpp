// The dice's time to settle: a throw of the three dice is simulated to rest at once when the roll switch is taken,
// so its wall time is a frame's hitch (aim: inside one 16.7 ms frame). Over 100 seeds: the median and worst wall
// milliseconds of the simulation and the median and worst simulated seconds until the last die rests.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/dice/throw_simulation.hpp"

namespace {

using platform::dice::DiceTableSettings;
using platform::dice::SimulateThrow;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return (values[values.size() / 2] + values[(values.size() - 1) / 2]) / 2;
}

void BM_DiceSettleOverHundredSeeds(benchmark::State& state)
{
    const DiceTableSettings settings;
    std::vector<double> wallMs, simulatedS;
    int snapped = 0;
    for (auto _ : state) {
        wallMs.clear();
        simulatedS.clear();
        snapped = 0;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            const auto record = SimulateThrow(settings, seed, 3);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(record);
            wallMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            simulatedS.push_back(record.SettleSeconds());
            for (const auto& die : record.dice) {
                snapped += die.snapped ? 1 : 0;
            }
        }
    }
    state.counters["wall_ms_median"] = Median(wallMs);
    state.counters["wall_ms_worst"] = *std::max_element(wallMs.begin(), wallMs.end());
    state.counters["simulated_s_median"] = Median(simulatedS);
    state.counters["simulated_s_worst"] = *std::max_element(simulatedS.begin(), simulatedS.end());
    state.counters["snapped_dice"] = snapped;
}
BENCHMARK(BM_DiceSettleOverHundredSeeds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DiceOneThrow(benchmark::State& state)
{
    const DiceTableSettings settings;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SimulateThrow(settings, seed, 3));
        seed = seed % 100 + 1;
    }
}
BENCHMARK(BM_DiceOneThrow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
