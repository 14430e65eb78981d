/*
 * Converts byte arrays to and from base64 text and reads them from JSON. Encoder and decoder share
 * one alphabet, which the decoder inverts through a table built at compile time. Decoding accepts
 * only the exact text the encoder would produce, and the JSON reader turns a refusal into an
 * exception.
 */
#include "contract/rest/byte_array.hpp"

#include <array>

namespace contract {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable()
{
    std::array<std::int8_t, 256> table{};
    // Zero is the value of 'A', so characters outside the alphabet need a negative mark. '=' keeps
    // it too.
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr auto kDecode = MakeDecodeTable();

} // namespace

std::string ByteArray::ToBase64() const
{
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((Data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= Data.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{Data[i]} << 16) | (std::uint32_t{Data[i + 1]} << 8) | Data[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = Data.size() - i;
    if (rest != 0) {
        // Missing bytes count as zero bits: a lone 0x4D gives the indices 19 and 16, hence "TQ==".
        const std::uint32_t n = (std::uint32_t{Data[i]} << 16) | (rest == 2 ? std::uint32_t{Data[i + 1]} << 8 : 0);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<ByteArray> ByteArray::FromBase64(std::string_view text)
{
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    ByteArray bytes;
    bytes.Data.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the final group may be padded; an earlier '=' reaches the table and is refused.
        const std::size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (padding == 1 && text[i + 2] == '=') {
            return std::nullopt; // "x=y=" style
        }
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            std::int8_t value = 0;
            if (k >= 4 - padding) {
                value = 0;
            } else if ((value = kDecode[static_cast<unsigned char>(c)]) < 0) {
                return std::nullopt;
            }
            n = (n << 6) | static_cast<std::uint32_t>(value);
        }
        // Bits below the last byte must be zero, so each byte string has one text.
        if ((padding == 1 && (n & 0xFF) != 0) || (padding == 2 && (n & 0xFFFF) != 0)) {
            // "TR==" stops here: its n is 0x4D1000, although its first byte equals that of "TQ==".
            return std::nullopt;
        }
        bytes.Data.push_back(static_cast<std::uint8_t>(n >> 16));
        if (padding < 2) {
            bytes.Data.push_back(static_cast<std::uint8_t>(n >> 8));
        }
        if (padding < 1) {
            bytes.Data.push_back(static_cast<std::uint8_t>(n));
        }
    }
    return bytes;
}

void JsonCodec<ByteArray>::Read(const Json& in, ByteArray& v)
{
    if (in.is_null()) {
        v.Data.clear();
        return;
    }
    if (!in.is_string()) {
        detail::JsonFail(in, "a base64 text");
    }
    auto parsed = ByteArray::FromBase64(in.get_ref<const std::string&>());
    if (!parsed) {
        throw detail::JsonFailure{"", "the text is not base64"};
    }
    // Assigned only once the whole text has decoded, so text that is not base64 leaves v
    // unchanged.
    v = std::move(*parsed);
}

} // namespace contract
