/*
 * Parses "#" followed by 3, 4, 6 or 8 hex digits into a colour with channels 0..1, in red, green,
 * blue, alpha order. Other lengths, a missing "#" or a non-hex character give no value.
 */
#include "platform/graphics/html_color.hpp"

#include <array>
#include <cstddef>

namespace platform::graphics {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<ui::Color> TryParseHtmlColor(std::string_view text)
{
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) {
        return std::nullopt;
    }
    // The short forms repeat each digit: "#f80" is "#ff8800".
    const std::size_t width = size <= 4 ? 1 : 2;
    // Alpha starts at 1, so forms with 3 or 6 digits come out opaque.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t channel = 0; channel * width < size; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const int digit = HexDigit(digits[channel * width + i]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        // Times 17 repeats a hex digit: 8 * 17 = 136 = 0x88, and 15 * 17 = 255.
        channels[channel] = static_cast<float>(width == 1 ? value * 17 : value) / 255.0f;
    }
    return ui::Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace platform::graphics
