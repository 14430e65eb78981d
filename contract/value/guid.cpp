/*
 * Converts identifiers between hyphenated text, the bytes held in text order, and the mixed-endian
 * wire layout. Parsing and printing work on the held order; only the two mixed-endian methods
 * reorder bytes, so wire bytes must pass through them.
 */
#include "contract/value/guid.hpp"

#include <stdexcept>

namespace contract {
namespace {

// Answers -1 for a character that is not a hex digit, which TryParse takes as bad text.
int HexValue(char c)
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

constexpr bool IsHyphenAt(std::size_t i)
{
    return i == 8 || i == 13 || i == 18 || i == 23;
}

} // namespace

std::optional<Guid> Guid::TryParse(std::string_view text)
{
    if (text.size() != 36) {
        return std::nullopt;
    }
    Bytes bytes{};
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (IsHyphenAt(i)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            ++i;
            continue;
        }
        const int hi = HexValue(text[i]);
        // Reading one ahead stays inside the text: each group has an even length, so the last pair
        // starts at 34.
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0 || IsHyphenAt(i + 1)) {
            return std::nullopt;
        }
        bytes[out++] = static_cast<std::uint8_t>(hi * 16 + lo);
        i += 2;
    }
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text)
{
    if (auto id = TryParse(text)) {
        return *id;
    }
    throw std::invalid_argument("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
}

// 00112233-4455-6677-... goes out as 33 22 11 00 55 44 77 66.
Guid::Bytes Guid::ToMixedEndian() const
{
    const Bytes& b = bytes_;
    return {b[3], b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]};
}

// Reversing the groups twice restores them, so the same index order serves here. The pointer must
// give 16 readable bytes.
Guid Guid::FromMixedEndian(const std::uint8_t* w)
{
    return Guid(
        Bytes{w[3], w[2], w[1], w[0], w[5], w[4], w[7], w[6], w[8], w[9], w[10], w[11], w[12], w[13], w[14], w[15]});
}

std::string Guid::ToString() const
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Hyphens before these bytes land at text positions 8, 13, 18 and 23, where IsHyphenAt
        // expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(kDigits[bytes_[i] >> 4]);
        text.push_back(kDigits[bytes_[i] & 0x0F]);
    }
    return text;
}

} // namespace contract
