// A frame drawn over the last one by its changes alone must end as the same picture as the frame drawn in full:
// each kind of change, on a scene of overlapping translucent layers, scaled pictures, text, clipped geometry,
// compares the two surfaces pixel by pixel and says how much was drawn again. Each also runs with the lower layers
// (the background, the pictures, the panel) kept below a mark as one picture, which the frame must end the same
// with, drawing again of that picture only what changed there. What the opaque background hides (a screen below)
// is not drawn, and its changes draw nothing again.
#include "platform/assets/pixel_image.hpp"
#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace platform::render {
namespace {

constexpr int Width = 200, Height = 120;
constexpr Color Background{0, 0, 0, 1};

struct Look
{
    Rect wave{30, 20, 48, 36};
    Rect thin{120, 8, 40, 40};
    float waveAlpha = 0.7f;
    Color panel{0.9f, 0.5f, 0.2f, 0.6f};
    std::string label = "Wood 3";
    float triangleShift = 0;
    Rect clip{120, 60, 60, 50};
    bool clipped = true; // the clip round the last layers is there at all
    bool extra = false;
    bool showWave = true;
    bool popup = false; // a dozen commands with a clip of their own, shown or not
    float backgroundAlpha = 1;
    Rect backdrop{0, 0, Width, Height};
    float backdropRadius = 0;
    bool dots = false; // a row of small fills apart under a translucent band, every other one in `dot`
    Color dot{0.2f, 0.9f, 0.4f, 1};
    bool framed = false;      // a nine-sliced picture over the clipped layers: its scaled parts are made as drawn
    Color hidden{1, 0, 0, 1}; // under the opaque background: never seen unless the backdrop lets it show
    std::string hiddenLabel = "Menu"; // likewise
};

// A 16 x 16 picture with a gradient in colour and alpha, so that every scaled pixel tells where it was sampled.
std::shared_ptr<const assets::PixelImage> Gradient()
{
    auto image = std::make_shared<assets::PixelImage>();
    image->width = image->height = 16;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            image->rgba.insert(image->rgba.end(), {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                                                   200, static_cast<std::uint8_t>(80 + x * 10)});
        }
    }
    return image;
}

// A 16 x 16 sheet clear but for a band of four rows across its middle, as a thin wave is drawn.
std::shared_ptr<const assets::PixelImage> Band()
{
    auto image = std::make_shared<assets::PixelImage>();
    image->width = image->height = 16;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool band = y >= 6 && y < 10;
            image->rgba.insert(image->rgba.end(), {240, static_cast<std::uint8_t>(x * 16), 255,
                                                   static_cast<std::uint8_t>(band ? 120 + x * 8 : 0)});
        }
    }
    return image;
}

// A 16 x 16 tile, opaque but for its four corners of 2 x 2 pixels, as a hex is.
std::shared_ptr<const assets::PixelImage> Tile()
{
    auto image = std::make_shared<assets::PixelImage>();
    image->width = image->height = 16;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool corner = (x < 2 || x >= 14) && (y < 2 || y >= 14);
            image->rgba.insert(image->rgba.end(),
                               {static_cast<std::uint8_t>(x * 12), 120, static_cast<std::uint8_t>(y * 12),
                                static_cast<std::uint8_t>(corner ? 0 : 255)});
        }
    }
    return image;
}

class ChangedRegions : public ::testing::Test
{
  protected:
    SdlSystem sdl{false};
    FontLibrary fonts{DefaultFontPath(false), DefaultFontPath(true)};
    assets::SpriteCatalog catalog{std::filesystem::path(BH_SOURCE_DIR) / "assets"};
    ui::SpriteId picture = catalog.RegisterPixels(Gradient());
    ui::SpriteId band = catalog.RegisterPixels(Band());
    ui::SpriteId tile = catalog.RegisterPixels(Tile());
    HeadlessTarget kept{Width, Height};
    assets::TextureCache keptTextures{kept.Renderer(), catalog};
    SdlRenderer changes{kept.Renderer(), fonts, &keptTextures};
    HeadlessTarget whole{Width, Height};
    assets::TextureCache wholeTextures{whole.Renderer(), catalog};
    SdlRenderer full{whole.Renderer(), fonts, &wholeTextures};

