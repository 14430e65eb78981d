#pragma once
// MessagePack codecs: one per type, chosen at compile time. A Guid is always a 16-byte binary and a Vector2 always
// two bare float32 values, whatever holds them; records are arrays by position; unions are [tag, body].
//
//     std::vector<std::uint8_t> bytes = contract::write_msgpack(record);
//     auto record = contract::read_msgpack<SomeDto>(bytes);   // throws contract::DecodeError
//
// A type of our own that is not a record gets a codec by specialising contract::MsgpackCodec<T> with
// static void Write(MsgpackWriter&, const T&) and static void Read(MsgpackReader&, T&).
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "contract/codec/msgpack_reader.hpp"
#include "contract/codec/msgpack_writer.hpp"
#include "contract/codec/record.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/vector2.hpp"

namespace contract {

template <class T>
struct MsgpackCodec;

namespace detail {

template <class Int>
Int NarrowInt(MsgpackReader& reader)
{
    const std::size_t start = reader.offset();
    if constexpr (std::is_signed_v<Int>) {
        const std::int64_t v = reader.ReadInt64();
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) {
            throw DecodeError("MessagePack integer at offset " + std::to_string(start) + " is out of range", start);
        }
        return static_cast<Int>(v);
    } else {
        const std::uint64_t v = reader.ReadUInt64();
        if (v > std::numeric_limits<Int>::max()) {
            throw DecodeError("MessagePack integer at offset " + std::to_string(start) + " is out of range", start);
        }
        return static_cast<Int>(v);
    }
}

void WriteTimestamp(MsgpackWriter& writer, const DateTime& value);
DateTime ReadTimestamp(MsgpackReader& reader);
void WriteGuid(MsgpackWriter& writer, const Guid& value);
Guid ReadGuid(MsgpackReader& reader);
[[noreturn]] void FailUnion(MsgpackReader& reader, std::string_view unionName);
[[noreturn]] void FailDuplicateKey(MsgpackReader& reader, std::size_t offset);

} // namespace detail

template <>
struct MsgpackCodec<bool> {
    static void Write(MsgpackWriter& w, bool v) { w.Bool(v); }
    static void Read(MsgpackReader& r, bool& v) { v = r.ReadBool(); }
};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct MsgpackCodec<T> {
    static void Write(MsgpackWriter& w, T v)
    {
        if constexpr (std::is_signed_v<T>) {
            w.Int(v);
        } else {
            w.UInt(v);
        }
    }
    static void Read(MsgpackReader& r, T& v) { v = detail::NarrowInt<T>(r); }
};

template <>
struct MsgpackCodec<float> {
    static void Write(MsgpackWriter& w, float v) { w.Float32(v); }
    static void Read(MsgpackReader& r, float& v) { v = static_cast<float>(r.ReadDouble()); }
};

template <>
struct MsgpackCodec<double> {
    static void Write(MsgpackWriter& w, double v) { w.Float64(v); }
    static void Read(MsgpackReader& r, double& v) { v = r.ReadDouble(); }
};

// Enumerations travel as their numbers; a number without a member is kept as it is.
template <class T>
    requires std::is_enum_v<T>
struct MsgpackCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(MsgpackWriter& w, T v) { MsgpackCodec<Underlying>::Write(w, static_cast<Underlying>(v)); }
    static void Read(MsgpackReader& r, T& v) { v = static_cast<T>(detail::NarrowInt<Underlying>(r)); }
};

// A plain string reads nil as empty; use std::optional<std::string> where absent and empty differ.
template <>
struct MsgpackCodec<std::string> {
    static void Write(MsgpackWriter& w, const std::string& v) { w.Str(v); }
    static void Read(MsgpackReader& r, std::string& v)
    {
        if (!r.TryNil()) {
            v = std::string(r.ReadStr());
        }
    }
};

template <>
struct MsgpackCodec<Guid> {
    static void Write(MsgpackWriter& w, const Guid& v) { detail::WriteGuid(w, v); }
    static void Read(MsgpackReader& r, Guid& v) { v = detail::ReadGuid(r); }
};

template <>
struct MsgpackCodec<DateTime> {
    static void Write(MsgpackWriter& w, const DateTime& v) { detail::WriteTimestamp(w, v); }
    static void Read(MsgpackReader& r, DateTime& v) { v = detail::ReadTimestamp(r); }
};

