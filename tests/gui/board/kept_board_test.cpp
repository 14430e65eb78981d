// The game board is kept by the software renderer as one picture below its mark: a board where nothing moves draws
// nothing, a single wave draws again only round itself (in the kept picture and on the screen), and a piece placed
// draws its new picture in. Every presented picture is checked against the same list drawn plainly, command by
// command, with no kept picture; so are whole frames, which copy the whole frame's own kept picture after drawing
// again what changed in it. The PNGs land under build/screenshots/KeptBoard/.
#include "tests/gui/board/game_board_fixture.hpp"
#include "tests/gui/board/played_board.hpp"
#include "tests/gui/support/screenshot.hpp"

#include "gui/board/ui_mock_water_hex_view.hpp"
#include "platform/render/sdl/frame_presenter.hpp"
#include "platform/ui/image.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace gui::board::test {
namespace {

using platform::render::DrawKind;
using platform::render::DrawList;
using platform::ui::Node;
using platform::ui::Rect;
using platform::ui::Vec2;

// The list without its marks: what drawing it with no kept picture paints.
DrawList Plain(const DrawList& from)
{
    DrawList to;
    for (const auto& c : from.Commands()) {
        switch (c.kind) {
        case DrawKind::Fill:
            to.Fill(c.rect, c.color, c.radius);
            break;
        case DrawKind::Sprite:
            to.Sprite(c.rect, c.sprite, c.color, c.borders, c.borderScale);
            break;
        case DrawKind::Text:
            to.Text(c.rect, c.text, c.font, c.color);
            break;
        case DrawKind::Geometry:
            to.Geometry(from.Vertices().data() + c.firstVertex, c.vertexCount, c.sprite);
            break;
        case DrawKind::PushClip:
            to.PushClip(c.rect);
            break;
        case DrawKind::PopClip:
            to.PopClip();
            break;
        case DrawKind::CacheBelow:
            break;
        }
    }
    return to;
}

class KeptBoard : public ::testing::Test
{
  protected:
    static constexpr int W = 1280, H = 720;

    void SetUp() override
    {
        played = PlayToRound("Grand", 6, 11, 10);
        ASSERT_TRUE(played.state && played.state->GameMap) << played.outcome;
        UIHexModelExtension::GameMetaDataService = meta.get();
        UIHexModelExtension::SpriteLookup = sprite;
        RegisterBoardTemplates(registry, look, sprite);
        Node& camera = h.canvas.Root().CreateChild("camera");
        camera.Stretch();
        scene = std::make_unique<GameBoardScene>(camera, registry, look, sprite, &h.animations, 11);
        scene->Board().Initialize();
        board = std::make_unique<PlayedBoard>(*scene, *meta, played);
        board->Draw();
        FitWhole(scene->Content(), h.canvas.LogicalSize());
        h.RunUntilIdle();
        // Every wave stops, so that nothing on the board moves.
        std::mt19937 random(3);
        for (auto* view : scene->Board().MockHexViews()) {
            if (auto* sea = dynamic_cast<UIMockWaterHexView*>(view); sea && sea->wavesImage) {
                waves.push_back(sea);
                sea->SetWaveSprite(platform::ui::NoSprite, random);
            }
        }
        ASSERT_FALSE(waves.empty());
        ASSERT_TRUE(Present()) << "the first frame draws";
        // The stopped waves' last changes settle: a second without drawing.
        for (int frame = 0, still = 0; frame < 600 && still < 60; ++frame) {
            still = Present() ? 0 : still + 1;
        }
    }
    void TearDown() override
    {
        UIHexModelExtension::GameMetaDataService = nullptr;
        UIHexModelExtension::SpriteLookup = {};
    }