    DrawList Scene(const Look& look, bool mark = false) const
    {
        DrawList list;
        // A screen below this one, which the background hides.
        list.Fill({0, 0, Width, Height}, look.hidden);
        list.Text({20, 20, 100, 20}, look.hiddenLabel, {16, false}, {1, 1, 1, 1});
        list.Fill(look.backdrop, {0.1f, 0.15f, 0.3f, look.backgroundAlpha}, look.backdropRadius);
        list.Sprite({10.5f, 8.25f, 70.3f, 52.7f}, picture, {1, 1, 1, 1});
        if (look.showWave) {
            list.Sprite(look.wave, picture, {1, 1, 1, look.waveAlpha});
        }
        list.Sprite(look.thin, band, {1, 1, 1, 0.8f});
        list.Fill({50, 30, 80, 40}, look.panel, 6);
        if (look.dots) {
            for (int k = 0; k < 6; ++k) {
                list.Fill({15.0f + 30 * k, 96, 6, 6}, k % 2 == 1 ? look.dot : Color{0.9f, 0.9f, 0.2f, 1});
            }
            list.Fill({10, 92, 180, 14}, {1, 1, 1, 0.4f});
        }
        if (mark) {
            list.CacheBelow();
        }
        list.Text({60, 40, 100, 20}, look.label, {16, false}, {1, 1, 1, 1});
        if (look.popup) {
            list.Fill({8, 70, 60, 40}, {0.3f, 0.3f, 0.3f, 0.9f}, 4);
            list.PushClip({10, 72, 56, 36});
            for (int k = 0; k < 10; ++k) {
                list.Fill({12.0f + 5 * k, 74.0f + 2 * k, 8, 30}, {0.1f * k, 0.5f, 1 - 0.1f * k, 0.7f});
            }
            list.PopClip();
        }
        if (look.framed) {
            list.Sprite({125, 65, 30, 20}, picture, {1, 1, 1, 0.9f}, {4, 4, 4, 4});
        }
        if (look.clipped) {
            list.PushClip(look.clip);
        }
        list.Fill({110, 50, 80, 80}, {0.2f, 0.8f, 0.3f, 0.5f});
        const float s = look.triangleShift;
        const Vertex triangle[3] = {{{125 + s, 65}, {1, 0, 0, 0.8f}, {}},
                                    {{190 + s, 80}, {0, 1, 0, 0.8f}, {}},
                                    {{140 + s, 115}, {0, 0, 1, 0.8f}, {}}};
        list.Geometry(triangle, 3);
        if (look.clipped) {
            list.PopClip();
        }
        if (look.extra) {
            list.Fill({0, 0, 5, 5}, {1, 1, 1, 1});
        }
        return list;
    }

    // The number of pixels where the two surfaces differ.
    int Differences() const
    {
        int differences = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const ui::Color a = kept.PixelAt(x, y), b = whole.PixelAt(x, y);
                differences += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
            }
        }
        return differences;
    }
};

struct Change
{
    const char* name;
    std::function<void(Look&)> apply;
    bool full;     // the frame must be drawn in full
    int maxPixels; // at most this many pixels drawn again when not full
    bool below;    // the change lies below the mark
};

class EachChange : public ChangedRegions, public ::testing::WithParamInterface<std::tuple<Change, bool>>
{
};

TEST_P(EachChange, EndsAsTheWholeFrameWould)
{
    const auto& [change, mark] = GetParam();
    // The lists' texts point into their looks. The whole frame is drawn without a mark, command by command.
    const Look first;
    const DrawList before = Scene(first, mark);
    changes.RenderChanges(Background, before, nullptr);
    EXPECT_TRUE(changes.LastRedrawn().full) << "nothing was drawn before";
    EXPECT_EQ(changes.LastFrameCached(), mark);
    Look look;
    change.apply(look);
    const DrawList after = Scene(look, mark);
    changes.RenderChanges(Background, after, &before);
    full.Clear(Background);
    full.Render(Scene(look));

    const auto dir = std::filesystem::path(BH_BINARY_DIR) / "screenshots" / "changed_regions";
    std::filesystem::create_directories(dir);
    kept.SavePng(dir / (std::string(change.name) + (mark ? "_kept_below.png" : ".png")));
    EXPECT_EQ(Differences(), 0) << "the picture drawn by changes differs from the whole frame";
    const auto& redrawn = changes.LastRedrawn();
    EXPECT_EQ(redrawn.full, change.full);
    if (!change.full) {
        EXPECT_LE(redrawn.pixels, change.maxPixels) << redrawn.regions << " regions";
    }
    if (mark && !change.full) {
        // The kept picture is drawn again only where a change below the mark lies.
        const auto& cached = changes.LastCachedRedrawn();
        EXPECT_FALSE(cached.full);
        if (change.below) {
            EXPECT_GT(cached.pixels, 0);
            EXPECT_LE(cached.pixels, change.maxPixels) << cached.regions << " regions";
        } else {
            EXPECT_EQ(cached.pixels, 0) << "a change above the mark drew the kept picture again";
        }
    }

    // And back again: the second change drawn over the first.
    changes.RenderChanges(Background, before, &after);
    full.Clear(Background);
    full.Render(Scene(first));
    EXPECT_EQ(Differences(), 0) << "drawing the first frame back over the second";
}

