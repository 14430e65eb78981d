#pragma once
// JSON codecs over Json, driven by the same field lists as MessagePack.
//
//     std::string rest = contract::write_json(record);                                // names as declared
//     std::string hub  = contract::write_json(record, contract::JsonStyle::CamelCase); // first letter lower-cased
//     auto record = contract::read_json<SomeDto>(text);   // member names matched ignoring ASCII letter case
//
// Reading: unknown members are ignored, missing ones keep their defaults, null makes an optional empty and a
// plain string, list, map or record empty; null or a wrong kind for a number, flag, GUID or time is an error.
// Every failure is a contract::DecodeError naming the path ("ResourcesConfig.Resources[0].Id: ...").
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "contract/codec/json_values.hpp"
#include "contract/codec/record.hpp"

namespace contract {

template <Record T> struct JsonCodec<T>
{
    using Layout = RecordLayout<T>;

    static void Write(Json& out, const T& v, JsonStyle style)
    {
        out = Json::object();
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (WriteEntry<I>(out, v, style), ...);
        }
        (std::make_index_sequence<Layout::kEntries>{});
    }

    static void Read(const Json& in, T& v)
    {
        if (in.is_null()) {
            return;
        }
        if (!in.is_object()) {
            detail::JsonFail(in, "an object");
        }
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (ReadEntry<I>(in, v), ...);
        }
        (std::make_index_sequence<Layout::kEntries>{});
    }

  private:
    // Entries off the JSON form are dropped at compile time, so their member types need no JSON codec.
    template <std::size_t I> static void WriteEntry(Json& out, const T& v, JsonStyle style)
    {
        constexpr const auto& entry = std::get<I>(Layout::fields);
        using Entry = std::remove_cvref_t<decltype(entry)>;
        if constexpr (kIsComputed<Entry>) {
            using Result = std::remove_cvref_t<typename Entry::result_type>;
            JsonCodec<Result>::Write(out[detail::JsonName(entry.name, style)], (v.*(entry.getter))(), style);
        } else if constexpr (!kIsGap<Entry>) {
            if constexpr (entry.in_json()) {
                using Member = typename Entry::member_type;
                JsonCodec<Member>::Write(out[detail::JsonName(entry.name, style)], v.*(entry.pointer), style);
            }
        }
    }

    template <std::size_t I> static void ReadEntry(const Json& in, T& v)
    {
        constexpr const auto& entry = std::get<I>(Layout::fields);
        using Entry = std::remove_cvref_t<decltype(entry)>;
        if constexpr (!kIsGap<Entry> && !kIsComputed<Entry>) {
            if constexpr (entry.in_json()) {
                if (const Json* member = detail::JsonFindMember(in, entry.name)) {
                    // Appended, not inserted before: g++ 12 at -O3 reports an insert at the front (as in
                    // "." + std::string&&) as an overlapping copy, a false alarm.
                    std::string step(1, '.');
                    step += entry.name;
                    detail::JsonReadAt(*member, v.*(entry.pointer), step);
                }
            }
        }
    }
};

// Unions, for log lines: the body alone, or null when absent. No JSON form of ours carries one to read.
template <UnionType U> struct JsonCodec<U>
{
    static void Write(Json& out, const U& v, JsonStyle style)
    {
        out = nullptr;
        std::visit(
            [&](const auto& body) {
                using Body = std::remove_cvref_t<decltype(body)>;
                if constexpr (!std::is_same_v<Body, std::monostate>) {
                    JsonCodec<Body>::Write(out, body, style);
                }
            },
            v.variant());
    }
};

template <class T> Json write_json_value(const T& value, JsonStyle style = JsonStyle::Declared)
{
    Json out;
    JsonCodec<T>::Write(out, value, style);
    return out;
}

template <class T> std::string write_json(const T& value, JsonStyle style = JsonStyle::Declared)
{
    // Invalid UTF-8 in a text (it may have come from outside) is replaced, never thrown.
    return write_json_value(value, style).dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {
[[noreturn]] void ThrowJsonDecode(const JsonFailure& failure);
Json ParseJson(std::string_view text);
} // namespace detail

template <class T> T read_json_value(const Json& json)
{
    T value{};
    try {
        JsonCodec<T>::Read(json, value);
    } catch (const detail::JsonFailure& failure) {
        detail::ThrowJsonDecode(failure);
    }
    return value;
}

// Parses and decodes; malformed text or a value of the wrong kind throws DecodeError.
template <class T> T read_json(std::string_view text)
{
    return read_json_value<T>(detail::ParseJson(text));
}

} // namespace contract
