/*
 * Runs sprites, text and fonts through SDL on a headless target, checking that resources are made
 * when first needed, can be dropped, and come back the same. A sprite id goes from the catalog to
 * the texture cache, which yields a texture on request; the renderer replays a draw list with it,
 * and the tests read single pixels back. The release tests share one pattern: use, record a
 * result, release, check that the count is zero, then use again and compare. The SDL system is the
 * first local in the tests, so it is destroyed last, after the objects built on it.
 */
#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::assets {
namespace {

TEST(TextureCache, LoadsSvgSpritesOnceAndReportsAMissingFileOnce)
{
    render::SdlSystem sdl(false);
    render::HeadlessTarget target(64, 64);
    // Sprite names are relative to the assets folder of the source tree, so the test needs that
    // folder at run time.
    SpriteCatalog catalog(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    const ui::SpriteId check = catalog.Register("ui/check.svg");
    // Registering a file that does not exist still yields an id; the failure shows only when a
    // texture is asked for.
    const ui::SpriteId missing = catalog.Register("ui/no-such-sprite.png");
    std::vector<std::string> log;
    TextureCache cache(target.Renderer(), catalog, [&](std::string_view line) { log.emplace_back(line); });

    SDL_Texture* texture = cache.Get(check);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.Get(check), texture) << "loaded once";
    EXPECT_EQ(catalog.Info(check).size, (ui::Vec2{64, 64})) << "the size is known once loaded";

    // Asked for twice on purpose: the second null must come from a remembered failure, as a new
    // attempt would add a second line to the log.
    EXPECT_EQ(cache.Get(missing), nullptr);
    EXPECT_EQ(cache.Get(missing), nullptr);
    ASSERT_EQ(log.size(), 1u) << "a broken sprite is reported once, then drawn as nothing";
    EXPECT_NE(log[0].find("ui/no-such-sprite.png"), std::string::npos);
    EXPECT_EQ(cache.Get(ui::NoSprite), nullptr);
}

} // namespace
} // namespace platform::assets