INSTANTIATE_TEST_SUITE_P(
    Frames, EachChange,
    ::testing::
        Combine(
            ::testing::Values(
                Change{"Unchanged", [](Look&) {}, false, 0, false},
                Change{"WaveFades", [](Look& l) { l.waveAlpha = 0.35f; }, false, 52 * 40, true},
                Change{"WaveDrifts", [](Look& l) { l.wave.x += 0.3f, l.wave.y += 0.6f; }, false, 53 * 41, true},
                Change{
                    "WaveGrows",
                    [](Look& l) {
                        l.wave = {28, 18, 52, 40};
                    },
                    false, 56 * 44, true},
                // Only its band of 10 rows shows, and only round that is drawn again.
                Change{"ThinWaveDrifts", [](Look& l) { l.thin.y += 2.6f; }, false, 44 * 17, true},
                Change{"PanelRecoloured", [](Look& l) { l.panel = {0.2f, 0.4f, 0.9f, 0.6f}; }, false, 84 * 44, true},
                Change{"TextChanged", [](Look& l) { l.label = "Wood 12"; }, false, 104 * 24, false},
                Change{"ClippedGeometryMoves", [](Look& l) { l.triangleShift = 7; }, false, 62 * 52, false},
                // What the clip holds draws again where it was and where it is.
                Change{"ClipMoved", [](Look& l) { l.clip.x -= 10; }, false, 72 * 52, false},
                // The same commands with their clip gone (and, drawn back, come again) reach further.
                Change{"ClipGone", [](Look& l) { l.clipped = false; }, false, 84 * 74, false},
                Change{"CommandAdded", [](Look& l) { l.extra = true; }, false, 7 * 7, false},
                Change{"PanelShown", [](Look& l) { l.popup = true; }, false, 64 * 44, false},
                Change{
                    "HiddenChanged",
                    [](Look& l) {
                        l.hidden = {0, 1, 0, 1};
                        l.hiddenLabel = "Other";
                    },
                    false, 0, false},
                Change{"BackgroundSeeThrough", [](Look& l) { l.backgroundAlpha = 0.5f; }, true, 0, true},
                Change{"WaveGone", [](Look& l) { l.showWave = false; }, false, 52 * 40, true}),
            ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<Change, bool>>& param) {
        return std::string(std::get<0>(param.param).name) + (std::get<1>(param.param) ? "_KeptBelow" : "");
    });

// Frames drawn again in several regions at once, over what the region held before: the commands are walked once,
// each drawn in every region it touches, so a translucent one across regions apart must blend once in each, over the
// same picture beneath (the cleared target, or the kept picture below the mark, under the commands above it). The
// clear is left out only where an opaque fill over the whole target paints each region first; a backdrop that is
// translucent, short of an edge or rounded leaves the clear (and what lies under it) showing.
struct SceneChange
{
    const char* name;
    std::function<void(Look&)> scene; // both frames
    std::function<void(Look&)> change;
    int minRegions;
};

class EachSceneChange : public ChangedRegions, public ::testing::WithParamInterface<std::tuple<SceneChange, bool>>
{
};

