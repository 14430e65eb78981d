// The HUD of a six-player game over its board: an idle frame (update, layout, draw list; aim: no allocation), a
// resources update of mine drawn into the bar (time and allocations), and a redraw of the build popup's cost row
// with warm pools (aim: no allocation).
#include "bench/support/allocation_counter.hpp"
#include "gui/board/board_templates.hpp"
#include "gui/board/game_board_scene.hpp"
#include "gui/game/hud/ui_game_hud_view.hpp"
#include "tests/gui/board/game_board_fixture.hpp"
#include "tests/gui/board/played_board.hpp"
#include "tests/gui/game/build_popup/build_popup_world.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using bench_support::allocations;

// Text measures that depend only on the font size and the byte count, so the layout needs no font
// file. A character of several UTF-8 bytes counts once per byte.
class FixedMeasurer final : public platform::ui::ITextMeasurer
{
  public:
    float Width(const platform::ui::FontSpec& font, std::string_view utf8) override
    {
        // Ten bytes at size 20 measure 20 * 0.6 * 10 = 120 wide.
        return font.size * 0.6f * static_cast<float>(utf8.size());
    }
    float LineHeight(const platform::ui::FontSpec& font) override { return font.size * 1.2f; }
};

// Members are destroyed in reverse order, so the placed board and the scene go before the world
// whose canvas holds their camera node. Keep that order when adding members.
struct SixPlayerHud
{
    gui::board::test::PlayedGame played = gui::board::test::PlayToRound("Classic", 6, 7, 12);
    std::shared_ptr<session::GameMetaDataService> meta = gui::board::test::BundledMetaData();
    platform::assets::SpriteCatalog sprites{std::string(BH_SOURCE_DIR) + "/assets"};
    FixedMeasurer measurer;
    bh_test::GameWorld<bh_test::GuiHarness> world;
    platform::ui::TemplateRegistry registry;
    gui::board::BoardLook look = gui::board::test::BundledLook();
    std::unique_ptr<gui::board::GameBoardScene> scene;
    std::unique_ptr<gui::board::test::PlayedBoard> placed;
    platform::render::DrawList list;

    SixPlayerHud()
    {
        // Captures `this`, and copies of it are kept in statics below, so the object must stay at
        // one address.
        const auto sprite = [this](std::string_view address) { return sprites.Register(address); };
        // These statics are shared by the whole program: a second instance would redirect them to
        // its own catalog and leave them dangling once destroyed.
        gui::board::UIHexModelExtension::GameMetaDataService = meta.get();
        gui::board::UIHexModelExtension::SpriteLookup = sprite;
        gui::board::RegisterBoardTemplates(registry, look, sprite);
        world.canvas.SetMeasurer(&measurer);
        auto& camera = world.canvas.Root().CreateChild("camera");
        camera.Stretch();
        // Puts the board's node ahead of the HUD's layers among the root's children, so that the
        // HUD is drawn over it.
        camera.SetAsFirstSibling();
        scene = std::make_unique<gui::board::GameBoardScene>(camera, registry, look, sprite);
        scene->Board().Initialize();
        placed = std::make_unique<gui::board::test::PlayedBoard>(*scene, *meta, played);
        placed->Draw();
        scene->Content().SetScale({0.4f, 0.4f});

        world.Register([this](const std::string& address) { return sprites.Register(address); });
        world.StartGame(6);
        world.Views()->template ShowView<gui::IUIGameHudMediator>({});
        world.RunUntilIdle();
        // An hour ahead, so the round's end does not come up while the benchmarks run.
        const auto soon = contract::DateTime::FromTimePoint(std::chrono::system_clock::now() + std::chrono::hours(1));
        world.bus->PublishCommand(session::PlayerRoundCmd(world.players[0], soon, contract::RoundType::Move));
        world.SetHand({{bh_test::ids::Ore, 1}, {bh_test::ids::Wheat, 2}, {bh_test::ids::Wood, 3}});
        world.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(bh_test::Id(1), {}));
        // 400 frames are about 6.7 seconds of game time, letting opening animations end and
        // buffers grow before anything is counted.
        for (int i = 0; i < 400; ++i) {
            Frame();
        }
    }

    void Frame()
    {
        world.scheduler.Tick({.deltaTime = 1.0 / 60, .unscaledDeltaTime = 1.0 / 60});
        world.Frame();
        world.canvas.Draw(list);
    }
};

