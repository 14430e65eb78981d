// Fonts by size and weight from two font files (regular and bold), opened once per pixel size, and the text
// measurer of the canvas that uses them.
#pragma once

#include "platform/ui/component.hpp"

#include <cstddef>
#include <filesystem>
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

// The regular and bold DejaVu Sans of the system (fonts-dejavu-core).
std::filesystem::path DefaultFontPath(bool bold);

class FontLibrary
{
  public:
    FontLibrary(std::filesystem::path regular, std::filesystem::path bold);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font for a pixel size (rounded, at least 1); fails when the file cannot be opened.
    TTF_Font* Get(float size, bool bold);
    // Closes every size, each with its glyph and shaping caches; the next Get opens its size again.
    void CloseAll();
    std::size_t OpenSizes() const { return fonts_.size(); }

  private:
    std::filesystem::path regular_, bold_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

class TtfMeasurer final : public ui::ITextMeasurer
{
  public:
    explicit TtfMeasurer(FontLibrary& fonts) : fonts_(fonts) {}
    float Width(const ui::FontSpec& font, std::string_view utf8) override;
    float LineHeight(const ui::FontSpec& font) override;
    bool HasGlyph(const ui::FontSpec& font, char32_t codePoint) override;

  private:
    FontLibrary& fonts_;
    std::string scratch_; // TTF wants a terminated string
};

} // namespace platform::render
