/*
 * Gives plain values and containers their MessagePack form through specialisations of
 * MsgpackCodec, each with a static Write and Read. Container codecs call the codec of their
 * element type, so nested types are resolved at compile time. Reads fill an object the caller owns
 * and throw on bad input, which can leave that object partly filled. Lists and maps raise the
 * reader's depth and charge their memory to it before they allocate, so both limits hold across
 * the whole message.
 */
#pragma once
// MessagePack codecs of values and containers; msgpack.hpp adds records and unions and is what callers include.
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
#include "contract/value/flat_map.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/vector2.hpp"

namespace contract {

// Left undefined, so using a type without a codec fails to compile and does not fall back to some
// default form.
template <class T> struct MsgpackCodec;

namespace detail {

// Reads at 64 bits and then checks the range, so the width on the wire does not matter, only the
// number: 200 sent in a 16-bit form reads into a uint8_t, while 300 throws with the offset of its
// first byte.
template <class Int> Int NarrowInt(MsgpackReader& reader)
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
        // ReadUInt64 has already refused negative numbers, so the upper bound is enough.
        if (v > std::numeric_limits<Int>::max()) {
            throw DecodeError("MessagePack integer at offset " + std::to_string(start) + " is out of range", start);
        }
        return static_cast<Int>(v);
    }
}

void WriteTimestamp(MsgpackWriter& writer, const DateTime& value);
DateTime ReadTimestamp(MsgpackReader& reader);
void WriteGuid(MsgpackWriter& writer, const Guid& value);
[[noreturn]] void FailGuidSize(MsgpackReader& reader);
inline Guid ReadGuid(MsgpackReader& reader)
{
    const auto bytes = reader.ReadBin();
    // FromMixedEndian gets a bare pointer and no length, so the size has to be settled before the
    // call. Nil does not reach this test, because ReadBin refuses it.
    if (bytes.size() != 16) [[unlikely]] {
        FailGuidSize(reader);
    }
    return Guid::FromMixedEndian(bytes.data());
}
[[noreturn]] void FailUnion(MsgpackReader& reader, std::string_view unionName);
[[noreturn]] void FailDuplicateKey(MsgpackReader& reader, std::size_t offset);

} // namespace detail

