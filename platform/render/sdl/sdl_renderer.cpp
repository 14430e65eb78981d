#include "platform/render/sdl/sdl_renderer.hpp"

#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform::render {

namespace {

Uint8 Channel(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c)
{
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

std::uint64_t HashText(std::string_view text, int size, bool bold)
{
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : text) {
        h = (h ^ c) * 1099511628211ull;
    }
    h ^= static_cast<std::uint64_t>(size) * 0x9E3779B97F4A7C15ull;
    return bold ? ~h : h;
}

constexpr std::uint64_t EvictAfterFrames = 600;
constexpr std::size_t EvictAbove = 512;

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts, assets::TextureCache* textures)
    : renderer_(renderer), fonts_(fonts), textures_(textures)
{
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    vertices_.reserve(1024);
    rows_.reserve(64);
    clips_.reserve(16);
}

SdlRenderer::~SdlRenderer()
{
    for (auto& [hash, t] : texts_) {
        SDL_DestroyTexture(t.texture);
    }
}

void SdlRenderer::Clear(Color color)
{
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Render(const DrawList& list)
{
    ++frame_;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const auto& c : list.Commands()) {
        switch (c.kind) {
        case DrawKind::Fill:
            FillRect(c);
            break;
        case DrawKind::Sprite:
            DrawSprite(c);
            break;
        case DrawKind::Text:
            DrawText(c);
            break;
        case DrawKind::Geometry:
            DrawGeometry(list, c);
            break;
        case DrawKind::PushClip:
            clips_.push_back(c.rect);
            ApplyClip();
            break;
        case DrawKind::PopClip:
            if (!clips_.empty()) {
                clips_.pop_back();
            }
            ApplyClip();
            break;
        }
    }
    if (texts_.size() > EvictAbove && frame_ % 60 == 0) {
        Evict();
    }
}

