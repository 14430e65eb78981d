// The canvas camera draws the canvas at the asked size and gives the canvas its own size back.
#include "platform/render/sdl/canvas_camera.hpp"

#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_system.hpp"
#include "platform/ui/image.hpp"

#include <gtest/gtest.h>

namespace platform::render {
namespace {

// Draws a canvas of 1080 by 1920 at 216 by 384, a fifth of each side, and probes one pixel in each
// half.
TEST(CanvasCamera, RendersAReducedPictureOfTheCanvas)
{
    // Declared first, so it is destroyed last, after the fonts and the camera.
    SdlSystem sdl{false};
    FontLibrary fonts{DefaultFontPath(false), DefaultFontPath(true)};
    ui::Canvas canvas({1080, 1920});
    canvas.SetScreenSize({1080, 1920});
    ui::Node& top = canvas.Root().CreateChild("Top");
    // Stretches over the full width from half height to the top; with zero extra size the node is
    // exactly the upper half.
    top.SetAnchors({0, 0.5f}, {1, 1});
    top.SetSize({0, 0});
    top.AddComponent<ui::Image>(ui::Color{1, 0, 0, 1});
    CanvasCamera camera(canvas, fonts, 1080, 1920);
    const RgbImage image = camera.Render(216, 384);
    ASSERT_EQ(image.width, 216);
    ASSERT_EQ(image.height, 384);
    // Rows are 216 pixels of three bytes, red first: (100, 50) reads byte (50 * 216 + 100) * 3 =
    // 32700. The size checks above keep the index within the picture.
    auto red = [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y * 216 + x) * 3]; };
    EXPECT_EQ(red(100, 50), 255) << "the upper half is red";
    // The halves meet at row 192, so row 300 lies well below the red area.
    EXPECT_EQ(red(100, 300), 0);
    EXPECT_EQ(canvas.ScreenSize(), (ui::Vec2{1080, 1920}));
}

} // namespace
} // namespace platform::render
