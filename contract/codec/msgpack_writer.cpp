// The only place that sees msgpack-cxx; built without its Boost parts.
#define MSGPACK_NO_BOOST 1
#include "contract/codec/msgpack_writer.hpp"

#include <msgpack/pack.hpp>

#include <bit>

namespace contract {
namespace {
using Packer = msgpack::packer<MsgpackWriter>;
}

void MsgpackWriter::Nil()
{
    Packer(*this).pack_nil();
}
void MsgpackWriter::Bool(bool value)
{
    Packer packer(*this);
    value ? packer.pack_true() : packer.pack_false();
}
void MsgpackWriter::Int(std::int64_t value)
{
    // Non-negative values take the unsigned forms, so Int(200) and UInt(200) both give cc c8; only
    // negative values use the signed ones.
    Packer(*this).pack_int64(value);
}
void MsgpackWriter::UInt(std::uint64_t value)
{
    Packer(*this).pack_uint64(value);
}
void MsgpackWriter::FixInt32(std::int32_t value)
{
    Packer(*this).pack_fix_int32(value);
}
// The packer writes floats with integral values as integers; the wire wants float 32 / float 64 always.
void MsgpackWriter::Float32(float value)
{
    // The shifts work on the value of the bits, not on their layout in memory, so the bytes come
    // out big-endian on any host: 1.0f is 0x3f800000 and goes out as ca 3f 80 00 00.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const char bytes[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                           static_cast<char>(bits >> 8), static_cast<char>(bits)};
    write(bytes, sizeof bytes);
}
void MsgpackWriter::Float64(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    char bytes[9] = {static_cast<char>(0xcb)};
    for (int i = 0; i < 8; ++i) {
        // The shift runs from 56 down to 0, so i = 0 takes the top byte; 1.0 becomes cb 3f f0 and
        // six zero bytes.
        bytes[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
    }
    write(bytes, sizeof bytes);
}
void MsgpackWriter::Str(std::string_view value)
{
    Packer packer(*this);
    // The header carries only the length, so the body must follow at once; an empty string is the
    // single byte a0.
    packer.pack_str(static_cast<std::uint32_t>(value.size()));
    packer.pack_str_body(value.data(), static_cast<std::uint32_t>(value.size()));
}
void MsgpackWriter::Bin(std::span<const std::uint8_t> value)
{
    Packer packer(*this);
    packer.pack_bin(static_cast<std::uint32_t>(value.size()));
    packer.pack_bin_body(reinterpret_cast<const char*>(value.data()), static_cast<std::uint32_t>(value.size()));
}
void MsgpackWriter::ArrayHeader(std::uint32_t count)
{
    Packer(*this).pack_array(count);
}
void MsgpackWriter::MapHeader(std::uint32_t count)
{
    // Counts pairs, not values: after MapHeader(2) the caller owes four values, key before value.
    Packer(*this).pack_map(count);
}
void MsgpackWriter::Ext(std::int8_t type, std::span<const std::uint8_t> body)
{
    Packer packer(*this);
    // Bodies of 1, 2, 4, 8 or 16 bytes get a fixed-size header with no length byte; other sizes
    // carry their length.
    packer.pack_ext(body.size(), type);
    packer.pack_ext_body(reinterpret_cast<const char*>(body.data()), static_cast<std::uint32_t>(body.size()));
}

} // namespace contract
