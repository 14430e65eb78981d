// The map editor on the headless GUI: a change of tool, which redraws every hex of the 94 of a new map, and a tap,
// which redraws one.
#include <benchmark/benchmark.h>

#include "tests/gui/meta/map_editor/map_editor_rig.hpp"
#include "tests/gui/support/gui_harness.hpp"

namespace {

const contract::Guid Forest = contract::Guid::Parse("61292a30-4d78-4180-8236-68afc26e2a27");
const contract::Guid WoodPort = contract::Guid::Parse("30076ae5-96cb-4e8b-85b6-8795ea8fe173");

void ToolChange(benchmark::State& state)
{
    bh_test::GuiHarness gui;
    bh_test::MapEditorRig<bh_test::GuiHarness> rig(gui);
    auto& editor = rig.Editor();
    editor.OnMapClicked("Classic");
    for (auto _ : state) {
        editor.OnPortSelected(WoodPort);
        editor.OnTileSelected(Forest);
    }
}
BENCHMARK(ToolChange)->Unit(benchmark::kMicrosecond);

void HexTap(benchmark::State& state)
{
    bh_test::GuiHarness gui;
    bh_test::MapEditorRig<bh_test::GuiHarness> rig(gui);
    auto& editor = rig.Editor();
    editor.OnTileSelected(Forest);
    const auto id = editor.Map()->Hexes[40].Id;
    for (auto _ : state) {
        rig.now += 1;
        editor.OnHexClicked(id);
    }
}
BENCHMARK(HexTap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
