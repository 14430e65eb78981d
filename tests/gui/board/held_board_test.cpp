// The Grand map mid-game left on screen, as a player holds it while thinking: the water's waves keep fading and
// drifting, stepped slower than the frames, and the software renderer draws again only round them, never the whole
// board, while the picture stays the one a whole frame would draw. The PNG lands under build/screenshots/HeldBoard/.
#include "tests/gui/board/game_board_fixture.hpp"
#include "tests/gui/board/played_board.hpp"
#include "tests/gui/support/screenshot.hpp"

#include "gui/board/ui_mock_water_hex_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace gui::board::test {
namespace {

using platform::ui::Node;
using platform::ui::Vec2;

TEST(HeldBoard, WavesDrawOnlyTheirRegionsAgainAndMatchAWholeFrame)
{
    const Vec2 screen{1280, 720};
    const PlayedGame played = PlayToRound("Grand", 6, 11, 10);
    ASSERT_TRUE(played.state && played.state->GameMap) << played.outcome;

    bh_test::ScreenshotHarness h(screen);
    const auto meta = BundledMetaData();
    const auto sprite = [&h](std::string_view address) { return h.Sprites().Register(address); };
    UIHexModelExtension::GameMetaDataService = meta.get();
    UIHexModelExtension::SpriteLookup = sprite;
    const BoardLook look = BundledLook();
    platform::ui::TemplateRegistry registry;
    RegisterBoardTemplates(registry, look, sprite);
    Node& camera = h.canvas.Root().CreateChild("camera");
    camera.Stretch();
    GameBoardScene scene(camera, registry, look, sprite, &h.animations, 11);
    scene.Board().Initialize();
    PlayedBoard placed(scene, *meta, played);
    placed.Draw();
    FitWhole(scene.Content(), h.canvas.LogicalSize());
    h.RunUntilIdle();
    // What the board shows at set-up settles within its first frames; a player holds it after that, while the waves
    // come up one by one all over it.
    for (int frame = 0; frame < 30; ++frame) {
        h.Frame();
    }

    // The window's surface, which keeps its picture, and one drawn whole each time to compare with.
    platform::render::FontLibrary fonts{platform::render::DefaultFontPath(false),
                                        platform::render::DefaultFontPath(true)};
    platform::render::HeadlessTarget kept(1280, 720), whole(1280, 720);
    platform::assets::TextureCache keptTextures(kept.Renderer(), h.Sprites()),
        wholeTextures(whole.Renderer(), h.Sprites());
    platform::render::SdlRenderer changes(kept.Renderer(), fonts, &keptTextures),
        full(whole.Renderer(), fonts, &wholeTextures);
    platform::render::DrawList list, last;
    const platform::ui::Color black{0, 0, 0, 1};

    int waves = 0;
    for (const auto* view : scene.Board().MockHexViews()) {
        const auto* sea = dynamic_cast<const UIMockWaterHexView*>(view);
        waves += sea && sea->WaveRunning() ? 1 : 0;
    }
    ASSERT_GT(waves, 0) << "the water shows no waves";

    int drawnAgain = 0;
    long long mostPixels = 0;
    bool first = true;
    for (int frame = 0; frame < 240; ++frame) {
        h.Frame();
        h.canvas.Draw(list);
        if (!first && list.PaintsSameAs(last)) {
            continue;
        }
        changes.RenderChanges(black, list, first ? nullptr : &last);
        if (!first) {
            ++drawnAgain;
            EXPECT_FALSE(changes.LastRedrawn().full) << "frame " << frame << " was drawn whole";
            mostPixels = std::max(mostPixels, changes.LastRedrawn().pixels);
        }
        first = false;
        std::swap(list, last);
    }
    EXPECT_GT(drawnAgain, 0) << "the waves never moved";
    // 240 frames are 4 s of the waves' steps; between their steps the screen holds still.
    EXPECT_LE(drawnAgain, static_cast<int>(4 * UIMockWaterHexView::StepsPerSecond) + 1)
        << "something on the held board changes between the waves' steps";
    EXPECT_LT(mostPixels, 1280 * 720 / 4) << "a held frame drew a quarter of the screen or more again";

    full.Clear(black);
    full.Render(last);
    const auto dir = std::filesystem::path(BH_BINARY_DIR) / "screenshots" / "HeldBoard";
    std::filesystem::create_directories(dir);
    kept.SavePng(dir / "Grand_1280x720.png");
    int differences = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            const auto a = kept.PixelAt(x, y), b = whole.PixelAt(x, y);
            differences += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    }
    EXPECT_EQ(differences, 0) << "the held picture drawn by changes differs from a whole frame";

    UIHexModelExtension::GameMetaDataService = nullptr;
    UIHexModelExtension::SpriteLookup = {};
}

} // namespace
} // namespace gui::board::test