    // One frame as the window draws it; whether it drew.
    bool Present()
    {
        h.Frame();
        return platform::render::DrawChangedFrame(h.canvas, list, presented, changes, black);
    }
    // The presented picture against the same list drawn plainly on the other surface.
    int DifferencesFromPlain()
    {
        full.Clear(black);
        full.Render(Plain(*presented.Picture()));
        return KeptAgainstWhole();
    }
    std::vector<platform::ui::Color> Picture() const
    {
        std::vector<platform::ui::Color> pixels;
        pixels.reserve(static_cast<std::size_t>(W) * H);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                pixels.push_back(kept.PixelAt(x, y));
            }
        }
        return pixels;
    }
    // The pixels where the kept surface differs from `before`, and the box round them.
    struct Changed
    {
        int pixels = 0;
        int x0 = W, y0 = H, x1 = 0, y1 = 0;
    };
    Changed ChangedSince(const std::vector<platform::ui::Color>& before) const
    {
        Changed changed;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const auto a = kept.PixelAt(x, y), b = before[static_cast<std::size_t>(y) * W + x];
                if (a.r != b.r || a.g != b.g || a.b != b.b) {
                    ++changed.pixels;
                    changed.x0 = std::min(changed.x0, x);
                    changed.y0 = std::min(changed.y0, y);
                    changed.x1 = std::max(changed.x1, x + 1);
                    changed.y1 = std::max(changed.y1, y + 1);
                }
            }
        }
        return changed;
    }
    // One of the open water farthest from the land, wholly on screen: the shore's pictures cover the water next
    // to the land, and the shore's own waves lie under the tiles.
    UIMockWaterHexView* OpenSea() const
    {
        UIMockWaterHexView* open = nullptr;
        float farthest = -1;
        for (auto* view : waves) {
            const Rect r = view->Owner().ScreenRect();
            const float dx = r.x + r.w / 2 - W / 2.0f, dy = r.y + r.h / 2 - H / 2.0f;
            if (view->HexType() == UIHexViewType::MockWater && r.x >= 0 && r.y >= 0 && r.Right() <= W &&
                r.Bottom() <= H && dx * dx + dy * dy > farthest) {
                open = view;
                farthest = dx * dx + dy * dy;
            }
        }
        return open;
    }
    // A whole frame of the canvas drawn by the kept renderer, as a screenshot draws it, against the same list drawn
    // plainly: the pixels where they differ.
    int WholeFrameDifferences()
    {
        h.Frame();
        h.canvas.Draw(list);
        changes.Clear(black);
        changes.Render(list);
        full.Clear(black);
        full.Render(Plain(list));
        return KeptAgainstWhole();
    }
    // The pixels where the kept renderer's surface differs from the plainly drawn one.
    int KeptAgainstWhole() const
    {
        int differences = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const auto a = kept.PixelAt(x, y), b = whole.PixelAt(x, y);
                differences += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
            }
        }
        return differences;
    }
    void Save(const std::string& name) const
    {
        const auto dir = std::filesystem::path(BH_BINARY_DIR) / "screenshots" / "KeptBoard";
        std::filesystem::create_directories(dir);
        kept.SavePng(dir / (name + ".png"));
    }

    PlayedGame played;
    bh_test::ScreenshotHarness h{Vec2{W, H}};
    std::shared_ptr<session::GameMetaDataService> meta = BundledMetaData();
    SpriteResolver sprite = [this](std::string_view address) { return h.Sprites().Register(address); };
    BoardLook look = BundledLook();
    platform::ui::TemplateRegistry registry;
    std::unique_ptr<GameBoardScene> scene;
    std::unique_ptr<PlayedBoard> board;
    std::vector<UIMockWaterHexView*> waves;

    platform::render::FontLibrary fonts{platform::render::DefaultFontPath(false),
                                        platform::render::DefaultFontPath(true)};
    platform::render::HeadlessTarget kept{W, H}, whole{W, H};
    platform::assets::TextureCache keptTextures{kept.Renderer(), h.Sprites()};
    platform::assets::TextureCache wholeTextures{whole.Renderer(), h.Sprites()};
    platform::render::SdlRenderer changes{kept.Renderer(), fonts, &keptTextures};
    platform::render::SdlRenderer full{whole.Renderer(), fonts, &wholeTextures};
    DrawList list;
    platform::render::PresentedFrame presented;
    const platform::ui::Color black{0, 0, 0, 1};
};

