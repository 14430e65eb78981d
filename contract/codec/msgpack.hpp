#pragma once
// MessagePack codecs: one per type, chosen at compile time. A Guid is always a 16-byte binary and a Vector2 always
// two bare float32 values, whatever holds them; records are arrays by position; unions are [tag, body].
//
//     std::vector<std::uint8_t> bytes = contract::write_msgpack(record);
//     auto record = contract::read_msgpack<SomeDto>(bytes);   // throws contract::DecodeError
//
// A type of our own that is not a record gets a codec by specialising contract::MsgpackCodec<T> with
// static void Write(MsgpackWriter&, const T&) and static void Read(MsgpackReader&, T&).
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "contract/codec/msgpack_values.hpp"
#include "contract/codec/record.hpp"

namespace contract {

// Records: an array whose header counts positions; gaps and positions this side does not know are skipped,
// positions the message lacks keep their defaults.
template <Record T> struct MsgpackCodec<T>
{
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
    template <std::size_t... I> static void WriteEntries(MsgpackWriter& w, const T& v, std::index_sequence<I...>)
    {
        std::int32_t next = 0;
        (WriteEntry<I>(w, v, next), ...);
        for (; next < Layout::kHeader; ++next) {
            w.Nil();
        }
    }

    template <std::size_t I> static void WriteEntry(MsgpackWriter& w, const T& v, std::int32_t& next)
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

    template <std::size_t I> static void ReadEntry(MsgpackReader& r, T& v, std::uint32_t count, std::uint32_t& index)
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
template <UnionType U> struct MsgpackCodec<U>
{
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

    template <std::size_t Alternative> static bool TryCase(MsgpackReader& r, U& v, std::int32_t tag)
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

template <class T> void write_msgpack(MsgpackWriter& writer, const T& value)
{
    MsgpackCodec<T>::Write(writer, value);
}

template <class T> std::vector<std::uint8_t> write_msgpack(const T& value)
{
    MsgpackWriter writer(64);
    MsgpackCodec<T>::Write(writer, value);
    return writer.take();
}

// Decodes one value from the start of `message`; bytes after it are ignored.
template <class T> T read_msgpack(std::span<const std::uint8_t> message)
{
    MsgpackReader reader(message);
    T value{};
    MsgpackCodec<T>::Read(reader, value);
    return value;
}

} // namespace contract
