// The map editor on the headless GUI: a change of tool, which redraws every hex of the 94 of a new map, and a tap,
// which redraws one; each with the heap allocations it makes (aim 0 a tap once the views are made).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/support/allocation_counter.hpp"
#include "tests/gui/meta/map_editor/map_editor_rig.hpp"
#include "tests/gui/support/gui_harness.hpp"

namespace {

using bench_support::allocations;

void ReportAllocations(benchmark::State& state, std::size_t before, const char* name)
{
    state.counters[name] = static_cast<double>(allocations.load() - before) /
                           static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

const contract::Guid Forest = contract::Guid::Parse("61292a30-4d78-4180-8236-68afc26e2a27");
const contract::Guid WoodPort = contract::Guid::Parse("30076ae5-96cb-4e8b-85b6-8795ea8fe173");

void ToolChange(benchmark::State& state)
{
    bh_test::GuiHarness gui;
    bh_test::MapEditorRig<bh_test::GuiHarness> rig(gui);
    auto& editor = rig.Editor();
    // The new empty map every showing starts from.
    state.counters["hexes"] = static_cast<double>(editor.Map()->Hexes.size());
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        editor.OnPortSelected(WoodPort);
        editor.OnTileSelected(Forest);
    }
    ReportAllocations(state, before, "allocations_per_change");
}
BENCHMARK(ToolChange)->Unit(benchmark::kMicrosecond);

void HexTap(benchmark::State& state)
{
    bh_test::GuiHarness gui;
    bh_test::MapEditorRig<bh_test::GuiHarness> rig(gui);
    auto& editor = rig.Editor();
    editor.OnTileSelected(Forest);
    const auto id = editor.Map()->Hexes[40].Id;
    editor.OnHexClicked(id); // the first tap makes what the tapped hex shows
    rig.now += 1;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        rig.now += 1;
        editor.OnHexClicked(id);
    }
    ReportAllocations(state, before, "allocations_per_tap");
}
BENCHMARK(HexTap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
