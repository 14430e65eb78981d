#pragma once
// A camera that can draw what it sees into pixels of a chosen size (snapshots of the GUI for blurred backgrounds).
#include <cstdint>
#include <vector>

namespace platform::render {

// Tightly packed 24-bit RGB rows, top row first.
struct RgbImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class ICamera
{
  public:
    virtual ~ICamera() = default;
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // One frame of what the camera sees, drawn at width x height.
    virtual RgbImage Render(int width, int height) = 0;
};

} // namespace platform::render
