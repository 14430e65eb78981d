/*
 * Builds the whole drawing stack in one initializer list. Members are constructed in declaration
 * order, so the window and fonts exist before the renderer takes them.
 */
#include "platform/render/sdl/window_stack.hpp"

#include <cstdio>
#include <string_view>

namespace platform::render {

// A string_view need not end in a zero byte, so log lines are printed with an explicit length.
WindowStack::WindowStack(const std::string& title, int width, int height, bool software,
                         const std::filesystem::path& assets)
    : sdl(true), window(title, width, height, software), fonts(DefaultFontPath(false), DefaultFontPath(true)),
      measurer(fonts), sprites(assets),
      textures(
          window.Renderer(), sprites,
          [](std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }),
      renderer(window.Renderer(), fonts, &textures)
{
}

} // namespace platform::render
