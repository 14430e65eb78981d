#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/render/sdl/render_targets.hpp"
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

}  // namespace
}  // namespace platform::assets
