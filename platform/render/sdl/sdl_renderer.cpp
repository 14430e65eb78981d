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
// Scaled copies: a tween makes a new size every frame, so copies go soon after their last use, and at once past
// the budget.
constexpr std::size_t ScaledBudget = 32u << 20; // bytes
constexpr std::uint64_t EvictScaledAfterFrames = 120;
// The order of the rendered text and of window surfaces: SDL blends it onto them by its fast path, other orders
// (the pictures' RGBA) pixel by pixel through a generic one.
constexpr Uint32 CopyFormat = SDL_PIXELFORMAT_ARGB8888;
// SDL writes an opaque fill by streaming stores that bypass the cache: fast over a wide area, but a small one (a
// region round a wave) is read back at once by what is drawn over it, and a blend of opaque pixels gives the same
// picture from the cache.
constexpr long long StreamedFillArea = 128 * 128;

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts, assets::TextureCache* textures)
    : renderer_(renderer), fonts_(fonts), textures_(textures)
{
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    keepsPicture_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    pictureFormat_ = CopyFormat;
    // The kept pictures in the order of the window surface they are copied to, so that a copy is one of rows rather
    // than a conversion pixel by pixel. The software renderer has made that surface already.
    if (SDL_Window* window = keepsPicture_ ? SDL_RenderGetWindow(renderer_) : nullptr) {
        if (const SDL_Surface* surface = SDL_GetWindowSurface(window); surface && surface->format->BytesPerPixel == 4) {
            pictureFormat_ = surface->format->format;
        }
    }
    vertices_.reserve(1024);
    rows_.reserve(64);
    clips_.reserve(16);
}

SdlRenderer::~SdlRenderer()
{
    for (auto& [hash, t] : texts_) {
        SDL_DestroyTexture(t.texture);
    }
    for (auto& [key, copy] : scaled_) {
        SDL_DestroyTexture(copy.texture);
    }
    ReleaseBelow();
}