namespace platform::render {
namespace {

TEST(SdlRenderer, SlicedSpritesKeepTheirCornersWhereStretchedOnesDistortThem)
{
    SdlSystem sdl(false);
    HeadlessTarget target(600, 100);
    assets::SpriteCatalog catalog(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    // The check sprite is a 64 px square with corners rounded by 10 px.
    const ui::SpriteId check = catalog.Register("ui/check.svg");
    assets::TextureCache textures(target.Renderer(), catalog);
    FontLibrary fonts(DefaultFontPath(false), DefaultFontPath(true));
    SdlRenderer renderer(target.Renderer(), fonts, &textures);
    DrawList list;
    list.Sprite({0, 0, 300, 100}, check, {1, 1, 1, 1});
    // The 16 px borders are wider than the 10 px rounding, so the whole curve lies inside the
    // corner slices and is not stretched with the middle.
    list.Sprite({300, 0, 300, 100}, check, {1, 1, 1, 1}, Borders{16, 16, 16, 16}, 1);
    // On a black ground a pixel that the sprite leaves uncovered reads close to 0, which is what
    // the limits of 0.3 and 0.8 tell apart.
    renderer.Clear({0, 0, 0, 1});
    renderer.Render(list);
    // 8 px in and 2 px down: inside a 10 px corner, outside the corner stretched to 47 x 16 px.
    EXPECT_LT(target.PixelAt(8, 2).r, 0.3f) << "stretched: the round corner is wide";
    EXPECT_GT(target.PixelAt(300 + 8, 2).r, 0.8f) << "sliced: the corner keeps its size";
    // The middle of pixel (1, 1) is 8.5 px from the curve's centre on both axes, about 12 px in
    // all, so it lies outside the 10 px radius and stays dark.
    EXPECT_LT(target.PixelAt(300 + 1, 1).r, 0.3f) << "and is still round";
}

// After a game the window lets the pictures go; a scaled copy of a destroyed picture must not outlive it.
TEST(SdlRenderer, ReleasedScaledCopiesAreMadeAgainFromTheirPicture)
{
    SdlSystem sdl(false);
    HeadlessTarget target(300, 100);
    assets::SpriteCatalog catalog(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    const ui::SpriteId check = catalog.Register("ui/check.svg");
    assets::TextureCache textures(target.Renderer(), catalog);
    FontLibrary fonts(DefaultFontPath(false), DefaultFontPath(true));
    SdlRenderer renderer(target.Renderer(), fonts, &textures);
    DrawList list;
    list.Sprite({0, 0, 300, 100}, check, {1, 1, 1, 1});
    // Clearing first matters: without it a sprite that failed to draw would leave the last frame's
    // pixel and the comparison would still pass.
    const auto draw = [&] {
        renderer.Clear({0, 0, 0, 1});
        renderer.Render(list);
        return target.PixelAt(150, 50).r;
    };
    const float before = draw();
    // The 64 px picture is drawn at 300 x 100, which makes a scaled copy; without one here, the
    // zero after the release would prove nothing.
    ASSERT_GT(renderer.ScaledCopies(), 0u);

    textures.ReleaseAll();
    // Drops the scaled copies along with the texts. Releasing the textures is a separate call on
    // the cache, so letting go of the pictures takes both.
    renderer.ReleaseCachedTexts();
    EXPECT_EQ(renderer.ScaledCopies(), 0u);

    EXPECT_EQ(draw(), before);
    EXPECT_GT(renderer.ScaledCopies(), 0u);
}

} // namespace
} // namespace platform::render

namespace platform::assets {
namespace {

TEST(TextureCache, PixelSpritesGetTheirTextureAndLoseItWhenReleased)
{
    render::SdlSystem sdl(false);
    render::HeadlessTarget target(16, 16);
    SpriteCatalog catalog(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    TextureCache cache(target.Renderer(), catalog);
    // Width, height, then four bytes for each pixel: 2 x 1 pixels need 8 bytes.
    auto red = std::make_shared<PixelImage>(PixelImage{2, 1, {255, 0, 0, 255, 255, 0, 0, 255}});
    const ui::SpriteId id = catalog.RegisterPixels(red);
    EXPECT_EQ(catalog.Info(id).size, (ui::Vec2{2, 1}));
    SDL_Texture* first = cache.Get(id);
    ASSERT_NE(first, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(first, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);

    catalog.Release(id);
    // The texture was made before the release, so a null here shows that the cache does not go on
    // answering with what it held for that id.
    EXPECT_EQ(cache.Get(id), nullptr);
    EXPECT_THROW(catalog.Release(id), std::invalid_argument) << "given back once only";
    // This registration falls between the release and the next pixel sprite, yet the freed id is
    // still handed to the pixel sprite below.
    const ui::SpriteId check = catalog.Register("ui/check.svg");
    EXPECT_THROW(catalog.Release(check), std::invalid_argument) << "file sprites are not given back";

    // 1 x 3 pixels at four bytes each make the 12 bytes. The height differs from the first
    // image's, so a stale texture under the reused id would be noticed.
    auto blue = std::make_shared<PixelImage>(PixelImage{1, 3, std::vector<std::uint8_t>(12, 255)});
    const ui::SpriteId reused = catalog.RegisterPixels(blue);
    EXPECT_EQ(reused, id) << "the id is reused";
    SDL_Texture* second = cache.Get(reused);
    ASSERT_NE(second, nullptr);
    SDL_QueryTexture(second, nullptr, nullptr, &w, &h);
    EXPECT_EQ(h, 3) << "a new texture for the new pixels";
}

} // namespace
} // namespace platform::assets

namespace platform::assets {
namespace {

// After a release the sprites are drawn as before, from textures made again at their next use.
TEST(TextureCache, ReleasesEveryTextureAndMakesEachAgainWhenNextDrawn)
{
    render::SdlSystem sdl(false);
    render::HeadlessTarget target(40, 20);
    SpriteCatalog catalog(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    TextureCache cache(target.Renderer(), catalog);
    render::FontLibrary fonts(render::DefaultFontPath(false), render::DefaultFontPath(true));
    render::SdlRenderer renderer(target.Renderer(), fonts, &cache);
    const ui::SpriteId check = catalog.Register("ui/check.svg");
    const ui::SpriteId red = catalog.RegisterPixels(std::make_shared<PixelImage>(PixelImage{1, 1, {255, 0, 0, 255}}));
    render::DrawList list;
    list.Sprite({0, 0, 20, 20}, check, {1, 1, 1, 1});
    list.Sprite({20, 0, 20, 20}, red, {1, 1, 1, 1});
    const auto draw = [&] {
        renderer.Clear({0, 0, 0, 1});
        renderer.Render(list);
        // The centres of the two 20 px squares: the file's sprite on the left, the pixel sprite on
        // the right.
        return std::pair{target.PixelAt(10, 10), target.PixelAt(30, 10)};
    };
    const auto before = draw();
    // One texture for each of the two sprites drawn; registering alone is not what fills the
    // cache, as the same count after the second draw shows.
    EXPECT_EQ(cache.Held(), 2u);

    cache.ReleaseAll();
    EXPECT_EQ(cache.Held(), 0u);
    cache.ReleaseAll(); // nothing left to release

    const auto after = draw();
    EXPECT_EQ(cache.Held(), 2u);
    EXPECT_EQ(after.first.r, before.first.r) << "the file's sprite is read again";
    EXPECT_GT(after.second.r, 0.9f) << "the pixels' sprite is made again";
    EXPECT_LT(after.second.g, 0.1f);
    EXPECT_EQ(catalog.Info(check).size, (ui::Vec2{64, 64})) << "its size stays known";
}

} // namespace
} // namespace platform::assets

namespace platform::render {
namespace {

TEST(SdlRenderer, ReleasedTextsAreRenderedAgainWhenNextDrawn)
{
    SdlSystem sdl(false);
    HeadlessTarget target(200, 40);
    FontLibrary fonts(DefaultFontPath(false), DefaultFontPath(true));
    // With no texture cache the renderer can still draw text, which is all this list holds.
    SdlRenderer renderer(target.Renderer(), fonts, nullptr);
    DrawList list;
    list.Text({0, 0, 200, 40}, "Brimholt", {32, true}, {1, 1, 1, 1});
    // Counts the pixels brighter than half, so two renderings can be compared by one number
    // instead of by a stored picture.
    const auto lit = [&] {
        renderer.Clear({0, 0, 0, 1});
        renderer.Render(list);
        int count = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 200; ++x) {
                count += target.PixelAt(x, y).r > 0.5f ? 1 : 0;
            }
        }
        return count;
    };
    const int before = lit();
    ASSERT_GT(before, 0);
    EXPECT_EQ(renderer.CachedTexts(), 1u);

