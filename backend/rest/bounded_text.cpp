/*
 * Trims ASCII white space from both ends of a text, then walks what is left one code point at a
 * time, refusing the whole text at the first malformed sequence, control character or character
 * past the limit. The decoder moves the caller's position only on success, by at least one byte,
 * so the walk ends.
 */
#include "backend/rest/bounded_text.hpp"

#include <cstdint>

namespace backend::rest {

namespace {

// The code point at `at`, advancing past it; nullopt for a malformed or overlong sequence.
std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) {
        length = 1;
        point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        point = (point << 6) | (next & 0x3F);
    }
    // Indexed by sequence length: the least code point that needs that many bytes. C0 80 decodes
    // to 0, below 0x80, and is refused as overlong. UTF-16 surrogates and values past 0x10FFFF
    // fail here too.
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return std::nullopt;
    }
    at += static_cast<std::size_t>(length);
    return point;
}

bool IsControl(std::uint32_t point)
{
    // The Unicode line and paragraph separators count as well, since they can break a line.
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

} // namespace

std::optional<std::string> BoundedText(std::string_view text, std::size_t maxCharacters)
{
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto point = NextCodePoint(text, at);
        if (!point || IsControl(*point) || ++characters > maxCharacters) {
            return std::nullopt;
        }
    }
    return std::string(text);
}

} // namespace backend::rest
