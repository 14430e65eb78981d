// The production chart: which cards each row shows for the kinds of production entries, the random tile's row,
// one row per tile of the bundled chart, and the metropolis banner that leaves the board to the player.
#include <gtest/gtest.h>

#include <map>

#include "gui/board/camera/gameplay_focus_controller_interface.hpp"
#include "gui/game/metropolis_build_popup/metropolis_build_popup_mediator.hpp"
#include "gui/game/production_chart/production_chart_mediator.hpp"
#include "tests/gui/game/economy_world.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

using app::config::BuildingType;

// Checks how the production chart turns configured entries into cards, and how the metropolis
// banner treats the board and the camera. The row cases cut the bundled metadata down to one tile
// with a production of their own, call BuildChart on a mediator without a screen and compare
// sprite ids. The screen test opens the popup on the whole bundled chart and opens it again. The
// banner test swaps in a recording camera and probes the canvas with raycasts.
struct Produced
{
    const char* resource;
    int amount;
};

// Resources are given by internal name and must exist in the bundled metadata, as ids.at throws on
// an unknown one. village and city are the configured entries, and the three cards are what they
// should turn into.
struct ChartCase
{
    const char* name;
    std::vector<Produced> village, city;
    bool random;
    // the resources whose cards show; none: the card is hidden
    const char *villageCard, *cityCard1, *cityCard2;
};

class ProductionChartRow : public ::testing::TestWithParam<ChartCase>
{
};

TEST_P(ProductionChartRow, ShowsTheCardsOfTheEntries)
{
    const ChartCase& c = GetParam();
    const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    // Loaded anew for each case, so the edits below do not leak into the next one.
    auto data = std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(store));
    std::map<std::string, contract::Guid> ids;
    for (const auto& r : data->GameResourcesConfig.Configs) {
        ids[r.InternalName] = r.Id;
    }
    auto entries = [&](const std::vector<Produced>& produced) {
        app::config::ResourceConfigContainer container;
        for (const auto& p : produced) {
            container.Resources.emplace_back(ids.at(p.resource), p.amount);
        }
        return container;
    };
    // Taken by value, because the next line replaces the list it comes from. A bundled tile is
    // used so that the chart can find a picture for it.
    const contract::Guid tile = data->UIProductionChartConfig.Tiles.front();
    data->UIProductionChartConfig.Tiles = {tile};
    app::config::ProductionConfig production;
    production.IsRandom = c.random;
    production.ResourcesByBuildingType[BuildingType::Village] = entries(c.village);
    production.ResourcesByBuildingType[BuildingType::City] = entries(c.city);
    // Drops the bundled productions first, leaving the case's own entry as the only one for the
    // tile.
    data->TilesProductionConfig = {};
    data->TilesProductionConfig.Add(tile, production);
    const auto meta = std::make_shared<session::GameMetaDataService>(nullptr, data);
    std::map<std::string, platform::ui::SpriteId> sprites;
    // Numbers addresses in the order they are first asked for: the first gets 1, the second 2.
    // emplace leaves a known address alone and returns its old number, so equal ids mean equal
    // addresses.
    gui::PictureSource pictures = [&sprites](const std::string& address) {
        return sprites.emplace(address, static_cast<platform::ui::SpriteId>(sprites.size() + 1)).first->second;
    };
    const gui::UIProductionChartMediator chart({}, meta, pictures);
    const auto rows = chart.BuildChart();
    ASSERT_EQ(rows.size(), 1u);
    // Goes through the same pictures function as the chart, which is what makes the expected and
    // the actual ids comparable.
    auto face = [&](const char* name) {
        return name == nullptr ? platform::ui::NoSprite : pictures(meta->GetResourceByGuid(ids.at(name))->UICardSprite);
    };
    EXPECT_EQ(rows[0].VillageIcon, face(c.villageCard));
    EXPECT_EQ(rows[0].SityIcon1, face(c.cityCard1));
    EXPECT_EQ(rows[0].SityIcon2, face(c.cityCard2));
    EXPECT_EQ(rows[0].IsRandomTile, c.random);
    EXPECT_NE(rows[0].TileSprite, platform::ui::NoSprite);
}

