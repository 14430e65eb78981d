// A headless frame of the test scene, saved as PNG under the build folder and checked by layout facts: element
// rectangles, text extents and pixel colours at chosen points (no stored reference image).
#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"
#include "platform/ui/text.hpp"
#include "platform/viewer/test_scene.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform::render {
namespace {

constexpr float Scale = 2.0f / 3.0f; // 1280 x 720 shows the 1920 x 1080 canvas at two thirds

::testing::AssertionResult Near(ui::Color actual, ui::Color expected, float tolerance)
{
    // The largest difference of the three colour channels counts, so one wrong channel fails the
    // match however close the others are; alpha is not compared.
    const float d =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    if (d <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is "
                                         << d << " away from (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}

// Takes canvas units and compares in screen pixels, each side within half a pixel. The button's
// {72, 140, 576, 88} must come out as about {48, 93.3, 384, 58.7}.
void ExpectLogicalRect(const ui::Node& node, ui::Rect logical)
{
    const ui::Rect r = node.ScreenRect();
    EXPECT_NEAR(r.x, logical.x * Scale, 0.5f) << node.Name();
    EXPECT_NEAR(r.y, logical.y * Scale, 0.5f) << node.Name();
    EXPECT_NEAR(r.w, logical.w * Scale, 0.5f) << node.Name();
    EXPECT_NEAR(r.h, logical.h * Scale, 0.5f) << node.Name();
}

// The members stand in order of dependence: the renderer is built from the target, the fonts and
// the textures, so these come before it and are destroyed after it. The scene likewise goes before
// the canvas it was built on, and the canvas before its measurer.
class Screenshot : public ::testing::Test
{
  protected:
    SdlSystem sdl{false};
    HeadlessTarget target{1280, 720};
    FontLibrary fonts{DefaultFontPath(false), DefaultFontPath(true)};
    TtfMeasurer measurer{fonts};
    assets::SpriteCatalog sprites{std::filesystem::path(BH_SOURCE_DIR) / "assets"};
    assets::TextureCache textures{target.Renderer(), sprites};
    SdlRenderer renderer{target.Renderer(), fonts, &textures};
    ui::Canvas canvas;
    std::unique_ptr<viewer::TestScene> scene;
    DrawList list;

    void SetUp() override
    {
        canvas.SetMeasurer(&measurer);
        canvas.SetScreenSize(target.Size());
        scene = viewer::BuildTestScene(canvas, sprites);
    }

    // One whole frame with a fixed time step, so that runs do not depend on the clock. The
    // rectangles the tests read come from Layout and the pixels from Render, so both need a call
    // of this first, and another after input.
    void Frame()
    {
        canvas.Update(0.016);
        canvas.Layout();
        canvas.Draw(list);
        renderer.Clear({0, 0, 0, 1});
        renderer.Render(list);
    }

    // Fractions are cut off, which picks the pixel that contains the point: canvas point (90, 184)
    // is (60, 122.67) on screen and reads pixel (60, 122).
    ui::Color At(ui::Vec2 p) const { return target.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)); }
    ui::Color AtLogical(float x, float y) const { return At({x * Scale, y * Scale}); }
};

TEST_F(Screenshot, TheTestSceneIsLaidOutAndDrawnAsDesigned)
{
    Frame();
    const auto dir = std::filesystem::path(BH_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    target.SavePng(dir / "test_scene.png");
    ASSERT_TRUE(std::filesystem::exists(dir / "test_scene.png"));

    // Rectangles: the panel's column, in logical units of the reference resolution.
    ExpectLogicalRect(*scene->panel, {40, 40, 640, 1000});
    ExpectLogicalRect(*scene->title, {72, 72, 576, 48});
    ExpectLogicalRect(*scene->button, {72, 140, 576, 88});
    ExpectLogicalRect(*scene->toggle, {72, 248, 576, 88});
    ExpectLogicalRect(*scene->dropdown, {72, 356, 576, 88});
    ExpectLogicalRect(*scene->field, {72, 464, 576, 88});
    ExpectLogicalRect(*scene->list, {72, 672, 576, 330});
    // An assertion that stops the test, since the second row is dereferenced below.
    ASSERT_EQ(scene->listContent->ChildCount(), static_cast<std::size_t>(viewer::ListRows));
    // Fifty rows of 60, 49 gaps of 4 and 16 of padding make 3212 canvas units, about 2141 pixels.
    // The second row starts 8 of padding and 60 + 4 of the first row below the list's top, at 744.
    EXPECT_NEAR(scene->listContent->ScreenRect().h, (16 + 50 * 60 + 49 * 4) * Scale, 0.5f);
    ExpectLogicalRect(*scene->listContent->Child(1), {80, 672 + 8 + 64, 560, 60});

    // Text extents: the label is centred in its button, the title fits its row, the rich text wraps.
    const auto* label = scene->buttonLabel->GetComponent<ui::Text>();
    const ui::Rect labelRect = label->TextScreenRect();
    EXPECT_NEAR(labelRect.Center().x, scene->button->ScreenRect().Center().x, 1.0f);
    EXPECT_NEAR(labelRect.Center().y, scene->button->ScreenRect().Center().y, 1.0f);
    // The bounds are loose so as not to hang on exact glyph widths: more than 56 pixels, and
    // narrower than the button.
    EXPECT_GT(labelRect.w, 28 * Scale * 3);
    EXPECT_LT(labelRect.w, scene->button->ScreenRect().w);
    const auto* title = scene->title->GetComponent<ui::Text>();
    EXPECT_GT(title->TextSize().x, 120);
    EXPECT_LT(title->TextSize().x, 300);
    EXPECT_GT(title->TextSize().y, 36);
    EXPECT_LT(title->TextSize().y, 48);
    const auto* rich = scene->richText->GetComponent<ui::Text>();
    EXPECT_EQ(rich->LineCount(), 2u);

    // Pixels: panel, button, check mark (an SVG sprite), hex tiles through the camera, the text itself.
    const ui::Color panelOverSea = ui::Color::FromRgb(0x1b1f2a);
    EXPECT_TRUE(Near(AtLogical(620, 96), panelOverSea, 0.05f)) << "the panel right of the title";
    EXPECT_TRUE(Near(AtLogical(90, 184), ui::Color::FromRgb(0xf2b705), 0.02f)) << "the button, left of its label";
    // Rounded fills: one even colour along whole rows (no seams where pieces of the shape meet), corners cut off.
    const ui::Rect button = scene->button->ScreenRect();
    const ui::Rect panelRect = scene->panel->ScreenRect();
    // Steps one pixel at a time from left up to but not including right, and stops at the first
    // pixel that is off, giving its place along with the message from Near.
    auto rowIsEven = [&](float y, float left, float right, ui::Color expected) {
        for (float x = left; x < right; x += 1) {
            if (!Near(At({x, y}), expected, 0.04f)) {
                return ::testing::AssertionFailure()
                       << "at " << x << ", " << y << ": " << Near(At({x, y}), expected, 0.04f).message();
            }
        }
        return ::testing::AssertionSuccess();
    };
    const ui::Color accentColor = ui::Color::FromRgb(0xf2b705);
    // The rows close to the bottom and top edges keep 10 pixels off either end, clear of the round
    // corners. The middle row can start 1 pixel in, where the side is straight, and ends before
    // the centred label.
    EXPECT_TRUE(rowIsEven(button.Bottom() - 2, button.x + 10, button.Right() - 10, accentColor));
    EXPECT_TRUE(rowIsEven(button.y + 1, button.x + 10, button.Right() - 10, accentColor));
    EXPECT_TRUE(rowIsEven(button.Center().y, button.x + 1, button.x + 20, accentColor));
    EXPECT_FALSE(Near(At({button.x + 1, button.Bottom() - 1}), accentColor, 0.3f)) << "a round corner";
    // Halfway between the list's bottom (1002 in canvas units) and the panel's (1040), where only
    // the panel is drawn.
    const float belowList = (scene->list->ScreenRect().Bottom() + panelRect.Bottom()) * 0.5f;
    EXPECT_TRUE(rowIsEven(belowList, panelRect.x + 12, panelRect.Right() - 12, panelOverSea));
    EXPECT_TRUE(rowIsEven(panelRect.y + 40, panelRect.x + 1, panelRect.x + 22, panelOverSea));
    const ui::Rect check = scene->toggleCheck->ScreenRect();
    EXPECT_TRUE(Near(At({check.x + check.w * 0.15f, check.y + check.h * 0.15f}), ui::Color::FromRgb(0xf2b705), 0.03f))
        << "the check mark sprite";
    EXPECT_TRUE(Near(At({check.x + check.w * 0.5f, check.y + check.h * 0.68f}), ui::Color::FromRgb(0x1b1f2a), 0.1f))
        << "the check mark's stroke";
    int tilesSeen = 0;
    for (std::size_t i = 0; i < scene->tiles.size(); ++i) {
        // The offset is added before the camera's transform, so the sample stays at the same place
        // on the tile whatever the zoom.
        ui::Vec2 p = scene->camera->WorldToScreen(scene->tileCentres[i] + ui::Vec2{0, -36});
        // Also keeps the read within the 1280 x 720 target. As tiles are skipped here, the count
        // after the loop is what shows that enough were compared.
        if (p.x < scene->panel->ScreenRect().Right() + 5 || p.x >= 1280 || p.y < 0 || p.y >= 720) {
            continue; // under the panel or off screen
        }
        EXPECT_TRUE(Near(At(p), scene->tileColors[i], 0.02f)) << scene->tiles[i]->Name();
        ++tilesSeen;
    }
    EXPECT_GE(tilesSeen, 20) << "most of the board is visible right of the panel";
    const ui::Rect tile = scene->tiles[0]->ScreenRect();
    EXPECT_NEAR(tile.w, viewer::HexSize * 1.1f * Scale, 0.5f) << "tiles are zoomed by the camera";

    // A sum above 2.4 of 3 takes near-white pixels only: the accent colour sums to about 1.69 and
    // the panel's to 0.39, so neither is counted as a glyph.
    auto brightPixels = [&](ui::Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.Bottom()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.Right()); ++x) {
                const ui::Color c = target.PixelAt(x, y);
                n += (c.r + c.g + c.b) > 2.4f ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_GT(brightPixels(title->TextScreenRect()), 100) << "the title's glyphs are drawn";
    const ui::Rect field = scene->fieldText->GetComponent<ui::Text>()->TextScreenRect();
    EXPECT_GT(brightPixels(field), 30) << "the field shows its text";

    // The link is drawn in the accent colour on its run.
    for (const auto& run : rich->Runs()) {
        if (run.link < 0) {
            continue;
        }
        // Only the corner goes through the node's transform; the loops then step in screen pixels
        // over the run's size times Scale.
        const ui::Vec2 tl = scene->richText->ToScreen().Apply({run.rect.x, run.rect.y});
        int accent = 0;
        for (int y = 0; y < static_cast<int>(run.rect.h * Scale); ++y) {
            for (int x = 0; x < static_cast<int>(run.rect.w * Scale); ++x) {
                const ui::Color c = At({tl.x + static_cast<float>(x), tl.y + static_cast<float>(y)});
                // The accent is about (0.95, 0.72, 0.02). The limits leave room for softened glyph
                // edges, while the low blue keeps white text out.
                accent += (c.r > 0.8f && c.g > 0.55f && c.b < 0.3f) ? 1 : 0;
            }
        }
        EXPECT_GT(accent, 20) << run.text;
    }

    // The mask: rows below the list's viewport are not drawn over the panel.
    const ui::Rect listRect = scene->list->ScreenRect();
    // Four pixels are 6 canvas units, so the point is at 1008, and the sixth row would span 1000
    // to 1060. Without the mask that row's colour would be read here, not a gap between rows.
    EXPECT_TRUE(Near(At({listRect.x + 30, listRect.Bottom() + 4}), panelOverSea, 0.05f));
    EXPECT_TRUE(
        Near(At({listRect.x + 6 * Scale + 3, listRect.y + (8 + 30) * Scale}), ui::Color::FromRgb(0x2a3040), 0.03f))
        << "the first row inside the viewport";
}

TEST_F(Screenshot, ScrollingAndTappingTheLiveSceneChangesWhatIsDrawn)
{
    Frame();
    input::PointerRouter router(canvas);
    const ui::Rect listRect = scene->list->ScreenRect();
    const ui::Vec2 start{listRect.Center().x, listRect.Bottom() - 10};
    // The list is 220 pixels high, so a drag of 200 from 10 above its bottom stays inside it. The
    // content must follow the pointer one to one, with nothing lost at the start and no drift
    // after the release.
    router.PointerDown(1, start);
    router.PointerMove(1, start - ui::Vec2{0, 100});
    router.PointerMove(1, start - ui::Vec2{0, 200});
    router.PointerUp(1, start - ui::Vec2{0, 200});
    Frame();
    EXPECT_NEAR(scene->listContent->ScreenRect().y, listRect.y - 200, 0.5f);

    // A tap on the link of the rich text.
    const auto* rich = scene->richText->GetComponent<ui::Text>();
    for (const auto& run : rich->Runs()) {
        if (run.link >= 0) {
            const ui::Vec2 p = scene->richText->ToScreen().Apply(run.rect.Center());
            router.PointerDown(1, p);
            router.PointerUp(1, p);
            // One tap only, even if the link is split into several runs, as exactly one opened
            // link is expected.
            break;
        }
    }
    EXPECT_EQ(scene->openedLinks, (std::vector<std::string>{"https://example.org/privacy"}));

    const ui::Vec2 button = scene->button->ScreenRect().Center();
    router.PointerDown(1, button);
    router.PointerUp(1, button);
    // Exactly one click also shows that neither the drag nor the tap on the link counted as a
    // press of the button.
    EXPECT_EQ(scene->clicks, 1);
}

} // namespace
} // namespace platform::render
