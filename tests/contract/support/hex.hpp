#pragma once
// Bytes written as hexadecimal text ("92 c0 0a"), for golden MessagePack tests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contract/value/guid.hpp"

namespace contract::testing {

using Bytes = std::vector<std::uint8_t>;

// The ids golden records are written with; their bytes stand out in a dump.
inline const Guid kA = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
inline const Guid kB = Guid::Parse("10000000-0000-0000-0000-000000000002");
inline const Guid kC = Guid::Parse("20000000-0000-0000-0000-000000000003");

inline Bytes Hex(std::string_view text)
{
    Bytes bytes;
    int high = -1;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            continue;
        }
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

inline std::string ToHex(const Bytes& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0f];
    }
    return text;
}

// A GUID as it travels: c4 10 and its 16 bytes in the mixed-endian layout.
inline Bytes GuidBytes(const Guid& id)
{
    Bytes bytes = {0xc4, 0x10};
    const auto wire = id.ToMixedEndian();
    bytes.insert(bytes.end(), wire.begin(), wire.end());
    return bytes;
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

} // namespace contract::testing