TEST_P(EachSceneChange, EndsAsTheWholeFrameWould)
{
    const auto& [change, mark] = GetParam();
    Look first;
    change.scene(first);
    Look look = first;
    change.change(look);
    // Whole frames first, whose own kept picture (a target of its own) is drawn again by the same regions.
    for (const Look* frame : {&first, &look, &first}) {
        changes.Clear(Background);
        changes.Render(Scene(*frame, mark));
        full.Clear(Background);
        full.Render(Scene(*frame));
        EXPECT_EQ(Differences(), 0) << "a whole frame";
    }
    if (mark) {
        EXPECT_FALSE(changes.LastKeptFrameRedrawn().full);
        EXPECT_GE(changes.LastKeptFrameRedrawn().regions, change.minRegions);
    }

    const DrawList before = Scene(first, mark), after = Scene(look, mark);
    changes.RenderChanges(Background, before, nullptr);
    changes.RenderChanges(Background, after, &before);
    ASSERT_FALSE(changes.LastRedrawn().full);
    EXPECT_GE(changes.LastRedrawn().regions, change.minRegions);
    full.Clear(Background);
    full.Render(Scene(look));
    EXPECT_EQ(Differences(), 0) << "the picture drawn by changes differs from the whole frame";

    changes.RenderChanges(Background, before, &after);
    full.Clear(Background);
    full.Render(Scene(first));
    EXPECT_EQ(Differences(), 0) << "drawing the first frame back over the second";
}

const auto SeeThrough = [](Look& l) {
    l.backgroundAlpha = 0.5f;
    l.hidden.a = 0.5f;
};

INSTANTIATE_TEST_SUITE_P(
    Frames, EachSceneChange,
    ::testing::Combine(
        ::testing::Values(SceneChange{"DotsRecoloured", [](Look& l) { l.dots = true; },
                                      [](Look& l) {
                                          l.dot = {0.8f, 0.1f, 0.6f, 1};
                                      },
                                      3},
                          SceneChange{"DotsAndTextChanged", [](Look& l) { l.dots = true; },
                                      [](Look& l) {
                                          l.dot = {0.8f, 0.1f, 0.6f, 0.5f};
                                          l.label = "Wood 12";
                                          l.extra = true;
                                      },
                                      4},
                          SceneChange{"SeeThroughWaveFades", SeeThrough, [](Look& l) { l.waveAlpha = 0.35f; }, 1},
                          SceneChange{"SeeThroughDotsRecoloured",
                                      [](Look& l) {
                                          SeeThrough(l);
                                          l.dots = true;
                                      },
                                      [](Look& l) {
                                          l.dot = {0.8f, 0.1f, 0.6f, 1};
                                      },
                                      3},
                          SceneChange{"BackdropShortOfAnEdge",
                                      [](Look& l) {
                                          l.hidden.a = 0.5f;
                                          l.backdrop = {1, 0, Width - 1, Height};
                                      },
                                      [](Look& l) { l.extra = true; }, 1},
                          SceneChange{"BackdropRounded",
                                      [](Look& l) {
                                          l.hidden.a = 0.5f;
                                          l.backdropRadius = 20;
                                      },
                                      [](Look& l) { l.extra = true; }, 1},
                          SceneChange{"FramedPictureShown", [](Look&) {}, [](Look& l) { l.framed = true; }, 1}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<SceneChange, bool>>& param) {
        return std::string(std::get<0>(param.param).name) + (std::get<1>(param.param) ? "_KeptBelow" : "");
    });

// A whole frame drawn again and again, as a screenshot or the frame benchmark does: the picture below the mark is
// drawn once and copied after, until a command below it changes, and so is the whole frame's own picture, drawn
// again where anything changed. Every frame is the one drawn plainly, so that neither picture shows a region it
// should have drawn again.
TEST_F(ChangedRegions, WholeFramesCopyTheKeptPicturesUntilTheyChange)
{
    const Look still;
    Look faded;
    faded.waveAlpha = 0.35f;
    Look relabelled = faded;
    relabelled.label = "Wood 12";
    Look moved = relabelled;
    moved.clip.x -= 10;
    Look popped = moved;
    popped.popup = true;
    const struct
    {
        const Look* look;
        bool full;       // the picture below the mark drawn whole
        bool drawnAgain; // some of it drawn again
        bool frameDrawn; // some of the whole frame's picture drawn again
    } frames[] = {{&still, true, true, true},    {&still, false, false, false},     {&faded, false, true, true},
                  {&faded, false, false, false}, {&relabelled, false, false, true}, {&moved, false, false, true},
                  {&popped, false, false, true}, {&popped, false, false, false},    {&moved, false, false, true},
                  {&faded, false, false, true}};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE(i);
        changes.Clear(Background);
        changes.Render(Scene(*frames[i].look, true));
        ASSERT_TRUE(changes.LastFrameCached());
        EXPECT_EQ(changes.LastCachedRedrawn().full, frames[i].full);
        EXPECT_EQ(changes.LastCachedRedrawn().pixels > 0, frames[i].drawnAgain);
        EXPECT_EQ(changes.LastKeptFrameRedrawn().pixels > 0, frames[i].frameDrawn);
        if (i > 0) {
            EXPECT_FALSE(changes.LastKeptFrameRedrawn().full);
            EXPECT_LT(changes.LastKeptFrameRedrawn().pixels, Width * Height / 2);
        }
        full.Clear(Background);
        full.Render(Scene(*frames[i].look));
        EXPECT_EQ(Differences(), 0);
    }
}

