// A frame of 500 canvas elements (250 buttons with a label each, in a grid): update, layout, pointer routing and
// drawing with SDL's software renderer into an off-screen surface that keeps its picture, as the window does (only
// the changed regions are drawn again); a full redraw of a lost picture; and an idle frame with nothing changed,
// which must allocate nothing (counted by a replaced global operator new).
#include "bench/support/allocation_counter.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/render/presented_frame.hpp"
#include "platform/render/sdl/frame_presenter.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using bench_support::allocations;
using namespace platform;

struct Frame
{
    render::SdlSystem sdl{false};
    render::HeadlessTarget target{1280, 720};
    render::FontLibrary fonts{render::DefaultFontPath(false), render::DefaultFontPath(true)};
    render::TtfMeasurer measurer{fonts};
    render::SdlRenderer renderer{target.Renderer(), fonts, nullptr};
    ui::Canvas canvas;
    input::PointerRouter router{canvas};
    render::DrawList list;
    render::PresentedFrame presented;
    std::size_t presents = 0;

    Frame()
    {
        canvas.SetMeasurer(&measurer);
        canvas.SetScreenSize(target.Size());
        ui::Node& grid = canvas.Root().CreateChild("grid");
        grid.Stretch(20, 20, 20, 20);
        auto& g = grid.AddComponent<ui::GridLayoutGroup>();
        g.columns = 25;
        g.cellSize = {72, 96};
        g.spacing = {4, 4};
        for (int i = 0; i < 250; ++i) {
            ui::Node& cell = grid.CreateChild("cell");
            cell.AddComponent<ui::Image>(ui::Color::FromRgb(0x2a3040), 8.0f);
            cell.AddComponent<ui::Button>().targetGraphic = cell.Ref();
            ui::Node& label = cell.CreateChild("label");
            label.Stretch();
            label.AddComponent<ui::Text>(std::to_string(i + 1), ui::FontSpec{22, false});
        }
        Draw(); // warms the text cache and the lists' capacity
        Draw();
    }

    void Draw()
    {
        canvas.Update(0.016);
        canvas.Layout();
        // As the window does: the screen keeps its last picture, so an unchanged canvas is not drawn again, nor a
        // frame that paints the same; over the presented picture only what changed is drawn again.
        if (render::DrawChangedFrame(canvas, list, presented, renderer, {0, 0, 0, 1})) {
            ++presents;
        }
    }
};

Frame& Shared()
{
    static Frame frame;
    return frame;
}

void BM_UiFrame500(benchmark::State& state)
{
    Frame& f = Shared();
    float x = 30;
    for (auto _ : state) {
        // The pointer sweeps across the grid: hover changes and highlight tints every frame.
        x = x > 1200 ? 30 : x + 37;
        f.router.PointerMove(0, {x, 300});
        f.Draw();
    }
}

void BM_UiIdleFrame500(benchmark::State& state)
{
    Frame& f = Shared();
    f.router.PointerMove(0, {5, 5});
    f.Draw();
    f.Draw();
    const std::size_t before = allocations.load();
    const std::size_t presentsBefore = f.presents;
    for (auto _ : state) {
        f.Draw();
    }
    const std::size_t made = allocations.load() - before;
    state.counters["presents"] = static_cast<double>(f.presents - presentsBefore);
    state.counters["allocations_per_frame"] =
        static_cast<double>(made) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// One label among the 500 elements changes its text each frame; the pointer stays still.
void BM_UiFrame500OneChanged(benchmark::State& state)
{
    Frame& f = Shared();
    f.router.PointerMove(0, {5, 5});
    f.Draw();
    auto* label = f.canvas.Root().Find("grid/cell/label")->GetComponent<ui::Text>();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        label->SetText(flip ? "1*" : "1");
        f.Draw();
    }
    label->SetText("1");
}

// Nothing changes, but the screen lost its picture every frame: everything is rasterised again.
void BM_UiFrame500FullRedraw(benchmark::State& state)
{
    Frame& f = Shared();
    f.router.PointerMove(0, {5, 5});
    f.Draw();
    for (auto _ : state) {
        f.presented.Invalidate();
        f.Draw();
    }
}

// The same frame without the software rasteriser: what the canvas itself costs.
void BM_UiFrame500WithoutRaster(benchmark::State& state)
{
    Frame& f = Shared();
    float x = 30;
    for (auto _ : state) {
        x = x > 1200 ? 30 : x + 37;
        f.router.PointerMove(0, {x, 300});
        f.canvas.Update(0.016);
        f.canvas.Layout();
        f.canvas.Draw(f.list);
        benchmark::DoNotOptimize(f.list.Commands().data());
    }
}

BENCHMARK(BM_UiFrame500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiFrame500WithoutRaster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiFrame500OneChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiFrame500FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiIdleFrame500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
