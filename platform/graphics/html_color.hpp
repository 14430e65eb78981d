#pragma once
// Colours written in HTML hexadecimal notation: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", digits in either letter
// case; a colour without alpha is opaque. Colour names are not read: the game data writes every colour in digits.
#include <optional>
#include <string_view>

#include "platform/draw/ui_types.hpp"

namespace platform::graphics {

// Nothing for any other text (no "#", another length, a non-hexadecimal digit).
std::optional<ui::Color> TryParseHtmlColor(std::string_view text);

} // namespace platform::graphics
