#pragma once
// The camera of a canvas: it draws the canvas into an off-screen target of the asked size with the software
// renderer and reads the pixels back. The canvas is laid out for that size and then for its own size again.
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"

namespace platform::assets {
class TextureCache;
}

namespace platform::render {

class FontLibrary;

class CanvasCamera final : public ICamera
{
  public:
    // pixelWidth x pixelHeight is the size the camera normally renders at (the window's).
    CanvasCamera(ui::Canvas& canvas, FontLibrary& fonts, int pixelWidth, int pixelHeight)
        : canvas_(canvas), fonts_(fonts), width_(pixelWidth), height_(pixelHeight)
    {
    }

    int PixelWidth() const override { return width_; }
    int PixelHeight() const override { return height_; }
    RgbImage Render(int width, int height) override;

  private:
    ui::Canvas& canvas_;
    FontLibrary& fonts_;
    int width_;
    int height_;
};

} // namespace platform::render
