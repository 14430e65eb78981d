// Decodes PNG and JPEG bodies with SDL_image into RGBA pixels, always as the probed format (never by guessing,
// so a body that claims to be a PNG is never read as anything else).
#pragma once

#include "platform/assets/pixel_image.hpp"

namespace platform::assets {

class SdlImageDecoder final : public IImageDecoder
{
  public:
    SdlImageDecoder();
    ~SdlImageDecoder() override;
    SdlImageDecoder(const SdlImageDecoder&) = delete;
    SdlImageDecoder& operator=(const SdlImageDecoder&) = delete;

    std::optional<PixelImage> Decode(std::string_view bytes, ImageFormat format) const override;
};

} // namespace platform::assets
