/*
 * Turns a value into text by appending to one string that to_text creates and hands down through
 * nested calls. The codec is picked at compile time from the static type; containers, optionals,
 * records and unions call the codec of what they hold, down to numbers, names and strings. Records
 * walk the same field list that the wire codecs use, so a new field shows up here without further
 * work. Strings go out without quotes or escapes, so the result can't be parsed back reliably.
 */
#pragma once
// The text form of values, for logs and diagnostics: "TypeName { A = 1, B = x }" (or "TypeName { }"), base members
// first, enumerations by name, absent values as empty text. Secret fields are never printed.
//
//     std::string line = contract::to_text(record);
#include <charconv>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/flat_map.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/vector2.hpp"

namespace contract {

// Declared but not defined, so a type with no specialization below fails to compile instead of
// printing something arbitrary.
template <class T> struct TextCodec;

namespace detail {
template <class Number> void AppendNumber(std::string& out, Number value)
{
    // Forty characters hold a 64-bit integer (at most 20) and the shortest form of a double (at
    // most 24, as in -1.7976931348623157e+308), so the result's error code is not consulted.
    // to_chars ignores the locale and adds no terminator, hence the append up to printed.ptr.
    char buffer[40];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, printed.ptr);
}
} // namespace detail

template <> struct TextCodec<bool>
{
    static void Append(std::string& out, bool v) { out += v ? "True" : "False"; }
};

template <class T>
requires(std::integral<T> || std::floating_point<T>) && (!std::same_as<T, bool>)struct TextCodec<T>
{
    static void Append(std::string& out, T v)
    {
        // One-byte types are widened to int and print as numbers: a char holding 'A' gives 65.
        if constexpr (sizeof(T) == 1) {
            detail::AppendNumber(out, static_cast<int>(v));
        } else {
            detail::AppendNumber(out, v);
        }
    }
};

template <class T>
requires std::is_enum_v<T>
struct TextCodec<T>
{
    static void Append(std::string& out, T v)
    {
        const std::string_view name = enum_name(v);
        // A value whose name comes back empty prints as its number, so it still shows in the log.
        if (name.empty()) {
            detail::AppendNumber(out, static_cast<std::int64_t>(v));
        } else {
            out += name;
        }
    }
};

template <> struct TextCodec<std::string>
{
    static void Append(std::string& out, const std::string& v) { out += v; }
};
template <> struct TextCodec<Guid>
{
    static void Append(std::string& out, const Guid& v) { out += v.ToString(); }
};
template <> struct TextCodec<DateTime>
{
    static void Append(std::string& out, const DateTime& v) { out += v.ToString(); }
};
template <> struct TextCodec<DateTimeOffset>
{
    static void Append(std::string& out, const DateTimeOffset& v) { out += v.ToString(); }
};
template <> struct TextCodec<Vector2>
{
    static void Append(std::string& out, const Vector2& v)
    {
        out += '(';
        detail::AppendNumber(out, v.X);
        out += ", ";
        detail::AppendNumber(out, v.Y);
        out += ')';
    }
};

template <class T> struct TextCodec<std::optional<T>>
{
    static void Append(std::string& out, const std::optional<T>& v)
    {
        // An empty optional adds nothing, but the record has already written the field's name: an
        // empty A before B = 1 reads "A = , B = 1".
        if (v) {
            TextCodec<T>::Append(out, *v);
        }
    }
};

template <class T> struct TextCodec<Nullable<T>>
{
    static void Append(std::string& out, const Nullable<T>& v)
    {
        // Absence is tested before value() is read. An absent list prints nothing, while one that
        // is present but empty prints [].
        if (!v.absent()) {
            TextCodec<T>::Append(out, v.value());
        }
    }
};

template <class T, class Allocator> struct TextCodec<std::vector<T, Allocator>>
{
    static void Append(std::string& out, const std::vector<T, Allocator>& v)
    {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i != 0) {
                out += ", ";
            }
            TextCodec<T>::Append(out, v[i]);
        }
        out += ']';
    }
};

