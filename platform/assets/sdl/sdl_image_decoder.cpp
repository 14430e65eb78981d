#include "platform/assets/sdl/sdl_image_decoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform::assets {

SdlImageDecoder::SdlImageDecoder()
{
    // Loaded up front on the constructing thread, so decodes on workers never initialise the libraries.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImageDecoder::~SdlImageDecoder() = default;

namespace {

// SDL keeps an error text per thread; threads it did not start never give theirs back unless asked.
struct ThreadStateCleanup
{
    ~ThreadStateCleanup() { SDL_TLSCleanup(); }
};

} // namespace

std::optional<PixelImage> SdlImageDecoder::Decode(std::string_view bytes, ImageFormat format) const
{
    const ThreadStateCleanup cleanup;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_LoadTyped_RW(stream, 1, format == ImageFormat::Png ? "PNG" : "JPG");
    if (!loaded) {
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        return std::nullopt;
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const auto row = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace platform::assets
