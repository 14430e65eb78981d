/*
 * Lends the canvas to a throwaway target: the canvas is resized and laid out, recorded as a draw
 * list and rasterised, then given its own size back before the pixels are packed into RGB bytes.
 */
#include "platform/render/sdl/canvas_camera.hpp"

#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::render {

RgbImage CanvasCamera::Render(int width, int height)
{
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("A snapshot needs a positive size");
    }
    HeadlessTarget target(width, height);
    // With no texture cache, sprites draw nothing and geometry goes untextured.
    SdlRenderer renderer(target.Renderer(), fonts_, nullptr);
    // One frame: a kept picture would only be drawn and copied once more.
    renderer.KeepPicturesBelowMarks(false);
    const ui::Vec2 previous = canvas_.ScreenSize();
    canvas_.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    canvas_.Layout();
    DrawList list;
    canvas_.Draw(list);
    renderer.Clear({0, 0, 0, 1});
    renderer.Render(list);
    canvas_.SetScreenSize(previous);
    canvas_.Layout();

    RgbImage image{width, height, {}};
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const ui::Color c = target.PixelAt(x, y);
            for (float channel : {c.r, c.g, c.b}) {
                // Rounding undoes PixelAt's division by 255, where truncation could lose a step: a
                // byte of 128 comes back as 128, not 127.
                image.pixels[i++] = static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
            }
        }
    }
    return image;
}

} // namespace platform::render
