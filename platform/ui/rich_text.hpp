// Rich text markup of labels: <b>bold</b>, <color=#rrggbb[aa]>colour</color> and <link="id">links</link>.
// Unknown or malformed tags stay in the text as written.
#pragma once

#include "platform/draw/ui_types.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct TextSpan
{
    std::string text;
    bool bold = false;
    std::optional<Color> color;
    int link = -1; // index into RichText::links
};

struct RichText
{
    std::vector<TextSpan> spans;
    std::vector<std::string> links; // link ids in order of appearance
};

RichText ParseRichText(std::string_view markup);
RichText PlainText(std::string_view text);

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace platform::ui
