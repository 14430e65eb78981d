/*
 * Builds SDL textures for catalogued sprites on demand. Get indexes its slots by the catalogue's
 * ids, drops a texture whose id was released or reused, and otherwise returns the held one or
 * makes it from pixels or the file. Results go back into the shared SpriteInfo as size, loaded and
 * failed. The renderer and the catalogue are borrowed, so both must outlive the use of this cache.
 */
#include "platform/assets/sdl/texture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace platform::assets {

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteCatalog& catalog, Log log)
    : renderer_(renderer), catalog_(catalog), log_(std::move(log))
{
}

TextureCache::~TextureCache()
{
    for (const Slot& slot : textures_) {
        if (slot.texture) {
            SDL_DestroyTexture(slot.texture);
        }
    }
}

SDL_Texture* TextureCache::Get(ui::SpriteId id)
{
    if (id == ui::NoSprite || id > catalog_.Count()) {
        return nullptr;
    }
    if (textures_.size() < catalog_.Count()) {
        textures_.resize(catalog_.Count());
    }
    Slot& entry = textures_[id - 1];
    SpriteInfo& info = catalog_.Info(id);
    // Reusing a released id raises its generation, say from 0 to 1, so a slot still at 0 holds the
    // previous picture and is emptied before a new texture is made.
    if (entry.generation != info.generation || info.released) {
        if (entry.texture) {
            SDL_DestroyTexture(entry.texture);
        }
        entry = {nullptr, info.generation};
    }
    if (info.released) {
        return nullptr;
    }
    SDL_Texture*& slot = entry.texture;
    // A failed sprite returns its null texture here, which keeps the file from being tried and
    // logged again at every draw.
    if (slot || info.failed) {
        return slot;
    }
    // Pixel sprites have no address, so they must branch off before PathOf.
    if (info.pixels) {
        slot = FromPixels(info);
        return slot;
    }
    const std::string path = catalog_.PathOf(id).string();
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        info.failed = true;
        if (log_) {
            log_("Sprite \"" + info.address + "\" could not be loaded: " + IMG_GetError());
        }
        return nullptr;
    }
    slot = SDL_CreateTextureFromSurface(renderer_, surface);
    info.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    if (!slot) {
        info.failed = true;
        if (log_) {
            log_("Sprite \"" + info.address + "\" has no texture: " + SDL_GetError());
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
    info.loaded = true;
    return slot;
}

SDL_Texture* TextureCache::FromPixels(SpriteInfo& info)
{
    const PixelImage& image = *info.pixels;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    // The pitch is in bytes at four per pixel: a row 100 pixels wide takes 400.
    if (!texture || SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) != 0) {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
        info.failed = true;
        if (log_) {
            log_(std::string("A downloaded sprite has no texture: ") + SDL_GetError());
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    info.loaded = true;
    return texture;
}

void TextureCache::ReleaseAll()
{
    for (Slot& slot : textures_) {
        if (slot.texture) {
            SDL_DestroyTexture(slot.texture);
            // A null texture with the generation left as it was makes the next Get build it again.
            slot.texture = nullptr;
        }
    }
}

std::size_t TextureCache::Held() const
{
    std::size_t held = 0;
    for (const Slot& slot : textures_) {
        held += slot.texture ? 1 : 0;
    }
    return held;
}

void TextureCache::Preload()
{
    for (ui::SpriteId id = 1; id <= catalog_.Count(); ++id) {
        Get(id);
    }
}

} // namespace platform::assets
