/*
 * Maps each supported type to a JsonCodec specialization chosen at compile time, with container
 * codecs calling the codec of their element type, so nested types compose without registration.
 * Writing fills a Json node passed by reference; reading fills an existing value and reports
 * trouble by throwing JsonFailure. Each container level that the exception leaves adds its own
 * step to the front of the path, so the full location is known only at the outermost reader.
 * Dictionary keys go through the separate JsonKey family, because a JSON member name is always
 * text.
 */
#pragma once
// JSON codecs of values, containers and dictionary keys; json.hpp adds records and is what callers include.
#include <charconv>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "contract/codec/decode_error.hpp"
#include "contract/codec/record.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/flat_map.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/vector2.hpp"

namespace contract {

// Objects keep their members in declared order when written.
using Json = nlohmann::ordered_json;

enum class JsonStyle {
    Declared,  // member names exactly as declared (REST, configuration assets)
    CamelCase, // first letter lower-cased, also for dictionary keys (hub operations)
};

// Declared without a body, so using a type that has no codec fails to compile.
template <class T> struct JsonCodec;

namespace detail {

// Thrown while reading; read_json turns it into a DecodeError with the whole path.
struct JsonFailure
{
    // Built from the inside out: a failure starts with an empty path, then gains ".Id", "[0]" and
    // ".Resources" in turn, each put in front, giving ".Resources[0].Id".
    std::string path;
    std::string problem;
};

// Being noreturn, it lets readers carry on after a kind check without an else branch.
[[noreturn]] void JsonFail(const Json& found, std::string_view expected);
std::string JsonName(std::string_view declared, JsonStyle style);
const Json* JsonFindMember(const Json& object, std::string_view name);
double JsonFloat(float value);

// Converts only when the number fits Int and never wraps or truncates: 300 or -1 for an 8-bit
// unsigned type is out of range. A number the parser stored as floating point, such as 3.0, is not
// accepted as an integer.
template <class Int> Int JsonInt(const Json& in)
{
    // Tested first because is_number_integer is also true for unsigned numbers, and one above the
    // signed 64-bit maximum would change its value if fetched as int64.
    if (in.is_number_unsigned()) {
        const auto v = in.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            return static_cast<Int>(v);
        }
    } else if (in.is_number_integer()) {
        const auto v = in.get<std::int64_t>();
        if constexpr (std::is_signed_v<Int>) {
            if (v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max()) {
                return static_cast<Int>(v);
            }
        } else if (v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<Int>::max()) {
            return static_cast<Int>(v);
        }
    } else {
        JsonFail(in, "an integer");
    }
    // Reached from both integer branches when the value did not fit; the wrong kind has already
    // thrown.
    throw JsonFailure{"", "integer " + in.dump() + " is out of range"};
}

// "[i]", an array element's step in a failure's path. Appended to a string of its own: g++ 12 at -O3 reports
// "[" + std::string&& as an overlapping copy, a false alarm.
inline std::string JsonIndexStep(std::size_t index)
{
    std::string step(1, '[');
    step += std::to_string(index);
    step += ']';
    return step;
}

// Reads a nested value and, on failure, puts this level's step before the path gathered so far. It
// rethrows the same exception object, so the problem text from the deepest level survives.
template <class T> void JsonReadAt(const Json& in, T& out, std::string_view step)
{
    try {
        JsonCodec<T>::Read(in, out);
    } catch (JsonFailure& failure) {
        failure.path.insert(0, step);
        throw;
    }
}

// Dictionary keys: text, GUIDs, integers and enumerations (by member name).
template <class K> struct JsonKey;

template <> struct JsonKey<std::string>
{
    // Style applies to writing only: a key written in camel case is read back with its lower-cased
    // first letter.
    static std::string Write(const std::string& key, JsonStyle style) { return JsonName(key, style); }
    static std::string Read(const std::string& key) { return key; }
};
template <> struct JsonKey<Guid>
{
    static std::string Write(const Guid& key, JsonStyle) { return key.ToString(); }
    static Guid Read(const std::string& key)
    {
        if (auto id = Guid::TryParse(key)) {
            return *id;
        }
        throw JsonFailure{"", "key \"" + key + "\" is not a GUID"};
    }
};
template <std::integral K>
requires(!std::same_as<K, bool>) struct JsonKey<K>
{
    static std::string Write(K key, JsonStyle) { return std::to_string(key); }
    static K Read(const std::string& key)
    {
        // The whole text must be the number: "12a" stops before the end, an empty key or a leading
        // space or plus sign parses nothing, and a value too large for K sets the error.
        K value{};
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
        if (error != std::errc{} || end != key.data() + key.size()) {
            throw JsonFailure{"", "key \"" + key + "\" is not an integer"};
        }
        return value;
    }
};
template <class K>
requires std::is_enum_v<K>
struct JsonKey<K>
{
    using Underlying = std::underlying_type_t<K>;
    static std::string Write(K key, JsonStyle style)
    {
        // Keys use the member name where the enum value has one, unlike enum values elsewhere,
        // which are written as numbers.
        const std::string_view name = enum_name(key);
        return name.empty() ? std::to_string(static_cast<Underlying>(key)) : JsonName(name, style);
    }
    static K Read(const std::string& key)
    {
        // Names are tried before numbers. Matching ignores ASCII case, so "gold" finds a member
        // named Gold even after camel-casing.
        if (auto value = enum_from_name<K>(key)) {
            return *value;
        }
        // A number is taken if it fits the underlying type, whether or not a member has that
        // value; this reads back what Write gives for unnamed values.
        return static_cast<K>(JsonKey<Underlying>::Read(key));
    }
};

} // namespace detail