TEST_F(ChangedRegions, ChangesOverMostOfTheFrameDrawItWhole)
{
    DrawList before, after;
    before.Fill({0, 0, Width, Height}, {0.1f, 0.1f, 0.1f, 1});
    after.Fill({0, 0, Width, Height}, {0.2f, 0.1f, 0.1f, 1});
    changes.RenderChanges(Background, before, nullptr);
    changes.RenderChanges(Background, after, &before);
    EXPECT_TRUE(changes.LastRedrawn().full);
    full.Clear(Background);
    full.Render(after);
    EXPECT_EQ(Differences(), 0);
}

// A region that an opaque command paints all over starts from it: what lies beneath is not drawn there, and the
// picture is the whole frame's. A translucent tile, a rounded fill or a clip cut short of the region hides nothing.
TEST_F(ChangedRegions, WhatAnOpaqueCommandHidesInARegionIsNotDrawn)
{
    struct Case
    {
        const char* name;
        Color tileColor;
        float panelRadius;
        Rect clip;
        int draws; // in the one region round the wave, kept below the mark or not
    };
    const Case cases[] = {
        {"an opaque tile", {1, 1, 1, 1}, 40, {0, 0, Width, Height}, 2},
        {"a tinted opaque tile", {0.6f, 0.8f, 1, 1}, 40, {0, 0, Width, Height}, 2},
        {"a translucent tile over a rounded panel", {1, 1, 1, 0.9f}, 40, {0, 0, Width, Height}, 4},
        {"a tile clipped short of the region", {1, 1, 1, 1}, 40, {100, 30, 64, 28}, 4},
        // The panel under the tile shows through it: square, it hides the backdrop.
        {"a translucent tile over a square panel", {1, 1, 1, 0.9f}, 0, {0, 0, Width, Height}, 3},
    };
    for (const Case& c : cases) {
        for (const bool mark : {false, true}) {
            const auto scene = [&](float waveAlpha) {
                DrawList list;
                list.Fill({0, 0, Width, Height}, {0.1f, 0.15f, 0.3f, 1});
                list.Fill({96, 26, 72, 72}, {0.5f, 0.4f, 0.3f, 1}, c.panelRadius);
                list.PushClip(c.clip);
                list.Sprite({100, 30, 64, 64}, tile, c.tileColor);
                list.PopClip();
                list.Sprite({110, 50, 40, 20}, band, {1, 1, 1, waveAlpha});
                if (mark) {
                    list.CacheBelow();
                }
                return list;
            };
            const DrawList before = scene(0.7f), after = scene(0.35f);
            changes.RenderChanges(Background, before, nullptr);
            changes.RenderChanges(Background, after, &before);
            full.Clear(Background);
            full.Render(after);
            EXPECT_EQ(Differences(), 0) << c.name << (mark ? ", kept below" : "");
            const auto& redrawn = mark ? changes.LastCachedRedrawn() : changes.LastRedrawn();
            ASSERT_FALSE(redrawn.full) << c.name;
            EXPECT_EQ(redrawn.regions, 1) << c.name;
            EXPECT_EQ(redrawn.draws, c.draws) << c.name << (mark ? ", kept below" : "");
        }
    }
}

// SDL takes an empty clip rectangle for no clip at all; what lies in an empty clip must still draw nothing.
TEST_F(ChangedRegions, AnEmptyClipDrawsNothing)
{
    for (const Rect clip : {Rect{40, 40, 0, 0}, Rect{40, 40, 30, 0}, Rect{250, 10, 20, 20}}) {
        DrawList list;
        list.PushClip(clip);
        list.Fill({0, 0, Width, Height}, {1, 1, 1, 1});
        list.PopClip();
        full.Clear(Background);
        full.Render(list);
        EXPECT_EQ(whole.PixelAt(50, 50).r, 0) << "clip " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
    }
}

} // namespace
} // namespace platform::render