void SdlRenderer::ApplyClip()
{
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    const SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                        static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::FillRect(const DrawCommand& c)
{
    const SDL_Color color = ToSdl(c.color);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const float radius = std::min({c.radius, c.rect.w * 0.5f, c.rect.h * 0.5f});
    if (radius < 0.5f) {
        const SDL_FRect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    FillRounded(c, radius);
}

// A rounded rectangle on whole pixels, one run a row: every pixel whose centre lies in the shape is filled exactly
// once, so translucent fills show no seams, and each corner's rows mirror the others', so corners match at any size.
void SdlRenderer::FillRounded(const DrawCommand& c, float radius)
{
    const int x0 = static_cast<int>(std::lround(c.rect.x));
    const int y0 = static_cast<int>(std::lround(c.rect.y));
    const int w = static_cast<int>(std::lround(c.rect.Right())) - x0;
    const int h = static_cast<int>(std::lround(c.rect.Bottom())) - y0;
    if (w <= 0 || h <= 0) {
        return;
    }
    const float r = std::min({radius, static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f});
    // The rows whose centres lie above the corner circles' centres; at most half the rows.
    const int cornerRows = std::min(h / 2, static_cast<int>(std::ceil(r - 0.5f)));
    rows_.clear();
    for (int k = 0; k < cornerRows; ++k) {
        const float dy = r - (static_cast<float>(k) + 0.5f);
        // The first column whose centre is inside the circle; the tolerance keeps exact halves from flickering.
        const float reach = std::sqrt(std::max(0.0f, r * r - dy * dy));
        const int inset = std::max(0, static_cast<int>(std::ceil(r - 0.5f - reach - 1e-4f)));
        const int span = w - 2 * inset;
        if (span <= 0) {
            continue;
        }
        rows_.push_back({x0 + inset, y0 + k, span, 1});
        rows_.push_back({x0 + inset, y0 + h - 1 - k, span, 1});
    }
    if (h > 2 * cornerRows) {
        rows_.push_back({x0, y0 + cornerRows, w, h - 2 * cornerRows});
    }
    SDL_RenderFillRects(renderer_, rows_.data(), static_cast<int>(rows_.size()));
}

void SdlRenderer::DrawSprite(const DrawCommand& c)
{
    SDL_Texture* texture = textures_ ? textures_->Get(c.sprite) : nullptr;
    if (!texture) {
        return;
    }
    const SDL_Color color = ToSdl(c.color);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (!c.borders.Any()) {
        const SDL_FRect dst{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    // Nine slices: corners keep their size (scaled to the screen), edges and centre stretch.
    const Borders& b = c.borders;
    const float s = c.borderScale;
    const float srcX[4] = {0, b.left, static_cast<float>(tw) - b.right, static_cast<float>(tw)};
    const float srcY[4] = {0, b.top, static_cast<float>(th) - b.bottom, static_cast<float>(th)};
    const float dstX[4] = {c.rect.x, c.rect.x + b.left * s, c.rect.Right() - b.right * s, c.rect.Right()};
    const float dstY[4] = {c.rect.y, c.rect.y + b.top * s, c.rect.Bottom() - b.bottom * s, c.rect.Bottom()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const SDL_Rect src{static_cast<int>(srcX[x]), static_cast<int>(srcY[y]),
                               static_cast<int>(srcX[x + 1] - srcX[x]), static_cast<int>(srcY[y + 1] - srcY[y])};
            const SDL_FRect dst{dstX[x], dstY[y], dstX[x + 1] - dstX[x], dstY[y + 1] - dstY[y]};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) {
                SDL_RenderCopyF(renderer_, texture, &src, &dst);
            }
        }
    }
}

SdlRenderer::CachedText* SdlRenderer::Text(std::string_view text, int size, bool bold)
{
    const std::uint64_t hash = HashText(text, size, bold);
    auto [first, last] = texts_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (it->second.size == size && it->second.bold == bold && it->second.text == text) {
            it->second.lastFrame = frame_;
            return &it->second;
        }
    }
    // Rendered once in white; the colour of each use is a modulation.
    scratch_.assign(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts_.Get(static_cast<float>(size), bold), scratch_.c_str(),
                                                  SDL_Color{255, 255, 255, 255});
    if (!surface) {
        return nullptr;
    }
    CachedText entry;
    entry.text = std::string(text);
    entry.size = size;
    entry.bold = bold;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.w = surface->w;
    entry.h = surface->h;
    entry.lastFrame = frame_;
    SDL_FreeSurface(surface);
    if (!entry.texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(hash, std::move(entry))->second;
}

void SdlRenderer::DrawText(const DrawCommand& c)
{
    std::string_view text = c.text;
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1); // trailing blanks draw nothing
    }
    if (text.empty()) {
        return;
    }
    const int size = std::max(1, static_cast<int>(std::lround(c.font.size)));
    CachedText* t = Text(text, size, c.font.bold);
    if (!t) {
        return;
    }
    const SDL_Color color = ToSdl(c.color);
    SDL_SetTextureColorMod(t->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t->texture, color.a);
    const SDL_FRect dst{std::round(c.rect.x), std::round(c.rect.y + (c.rect.h - static_cast<float>(t->h)) * 0.5f),
                        static_cast<float>(t->w), static_cast<float>(t->h)};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

void SdlRenderer::DrawGeometry(const DrawList& list, const DrawCommand& c)
{
    vertices_.clear();
    const auto& source = list.Vertices();
    for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
        const Vertex& v = source[c.firstVertex + i];
        vertices_.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    SDL_Texture* texture = (textures_ && c.sprite != ui::NoSprite) ? textures_->Get(c.sprite) : nullptr;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlRenderer::ReleaseCachedTexts()
{
    for (auto& [hash, t] : texts_) {
        SDL_DestroyTexture(t.texture);
    }
    texts_.clear();
}

void SdlRenderer::Evict()
{
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastFrame > EvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform::render