template <> struct MsgpackCodec<bool>
{
    static void Write(MsgpackWriter& w, bool v) { w.Bool(v); }
    static void Read(MsgpackReader& r, bool& v) { v = r.ReadBool(); }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct MsgpackCodec<T>
{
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

template <> struct MsgpackCodec<float>
{
    static void Write(MsgpackWriter& w, float v) { w.Float32(v); }
    // Going through ReadDouble also admits float64 and integer forms, rounded to the nearest float
    // under the default mode: 16777217 arrives as 16777216.
    static void Read(MsgpackReader& r, float& v) { v = static_cast<float>(r.ReadDouble()); }
};

template <> struct MsgpackCodec<double>
{
    static void Write(MsgpackWriter& w, double v) { w.Float64(v); }
    static void Read(MsgpackReader& r, double& v) { v = r.ReadDouble(); }
};

// Enumerations travel as their numbers; a number without a member is kept as it is.
template <class T>
requires std::is_enum_v<T>
struct MsgpackCodec<T>
{
    using Underlying = std::underlying_type_t<T>;
    static void Write(MsgpackWriter& w, T v) { MsgpackCodec<Underlying>::Write(w, static_cast<Underlying>(v)); }
    static void Read(MsgpackReader& r, T& v) { v = static_cast<T>(detail::NarrowInt<Underlying>(r)); }
};

// A plain string reads nil as empty; Nullable<std::string> keeps absent apart from empty.
template <> struct MsgpackCodec<std::string>
{
    static void Write(MsgpackWriter& w, const std::string& v) { w.Str(v); }
    static void Read(MsgpackReader& r, std::string& v)
    {
        if (!r.TryNil()) {
            // ReadStr returns a view into the message; assign copies the text so that the string
            // can outlive it.
            v.assign(r.ReadStr());
        }
    }
};

template <> struct MsgpackCodec<Guid>
{
    static void Write(MsgpackWriter& w, const Guid& v) { detail::WriteGuid(w, v); }
    static void Read(MsgpackReader& r, Guid& v) { v = detail::ReadGuid(r); }
};

template <> struct MsgpackCodec<DateTime>
{
    static void Write(MsgpackWriter& w, const DateTime& v) { detail::WriteTimestamp(w, v); }
    static void Read(MsgpackReader& r, DateTime& v) { v = detail::ReadTimestamp(r); }
};

template <> struct MsgpackCodec<DateTimeOffset>
{
    static void Write(MsgpackWriter& w, const DateTimeOffset& v);
    static void Read(MsgpackReader& r, DateTimeOffset& v);
};

// Two values with no header around them, so this is not one self-contained MessagePack value: a
// vector of three has a header of 3 followed by six floats. Only a reader that expects a Vector2
// at this place can follow it.
template <> struct MsgpackCodec<Vector2>
{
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

template <class T> struct MsgpackCodec<std::optional<T>>
{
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
        // Nil is taken here before T's codec can see it. For an optional vector it therefore means
        // no value, while an empty array means a present, empty vector.
        if (r.TryNil()) {
            v.reset();
            return;
        }
        // emplace builds a new T first, so nothing from an earlier value shows through where T's
        // codec leaves parts untouched.
        MsgpackCodec<T>::Read(r, v.emplace());
    }
};

// Nil when absent; reading nil makes the value absent whatever it held before.
template <class T> struct MsgpackCodec<Nullable<T>>
{
    static void Write(MsgpackWriter& w, const Nullable<T>& v)
    {
        if (v.absent()) {
            w.Nil();
        } else {
            MsgpackCodec<T>::Write(w, v.value());
        }
    }
    static void Read(MsgpackReader& r, Nullable<T>& v)
    {
        if (r.TryNil()) {
            v = Nullable<T>::Absent();
            return;
        }
        // Starting from a fresh Nullable matters for records: positions the message lacks are left
        // alone by their codec and would otherwise keep data from the previous value.
        v = Nullable<T>();
        MsgpackCodec<T>::Read(r, v.value());
    }
};

template <class T, class Allocator> struct MsgpackCodec<std::vector<T, Allocator>>
{
    static void Write(MsgpackWriter& w, const std::vector<T, Allocator>& v)
    {
        w.ArrayHeader(static_cast<std::uint32_t>(v.size()));
        for (const auto& item : v) {
            MsgpackCodec<T>::Write(w, item);
        }
    }
    static void Read(MsgpackReader& r, std::vector<T, Allocator>& v)
    {
        // Clearing before the nil test makes nil read as an empty list, and makes resize below
        // build every element anew.
        v.clear();
        if (r.TryNil()) {
            return;
        }
        const std::uint32_t count = r.ReadArrayHeader();
        // Lives until the function ends, so elements are read one level deeper, and its destructor
        // restores the depth even when one of them throws.
        MsgpackReader::Nested nested(r);
        // Charging before resize refuses an oversized list before its memory is allocated: 500,000
        // one-byte nils for a 200-byte T would need 100,000,000 bytes, above the limit of
        // 67,108,864.
        r.Charge(std::size_t{count} * sizeof(T)); // count is bounded by the bytes left, so this cannot overflow
        v.resize(count);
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
// Shared by the map types below, which need pair iteration, clear and try_emplace. Entries go out
// in the map's own iteration order, so two equal unordered maps may produce different bytes.
template <class Map> struct MapCodec
{
    // An allowance per entry for what a map keeps besides the pair, 32 bytes with 8-byte pointers.
    // It is added for every map type alike.
    static constexpr std::size_t kNodeOverhead = 4 * sizeof(void*);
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
        // With 4-byte keys and values an entry is charged 8 + 32 = 40 bytes, so 1000 entries cost
        // 40000, even if the loop later stops on an error.
        r.Charge(std::size_t{count} * (sizeof(typename Map::value_type) + kNodeOverhead));
        for (std::uint32_t i = 0; i < count; ++i) {
            // Taken before the key is read, so a duplicate is reported where the second key
            // begins.
            const std::size_t at = r.offset();
            Key key{};
            MsgpackCodec<Key>::Read(r, key);
            // Inserts a default value and then decodes straight into its slot, without a
            // temporary. The slot is used only until the next insertion, which may move entries in
            // some containers. A repeated key throws and does not overwrite the first.
            auto [slot, inserted] = m.try_emplace(std::move(key));
            if (!inserted) {
                FailDuplicateKey(r, at);
            }
            MsgpackCodec<Value>::Read(r, slot->second);
        }
    }
};
} // namespace detail

// Write and Read are inherited. Comparator and allocator are template parameters so that maps with
// custom ones match too.
template <class K, class V, class C, class A>
struct MsgpackCodec<std::map<K, V, C, A>> : detail::MapCodec<std::map<K, V, C, A>>
{
};
template <class K, class V, class H, class E, class A>
struct MsgpackCodec<std::unordered_map<K, V, H, E, A>> : detail::MapCodec<std::unordered_map<K, V, H, E, A>>
{
};
// Partial specialisations match by template name, so another map type needs its own line like this
// one.
template <class K, class V> struct MsgpackCodec<FlatMap<K, V>> : detail::MapCodec<FlatMap<K, V>>
{
};

} // namespace contract