// An amount of 2 fills both city cards with the same resource, as with Ore. Wood 1 and Paper 1
// take one card each, in entry order. Clay 1 fills the first card and leaves the second without a
// sprite.
INSTANTIATE_TEST_SUITE_P(
    Entries, ProductionChartRow,
    ::testing::Values(
        ChartCase{"TwoOfOneResource", {{"Ore", 1}}, {{"Ore", 2}}, false, "Ore", "Ore", "Ore"},
        ChartCase{"AResourceAndACommodity", {{"Wood", 1}}, {{"Wood", 1}, {"Paper", 1}}, false, "Wood", "Wood", "Paper"},
        ChartCase{"OneCardOnly", {{"Clay", 1}}, {{"Clay", 1}}, false, "Clay", "Clay", nullptr},
        ChartCase{"NothingProduced", {}, {}, false, nullptr, nullptr, nullptr},
        ChartCase{"ARandomTile", {{"Random", 1}}, {{"Random", 2}}, true, "Random", "Random", "Random"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(UIProductionChart, ARowPerTileOfTheChartARandomRowForTheRandomTile)
{
    EconomyWorld<GuiHarness> w;
    w.Show<gui::IUIProductionChartMediator>();
    auto& view = w.ViewOf<gui::UIProductionChartView, gui::IUIProductionChartMediator>();
    const auto& tiles = w.meta->UIProductionChartTiles();
    ASSERT_EQ(view.Rows().size(), tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const bool random = w.meta->GetTileProductionById(tiles[i])->IsRandom;
        // The pointer cast gives null for an ordinary row, so this fails both for a random tile
        // with a plain row and for a plain tile with a random row.
        EXPECT_EQ(dynamic_cast<gui::UITileRandomProductionView*>(view.Rows()[i]) != nullptr, random);
    }
    w.PressBack();
    w.RunUntilIdle();
    w.Show<gui::IUIProductionChartMediator>();
    // Rows appended again on the second showing would double this count.
    EXPECT_EQ(view.Rows().size(), tiles.size()) << "the chart is built once";
}

// Keeps the SetActive calls in order, so a test can check their number and sequence as well as the
// last state. The other calls are ignored.
class RecordingCamera final : public gui::camera::IGameplayFocusController
{
  public:
    std::vector<bool> active;
    void SetActive(bool isActive) override { active.push_back(isActive); }
    void ChangeAutoFocus(std::optional<platform::ui::Vec2>, gui::camera::GameAutoFocusType) override {}
    void ChangeFocus(gui::camera::GameFocusStateType) override {}
    void Shake(gui::camera::GameShakeType) override {}
    void AddElementToShake(platform::ui::Node&) override {}
    void RemoveElementToShake(platform::ui::Node&) override {}
    void SetControlElement(platform::ui::Node&) override {}
};

// Made before the world, which binds it.
struct CameraHolder
{
    std::shared_ptr<RecordingCamera> camera = std::make_shared<RecordingCamera>();
};

// The order of the bases matters: CameraHolder is constructed first, so the camera exists when the
// lambda binds it during the construction of EconomyWorld. Swapped, the lambda would read a
// shared_ptr that is not constructed yet.
struct BannerWorld : CameraHolder, EconomyWorld<GuiHarness>
{
    BannerWorld()
        : EconomyWorld<GuiHarness>({1920, 1080}, {}, [this](platform::di::Container& c) {
              c.BindInstance<gui::camera::IGameplayFocusController>(camera);
          })
    {
    }
};

TEST(UIMetropolisBuildPopup, TheBoardStaysTappableAndTheCameraHoldsStill)
{
    BannerWorld w;
    // Attached before the popup is shown, so a command sent while it opens would be counted.
    session::testing::CommandRecorder<app::ActivateMapCmd> map(*w.bus);
    w.Show<gui::IUIMetropolisBuildPopupMediator>();
    EXPECT_EQ(map.Count<app::ActivateMapCmd>(), 0u) << "board input stays on";
    EXPECT_EQ(w.camera->active, std::vector<bool>{false});
    w.canvas.Layout();
    // On the 1920 by 1080 canvas x = 960 is the middle, and y grows downwards: 700 lies under the
    // banner and 60 within it.
    EXPECT_EQ(w.canvas.Raycast({960, 700}), nullptr) << "below the banner, nothing of the popup takes the tap";
    EXPECT_NE(w.canvas.Raycast({960, 60}), nullptr) << "the banner itself";
    w.Manager().HideView<gui::IUIMetropolisBuildPopupMediator>({}, false);
    w.RunUntilIdle();
    // Hiding adds a single true after the single false, so the camera is handed back once.
    EXPECT_EQ(w.camera->active, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace bh_test