TEST_F(KeptBoard, AStillBoardDrawsNothingAndAWaveOnlyItsOwnRegion)
{
    ASSERT_TRUE(changes.LastFrameCached()) << "the board is not kept as a picture";
    EXPECT_EQ(DifferencesFromPlain(), 0);
    Save("Still");

    // Held still: no frame draws, and a whole frame drawn anyway copies the kept picture rather than drawing it.
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_FALSE(Present()) << "frame " << frame << " of a still board drew";
    }
    full.Clear(black);
    full.Render(*presented.Picture());
    full.Clear(black);
    full.Render(*presented.Picture());
    EXPECT_TRUE(full.LastFrameCached());
    EXPECT_FALSE(full.LastCachedRedrawn().full);
    EXPECT_EQ(full.LastCachedRedrawn().pixels, 0) << "a whole frame of a still board drew the board again";

    // One wave runs: every frame draws again only round it, and the picture changes nowhere else.
    const auto still = Picture();
    UIMockWaterHexView* open = OpenSea();
    ASSERT_NE(open, nullptr);
    UIMockWaterHexView& sea = *open;
    std::mt19937 random(5);
    sea.SetWaveSprite(look.sprites.waves.empty() ? platform::ui::NoSprite : sprite(look.sprites.waves.front()), random);
    ASSERT_TRUE(sea.WaveRunning());
    Rect reach = sea.wavesImage->Owner().ScreenRect();
    int drawn = 0, keptDrawn = 0;
    // The wave waits up to 4 s before it comes up, and takes 2 s to fade in whole.
    for (int frame = 0; frame < 7 * 60; ++frame) {
        const bool drew = Present();
        const Rect now = sea.wavesImage->Owner().ScreenRect();
        reach = {std::min(reach.x, now.x), std::min(reach.y, now.y),
                 std::max(reach.Right(), now.Right()) - std::min(reach.x, now.x),
                 std::max(reach.Bottom(), now.Bottom()) - std::min(reach.y, now.y)};
        if (!drew) {
            continue;
        }
        ++drawn;
        // A region is the wave's old and new bounds, each a pixel wider on every side, merged.
        const double bound = (reach.w + 4) * (reach.h + 4);
        EXPECT_FALSE(changes.LastRedrawn().full) << "frame " << frame;
        EXPECT_LE(static_cast<double>(changes.LastRedrawn().pixels), bound) << "frame " << frame;
        const auto& cached = changes.LastCachedRedrawn();
        EXPECT_FALSE(cached.full) << "frame " << frame;
        EXPECT_LE(static_cast<double>(cached.pixels), bound) << "frame " << frame;
        keptDrawn += cached.pixels > 0 ? 1 : 0;
        if (sea.wavesImage->GetColor().a > 0.35f) {
            break; // well up: the picture shows it
        }
    }
    EXPECT_GT(drawn, 0) << "the wave never showed";
    EXPECT_EQ(keptDrawn, drawn) << "a wave's frame drew nothing again of the kept picture";
    const Changed changed = ChangedSince(still);
    EXPECT_GT(changed.pixels, 0);
    EXPECT_GE(changed.x0, static_cast<int>(reach.x) - 2);
    EXPECT_GE(changed.y0, static_cast<int>(reach.y) - 2);
    EXPECT_LE(changed.x1, static_cast<int>(reach.Right()) + 2);
    EXPECT_LE(changed.y1, static_cast<int>(reach.Bottom()) + 2);
    EXPECT_EQ(DifferencesFromPlain(), 0);
    Save("OneWave");
}

