// Whole games of computer players on the classic map: CPU time per game (2 and 4 players), the time of one
// bot step at p50 and p99, triggers per second, and the peak memory of the process.
// The map and the configuration assets are the bundled ones of the source tree.

#include "session/host/bundled_setup.hpp"
#include "session/host/headless_game.hpp"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace BrimholtHeadless;

const GameSetup& Classic()
{
    static const GameSetup setup = LoadBundledSetup("Classic");
    return setup;
}

double Percentile(std::vector<double>& values, double share)
{
    if (values.empty()) {
        return 0;
    }
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

void BM_WholeGame(benchmark::State& bench, BotKind kind)
{
    const auto players = static_cast<std::size_t>(bench.range(0));
    std::vector<double> stepsMicros;
    long triggers = 0, unfinished = 0;
    std::uint32_t seed = 1;
    for (auto _ : bench) {
        GameOptions options;
        options.seed = seed++;
        options.seats.assign(players, kind);
        options.stepTime = [&](std::chrono::nanoseconds t) {
            stepsMicros.push_back(static_cast<double>(t.count()) / 1000.0);
        };
        const auto result = PlayGame(Classic(), options);
        triggers += result.triggers;
        unfinished += result.finished ? 0 : 1;
        benchmark::DoNotOptimize(result.rounds);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    bench.counters["triggers/s"] = benchmark::Counter(static_cast<double>(triggers), benchmark::Counter::kIsRate);
    bench.counters["step_p50_us"] = Percentile(stepsMicros, 0.50);
    bench.counters["step_p99_us"] = Percentile(stepsMicros, 0.99);
    bench.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    bench.counters["unfinished"] = static_cast<double>(unfinished);
}

void BM_Bot1Game(benchmark::State& bench)
{
    BM_WholeGame(bench, BotKind::Bot1);
}
void BM_Bot0Game(benchmark::State& bench)
{
    BM_WholeGame(bench, BotKind::Bot0);
}

// A fixed count, so that every build plays the same seeds 1..30 and its figures compare with another's.
constexpr int kGames = 30;
BENCHMARK(BM_Bot1Game)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(kGames);
BENCHMARK(BM_Bot0Game)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(kGames);

} // namespace

BENCHMARK_MAIN();
