// Text metrics without a font: every byte advances half the font size (bold: 0.6), lines are 1.2 sizes high, and
// the private use area has no glyphs.
#pragma once

#include "platform/ui/component.hpp"

namespace platform::ui::testing {

class FakeMeasurer final : public ITextMeasurer
{
  public:
    float Width(const FontSpec& font, std::string_view utf8) override
    {
        return static_cast<float>(utf8.size()) * font.size * (font.bold ? 0.6f : 0.5f);
    }
    float LineHeight(const FontSpec& font) override { return font.size * 1.2f; }
    // The private use area stands for characters the font lacks.
    bool HasGlyph(const FontSpec&, char32_t codePoint) override { return codePoint < 0xE000 || codePoint > 0xF8FF; }
};

} // namespace platform::ui::testing