TEST_F(KeptBoard, APiecePlacedIsDrawnIntoTheKeptPicture)
{
    const auto& buildings = scene->Board().BuildingViews();
    ASSERT_FALSE(buildings.empty());
    BuildingView& view = *buildings.begin()->second;
    const BuildingModelPtr model = view.BuildingModel();
    ASSERT_TRUE(model);
    const Rect place = view.Owner().ScreenRect();

    scene->Board().RemoveBuilding(model->Id);
    for (int frame = 0; frame < 120; ++frame) {
        Present();
    }
    EXPECT_EQ(DifferencesFromPlain(), 0);
    const auto without = Picture();

    scene->Board().PlaceBuilding(model);
    long long keptPixels = 0;
    for (int frame = 0; frame < 120; ++frame) {
        if (Present()) {
            EXPECT_TRUE(changes.LastFrameCached());
            EXPECT_FALSE(changes.LastCachedRedrawn().full) << "a piece drew the whole board again";
            keptPixels += changes.LastCachedRedrawn().pixels;
        }
    }
    EXPECT_GT(keptPixels, 0) << "the piece was not drawn into the kept picture";
    const Changed changed = ChangedSince(without);
    EXPECT_GT(changed.pixels, 0) << "the piece does not show";
    // What changed is the piece where it stood before.
    EXPECT_LT(changed.x0, static_cast<int>(place.Right()));
    EXPECT_GT(changed.x1, static_cast<int>(place.x));
    EXPECT_LT(changed.y0, static_cast<int>(place.Bottom()));
    EXPECT_GT(changed.y1, static_cast<int>(place.y));
    EXPECT_EQ(DifferencesFromPlain(), 0) << "the picture with the piece differs from one drawn plainly";
    Save("PiecePlaced");
}

// Whole frames over a wave coming up and a piece taken away and placed again (commands gone from the list and back):
// each draws again of the whole frame's kept picture only what changed, and each is the list drawn plainly.
TEST_F(KeptBoard, WholeFramesOfAMovingBoardAreThePlainDrawing)
{
    EXPECT_EQ(WholeFrameDifferences(), 0) << "the first whole frame";
    EXPECT_TRUE(changes.LastKeptFrameRedrawn().full);
    EXPECT_EQ(WholeFrameDifferences(), 0);
    EXPECT_EQ(changes.LastKeptFrameRedrawn().pixels, 0) << "a whole frame of a still board drew some of it again";

    UIMockWaterHexView* sea = OpenSea();
    ASSERT_NE(sea, nullptr);
    std::mt19937 random(5);
    sea->SetWaveSprite(look.sprites.waves.empty() ? platform::ui::NoSprite : sprite(look.sprites.waves.front()),
                       random);
    const auto& buildings = scene->Board().BuildingViews();
    ASSERT_FALSE(buildings.empty());
    const BuildingModelPtr model = buildings.begin()->second->BuildingModel();
    ASSERT_TRUE(model);
    int compared = 0;
    for (int frame = 0; frame < 7 * 60 && compared < 6; ++frame) {
        if (frame == 60) {
            scene->Board().RemoveBuilding(model->Id);
        } else if (frame == 120) {
            scene->Board().PlaceBuilding(model);
        }
        h.Frame();
        h.canvas.Draw(list);
        changes.Clear(black);
        changes.Render(list);
        const auto& redrawn = changes.LastKeptFrameRedrawn();
        EXPECT_FALSE(redrawn.full) << "frame " << frame;
        // Comparing every frame takes long; a stale region stays until drawn again, so a few changed frames tell.
        if (redrawn.pixels > 0 && (frame % 20 == 0 || frame == 60 || frame == 120)) {
            EXPECT_EQ(WholeFrameDifferences(), 0) << "frame " << frame;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0) << "no whole frame drew anything again";
    EXPECT_EQ(WholeFrameDifferences(), 0);
    Save("WholeFrames");
}

} // namespace
} // namespace gui::board::test
