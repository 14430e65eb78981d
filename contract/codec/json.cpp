/*
 * Holds the non-template half of the JSON codecs: member naming and lookup, float widening, the
 * readers of values kept as text, and the two ends of a read. ParseJson turns text into a tree,
 * codecs throw JsonFailure while walking it, and ThrowJsonDecode turns the collected path and
 * problem into the DecodeError that callers see.
 */
#include "contract/codec/json.hpp"

#include <cmath>

namespace contract {
namespace detail {

void JsonFail(const Json& found, std::string_view expected)
{
    // The path starts empty because this level does not know where it stands; enclosing readers
    // prepend their steps as the exception passes them.
    throw JsonFailure{"", "expected " + std::string(expected) + ", found " + std::string(found.type_name())};
}

// First letter lower-cased: ASCII, and the Cyrillic capitals (U+0400..U+042F) some back-end names begin with.
std::string JsonName(std::string_view declared, JsonStyle style)
{
    std::string name(declared);
    if (style != JsonStyle::CamelCase || name.empty()) {
        return name;
    }
    // Read as unsigned, since a plain char may be signed and would then never equal 0xD0.
    const auto first = static_cast<unsigned char>(name[0]);
    if (first >= 'A' && first <= 'Z') {
        name[0] = static_cast<char>(first - 'A' + 'a');
    } else if (name.size() >= 2 && (first == 0xD0)) {
        const auto second = static_cast<unsigned char>(name[1]);
        if (second >= 0x80 && second <= 0x8F) { // U+0400..U+040F -> U+0450..U+045F
            name[0] = static_cast<char>(0xD1);
            name[1] = static_cast<char>(second + 0x10);
        } else if (second >= 0x90 && second <= 0x9F) { // U+0410..U+041F -> U+0430..U+043F
            name[1] = static_cast<char>(second + 0x20);
        } else if (second >= 0xA0 && second <= 0xAF) { // U+0420..U+042F -> U+0440..U+044F
            // Lower-case letters from U+0440 on have the lead byte D1, so both bytes change: D0 A0
            // (U+0420) becomes D1 80 (U+0440).
            name[0] = static_cast<char>(0xD1);
            name[1] = static_cast<char>(second - 0x20);
        }
    }
    return name;
}

const Json* JsonFindMember(const Json& object, std::string_view name)
{
    // An exact match wins over one that differs in case; without it, the first such member in the
    // object's order is taken.
    const auto exact = object.find(std::string(name));
    if (exact != object.end()) {
        return &*exact;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (equals_ignoring_ascii_case(it.key(), name)) {
            return &*it;
        }
    }
    return nullptr;
}

double JsonFloat(float value)
{
    // Infinities and NaN skip the text round trip; the library writes them as null.
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    // The shortest decimal that identifies the float is parsed again as a double, so the output
    // shows no digits the float never had. That form fits easily in 32 characters.
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, printed.ptr, widened);
    return widened;
}

void ThrowJsonDecode(const JsonFailure& failure)
{
    std::string path = failure.path;
    // Steps of records begin with a dot, so ".Resources[0].Id" is reported as "Resources[0].Id".
    // The path is empty when the outermost value itself was refused.
    if (!path.empty() && path.front() == '.') {
        path.erase(0, 1);
    }
    throw DecodeError(path.empty() ? "JSON: " + failure.problem : "JSON " + path + ": " + failure.problem);
}

Json ParseJson(std::string_view text)
{
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) { // parse errors, and numbers beyond a double
        throw DecodeError(std::string("JSON: ") + error.what());
    }
}

} // namespace detail

namespace {

// The values held as text: a string their TryParse accepts.
template <class T> void ReadParsed(const Json& in, T& v, std::string_view expected, std::string_view notA)
{
    if (!in.is_string()) {
        detail::JsonFail(in, expected);
    }
    // T's own parser decides what is accepted; v is assigned only after it succeeds.
    const auto parsed = T::TryParse(in.get_ref<const std::string&>());
    if (!parsed) {
        throw detail::JsonFailure{"", "\"" + in.get<std::string>() + "\" is not " + std::string(notA)};
    }
    v = *parsed;
}

} // namespace

void JsonCodec<Guid>::Read(const Json& in, Guid& v)
{
    ReadParsed(in, v, "a GUID string", "a GUID");
}

void JsonCodec<DateTime>::Read(const Json& in, DateTime& v)
{
    ReadParsed(in, v, "a date-time string", "a date-time");
}

void JsonCodec<DateTimeOffset>::Read(const Json& in, DateTimeOffset& v)
{
    ReadParsed(in, v, "a date-time string", "a date-time with offset");
}

void JsonCodec<Vector2>::Write(Json& out, const Vector2& v, JsonStyle)
{
    out = Json::object();
    out["x"] = detail::JsonFloat(v.X);
    out["y"] = detail::JsonFloat(v.Y);
}

void JsonCodec<Vector2>::Read(const Json& in, Vector2& v)
{
    // Null is refused here, unlike for a record, while a missing coordinate keeps the value v
    // already had.
    if (!in.is_object()) {
        detail::JsonFail(in, "an object");
    }
    if (const auto* x = detail::JsonFindMember(in, "x")) {
        detail::JsonReadAt(*x, v.X, ".x");
    }
    if (const auto* y = detail::JsonFindMember(in, "y")) {
        detail::JsonReadAt(*y, v.Y, ".y");
    }
}

} // namespace contract
