// What the canvas asks a back end to draw in one frame, in order. The list keeps its capacity between frames, so a
// frame with the same content as the last one allocates nothing.
#pragma once

#include "platform/draw/ui_types.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::render {

using ui::Color;
using ui::FontSpec;
using ui::Rect;
using ui::SpriteId;
using ui::Vec2;

// CacheBelow marks the end of what a back end may keep as one picture: everything drawn before it, outside any
// clip, seldom changes (a board while its camera holds still), and is drawn again only where it changed.
enum class DrawKind : std::uint8_t { Fill, Sprite, Text, Geometry, PushClip, PopClip, CacheBelow };

struct Vertex
{
    Vec2 position;
    Color color;
    Vec2 uv; // 0..1 over the sprite; ignored without one
};

// Nine-slice borders in sprite pixels (left, top, right, bottom); all zero draws the sprite stretched.
struct Borders
{
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct DrawCommand
{
    DrawKind kind = DrawKind::Fill;
    Rect rect{}; // screen pixels
    Color color{};
    float radius = 0; // rounded corners of a fill, screen pixels
    SpriteId sprite = ui::NoSprite;
    Borders borders{};             // sliced sprites
    float borderScale = 1;         // sprite pixels -> screen pixels for the slices
    FontSpec font{};               // text, size in screen pixels
    std::string_view text;         // points into the owning component; valid until its next layout
    std::uint64_t textHash = 0;    // of the text's bytes, to compare frames after the text is gone
    std::uint32_t firstVertex = 0; // geometry
    std::uint32_t vertexCount = 0; // geometry: a triangle list
};

class DrawList
{
  public:
    void Clear()
    {
        commands_.clear();
        vertices_.clear();
    }
    void Fill(const Rect& rect, Color color, float radius = 0)
    {
        DrawCommand c;
        c.kind = DrawKind::Fill;
        c.rect = rect;
        c.color = color;
        c.radius = radius;
        commands_.push_back(c);
    }
    void Sprite(const Rect& rect, SpriteId sprite, Color color, Borders borders = {}, float borderScale = 1)
    {
        DrawCommand c;
        c.kind = DrawKind::Sprite;
        c.rect = rect;
        c.sprite = sprite;
        c.color = color;
        c.borders = borders;
        c.borderScale = borderScale;
        commands_.push_back(c);
    }
    void Text(const Rect& rect, std::string_view text, FontSpec font, Color color)
    {
        DrawCommand c;
        c.kind = DrawKind::Text;
        c.rect = rect;
        c.text = text;
        c.textHash = HashText(text);
        c.font = font;
        c.color = color;
        commands_.push_back(c);
    }
    // Appends a triangle list; the vertices are copied.
    void Geometry(const Vertex* vertices, std::uint32_t count, SpriteId sprite = ui::NoSprite)
    {
        DrawCommand c;
        c.kind = DrawKind::Geometry;
        c.sprite = sprite;
        c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
        c.vertexCount = count;
        vertices_.insert(vertices_.end(), vertices, vertices + count);
        commands_.push_back(c);
    }
    void PushClip(const Rect& rect)
    {
        DrawCommand c;
        c.kind = DrawKind::PushClip;
        c.rect = rect;
        commands_.push_back(c);
    }
    void PopClip()
    {
        DrawCommand c;
        c.kind = DrawKind::PopClip;
        commands_.push_back(c);
    }
    void CacheBelow()
    {
        DrawCommand c;
        c.kind = DrawKind::CacheBelow;
        commands_.push_back(c);
    }

    // Whether this list paints what `other` painted. Texts compare by length and a 64-bit hash, since the other
    // list's text may be gone by now.
    bool PaintsSameAs(const DrawList& other) const
    {
        if (commands_.size() != other.commands_.size() || vertices_.size() != other.vertices_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < commands_.size(); ++i) {
            if (!SamePaint(commands_[i], other.commands_[i])) {
                return false;
            }
        }
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            const Vertex& a = vertices_[i];
            const Vertex& b = other.vertices_[i];
            if (!(a.position == b.position && a.color == b.color && a.uv == b.uv)) {
                return false;
            }
        }
        return true;
    }

    // Whether command `i` of this list paints what command `j` of `other` paints; geometry compares its vertices,
    // wherever in the lists they lie.
    bool PaintsSameCommand(std::size_t i, const DrawList& other, std::size_t j) const
    {
        const DrawCommand& a = commands_[i];
        const DrawCommand& b = other.commands_[j];
        DrawCommand bAt = b;
        bAt.firstVertex = a.firstVertex;
        if (!SamePaint(a, bAt)) {
            return false;
        }
        for (std::uint32_t k = 0; k < a.vertexCount; ++k) {
            const Vertex& va = vertices_[a.firstVertex + k];
            const Vertex& vb = other.vertices_[b.firstVertex + k];
            if (!(va.position == vb.position && va.color == vb.color && va.uv == vb.uv)) {
                return false;
            }
        }
        return true;
    }

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }

  private:
    static std::uint64_t HashText(std::string_view text)
    {
        std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a
        for (const char ch : text) {
            hash = (hash ^ static_cast<unsigned char>(ch)) * 0x100000001b3ULL;
        }
        return hash;
    }
    static bool SamePaint(const DrawCommand& a, const DrawCommand& b)
    {
        return a.kind == b.kind && a.rect == b.rect && a.color == b.color && a.radius == b.radius &&
               a.sprite == b.sprite && a.borders.left == b.borders.left && a.borders.top == b.borders.top &&
               a.borders.right == b.borders.right && a.borders.bottom == b.borders.bottom &&
               a.borderScale == b.borderScale && a.font == b.font && a.text.size() == b.text.size() &&
               a.textHash == b.textHash && a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount;
    }

    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
};

} // namespace platform::render