template <>
struct MsgpackCodec<DateTimeOffset> {
    static void Write(MsgpackWriter& w, const DateTimeOffset& v);
    static void Read(MsgpackReader& r, DateTimeOffset& v);
};

template <>
struct MsgpackCodec<Vector2> {
    static void Write(MsgpackWriter& w, const Vector2& v)
    {
        w.Float32(v.X);
        w.Float32(v.Y);
    }
    static void Read(MsgpackReader& r, Vector2& v)
    {
        v.X = static_cast<float>(r.ReadDouble());
        v.Y = static_cast<float>(r.ReadDouble());
    }
};

template <class T>
struct MsgpackCodec<std::optional<T>> {
    static void Write(MsgpackWriter& w, const std::optional<T>& v)
    {
        if (v) {
            MsgpackCodec<T>::Write(w, *v);
        } else {
            w.Nil();
        }
    }
    static void Read(MsgpackReader& r, std::optional<T>& v)
    {
        if (r.TryNil()) {
            v.reset();
            return;
        }
        MsgpackCodec<T>::Read(r, v.emplace());
    }
};

template <class T, class Allocator>
struct MsgpackCodec<std::vector<T, Allocator>> {
    static void Write(MsgpackWriter& w, const std::vector<T, Allocator>& v)
    {
        w.ArrayHeader(static_cast<std::uint32_t>(v.size()));
        for (const auto& item : v) {
            MsgpackCodec<T>::Write(w, item);
        }
    }
    static void Read(MsgpackReader& r, std::vector<T, Allocator>& v)
    {
        v.clear();
        if (r.TryNil()) {
            return;
        }
        const std::uint32_t count = r.ReadArrayHeader();
        MsgpackReader::Nested nested(r);
        v.resize(count); // bounded by the bytes left
        for (std::uint32_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<T, bool>) { // std::vector<bool> hands out proxies
                bool item = false;
                MsgpackCodec<bool>::Read(r, item);
                v[i] = item;
            } else {
                MsgpackCodec<T>::Read(r, v[i]);
            }
        }
    }
};

namespace detail {
template <class Map>
struct MapCodec {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;
    static void Write(MsgpackWriter& w, const Map& m)
    {
        w.MapHeader(static_cast<std::uint32_t>(m.size()));
        for (const auto& [key, value] : m) {
            MsgpackCodec<Key>::Write(w, key);
            MsgpackCodec<Value>::Write(w, value);
        }
    }
    static void Read(MsgpackReader& r, Map& m)
    {
        m.clear();
        if (r.TryNil()) {
            return;
        }
        const std::uint32_t count = r.ReadMapHeader();
        MsgpackReader::Nested nested(r);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = r.offset();
            Key key{};
            MsgpackCodec<Key>::Read(r, key);
            auto [slot, inserted] = m.try_emplace(std::move(key));
            if (!inserted) {
                FailDuplicateKey(r, at);
            }
            MsgpackCodec<Value>::Read(r, slot->second);
        }
    }
};
} // namespace detail

template <class K, class V, class C, class A>
struct MsgpackCodec<std::map<K, V, C, A>> : detail::MapCodec<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct MsgpackCodec<std::unordered_map<K, V, H, E, A>> : detail::MapCodec<std::unordered_map<K, V, H, E, A>> {};

// Records: an array whose header counts positions; gaps and positions this side does not know are skipped,
// positions the message lacks keep their defaults.
template <Record T>
struct MsgpackCodec<T> {
    using Layout = RecordLayout<T>;

    static void Write(MsgpackWriter& w, const T& v)
    {
        w.ArrayHeader(static_cast<std::uint32_t>(Layout::kHeader));
        WriteEntries(w, v, std::make_index_sequence<Layout::kEntries>{});
    }

    static void Read(MsgpackReader& r, T& v)
    {
        if (r.TryNil()) {
            return;
        }
        if constexpr (Layout::kHeader == 0) {
            r.Skip();
        } else {
            const std::uint32_t count = r.ReadArrayHeader();
            MsgpackReader::Nested nested(r);
            std::uint32_t index = 0;
            ReadEntries(r, v, count, index, std::make_index_sequence<Layout::kEntries>{});
            for (; index < count; ++index) {
                r.Skip();
            }
        }
    }

private:
    template <std::size_t... I>
    static void WriteEntries(MsgpackWriter& w, const T& v, std::index_sequence<I...>)
    {
        std::int32_t next = 0;
        (WriteEntry<I>(w, v, next), ...);
        for (; next < Layout::kHeader; ++next) {
            w.Nil();
        }
    }

