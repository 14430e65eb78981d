// The game board of a late Grand game with six players: every piece of the seeded game, previews on the free
// corners and edges, raid and immunity markers. Per frame: update, layout and the draw list, without a rasteriser;
// the allocations of an idle frame (aim: none); and a full redraw of the whole state with warm pools.
#include "bench/support/allocation_counter.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/ui/canvas.hpp"
#include "tests/gui/board/game_board_fixture.hpp"
#include "tests/gui/board/played_board.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using bench_support::allocations;
using namespace gui::board;

// Text measured with a fixed advance, as the layout needs no font to size a board.
class FixedMeasurer final : public platform::ui::ITextMeasurer
{
  public:
    float Width(const platform::ui::FontSpec& font, std::string_view utf8) override
    {
        return font.size * 0.6f * static_cast<float>(utf8.size());
    }
    float LineHeight(const platform::ui::FontSpec& font) override { return font.size * 1.2f; }
};

struct LateGame
{
    test::PlayedGame played = test::PlayToRound("Grand", 6, 11, 30);
    std::shared_ptr<session::GameMetaDataService> meta = test::BundledMetaData();
    platform::assets::SpriteCatalog sprites{std::string(BH_SOURCE_DIR) + "/assets"};
    FixedMeasurer measurer;
    platform::ui::Canvas canvas{{1920, 1080}};
    platform::ui::TemplateRegistry registry;
    BoardLook look = test::BundledLook();
    std::unique_ptr<GameBoardScene> scene;
    std::unique_ptr<test::PlayedBoard> placed;
    platform::render::DrawList list;
    std::size_t pieces = 0;

    LateGame()
    {
        const auto sprite = [this](std::string_view address) { return sprites.Register(address); };
        UIHexModelExtension::GameMetaDataService = meta.get();
        UIHexModelExtension::SpriteLookup = sprite;
        RegisterBoardTemplates(registry, look, sprite);
        canvas.SetMeasurer(&measurer);
        canvas.SetScreenSize({1920, 1080});
        auto& camera = canvas.Root().CreateChild("camera");
        camera.Stretch();
        scene = std::make_unique<GameBoardScene>(camera, registry, look, sprite);
        scene->Board().Initialize();
        placed = std::make_unique<test::PlayedBoard>(*scene, *meta, played);
        placed->Draw();
        pieces = placed->pieces.size();
        Offer();
        scene->Content().SetScale({0.3f, 0.3f});
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
    }

    // What a late turn offers: a city on every village's corner, roads on every free edge, raids on the land.
    void Offer()
    {
        auto& board = scene->Board();
        std::vector<std::shared_ptr<BuildingView::Corner>> corners;
        for (const auto& [id, view] : board.BuildingViews()) {
            corners.push_back(view->Coordinates());
        }
        std::vector<std::shared_ptr<RoadView::Edge>> edges;
        for (const auto* place : board.RoadPlaceViews()) {
            edges.push_back(place->Coordinate());
        }
        board.PreviewBuildings(corners, test::Piece(contract::BuildingType::City, {}), {}, true, false);
        board.PreviewRoads(edges, test::Piece(contract::BuildingType::Road, {}), {}, false, true);
        std::vector<contract::Guid> land;
        for (const auto& hex : placed->Map()->Hexes) {
            if (!hex.IsWater && land.size() < 6) {
                land.push_back(hex.Id);
                board.PlaceRaid(hex.Id, test::Red);
            }
        }
        board.PreviewRaids(land, {});
    }

    void Frame()
    {
        canvas.Update(1.0 / 60);
        canvas.Layout();
        canvas.Draw(list);
    }
};

LateGame& Shared()
{
    static LateGame game;
    return game;
}

void Counters(benchmark::State& state, std::size_t made)
{
    LateGame& g = Shared();
    state.counters["allocations_per_iteration"] =
        static_cast<double>(made) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["pieces"] = static_cast<double>(g.pieces);
    state.counters["draw_commands"] = static_cast<double>(g.list.Commands().size());
}

void BM_BoardFrame(benchmark::State& state)
{
    LateGame& g = Shared();
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        g.Frame();
    }
    Counters(state, allocations.load() - before);
}

void BM_BoardFullRedrawWarmPools(benchmark::State& state)
{
    LateGame& g = Shared();
    g.placed->Replay();
    g.Offer();
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        g.placed->Replay();
        g.Offer();
    }
    Counters(state, allocations.load() - before);
}

} // namespace

BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFullRedrawWarmPools)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