// Built on the first call and shared by all three benchmarks, so whatever one of them changes,
// such as an opened popup, is still there for the next.
SixPlayerHud& Shared()
{
    static SixPlayerHud hud;
    return hud;
}

// Call it after the timed loop, when the iteration count is final: 1,200 allocations over 600
// iterations give 2. The floor of 1 avoids a division by zero.
void Allocations(benchmark::State& state, std::size_t made)
{
    state.counters["allocations_per_iteration"] =
        static_cast<double>(made) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    SixPlayerHud& h = Shared();
    state.counters["draw_commands"] = static_cast<double>(h.list.Commands().size());
    // What the frame holds: the HUD's chips shown and the board's tiles shown under it.
    const auto* hud =
        h.world.template ViewObject<gui::IUIGameHudMediator>()->template GetComponent<gui::hud::UIGameHudView>();
    // The ids 1 to 6 match the six players the game was started with; a missing or hidden chip
    // adds nothing.
    int chips = 0;
    for (int n = 1; n <= 6; ++n) {
        const auto* chip = hud != nullptr ? hud->Chip(bh_test::Id(n)) : nullptr;
        chips += chip != nullptr && chip->Owner().ActiveInHierarchy() ? 1 : 0;
    }
    int tiles = 0;
    for (const auto* tile : h.scene->Board().HexViews()) {
        tiles += tile->Owner().ActiveInHierarchy() ? 1 : 0;
    }
    state.counters["hud_chips"] = chips;
    state.counters["board_tiles"] = tiles;
}

void BM_HudIdleFrame(benchmark::State& state)
{
    SixPlayerHud& h = Shared();
    // Read after Shared(), so that building the world on the first call is not counted.
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        h.Frame();
    }
    Allocations(state, allocations.load() - before);
}

void BM_HudResourcesUpdateDrawn(benchmark::State& state)
{
    SixPlayerHud& h = Shared();
    // Made once outside the loop, which keeps its construction out of the figures.
    const session::PlayerResourcesUpdateUICmd update(bh_test::Id(1), {});
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        h.world.bus->PublishCommand(update);
        // No scheduler tick or world frame here: only the publish, the layout and the draw list
        // are measured.
        h.world.canvas.Layout();
        h.world.canvas.Draw(h.list);
    }
    Allocations(state, allocations.load() - before);
}

void BM_BuildPopupRedrawWarmPools(benchmark::State& state)
{
    SixPlayerHud& h = Shared();
    // The library may call this function several times while it seeks an iteration count, and the
    // popup stays open in the shared world between calls.
    if (!h.world.Manager().IsViewShownByKey(typeid(gui::IUIBuildPopupMediator))) {
        h.world.OpenBuild();
    }
    auto& view = h.world.BuildView();
    // Both selections are made once before counting to fill the pools. Ending on Village makes the
    // loop's first City a real change.
    view.OnBuildingSelect(contract::BuildingType::City);
    view.OnBuildingSelect(contract::BuildingType::Village);
    h.Frame();
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        // One iteration covers two selections but a single layout and draw, so its figures are not
        // those of one redraw.
        view.OnBuildingSelect(contract::BuildingType::City);
        view.OnBuildingSelect(contract::BuildingType::Village);
        h.world.canvas.Layout();
        h.world.canvas.Draw(h.list);
    }
    Allocations(state, allocations.load() - before);
}

} // namespace

BENCHMARK(BM_HudIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudResourcesUpdateDrawn)->Unit(benchmark::kMicrosecond);
// Registered last because it leaves the popup open, which would add to the other two benchmarks'
// frames.
BENCHMARK(BM_BuildPopupRedrawWarmPools)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
