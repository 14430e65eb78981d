// Decoded pictures: RGBA pixels, four bytes a pixel, rows top to bottom. What a picture's first bytes say of it is
// read without decoding, so that a body can be refused before any pixel is made.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::assets {

struct PixelImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

enum class ImageFormat : std::uint8_t { Png, Jpeg };

struct ImageHeader
{
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

// The format and size of a PNG or JPEG; none for any other bytes, or a header cut short.
std::optional<ImageHeader> ProbeImage(std::string_view bytes);

// Decodes pictures off the main thread (any thread, calls may overlap).
class IImageDecoder
{
  public:
    virtual ~IImageDecoder() = default;
    // None when the bytes are not a whole picture of the probed format.
    virtual std::optional<PixelImage> Decode(std::string_view bytes, ImageFormat format) const = 0;
};

} // namespace platform::assets