    renderer.ReleaseCachedTexts();
    EXPECT_EQ(renderer.CachedTexts(), 0u);

    EXPECT_EQ(lit(), before) << "the same text, rendered again";
    EXPECT_EQ(renderer.CachedTexts(), 1u);
}

} // namespace
} // namespace platform::render

namespace platform::render {
namespace {

TEST(FontLibrary, ClosedSizesOpenAgainAndMeasureAsBefore)
{
    SdlSystem sdl(false);
    FontLibrary fonts(DefaultFontPath(false), DefaultFontPath(true));
    TtfMeasurer measurer(fonts);
    // The same size with and without the flag counts as two, so these three specs open three
    // fonts.
    const ui::FontSpec spec[] = {{20, false}, {20, true}, {36, false}};
    std::vector<float> before;
    for (const auto& font : spec) {
        before.push_back(measurer.Width(font, "Brimholt"));
    }
    EXPECT_EQ(fonts.OpenSizes(), 3u);

    // The measurer stays in use across the close: it must not rely on a font it got earlier, but
    // ask the library again.
    fonts.CloseAll();
    EXPECT_EQ(fonts.OpenSizes(), 0u);

    for (std::size_t i = 0; i < std::size(spec); ++i) {
        EXPECT_EQ(measurer.Width(spec[i], "Brimholt"), before[i]);
    }
    EXPECT_EQ(fonts.OpenSizes(), 3u);
}

} // namespace
} // namespace platform::render
