// Draws a frame's draw list with an SDL renderer: colour fills (rounded ones as runs of whole pixels), sprites
// (stretched or nine-sliced), text through SDL_ttf with a cache of rendered strings, triangle geometry and clip
// rectangles. Works the same on a window's renderer and on the software renderer of the headless back end.
//
// SDL's software renderer keeps its picture between frames, and there a frame that differs from the last one in a
// few commands (a fading wave, a blinking caret) clears and draws again only the regions those commands covered
// before and cover now, all in one walk of the list; everything else stays as it was drawn.
//
// There too, what a list draws before its CacheBelow mark (outside any clip) is kept as a picture of its own, an
// off-screen texture the size of the target: while those commands paint the same, a frame copies the picture
// instead of drawing them, and when a few of them change, only their regions are drawn again into it. A frame whose
// commands below the mark mostly changed (a camera that moved or zoomed) draws the picture again whole. Such a list
// is kept whole as well, in a picture drawn again by its changes as a window's is, which a whole frame copies.
//
// Commands are matched between frames in order, across commands added or removed and clips that moved, and what is
// drawn before an opaque fill over the whole target (the screens under the top one) is not drawn at all. A picture
// drawn at another size shows, and damages, only the box of its pixels that are not clear.
#pragma once

#include "platform/draw/draw_list.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Color;
struct SDL_FRect;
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
    // Draws the whole list over what the target holds.
    void Render(const DrawList& list);
    // Draws `list` on a target that holds `previous` as this renderer last drew it (a full frame otherwise): where
    // the target keeps its picture, only the changed regions are cleared to `clear` and drawn again.
    void RenderChanges(Color clear, const DrawList& list, const DrawList* previous);

    // What the last frame drew again: its regions (all of the target for a full frame) and their pixels.
    struct Redrawn
    {
        bool full = true;
        int regions = 0;
        long long pixels = 0;
        // Commands drawn into the regions, once for each region.
        int draws = 0;
    };
    const Redrawn& LastRedrawn() const { return redrawn_; }
    // What the last frame drew again of the picture kept below its mark: nothing while that picture painted the
    // same (full false, no regions), all of it when made anew. Whether the frame used a kept picture at all.
    const Redrawn& LastCachedRedrawn() const { return cachedRedrawn_; }
    bool LastFrameCached() const { return cachedUsed_; }
    // What the last whole frame drew again of its own kept picture (a list with a mark keeps one: the frame then
    // copies it), all of it when made anew or for a frame drawn otherwise.
    const Redrawn& LastKeptFrameRedrawn() const { return keptFrameRedrawn_; }
    // Whether marks are honoured (the default); without, every command is drawn as it comes, for comparisons.
    void KeepPicturesBelowMarks(bool keep)
    {
        keepBelow_ = keep;
        ReleaseBelow();
    }

    std::size_t CachedTexts() const { return texts_.size(); }
    std::size_t ScaledCopies() const { return scaled_.size(); }
    // Lets go of every rendered string and scaled picture copy, for when the screens that showed most of them have
    // closed; each is made again when next drawn.
    void ReleaseCachedTexts();

    // Whole-pixel box [x0, x1) x [y0, y1); empty when x0 >= x1 or y0 >= y1.
    struct Box
    {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
        long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
        friend bool operator==(const Box&, const Box&) = default;
    };
    // The regions the last frame drew again, inside the target; meaningful while LastRedrawn() is not full.
    const std::vector<Box>& LastRegions() const { return regions_; }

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
    struct ScaledKey
    {
        std::uintptr_t mark = 0;
        int x = 0, y = 0, w = 0, h = 0; // of the source
        int width = 0, height = 0;      // of the copy
        friend bool operator==(const ScaledKey&, const ScaledKey&) = default;
    };
    struct ScaledKeyHash
    {
        std::size_t operator()(const ScaledKey& k) const
        {
            std::size_t h = k.mark;
            for (const int v : {k.x, k.y, k.w, k.h, k.width, k.height}) {
                h = h * 1000003u ^ static_cast<std::size_t>(v);
            }
            return h;
        }
    };
    struct ScaledCopy
    {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        // The part of the copy whose pixels show (alpha above zero); the rest blends to nothing.
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The largest rectangle of the copy whose pixels are all opaque: drawn, it hides what lies beneath.
        int opaqueX0 = 0, opaqueY0 = 0, opaqueX1 = 0, opaqueY1 = 0;
    };
    void FillRect(const DrawCommand& c);
    void FillRounded(const DrawCommand& c, float radius);
    void DrawSprite(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void Copy(SDL_Texture* texture, SDL_Color color, const SDL_Rect& src, const SDL_FRect& dst);
    const ScaledCopy* Scaled(SDL_Texture* texture, const SDL_Rect& src, int w, int h);
    // Where on the target a whole sprite drawn through a scaled copy shows, as `part`; false when it is drawn
    // otherwise.
    bool ShownPart(SDL_Texture* texture, const DrawCommand& c, SDL_Rect& part);
    void EvictScaled();
    void DrawGeometry(const DrawList& list, const DrawCommand& c);
    void Draw(const DrawList& list, const DrawCommand& c);
    void ApplyClip();
    // The clip rectangle on the target (none without `box`); SDL is told only when it changes.
    void SetClip(const Box* box);
    // After a change of render target, which sets SDL's clip of its own.
    void ForgetClip() { clipKnown_ = false; }
    // Draws commands [begin, end); with `measure`, keeps their bounds in `bounds`.
    void Pass(const DrawList& list, std::vector<Box>& bounds, bool measure, std::size_t begin, std::size_t end);
    // Draws commands [begin, end) again in the disjoint `regions`, each over the kept picture below the mark with
    // `fromBelow`, else over the cleared target; adds them to `redrawn`.
    void Redraw(const DrawList& list, const std::vector<Box>& bounds, const std::vector<Box>& regions,
                std::size_t begin, std::size_t end, bool fromBelow, Redrawn& redrawn);
    Box BoundsOf(const DrawList& list, const DrawCommand& c);
    // Where the command paints every pixel opaque, before its clip; empty where that is not known.
    Box OpaqueBox(const DrawCommand& c);
    Box ClipBox() const;
    // Compares the first n commands of `list` with the first m of `previous`, whose bounds were `before`; the new
    // bounds are taken from `known` where this frame measured them already.
    bool CollectDamage(const DrawList& list, std::size_t n, const DrawList& previous, std::size_t m,
                       const std::vector<Box>& before, const std::vector<Box>* known = nullptr);
    static constexpr std::size_t NoMark = static_cast<std::size_t>(-1);
    std::size_t MarkOf(const DrawList& list) const;
    std::size_t FirstShown(const DrawList& list) const;
    bool CoversTarget(const DrawCommand& c) const;
    // Brings the kept picture up to the list's commands before `mark`, whose bounds are in `known` when the whole
    // list was just compared; false when there is no picture to keep.
    bool DrawBelow(const DrawList& list, std::size_t mark, const std::vector<Box>* known = nullptr);
    void CopyBelow(const Box& region);
    void ClearTo(SDL_Color background, const Box* region);
    void ClearTo(SDL_Color background, const std::vector<Box>& regions);
    static bool Streamed(SDL_Color color, long long area);
    // Both kept pictures, or the one below the mark alone (while the whole frame's may be the target).
    void ReleaseBelow();
    void ReleaseBelowPicture();
    void RenderWhole(const DrawList& list, bool keepFrame);
    bool DrawKeptFrame(const DrawList& list, std::size_t mark);
    void ReleaseFrame();
    void Tidy();
    void AddDamage(Box box);
    void FullFrame(Color clear, const DrawList& list);
    CachedText* Text(std::string_view text, int size, bool bold);
    void Evict();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    assets::TextureCache* textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> rows_;
    std::vector<SDL_Rect> clearRects_;
    std::vector<Rect> clips_;
    std::vector<Rect> wereClips_; // the last list's, beside clips_ as two lists are compared
    bool clipEmpty_ = false;
    // The clip SDL was last given: none, or `clipSet_`; unknown after a change of target.
    bool clipKnown_ = false;
    bool clipOn_ = false;
    Box clipSet_{};
    bool keepsPicture_ = false;
    // The pixel order of the kept pictures.
    std::uint32_t pictureFormat_ = 0;
    Box target_{};
    const Box* damage_ = nullptr; // the region being drawn again, or none
    std::size_t shownFrom_ = 0;   // the list's first command not hidden by a later one
    bool shownCovers_ = false;    // that command is an opaque fill over the whole target
    std::vector<Box> bounds_;     // per command of the last drawn list: the pixels it may have touched
    std::vector<Box> newBounds_;
    std::vector<Box> damages_;
    std::vector<std::uint32_t> bandStart_, bandFill_, bandRegions_;
    // Per region being drawn again: the last command that paints all of it opaque, where its drawing starts.
    std::vector<std::size_t> coveredFrom_;
    std::vector<int> opaqueRun_, opaqueStack_;
    Redrawn redrawn_;
    // The picture kept below the mark, the list it was drawn from and that list's bounds up to the mark.
    SDL_Texture* below_ = nullptr;
    int belowWidth_ = 0, belowHeight_ = 0;
    bool belowValid_ = false;
    DrawList belowList_;
    std::size_t belowMark_ = 0;
    std::vector<Box> belowBounds_;
    std::vector<Box> regions_;
    Redrawn cachedRedrawn_{false, 0, 0};
    // The whole picture of a list with a mark, for whole frames: the list it was drawn from and its bounds.
    SDL_Texture* whole_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool frameValid_ = false;
    Color frameClear_{0, 0, 0, 1};
    DrawList frameList_;
    std::vector<Box> frameBounds_;
    Redrawn keptFrameRedrawn_;
    bool cachedUsed_ = false;
    bool keepBelow_ = true;
    // Rendered texts and scaled copies drawn since the kept picture was last drawn whole stay while it is kept:
    // a camera that moves after a long hold draws them all again.
    std::uint64_t belowSince_ = 0;
    Color cleared_{0, 0, 0, 1};
    Color belowClear_{0, 0, 0, 1};
    std::unordered_multimap<std::uint64_t, CachedText> texts_;
    std::string scratch_;
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled_;
    std::size_t scaledBytes_ = 0;
    std::vector<std::uint32_t> copyPixels_;
    std::uintptr_t marks_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace platform::render
