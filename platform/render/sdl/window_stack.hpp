// What a desktop window draws with: SDL with video, the window, the fonts with their text measuring, the picture
// cache over the assets and the renderer, made and released in that order.
#pragma once

#include <filesystem>
#include <string>

#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"

namespace platform::render {

struct WindowStack
{
    // software forces SDL's software renderer. Picture problems are written to standard error.
    WindowStack(const std::string& title, int width, int height, bool software, const std::filesystem::path& assets);

    SdlSystem sdl;
    WindowTarget window;
    FontLibrary fonts;
    TtfMeasurer measurer;
    assets::SpriteCatalog sprites;
    assets::TextureCache textures;
    SdlRenderer renderer;
};

} // namespace platform::render
