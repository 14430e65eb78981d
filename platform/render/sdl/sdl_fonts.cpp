/*
 * Opens fonts on demand and measures text with them. FontLibrary owns the fonts it opened until
 * CloseAll or its destructor. TtfMeasurer asks Get each time instead of keeping a font, so it goes
 * on working after CloseAll, whereas a TTF_Font pointer held across that call dangles.
 */
#include "platform/render/sdl/sdl_fonts.hpp"

#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>

namespace platform::render {

std::filesystem::path DefaultFontPath(bool bold)
{
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

FontLibrary::FontLibrary(std::filesystem::path regular, std::filesystem::path bold)
    : regular_(std::move(regular)), bold_(std::move(bold))
{
}

FontLibrary::~FontLibrary()
{
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

TTF_Font* FontLibrary::Get(float size, bool bold)
{
    // Sizes that round alike share a font: 13.6 and 14.4 both give 14, while 0.3 rounds to 0 and
    // is raised to 1.
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    const auto key = std::make_pair(px, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    const auto& path = bold ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFont(path.c_str(), px);
    if (!font) {
        throw std::runtime_error("Font " + path.string() + " could not be opened: " + TTF_GetError());
    }
    fonts_.emplace(key, font);
    return font;
}

void FontLibrary::CloseAll()
{
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    fonts_.clear();
}

float TtfMeasurer::Width(const ui::FontSpec& font, std::string_view utf8)
{
    // Empty text is answered without opening a font.
    if (utf8.empty()) {
        return 0;
    }
    scratch_.assign(utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(fonts_.Get(font.size, font.bold), scratch_.c_str(), &w, &h);
    return static_cast<float>(w);
}

float TtfMeasurer::LineHeight(const ui::FontSpec& font)
{
    return static_cast<float>(TTF_FontLineSkip(fonts_.Get(font.size, font.bold)));
}

bool TtfMeasurer::HasGlyph(const ui::FontSpec& font, char32_t codePoint)
{
    return TTF_GlyphIsProvided32(fonts_.Get(font.size, font.bold), static_cast<Uint32>(codePoint)) != 0;
}

} // namespace platform::render