    template <std::size_t I>
    static void WriteEntry(MsgpackWriter& w, const T& v, std::int32_t& next)
    {
        constexpr std::int32_t pos = Layout::position(I);
        if constexpr (pos >= 0) {
            for (; next < pos; ++next) {
                w.Nil();
            }
            const auto& entry = std::get<I>(Layout::fields);
            if constexpr (kIsGap<decltype(entry)>) {
                w.Nil();
            } else {
                using Member = typename std::remove_cvref_t<decltype(entry)>::member_type;
                MsgpackCodec<Member>::Write(w, v.*(entry.pointer));
            }
            next = pos + 1;
        }
    }

    template <std::size_t... I>
    static void ReadEntries(MsgpackReader& r, T& v, std::uint32_t count, std::uint32_t& index,
                            std::index_sequence<I...>)
    {
        (ReadEntry<I>(r, v, count, index), ...);
    }

    template <std::size_t I>
    static void ReadEntry(MsgpackReader& r, T& v, std::uint32_t count, std::uint32_t& index)
    {
        constexpr std::int32_t pos = Layout::position(I);
        if constexpr (pos >= 0) {
            for (; index < count && index < static_cast<std::uint32_t>(pos); ++index) {
                r.Skip();
            }
            if (index >= count) {
                return;
            }
            const auto& entry = std::get<I>(Layout::fields);
            if constexpr (kIsGap<decltype(entry)>) {
                r.Skip();
            } else {
                using Member = typename std::remove_cvref_t<decltype(entry)>::member_type;
                MsgpackCodec<Member>::Read(r, v.*(entry.pointer));
            }
            ++index;
        }
    }
};

// Unions: nil when absent, else [tag as int32 in five bytes, body]. An unknown tag reads as absent.
template <UnionType U>
struct MsgpackCodec<U> {
    static void Write(MsgpackWriter& w, const U& v)
    {
        const auto tag = v.tag();
        if (!tag) {
            w.Nil();
            return;
        }
        w.ArrayHeader(2);
        w.FixInt32(*tag);
        std::visit(
            [&](const auto& body) {
                using Body = std::remove_cvref_t<decltype(body)>;
                if constexpr (!std::is_same_v<Body, std::monostate>) {
                    MsgpackCodec<Body>::Write(w, body);
                }
            },
            v.variant());
    }

    static void Read(MsgpackReader& r, U& v)
    {
        v.reset();
        if (r.TryNil()) {
            return;
        }
        if (r.PeekKind() != MsgpackReader::Kind::Array) {
            detail::FailUnion(r, U::kName);
        }
        const std::uint32_t count = r.ReadArrayHeader();
        if (count != 2) {
            detail::FailUnion(r, U::kName);
        }
        MsgpackReader::Nested nested(r);
        const auto tag = detail::NarrowInt<std::int32_t>(r);
        if (!ReadCase(r, v, tag, std::make_index_sequence<std::variant_size_v<typename U::Variant> - 1>{})) {
            r.Skip();
        }
    }

private:
    template <std::size_t... I>
    static bool ReadCase(MsgpackReader& r, U& v, std::int32_t tag, std::index_sequence<I...>)
    {
        return (TryCase<I + 1>(r, v, tag) || ...);
    }

    template <std::size_t Alternative>
    static bool TryCase(MsgpackReader& r, U& v, std::int32_t tag)
    {
        using Body = std::variant_alternative_t<Alternative, typename U::Variant>;
        if (tag != U::template tag_of<Body>()) {
            return false;
        }
        if (!r.TryNil()) {
            Body body{};
            MsgpackCodec<Body>::Read(r, body);
            v = U(std::move(body));
        }
        return true;
    }
};

template <class T>
void write_msgpack(MsgpackWriter& writer, const T& value)
{
    MsgpackCodec<T>::Write(writer, value);
}

template <class T>
std::vector<std::uint8_t> write_msgpack(const T& value)
{
    MsgpackWriter writer(64);
    MsgpackCodec<T>::Write(writer, value);
    return writer.take();
}

// Decodes one value from the start of `message`; bytes after it are ignored.
template <class T>
T read_msgpack(std::span<const std::uint8_t> message)
{
    MsgpackReader reader(message);
    T value{};
    MsgpackCodec<T>::Read(reader, value);
    return value;
}

} // namespace contract
