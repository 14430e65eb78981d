// Draws a frame's draw list with an SDL renderer: colour fills (rounded ones as runs of whole pixels), sprites
// (stretched or nine-sliced), text through SDL_ttf with a cache of rendered strings, triangle geometry and clip
// rectangles. Works the same on a window's renderer and on the software renderer of the headless back end.
#pragma once

#include "platform/render/draw_list.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform::assets {
class TextureCache;
}

namespace platform::render {

class FontLibrary;

class SdlRenderer
{
  public:
    SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts, assets::TextureCache* textures);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Clear(Color color);
    void Render(const DrawList& list);

    std::size_t CachedTexts() const { return texts_.size(); }
    // Lets go of every rendered string, for when the screens that showed most of them have closed; each is rendered
    // again when next drawn.
    void ReleaseCachedTexts();

  private:
    struct CachedText
    {
        std::string text;
        int size = 0;
        bool bold = false;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastFrame = 0;
    };
    void FillRect(const DrawCommand& c);
    void FillRounded(const DrawCommand& c, float radius);
    void DrawSprite(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void DrawGeometry(const DrawList& list, const DrawCommand& c);
    void ApplyClip();
    CachedText* Text(std::string_view text, int size, bool bold);
    void Evict();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    assets::TextureCache* textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> rows_;
    std::vector<Rect> clips_;
    std::unordered_multimap<std::uint64_t, CachedText> texts_;
    std::string scratch_;
    std::uint64_t frame_ = 0;
};

} // namespace platform::render
