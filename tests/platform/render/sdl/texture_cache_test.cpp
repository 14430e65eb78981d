#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::assets {
namespace {

TEST(TextureCache, LoadsSvgSpritesOnceAndReportsAMissingFileOnce)
{
    render::SdlSystem sdl(false);
    render::HeadlessTarget target(64, 64);
    SpriteCatalog catalog(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    const ui::SpriteId check = catalog.Register("ui/check.svg");
    const ui::SpriteId missing = catalog.Register("ui/no-such-sprite.png");
    std::vector<std::string> log;
    TextureCache cache(target.Renderer(), catalog, [&](std::string_view line) { log.emplace_back(line); });

    SDL_Texture* texture = cache.Get(check);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.Get(check), texture) << "loaded once";
    EXPECT_EQ(catalog.Info(check).size, (ui::Vec2{64, 64})) << "the size is known once loaded";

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
    list.Sprite({300, 0, 300, 100}, check, {1, 1, 1, 1}, Borders{16, 16, 16, 16}, 1);
    renderer.Clear({0, 0, 0, 1});
    renderer.Render(list);
    // 8 px in and 2 px down: inside a 10 px corner, outside the corner stretched to 47 x 16 px.
    EXPECT_LT(target.PixelAt(8, 2).r, 0.3f) << "stretched: the round corner is wide";
    EXPECT_GT(target.PixelAt(300 + 8, 2).r, 0.8f) << "sliced: the corner keeps its size";
    EXPECT_LT(target.PixelAt(300 + 1, 1).r, 0.3f) << "and is still round";
}

} // namespace
} // namespace platform::render
