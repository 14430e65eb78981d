#pragma once
// A byte array inside a REST record. On JSON it is one base64 string (standard alphabet, padded), the form a .NET
// back end gives byte arrays; null reads as empty. The text form shows only its length.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/codec/text_form.hpp"

namespace contract {

struct ByteArray
{
    std::vector<std::uint8_t> Data;

    std::string ToBase64() const;
    // nullopt unless the text is canonical padded base64.
    static std::optional<ByteArray> FromBase64(std::string_view text);

    friend bool operator==(const ByteArray&, const ByteArray&) = default;
};

template <> struct JsonCodec<ByteArray>
{
    static void Write(Json& out, const ByteArray& v, JsonStyle) { out = v.ToBase64(); }
    static void Read(const Json& in, ByteArray& v);
};

template <> struct TextCodec<ByteArray>
{
    static void Append(std::string& out, const ByteArray& v)
    {
        out += '[';
        detail::AppendNumber(out, v.Data.size());
        out += " bytes]";
    }
};

} // namespace contract
