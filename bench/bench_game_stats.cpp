// The statistics screens' steady costs: a later showing of the six-player details table over the summary, with
// its chips, rows and lines taken from warm pools (time and allocations per showing and hiding), and one frame of
// the dice histogram's growth (allocations, aim 0).
#include "bench/support/allocation_counter.hpp"
#include "gui/game/in_game_stats_popup/ui_in_game_stats_popup_view.hpp"
#include "tests/gui/game/game_stats_world.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using bench_support::allocations;
using Summary = gui::IUIGameCompletedPopupMediator;
using Details = gui::IUIGameCompletedDetailsPopupMediator;
using Stats = gui::IUIInGameStatsPopupMediator;

// Members are built in declaration order: ids calls AddPlayers on world, so world must stay above
// it. The constructor then fills record and opens the summary with it, and the details benchmark
// later shows the same record.
struct World
{
    bh_test::StatsWorld<bh_test::GuiHarness> world;
    std::vector<contract::Guid> ids = world.AddPlayers(6);
    contract::GameCompleteStatsDto record;

    World()
    {
        world.SignIn(ids[2]);
        const auto& hud = world.metaData->UIGameHudConfig();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            contract::PlayerGameCompleteStatsDto row;
            row.PlayerId = ids[i];
            row.Placement = static_cast<std::int32_t>(i) + 1;
            // Points fall as the placement rises, from 13 for place 1 to 8 for place 6, so the six
            // rows are already in order.
            row.VictoryPoints = 13 - static_cast<std::int32_t>(i);
            row.Villages = row.Cities = row.RoadsBridges = row.Trades = static_cast<std::int32_t>(i) + 2;
            for (const auto* list : {&hud.Resources, &hud.Commodities}) {
                for (const auto& id : *list) {
                    // Player i holds i * 3 + 1 of each configured resource and commodity, from 1
                    // up to 16, so no amount is zero.
                    row.Resources.push_back({id, static_cast<std::int32_t>(i) * 3 + 1});
                }
            }
            record.Stats.push_back(row);
        }
        world.Open<Summary>(record);
    }
};

World& Shared()
{
    // Built on the first call and kept for the whole run, so each benchmark starts from the views
    // the previous one left open.
    static World w;
    return w;
}

// made is a difference of two readings of the allocation counter, and the lower bound of 1 keeps
// the division defined when no iteration ran.
void PerIteration(benchmark::State& state, std::size_t made)
{
    state.counters["allocations_per_iteration"] =
        static_cast<double>(made) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_DetailsLaterShowingWarmPools(benchmark::State& state)
{
    auto& w = Shared().world;
    const auto& record = Shared().record;
    // The first showing fills the pools.
    w.Views()->ShowViewForced<Details>(record);
    w.Frame();
    w.Views()->HideView<Details>({}, true);
    w.Frame();
    // Read after the warm-up round, so what the first showing allocates stays out of the count.
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        // One iteration runs two frames, one after showing and one after hiding, and both count
        // towards the time and the allocations.
        w.Views()->ShowViewForced<Details>(record);
        w.Frame();
        w.Views()->HideView<Details>({}, true);
        w.Frame();
    }
    PerIteration(state, allocations.load() - before);
}

void BM_HistogramGrowthFrame(benchmark::State& state)
{
    auto& w = Shared().world;
    // The shared world opened the summary when it was built, so the stack is cleared before the
    // histogram is shown.
    w.Views()->HideAllStackedViews({});
    w.Settle(2);
    contract::GameCurrentStatsDto stats;
    for (std::size_t i = 0; i < 6; ++i) {
        contract::PlayerGameCurrentStatsDto row;
        row.PlayerId = Shared().ids[i];
        row.Placement = static_cast<std::int32_t>(i) + 1;
        stats.Stats.push_back(row);
    }
    for (std::int32_t sum = 2; sum <= 12; ++sum) {
        // The counts form a peak at seven: sum 2 gives 7 - 5 = 2, sum 7 gives 7 and sum 12 gives
        // 2, so no column is empty.
        stats.DiceThrowsStats.try_emplace(sum, 7 - std::abs(7 - sum));
    }
    w.Views()->ShowViewForced<Stats>(stats);
    w.Frame(0);
    // Frames short enough that the one-second growth outlasts the run; each is the tweens, the update and layout.
    constexpr double Step = 1e-7;
    w.Frame(Step);
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        w.tweens.Tick(Step, Step);
        w.canvas.Update(Step);
        w.canvas.Layout();
    }
    PerIteration(state, allocations.load() - before);
    // Looked up after the allocations are reported, so the search for the view is not counted.
    // With columns starting at sum 2, index 5 is sum 7.
    auto& view = *w.ViewObject<Stats>()->GetComponent<gui::UIInGameStatsPopupView>();
    state.counters["seven_bar_height"] = view.Column(5).columnGraphics.Get()->Transform().sizeDelta.y;
}

} // namespace

// Registered first because the histogram benchmark hides the stacked views, and this one is meant
// to run over the open summary.
BENCHMARK(BM_DetailsLaterShowingWarmPools)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistogramGrowthFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
