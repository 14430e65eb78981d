// Textures of catalogued sprites, loaded from their files on first use (PNG, or SVG through SDL_image's built-in
// support) and kept for the renderer's life. A file that fails to load is reported once and then drawn as nothing.
// Sprites made from pixels get their texture from the pixels; a released one loses its texture at the next use.
// ReleaseAll lets go of them all at once when their screens have closed.
#pragma once

#include "platform/assets/sprite_catalog.hpp"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::assets {

class TextureCache
{
  public:
    using Log = std::function<void(std::string_view)>;

    TextureCache(SDL_Renderer* renderer, SpriteCatalog& catalog, Log log = nullptr);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a sprite, or null when it has none (no sprite, or the file failed).
    SDL_Texture* Get(ui::SpriteId id);
    // Loads every catalogued sprite now, so that their sizes are known to layouts.
    void Preload();
    // Lets go of every texture; each is made again from its file or pixels at its next use. For when the screens
    // that drew most of them have closed, such as a game's board.
    void ReleaseAll();
    // How many textures are held now.
    std::size_t Held() const;

  private:
    SDL_Renderer* renderer_;
    SpriteCatalog& catalog_;
    Log log_;
    struct Slot
    {
        SDL_Texture* texture = nullptr;
        std::uint32_t generation = 0;
    };
    SDL_Texture* FromPixels(SpriteInfo& info);

    std::vector<Slot> textures_; // by id - 1
};

} // namespace platform::assets