void SdlRenderer::Clear(Color color)
{
    cleared_ = color;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // Whoever drew on the renderer since may have set its clip.
    ForgetClip();
    SetClip(nullptr);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Render(const DrawList& list)
{
    RenderWhole(list, keepBelow_);
}

void SdlRenderer::RenderWhole(const DrawList& list, bool keepFrame)
{
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    target_ = {0, 0, w, h};
    const std::size_t n = list.Commands().size();
    bounds_.assign(n, Box{});
    damage_ = nullptr;
    ForgetClip();
    shownFrom_ = FirstShown(list);
    shownCovers_ = shownFrom_ < n && CoversTarget(list.Commands()[shownFrom_]);
    const std::size_t mark = MarkOf(list);
    if (keepFrame && mark != NoMark && DrawKeptFrame(list, mark)) {
        redrawn_ = {true, 1, target_.Area()};
        Tidy();
        return;
    }
    keptFrameRedrawn_ = {true, 1, target_.Area()};
    cachedUsed_ = mark != NoMark && DrawBelow(list, mark);
    if (cachedUsed_) {
        std::copy(belowBounds_.begin(), belowBounds_.end(), bounds_.begin());
        CopyBelow(target_);
        Pass(list, bounds_, true, mark + 1, n);
    } else {
        cachedRedrawn_ = {false, 0, 0};
        Pass(list, bounds_, true, 0, n);
    }
    redrawn_ = {true, 1, target_.Area()};
    Tidy();
}

void SdlRenderer::Tidy()
{
    if (texts_.size() > EvictAbove && frame_ % 60 == 0) {
        Evict();
    }
    if (scaledBytes_ > ScaledBudget || (!scaled_.empty() && frame_ % 30 == 0)) {
        EvictScaled();
    }
}

// A list with a kept picture below its mark is kept whole as well, in a picture of its own drawn again only where
// the list changed, as a window's is: a whole frame then costs one copy and the changes, not everything after the
// mark (the HUD over a board) drawn again.
bool SdlRenderer::DrawKeptFrame(const DrawList& list, std::size_t mark)
{
    if (!whole_ || frameWidth_ != target_.x1 || frameHeight_ != target_.y1) {
        ReleaseFrame();
        whole_ = SDL_CreateTexture(renderer_, pictureFormat_, SDL_TEXTUREACCESS_TARGET, target_.x1, target_.y1);
        if (!whole_) {
            return false;
        }
        SDL_SetTextureBlendMode(whole_, SDL_BLENDMODE_NONE);
        frameWidth_ = target_.x1;
        frameHeight_ = target_.y1;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    const bool switched = SDL_SetRenderTarget(renderer_, whole_) == 0;
    ForgetClip();
    if (!switched) {
        return false;
    }
    const std::size_t n = list.Commands().size();
    const bool changes = frameValid_ && frameClear_ == cleared_ &&
                         frameList_.Commands().size() == frameBounds_.size() &&
                         CollectDamage(list, n, frameList_, frameList_.Commands().size(), frameBounds_);
    if (changes) {
        frameBounds_ = newBounds_;
        // The picture below the mark compares its own commands and takes the damage lists for them.
        std::swap(regions_, damages_);
    }
    cachedUsed_ = DrawBelow(list, mark, changes ? &frameBounds_ : nullptr);
    if (!cachedUsed_) {
        cachedRedrawn_ = {false, 0, 0};
    }
    if (changes) {
        keptFrameRedrawn_ = {false, 0, 0};
        Redraw(list, frameBounds_, regions_, cachedUsed_ ? mark + 1 : 0, n, cachedUsed_, keptFrameRedrawn_);
        // Unchanged commands compare as well against the older list.
        if (!regions_.empty()) {
            frameList_ = list;
        }
    } else {
        damage_ = nullptr;
        frameBounds_.assign(n, Box{});
        if (cachedUsed_) {
            std::copy(belowBounds_.begin(), belowBounds_.end(), frameBounds_.begin());
            CopyBelow(target_);
            Pass(list, frameBounds_, true, mark + 1, n);
        } else {
            if (!shownCovers_) {
                ClearTo(ToSdl(cleared_), nullptr);
            }
            Pass(list, frameBounds_, true, 0, n);
        }
        frameList_ = list;
        frameValid_ = true;
        frameClear_ = cleared_;
        keptFrameRedrawn_ = {true, 1, target_.Area()};
    }
    SDL_SetRenderTarget(renderer_, screen);
    ForgetClip();
    SetClip(nullptr);
    SDL_RenderCopy(renderer_, whole_, nullptr, nullptr);
    bounds_ = frameBounds_;
    return true;
}

void SdlRenderer::FullFrame(Color clear, const DrawList& list)
{
    Clear(clear);
    // The target itself keeps this picture for the next frame's changes.
    RenderWhole(list, false);
}

void SdlRenderer::RenderChanges(Color clear, const DrawList& list, const DrawList* previous)
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Box target{0, 0, w, h};
    const std::size_t n = list.Commands().size();
    ForgetClip();
    shownFrom_ = FirstShown(list);
    shownCovers_ = shownFrom_ < n && CoversTarget(list.Commands()[shownFrom_]);
    if (!keepsPicture_ || !previous || !(clear == cleared_) || previous->Commands().size() != bounds_.size() ||
        target.x1 != target_.x1 || target.y1 != target_.y1 ||
        !CollectDamage(list, n, *previous, previous->Commands().size(), bounds_)) {
        FullFrame(clear, list);
        return;
    }
    ++frame_;
    cleared_ = clear;
    std::swap(bounds_, newBounds_);
    // The kept picture compares its own commands and takes the damage lists for them.
    std::swap(regions_, damages_);
    const std::size_t mark = MarkOf(list);
    cachedUsed_ = mark != NoMark && DrawBelow(list, mark, &bounds_);
    if (!cachedUsed_) {
        cachedRedrawn_ = {false, 0, 0};
    }
    redrawn_ = {false, 0, 0};
    Redraw(list, bounds_, regions_, cachedUsed_ ? mark + 1 : 0, n, cachedUsed_, redrawn_);
    SetClip(nullptr);
    Tidy();
}

namespace {

SdlRenderer::Box Intersection(const SdlRenderer::Box& a, const SdlRenderer::Box& b)
{
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

SdlRenderer::Box Union(const SdlRenderer::Box& a, const SdlRenderer::Box& b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool Touch(const SdlRenderer::Box& a, const SdlRenderer::Box& b, int gap)
{
    return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

// Whole pixels that a float rectangle may touch: SDL's software renderer truncates positions and sizes, and
// draws at least one pixel of a thin fill.
SdlRenderer::Box Covering(float x0, float y0, float x1, float y1)
{
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

// Beyond this many separate regions they are merged. A board with waves up all over it needs this many: merged into
// fewer, its regions covered most of the screen and the frame was drawn whole.
constexpr std::size_t MaxRegions = 128;
// Regions closer than this are drawn as one.
constexpr int MergeGap = 4;
// The rows of a band of regions drawn again.
constexpr int BandRows = 32;

} // namespace

// Walks the two lists side by side and matches the commands that paint the same, in order; where they part, the
// nearest pair that paints the same again resumes the walk. A command not matched (added, removed or changed)
// damages its bounds, and so does a matched one whose clipped bounds moved (a clip added, removed or moved round
// it). Every pixel outside the damage is then covered by the same commands in the same order, painting it the same,
// as before. Past a stretch with no pair within reach, all that is left is damage. False when the changes cover
// most of the target.
bool SdlRenderer::CollectDamage(const DrawList& list, std::size_t n, const DrawList& previous, std::size_t m,
                                const std::vector<Box>& bounds, const std::vector<Box>* known)
{
    const auto& commands = list.Commands();
    const auto& before = previous.Commands();
    const auto matches = [&](std::size_t i, std::size_t j) {
        const DrawCommand& a = commands[i];
        const DrawCommand& b = before[j];
        if (a.kind != b.kind) {
            return false;
        }
        if (a.kind == DrawKind::PushClip || a.kind == DrawKind::PopClip || a.kind == DrawKind::CacheBelow) {
            return a.rect == b.rect;
        }
        return list.PaintsSameCommand(i, previous, j);
    };
    newBounds_.assign(n, Box{});
    clips_.clear();
    wereClips_.clear();
    damages_.clear();
    const auto keepClips = [](std::vector<Rect>& clips, const DrawCommand& c) {
        if (c.kind == DrawKind::PushClip) {
            clips.push_back(c.rect);
        } else if (c.kind == DrawKind::PopClip && !clips.empty()) {
            clips.pop_back();
        }
    };
    // Passes command j of the last list: keeps the clip stack it was drawn in.
    const auto pass = [&](std::size_t j) { keepClips(wereClips_, before[j]); };
    // Takes command i of the new list: keeps the clip stack and its bounds. A command matched by command j of the
    // last list, under the same innermost clip, has the bounds that one had; measuring them again looks up its
    // picture or text, the most of what an unchanged command costs here.
    const auto take = [&](std::size_t i, std::size_t j) {
        const DrawCommand& c = commands[i];
        keepClips(clips_, c);
        if (c.kind == DrawKind::PushClip || c.kind == DrawKind::PopClip || c.kind == DrawKind::CacheBelow ||
            i < shownFrom_) {
            return;
        }
        if (known) {
            newBounds_[i] = (*known)[i];
        } else if (j < m && !bounds[j].Empty() &&
                   (clips_.empty() ? wereClips_.empty() : !wereClips_.empty() && clips_.back() == wereClips_.back())) {
            newBounds_[i] = bounds[j];
        } else {
            newBounds_[i] = Intersection(BoundsOf(list, c), ClipBox());
        }
    };
    // How far the walk looks for the pair that paints the same again: a panel or a toast shown or gone.
    constexpr std::size_t Reach = 32;
    std::size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (matches(i, j)) {
            take(i, j);
            pass(j);
            const Box& now = newBounds_[i];
            const Box& was = bounds[j];
            if (now.x0 != was.x0 || now.y0 != was.y0 || now.x1 != was.x1 || now.y1 != was.y1) {
                AddDamage(was);
                AddDamage(now);
            }
            ++i;
            ++j;
            continue;
        }
        // The nearest pair (fewest commands passed over in both lists) that paints the same.
        std::size_t added = 0, removed = 0;
        bool found = false;
        for (std::size_t steps = 1; steps <= 2 * Reach && !found; ++steps) {
            for (std::size_t a = steps > Reach ? steps - Reach : 0; a <= std::min(steps, Reach); ++a) {
                const std::size_t b = steps - a;
                if (i + a < n && j + b < m && matches(i + a, j + b)) {
                    added = a;
                    removed = b;
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            break;
        }
        for (; added > 0; --added, ++i) {
            take(i, m);
            AddDamage(newBounds_[i]);
        }
        for (; removed > 0; --removed, ++j) {
            pass(j);
            AddDamage(bounds[j]);
        }
    }
    for (; i < n; ++i) {
        take(i, m);
        AddDamage(newBounds_[i]);
    }
    for (; j < m; ++j) {
        AddDamage(bounds[j]);
    }
    clips_.clear();
    wereClips_.clear();
    long long area = 0;
    for (const Box& d : damages_) {
        area += d.Area();
    }
    return area * 2 <= target_.Area();
}

void SdlRenderer::AddDamage(Box box)
{
    box = Intersection(box, target_);
    if (box.Empty()) {
        return;
    }
    for (std::size_t i = 0; i < damages_.size();) {
        if (Touch(damages_[i], box, MergeGap)) {
            box = Union(box, damages_[i]);
            damages_.erase(damages_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    if (damages_.size() < MaxRegions) {
        damages_.push_back(box);
        return;
    }
    // Full: into the region that grows least.
    std::size_t best = 0;
    long long growth = -1;
    for (std::size_t i = 0; i < damages_.size(); ++i) {
        const long long g = Union(damages_[i], box).Area() - damages_[i].Area();
        if (growth < 0 || g < growth) {
            best = i;
            growth = g;
        }
    }
    const Box merged = Union(damages_[best], box);
    damages_.erase(damages_.begin() + static_cast<std::ptrdiff_t>(best));
    AddDamage(merged);
}

SdlRenderer::Box SdlRenderer::ClipBox() const
{
    if (clips_.empty()) {
        return target_;
    }
    const Rect& r = clips_.back();
    const int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
    return Intersection({x, y, x + static_cast<int>(std::ceil(r.w)), y + static_cast<int>(std::ceil(r.h))}, target_);
}

SdlRenderer::Box SdlRenderer::BoundsOf(const DrawList& list, const DrawCommand& c)
{
    switch (c.kind) {
    case DrawKind::Fill:
        return Covering(c.rect.x, c.rect.y, c.rect.Right(), c.rect.Bottom());
    case DrawKind::Sprite: {
        SDL_Texture* texture = textures_ ? textures_->Get(c.sprite) : nullptr;
        if (!texture) {
            return {};
        }
        // A picture with clear margins (a thin wave on a wide sheet) changes only the pixels it shows.
        if (SDL_Rect part{}; !c.borders.Any() && ShownPart(texture, c, part)) {
            if (part.w <= 0 || part.h <= 0) {
                return {};
            }
            return {part.x - 1, part.y - 1, part.x + part.w + 1, part.y + part.h + 1};
        }
        return Covering(c.rect.x, c.rect.y, c.rect.Right(), c.rect.Bottom());
    }
    case DrawKind::Text: {
        std::string_view text = c.text;
        while (!text.empty() && text.back() == ' ') {
            text.remove_suffix(1);
        }
        if (text.empty()) {
            return {};
        }
        const CachedText* t = Text(text, std::max(1, static_cast<int>(std::lround(c.font.size))), c.font.bold);
        if (!t) {
            return {};
        }
        const float x = std::round(c.rect.x);
        const float y = std::round(c.rect.y + (c.rect.h - static_cast<float>(t->h)) * 0.5f);
        return Covering(x, y, x + static_cast<float>(t->w), y + static_cast<float>(t->h));
    }
    case DrawKind::Geometry: {
        if (c.vertexCount == 0) {
            return {};
        }
        const auto& vertices = list.Vertices();
        float x0 = vertices[c.firstVertex].position.x, x1 = x0;
        float y0 = vertices[c.firstVertex].position.y, y1 = y0;
        for (std::uint32_t i = 1; i < c.vertexCount; ++i) {
            const Vec2 p = vertices[c.firstVertex + i].position;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return Covering(x0, y0, x1, y1);
    }
    case DrawKind::PushClip:
    case DrawKind::PopClip:
    case DrawKind::CacheBelow:
        break;
    }
    return {};
}

SdlRenderer::Box SdlRenderer::OpaqueBox(const DrawCommand& c)
{
    const SDL_Color color = ToSdl(c.color);
    if (color.a != 255) {
        return {};
    }
    // Whole pixels as SDL's software renderer takes them, as FillRect and Copy draw them.
    const int x = static_cast<int>(c.rect.x), y = static_cast<int>(c.rect.y);
    const int w = static_cast<int>(c.rect.w), h = static_cast<int>(c.rect.h);
    if (w <= 0 || h <= 0) {
        return {};
    }
    if (c.kind == DrawKind::Fill) {
        // An opaque colour blends to itself, and a fill is not rounded below half a pixel.
        const bool square = std::min({c.radius, c.rect.w * 0.5f, c.rect.h * 0.5f}) < 0.5f;
        return square ? Box{x, y, x + w, y + h} : Box{};
    }
    if (c.kind != DrawKind::Sprite || c.borders.Any() || !keepsPicture_) {
        return {};
    }
    SDL_Texture* texture = textures_ ? textures_->Get(c.sprite) : nullptr;
    if (!texture) {
        return {};
    }
    Uint32 format = 0;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, &format, nullptr, &tw, &th);
    // A picture drawn at its own size is copied straight, and what of it is opaque is not known.
    if (w == tw && h == th && format == CopyFormat) {
        return {};
    }
    const ScaledCopy* scaled = Scaled(texture, {0, 0, tw, th}, w, h);
    if (!scaled) {
        return {};
    }
    return {x + scaled->opaqueX0, y + scaled->opaqueY0, x + scaled->opaqueX1, y + scaled->opaqueY1};
}

// One walk of the list: with `measure`, keeps each command's bounds; within a damaged region, draws only what
// touches it. A walk starts outside any clip.
void SdlRenderer::Pass(const DrawList& list, std::vector<Box>& bounds, bool measure, std::size_t begin, std::size_t end)
{
    clips_.clear();
    ApplyClip();
    const auto& commands = list.Commands();
    for (std::size_t i = begin; i < end; ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawKind::PushClip) {
            clips_.push_back(c.rect);
            ApplyClip();
            continue;
        }
        if (c.kind == DrawKind::PopClip) {
            if (!clips_.empty()) {
                clips_.pop_back();
            }
            ApplyClip();
            continue;
        }
        if (c.kind == DrawKind::CacheBelow) {
            continue;
        }
        if (measure) {
            bounds[i] = i < shownFrom_ ? Box{} : Intersection(BoundsOf(list, c), ClipBox());
        }
        if (clipEmpty_ || bounds[i].Empty() || (damage_ && !Touch(bounds[i], *damage_, 0))) {
            continue;
        }
        Draw(list, c);
    }
    clips_.clear();
}

// Each region starts again from what lies beneath it in a whole frame: the kept picture, or the cleared target
// unless the opaque fill the list's shown commands start with paints over all of it anyway. The list is then walked
// once, each command drawn in every region it touches, clipped to it: the regions are disjoint, so every pixel still
// takes the commands in the list's order, as a walk of the list per region would draw them.
void SdlRenderer::Redraw(const DrawList& list, const std::vector<Box>& bounds, const std::vector<Box>& regions,
                         std::size_t begin, std::size_t end, bool fromBelow, Redrawn& redrawn)
{
    if (fromBelow) {
        for (const Box& region : regions) {
            CopyBelow(region);
        }
    } else if (!shownCovers_) {
        ClearTo(ToSdl(cleared_), regions);
    }
    // The regions by bands of rows, so that a command looks only at those in the bands it covers.
    const auto band = [](int y) { return static_cast<std::size_t>(std::max(0, y) / BandRows); };
    const std::size_t bands = band(target_.y1 - 1) + 1;
    bandStart_.assign(bands + 1, 0);
    for (const Box& region : regions) {
        for (std::size_t b = band(region.y0); b <= band(region.y1 - 1) && b < bands; ++b) {
            ++bandStart_[b + 1];
        }
    }
    for (std::size_t b = 0; b < bands; ++b) {
        bandStart_[b + 1] += bandStart_[b];
    }
    bandRegions_.resize(bandStart_[bands]);
    bandFill_.assign(bandStart_.begin(), bandStart_.end() - 1);
    for (std::size_t k = 0; k < regions.size(); ++k) {
        for (std::size_t b = band(regions[k].y0); b <= band(regions[k].y1 - 1) && b < bands; ++b) {
            bandRegions_[bandFill_[b]++] = static_cast<std::uint32_t>(k);
        }
    }
    const auto& commands = list.Commands();
    // Calls each region the command touches, once, with the clip stack as the command is drawn.
    const auto walk = [&](auto&& each) {
        clips_.clear();
        for (std::size_t i = begin; i < end; ++i) {
            const DrawCommand& c = commands[i];
            if (c.kind == DrawKind::PushClip) {
                clips_.push_back(c.rect);
                continue;
            }
            if (c.kind == DrawKind::PopClip) {
                if (!clips_.empty()) {
                    clips_.pop_back();
                }
                continue;
            }
            const Box& box = bounds[i];
            if (c.kind == DrawKind::CacheBelow || box.Empty()) {
                continue;
            }
            const std::size_t first = band(box.y0);
            for (std::size_t b = first; b <= band(box.y1 - 1) && b < bands; ++b) {
                for (std::uint32_t at = bandStart_[b]; at < bandStart_[b + 1]; ++at) {
                    const std::uint32_t k = bandRegions_[at];
                    // A region over several of those bands is drawn in the first.
                    if (std::max(band(regions[k].y0), first) == b && Touch(box, regions[k], 0)) {
                        each(i, c, k);
                    }
                }
            }
        }
        clips_.clear();
    };
    // A region that a later command paints opaque all over needs none of the commands before it: a wave's strip
    // of sea starts from its tile rather than from the backdrop under the board. Blending only raises alpha, so
    // with an opaque clear the alpha beneath is whole either way.
    coveredFrom_.assign(regions.size(), begin);
    if (ToSdl(cleared_).a == 255) {
        std::size_t measured = end;
        Box opaque{};
        walk([&](std::size_t i, const DrawCommand& c, std::uint32_t k) {
            if (c.kind != DrawKind::Fill && c.kind != DrawKind::Sprite) {
                return;
            }
            if (measured != i) {
                measured = i;
                opaque = Intersection(OpaqueBox(c), ClipBox());
            }
            const Box& region = regions[k];
            if (opaque.x0 <= region.x0 && opaque.y0 <= region.y0 && opaque.x1 >= region.x1 && opaque.y1 >= region.y1) {
                coveredFrom_[k] = i;
            }
        });
    }
    walk([&](std::size_t i, const DrawCommand& c, std::uint32_t k) {
        if (i < coveredFrom_[k]) {
            return;
        }
        damage_ = &regions[k];
        ApplyClip();
        if (!clipEmpty_) {
            Draw(list, c);
            ++redrawn.draws;
        }
    });
    damage_ = nullptr;
    clips_.clear();
    for (const Box& region : regions) {
        ++redrawn.regions;
        redrawn.pixels += region.Area();
    }
}

void SdlRenderer::Draw(const DrawList& list, const DrawCommand& c)
{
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
    case DrawKind::PopClip:
    case DrawKind::CacheBelow:
        break;
    }
}

// The first mark outside any clip; none where the target keeps no picture, since the kept one would be drawn whole
// each frame anyway, nor where a fill after the mark hides what it keeps.
std::size_t SdlRenderer::MarkOf(const DrawList& list) const
{
    if (!keepsPicture_ || !keepBelow_) {
        return NoMark;
    }
    int depth = 0;
    const auto& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        switch (commands[i].kind) {
        case DrawKind::PushClip:
            ++depth;
            break;
        case DrawKind::PopClip:
            --depth;
            break;
        case DrawKind::CacheBelow:
            if (depth == 0) {
                return i < shownFrom_ ? NoMark : i;
            }
            break;
        default:
            break;
        }
    }
    return NoMark;
}

// An opaque fill over the whole target outside any clip hides everything drawn before it (a screen over the ones it
// covers): those commands are neither drawn nor damage. SDL's software renderer truncates the fill's position and
// size, which still covers the target when the rectangle does.
std::size_t SdlRenderer::FirstShown(const DrawList& list) const
{
    std::size_t first = 0;
    int depth = 0;
    const auto& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawKind::PushClip) {
            ++depth;
        } else if (c.kind == DrawKind::PopClip) {
            --depth;
        } else if (depth == 0 && CoversTarget(c)) {
            first = i;
        }
    }
    return first;
}

bool SdlRenderer::CoversTarget(const DrawCommand& c) const
{
    return c.kind == DrawKind::Fill && Channel(c.color.a) == 255 && c.radius < 0.5f &&
           c.rect.x <= static_cast<float>(target_.x0) && c.rect.y <= static_cast<float>(target_.y0) &&
           c.rect.Right() >= static_cast<float>(target_.x1) && c.rect.Bottom() >= static_cast<float>(target_.y1);
}

bool SdlRenderer::DrawBelow(const DrawList& list, std::size_t mark, const std::vector<Box>* known)
{
    if (!below_ || belowWidth_ != target_.x1 || belowHeight_ != target_.y1) {
        ReleaseBelowPicture();
        below_ = SDL_CreateTexture(renderer_, pictureFormat_, SDL_TEXTUREACCESS_TARGET, target_.x1, target_.y1);
        if (!below_) {
            return false;
        }
        SDL_SetTextureBlendMode(below_, SDL_BLENDMODE_NONE);
        belowWidth_ = target_.x1;
        belowHeight_ = target_.y1;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    const bool switched = SDL_SetRenderTarget(renderer_, below_) == 0;
    ForgetClip();
    if (!switched) {
        return false;
    }
    const Box* outer = damage_;
    const SDL_Color background = ToSdl(cleared_);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    if (belowValid_ && belowClear_ == cleared_ &&
        CollectDamage(list, mark + 1, belowList_, belowMark_ + 1, belowBounds_, known)) {
        std::swap(belowBounds_, newBounds_);
        cachedRedrawn_ = {false, 0, 0};
        Redraw(list, belowBounds_, damages_, 0, mark, false, cachedRedrawn_);
        // Unchanged commands compare as well against the older list, whose texts are gone by now.
        if (!damages_.empty()) {
            belowList_ = list;
            belowMark_ = mark;
        }
    } else {
        damage_ = nullptr;
        if (!shownCovers_) {
            ClearTo(background, nullptr);
        }
        belowBounds_.assign(mark + 1, Box{});
        Pass(list, belowBounds_, true, 0, mark);
        belowList_ = list;
        belowMark_ = mark;
        belowValid_ = true;
        belowClear_ = cleared_;
        belowSince_ = frame_;
        cachedRedrawn_ = {true, 1, target_.Area()};
    }
    damages_.clear();
    damage_ = outer;
    SDL_SetRenderTarget(renderer_, screen);
    ForgetClip();
    ApplyClip();
    return true;
}

// The kept picture replaces the region, as the cleared target and the commands before the mark would paint it.
// The copy is of the region's size, so that no clip is needed.
void SdlRenderer::CopyBelow(const Box& region)
{
    const SDL_Rect r{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
    SetClip(nullptr);
    SDL_RenderCopy(renderer_, below_, &r, &r);
}

void SdlRenderer::ReleaseBelow()
{
    ReleaseBelowPicture();
    ReleaseFrame();
}

void SdlRenderer::ReleaseBelowPicture()
{
    if (below_) {
        SDL_DestroyTexture(below_);
    }
    below_ = nullptr;
    belowValid_ = false;
    belowWidth_ = belowHeight_ = 0;
}

void SdlRenderer::ReleaseFrame()
{
    if (whole_) {
        SDL_DestroyTexture(whole_);
    }
    whole_ = nullptr;
    frameValid_ = false;
    frameWidth_ = frameHeight_ = 0;
}

// An empty clip draws nothing; SDL would take an empty rectangle for no clipping at all.
void SdlRenderer::ApplyClip()
{
    Box box = damage_ ? *damage_ : target_;
    if (!clips_.empty()) {
        box = Intersection(box, ClipBox());
    }
    clipEmpty_ = box.Empty();
    SetClip(clipEmpty_ || (!damage_ && clips_.empty()) ? nullptr : &box);
}

void SdlRenderer::SetClip(const Box* box)
{
    if (clipKnown_ && (box ? clipOn_ && *box == clipSet_ : !clipOn_)) {
        return;
    }
    clipKnown_ = true;
    clipOn_ = box != nullptr;
    if (!box) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    clipSet_ = *box;
    const SDL_Rect clip{box->x0, box->y0, box->x1 - box->x0, box->y1 - box->y0};
    SDL_RenderSetClipRect(renderer_, &clip);
}

// Writes the clear colour over a region (the whole target without one), leaving the clip on it.
void SdlRenderer::ClearTo(SDL_Color background, const Box* region)
{
    SetClip(region);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The regions at once: each rectangle is written whole, so that no clip is needed.
void SdlRenderer::ClearTo(SDL_Color background, const std::vector<Box>& regions)
{
    SetClip(nullptr);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    for (const bool streamed : {false, true}) {
        clearRects_.clear();
        for (const Box& r : regions) {
            if (Streamed(background, r.Area()) == streamed) {
                clearRects_.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
            }
        }
        if (clearRects_.empty()) {
            continue;
        }
        SDL_SetRenderDrawBlendMode(renderer_, streamed ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRects(renderer_, clearRects_.data(), static_cast<int>(clearRects_.size()));
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// A colour written as it is (translucent, or over a wide area) rather than blended.
bool SdlRenderer::Streamed(SDL_Color color, long long area)
{
    return color.a != 255 || area > StreamedFillArea;
}

void SdlRenderer::FillRect(const DrawCommand& c)
{
    const SDL_Color color = ToSdl(c.color);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    // An opaque fill blends to its own colour: over a wide area, written straight, it costs a copy rather than a
    // blend a pixel.
    const Box shown = Intersection(Covering(c.rect.x, c.rect.y, c.rect.Right(), c.rect.Bottom()),
                                   clipKnown_ && clipOn_ ? clipSet_ : target_);
    const bool straight = color.a == 255 && Streamed(color, shown.Area());
    if (straight) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    }
    const float radius = std::min({c.radius, c.rect.w * 0.5f, c.rect.h * 0.5f});
    if (radius < 0.5f) {
        const SDL_FRect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
        SDL_RenderFillRectF(renderer_, &r);
    } else {
        FillRounded(c, radius);
    }
    if (straight) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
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
        Copy(texture, color, {0, 0, tw, th}, {c.rect.x, c.rect.y, c.rect.w, c.rect.h});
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
                Copy(texture, color, src, dst);
            }
        }
    }
}

// On the software renderer a picture drawn at another size is copied from a copy scaled once to that size: SDL
// scales and blends every pixel of every frame otherwise, and a scaled copy cut by a clip samples other pixels than
// the whole one, so a region drawn again would not match the frame around it. The copy is also in the order SDL
// blends fastest.
void SdlRenderer::Copy(SDL_Texture* texture, SDL_Color color, const SDL_Rect& src, const SDL_FRect& dst)
{
    if (!keepsPicture_) {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    // Whole pixels as SDL's software renderer takes them.
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    if (to.w <= 0 || to.h <= 0) {
        return;
    }
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    if (to.w == src.w && to.h == src.h && format == CopyFormat) {
        SDL_RenderCopy(renderer_, texture, &src, &to);
        return;
    }
    const ScaledCopy* scaled = Scaled(texture, src, to.w, to.h);
    if (!scaled) {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    // Only the part that shows: a clear pixel blends to what lies beneath it.
    if (scaled->x0 >= scaled->x1 || scaled->y0 >= scaled->y1) {
        return;
    }
    SDL_SetTextureColorMod(scaled->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(scaled->texture, color.a);
    const SDL_Rect from{scaled->x0, scaled->y0, scaled->x1 - scaled->x0, scaled->y1 - scaled->y0};
    const SDL_Rect at{to.x + scaled->x0, to.y + scaled->y0, from.w, from.h};
    SDL_RenderCopy(renderer_, scaled->texture, &from, &at);
}

bool SdlRenderer::ShownPart(SDL_Texture* texture, const DrawCommand& c, SDL_Rect& part)
{
    if (!keepsPicture_) {
        return false;
    }
    const SDL_Rect to{static_cast<int>(c.rect.x), static_cast<int>(c.rect.y), static_cast<int>(c.rect.w),
                      static_cast<int>(c.rect.h)};
    Uint32 format = 0;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, &format, nullptr, &tw, &th);
    if (to.w <= 0 || to.h <= 0 || (to.w == tw && to.h == th && format == CopyFormat)) {
        return false;
    }
    const ScaledCopy* scaled = Scaled(texture, {0, 0, tw, th}, to.w, to.h);
    if (!scaled) {
        return false;
    }
    part = {to.x + scaled->x0, to.y + scaled->y0, scaled->x1 - scaled->x0, scaled->y1 - scaled->y0};
    return true;
}

const SdlRenderer::ScaledCopy* SdlRenderer::Scaled(SDL_Texture* texture, const SDL_Rect& src, int w, int h)
{
    // A texture made anew may take a destroyed one's address; its mark tells them apart.
    auto mark = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
    if (mark == 0) {
        mark = ++marks_;
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(mark));
    }
    const ScaledKey key{mark, src.x, src.y, src.w, src.h, w, h};
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer_, CopyFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) {
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const bool drawn = SDL_RenderCopy(renderer_, texture, &src, nullptr) == 0;
    ScaledCopy entry{copy, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, frame_};
    // The box of the pixels that show; none read back is taken as all of them.
    copyPixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (drawn && SDL_RenderReadPixels(renderer_, nullptr, CopyFormat, copyPixels_.data(), w * 4) == 0) {
        entry.x0 = w;
        entry.y0 = h;
        // Row by row, how many opaque pixels stand in each column down to this row; the widest rectangle under
        // that skyline, by a stack of rising columns, is the largest opaque one ending on the row.
        opaqueRun_.assign(static_cast<std::size_t>(w), 0);
        long long opaqueArea = 0;
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* row = copyPixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t alpha = row[x] >> 24;
                if (alpha != 0) {
                    entry.x0 = std::min(entry.x0, x);
                    entry.x1 = std::max(entry.x1, x + 1);
                    entry.y0 = std::min(entry.y0, y);
                    entry.y1 = y + 1;
                }
                opaqueRun_[static_cast<std::size_t>(x)] =
                    alpha == 255 ? opaqueRun_[static_cast<std::size_t>(x)] + 1 : 0;
            }
            opaqueStack_.clear();
            for (int x = 0; x <= w; ++x) {
                const int run = x < w ? opaqueRun_[static_cast<std::size_t>(x)] : 0;
                while (!opaqueStack_.empty() && opaqueRun_[static_cast<std::size_t>(opaqueStack_.back())] >= run) {
                    const int tall = opaqueRun_[static_cast<std::size_t>(opaqueStack_.back())];
                    opaqueStack_.pop_back();
                    const int left = opaqueStack_.empty() ? 0 : opaqueStack_.back() + 1;
                    if (static_cast<long long>(tall) * (x - left) > opaqueArea) {
                        opaqueArea = static_cast<long long>(tall) * (x - left);
                        entry.opaqueX0 = left;
                        entry.opaqueX1 = x;
                        entry.opaqueY0 = y + 1 - tall;
                        entry.opaqueY1 = y + 1;
                    }
                }
                opaqueStack_.push_back(x);
            }
        }
    } else {
        entry.x0 = entry.y0 = 0;
        entry.x1 = w;
        entry.y1 = h;
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetRenderTarget(renderer_, previous);
    ForgetClip();
    ApplyClip();
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    scaledBytes_ += entry.bytes;
    return &scaled_.emplace(key, entry).first->second;
}

// Copies not drawn this frame go once they hold more than the budget, or when unused for a while.
void SdlRenderer::EvictScaled()
{
    const bool over = scaledBytes_ > ScaledBudget;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        const bool kept = belowValid_ && it->second.lastFrame >= belowSince_;
        if (it->second.lastFrame != frame_ &&
            (over || (!kept && frame_ - it->second.lastFrame > EvictScaledAfterFrames))) {
            scaledBytes_ -= it->second.bytes;
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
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
    // Scaled copies age out by drawn frames only, and a held menu draws none.
    for (auto& [key, copy] : scaled_) {
        SDL_DestroyTexture(copy.texture);
    }
    scaled_.clear();
    scaledBytes_ = 0;
    ReleaseBelow();
}

void SdlRenderer::Evict()
{
    for (auto it = texts_.begin(); it != texts_.end();) {
        const bool kept = belowValid_ && it->second.lastFrame >= belowSince_;
        if (!kept && frame_ - it->second.lastFrame > EvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform::render