namespace detail {
// One body for the three map types; it needs key_type, mapped_type and iteration over pairs.
// Entries appear in the map's own iteration order, so two equal unordered_maps may print
// differently.
template <class Map> struct TextMapCodec
{
    static void Append(std::string& out, const Map& m)
    {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : m) {
            out += first ? "" : ", ";
            first = false;
            TextCodec<typename Map::key_type>::Append(out, key);
            out += ": ";
            TextCodec<typename Map::mapped_type>::Append(out, value);
        }
        out += '}';
    }
};
} // namespace detail

template <class K, class V, class C, class A>
struct TextCodec<std::map<K, V, C, A>> : detail::TextMapCodec<std::map<K, V, C, A>>
{
};
template <class K, class V, class H, class E, class A>
struct TextCodec<std::unordered_map<K, V, H, E, A>> : detail::TextMapCodec<std::unordered_map<K, V, H, E, A>>
{
};
template <class K, class V> struct TextCodec<FlatMap<K, V>> : detail::TextMapCodec<FlatMap<K, V>>
{
};

template <Record T> struct TextCodec<T>
{
    static void Append(std::string& out, const T& v)
    {
        out += T::bh_name();
        out += " { ";
        bool first = true;
        // The comma fold runs left to right, which keeps the declared order. The index covers gaps
        // and secrets too; AppendEntry adds nothing for those.
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (AppendEntry<I>(out, v, first), ...);
        }
        (std::make_index_sequence<RecordLayout<T>::kEntries>{});
        // first is still true if no entry printed, and the opening " { " already ends in a space,
        // so a record with only gaps or secrets closes as "T { }".
        out += first ? "}" : " }";
    }

  private:
    // Secrets are dropped at compile time: no code path can print them.
    template <std::size_t I> static void AppendEntry(std::string& out, const T& v, bool& first)
    {
        // A constexpr reference must bind to an object with static storage; the layout's static
        // tuple is one, a local copy of bh_fields() would not be.
        constexpr const auto& entry = std::get<I>(RecordLayout<T>::fields);
        using Entry = std::remove_cvref_t<decltype(entry)>;
        // The branches must be constexpr: a computed entry has a getter but no pointer, and a gap
        // has neither name nor value to compile against. The flags for leaving a field off JSON or
        // MessagePack are not looked at, so such fields still print.
        if constexpr (kIsComputed<Entry>) {
            AppendName(out, entry.name, first);
            TextCodec<std::remove_cvref_t<typename Entry::result_type>>::Append(out, (v.*(entry.getter))());
        } else if constexpr (!kIsGap<Entry>) {
            if constexpr (!entry.is_secret()) {
                AppendName(out, entry.name, first);
                TextCodec<typename Entry::member_type>::Append(out, v.*(entry.pointer));
            }
        }
    }

    static void AppendName(std::string& out, std::string_view name, bool& first)
    {
        out += first ? "" : ", ";
        first = false;
        out += name;
        out += " = ";
    }
};

template <UnionType U> struct TextCodec<U>
{
    static void Append(std::string& out, const U& v)
    {
        std::visit(
            [&](const auto& body) {
                using Body = std::remove_cvref_t<decltype(body)>;
                // An absent union prints nothing. A held case prints just as its record would, so
                // the record's own name tells which case it is; the tag is not shown.
                if constexpr (!std::is_same_v<Body, std::monostate>) {
                    TextCodec<Body>::Append(out, body);
                }
            },
            v.variant());
    }
};

template <class T> std::string to_text(const T& value)
{
    std::string out;
    // T is deduced exactly, so a string literal arrives as a char array, which has no codec; pass
    // a std::string.
    TextCodec<T>::Append(out, value);
    return out;
}

} // namespace contract
