// The hand of development cards once its pool is warm: a later showing of a hand of ten cards (show, fill, hide;
// time and allocations per round, aim 0), and the fill alone.
#include "bench/support/allocation_counter.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_mediator.hpp"
#include "tests/gui/game/dev_cards_world.hpp"

#include <benchmark/benchmark.h>

namespace {

using bench_support::allocations;
using T = contract::DevCardActionType;

// Pictures are looked up once, as the application's picture cache does.
gui::PictureSource CachedPictures()
{
    // The map is held by shared pointer, so copies of the returned function share one cache
    // instead of each numbering the pictures anew.
    auto ids = std::make_shared<std::map<std::string, platform::ui::SpriteId, std::less<>>>();
    return [ids](const std::string& address) {
        auto it = ids->find(address);
        if (it == ids->end()) {
            // The size is read before the insertion, so the first address gets 1, the second 2,
            // and 0 is not handed out.
            it = ids->emplace(address, static_cast<platform::ui::SpriteId>(ids->size() + 1)).first;
        }
        return it->second;
    };
}

struct World : bh_test::DevCardsWorld<bh_test::GuiHarness>
{
    World() : bh_test::DevCardsWorld<bh_test::GuiHarness>({1920, 1080}, CachedPictures())
    {
        Join(3);
        for (const T kind : {T::Alchemist, T::Merchant, T::Spy, T::Road, T::Plenty, T::Bishop, T::Crane, T::Inventor,
                             T::Medicine, T::CommercialHarbor}) {
            Deal(1, kind);
        }
    }
    void ShowAndHide()
    {
        Show<gui::IUIDevCardsPopupMediator>();
        Manager().Back();
        // Work that the hiding leaves pending is run here, so it counts towards this round and not
        // the next showing.
        RunUntilIdle();
    }
};

// Takes at least one iteration as the divisor, so a count of zero cannot divide by zero; 30
// allocations over 20 iterations give 1.5.
double PerIteration(std::size_t counted, const benchmark::State& state)
{
    return static_cast<double>(counted) /
           static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_HandLaterShowing(benchmark::State& state)
{
    World world;
    // This unmeasured round comes before the counter is read, so what only a first showing
    // allocates stays out of the figure.
    world.ShowAndHide();
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        world.ShowAndHide();
    }
    state.counters["allocations_per_showing"] = PerIteration(allocations.load() - before, state);
}

void BM_HandFill(benchmark::State& state)
{
    World world;
    world.Show<gui::IUIDevCardsPopupMediator>();
    auto& view = world.ViewOf<gui::UIDevCardsPopupView, gui::IUIDevCardsPopupMediator>();
    std::vector<gui::UIDevCardsModel> models;
    // One fill and setup before the baseline lets the vector and the view grow to the hand's size
    // outside the count.
    gui::FillDevCardModels(world.Me(), *world.meta, CachedPictures(), models);
    view.Setup(models);
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        // The same vector is filled again, and an empty picture source replaces CachedPictures, so
        // building that cache is not part of the timed work.
        gui::FillDevCardModels(world.Me(), *world.meta, {}, models);
        view.Setup(models);
    }
    state.counters["allocations_per_fill"] = PerIteration(allocations.load() - before, state);
}

} // namespace

BENCHMARK(BM_HandLaterShowing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandFill)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
