// The economy popups' steady costs once their pools are warm: a later showing of the culture popup with six
// players (show, fill, hide; time and allocations per round), and a tap on the trading table that lays a card and
// a tap that takes it back (allocations per pair of taps, aim 0).
#include "bench/support/allocation_counter.hpp"
#include "gui/game/culture_popup/culture_popup_mediator.hpp"
#include "gui/game/trading_popup/trading_popup_mediator.hpp"
#include "tests/gui/game/economy_world.hpp"

#include <benchmark/benchmark.h>

namespace {

using bench_support::allocations;

struct World : bh_test::EconomyWorld<bh_test::GuiHarness>
{
    World()
    {
        Join(6);
        CachePlayers();
        for (int n = 1; n <= 6; ++n) {
            Player(n).CultureScience = n % 4;
            Player(n).CulturePolitics = n % 3;
        }
        Give(1, "Wool", 5);
    }
    template <class Key> void ShowAndHide()
    {
        Show<Key>();
        Manager().Back();
        RunUntilIdle();
    }
};

double PerIteration(std::size_t counted, const benchmark::State& state)
{
    return static_cast<double>(counted) /
           static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_CulturePopupLaterShowing(benchmark::State& state)
{
    World world;
    world.ShowAndHide<gui::IUICulturePopupMediator>();
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        world.ShowAndHide<gui::IUICulturePopupMediator>();
    }
    state.counters["allocations_per_showing"] = PerIteration(allocations.load() - before, state);
}

void BM_TradingTableTap(benchmark::State& state)
{
    World world;
    world.Show<gui::IUITradingMediator>();
    auto& view = world.ViewOf<gui::UITradingView, gui::IUITradingMediator>();
    auto* wool = view.HandSlot(world.Resource("Wool"));
    wool->OnClick();
    view.GiveSlot(0).OnClick();
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        wool->OnClick();
        view.GiveSlot(0).OnClick();
    }
    state.counters["allocations_per_tap_pair"] = PerIteration(allocations.load() - before, state);
}

} // namespace

BENCHMARK(BM_CulturePopupLaterShowing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TradingTableTap)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