template <> struct JsonCodec<bool>
{
    static void Write(Json& out, bool v, JsonStyle) { out = v; }
    static void Read(const Json& in, bool& v)
    {
        if (!in.is_boolean()) {
            detail::JsonFail(in, "true or false");
        }
        v = in.get<bool>();
    }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct JsonCodec<T>
{
    static void Write(Json& out, T v, JsonStyle) { out = v; }
    static void Read(const Json& in, T& v) { v = detail::JsonInt<T>(in); }
};

template <std::floating_point T> struct JsonCodec<T>
{
    static void Write(Json& out, T v, JsonStyle)
    {
        if constexpr (std::is_same_v<T, float>) {
            out = detail::JsonFloat(v); // keeps 0.1f as 0.1, not 0.10000000149011612
        } else {
            out = v;
        }
    }
    static void Read(const Json& in, T& v)
    {
        // Integers count as numbers too, so 3 is read as 3.0.
        if (!in.is_number()) {
            detail::JsonFail(in, "a number");
        }
        v = static_cast<T>(in.get<double>());
    }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T>
{
    using Underlying = std::underlying_type_t<T>;
    static void Write(Json& out, T v, JsonStyle) { out = static_cast<Underlying>(v); }
    // Only the range of the underlying type is checked, so a value without a member is kept rather
    // than refused; names are not accepted here.
    static void Read(const Json& in, T& v) { v = static_cast<T>(detail::JsonInt<Underlying>(in)); }
};

template <> struct JsonCodec<std::string>
{
    static void Write(Json& out, const std::string& v, JsonStyle) { out = v; }
    static void Read(const Json& in, std::string& v)
    {
        if (in.is_null()) {
            v.clear();
        } else if (in.is_string()) {
            v = in.get<std::string>();
        } else {
            detail::JsonFail(in, "a string");
        }
    }
};

template <> struct JsonCodec<Guid>
{
    static void Write(Json& out, const Guid& v, JsonStyle) { out = v.ToString(); }
    static void Read(const Json& in, Guid& v);
};

template <> struct JsonCodec<DateTime>
{
    static void Write(Json& out, const DateTime& v, JsonStyle) { out = v.ToString(); }
    static void Read(const Json& in, DateTime& v);
};

template <> struct JsonCodec<DateTimeOffset>
{
    static void Write(Json& out, const DateTimeOffset& v, JsonStyle) { out = v.ToString(); }
    static void Read(const Json& in, DateTimeOffset& v);
};

// {"x": column, "y": row}, as the engine's own vector type writes itself.
template <> struct JsonCodec<Vector2>
{
    static void Write(Json& out, const Vector2& v, JsonStyle);
    static void Read(const Json& in, Vector2& v);
};

template <class T> struct JsonCodec<std::optional<T>>
{
    static void Write(Json& out, const std::optional<T>& v, JsonStyle style)
    {
        if (v) {
            JsonCodec<T>::Write(out, *v, style);
        } else {
            out = nullptr;
        }
    }
    static void Read(const Json& in, std::optional<T>& v)
    {
        // Null is settled here, before T's codec, which might refuse it or take it as an empty
        // value.
        if (in.is_null()) {
            v.reset();
        } else {
            // The codec fills a freshly made T in place, so members missing from the input hold
            // defaults, not what v contained before.
            JsonCodec<T>::Read(in, v.emplace());
        }
    }
};

// null when absent; reading null makes the value absent.
template <class T> struct JsonCodec<Nullable<T>>
{
    static void Write(Json& out, const Nullable<T>& v, JsonStyle style)
    {
        if (v.absent()) {
            out = nullptr;
        } else {
            JsonCodec<T>::Write(out, v.value(), style);
        }
    }
    static void Read(const Json& in, Nullable<T>& v)
    {
        // Absent and empty are different states: for a string, null gives absent, while "" gives a
        // present, empty text.
        if (in.is_null()) {
            v = Nullable<T>::Absent();
            return;
        }
        v = Nullable<T>();
        JsonCodec<T>::Read(in, v.value());
    }
};

template <class T, class Allocator> struct JsonCodec<std::vector<T, Allocator>>
{
    static void Write(Json& out, const std::vector<T, Allocator>& v, JsonStyle style)
    {
        out = Json::array();
        for (const auto& item : v) {
            // The new element is appended as null and then filled in place through the returned
            // reference.
            JsonCodec<T>::Write(out.emplace_back(), item, style);
        }
    }
    static void Read(const Json& in, std::vector<T, Allocator>& v)
    {
        v.clear();
        if (in.is_null()) {
            return;
        }
        if (!in.is_array()) {
            detail::JsonFail(in, "an array");
        }
        v.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            // Each element starts from defaults. Reading into a local also gives the codec a true
            // T reference, which the packed elements of a vector<bool> cannot provide.
            T item{};
            detail::JsonReadAt(in[i], item, detail::JsonIndexStep(i));
            v.push_back(std::move(item));
        }
    }
};

namespace detail {
// One codec for the three map types below; it relies only on their key and mapped types,
// iteration, clear and try_emplace.
template <class Map> struct JsonMapCodec
{
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;
    static void Write(Json& out, const Map& m, JsonStyle style)
    {
        out = Json::object();
        for (const auto& [key, value] : m) {
            // Indexing creates the member, so the output follows the map's iteration order.
            JsonCodec<Value>::Write(out[JsonKey<Key>::Write(key, style)], value, style);
        }
    }
    static void Read(const Json& in, Map& m)
    {
        m.clear();
        if (in.is_null()) {
            return;
        }
        if (!in.is_object()) {
            JsonFail(in, "an object");
        }
        for (const auto& [text, value] : in.items()) {
            const std::string step = "[\"" + text + "\"]";
            // Key conversion sits inside the try as well, so a malformed key is reported with its
            // own step, such as ["x1"].
            try {
                auto [slot, inserted] = m.try_emplace(JsonKey<Key>::Read(text));
                // Different texts can give the same key: with integer keys, "1" and "01" are both
                // 1. The second is refused rather than silently replacing the first.
                if (!inserted) {
                    throw JsonFailure{"", "the same key appears twice"};
                }
                // The value is read straight into its slot in the map, so a failure leaves the
                // earlier entries and this one behind in m.
                JsonCodec<Value>::Read(value, slot->second);
            } catch (JsonFailure& failure) {
                failure.path.insert(0, step);
                throw;
            }
        }
    }
};
} // namespace detail

template <class K, class V, class C, class A>
struct JsonCodec<std::map<K, V, C, A>> : detail::JsonMapCodec<std::map<K, V, C, A>>
{
};
template <class K, class V, class H, class E, class A>
struct JsonCodec<std::unordered_map<K, V, H, E, A>> : detail::JsonMapCodec<std::unordered_map<K, V, H, E, A>>
{
};
template <class K, class V> struct JsonCodec<FlatMap<K, V>> : detail::JsonMapCodec<FlatMap<K, V>>
{
};

} // namespace contract
