/*
 * Writes and reads the MessagePack forms of timestamps and Guids, and supplies error exits that
 * the codec templates call. The timestamp writer picks the shortest of three body sizes and the
 * reader tells them apart by length alone, so the two must change together. DateTimeOffset builds
 * on that pair as a two-element array, timestamp first, then offset in minutes. Failures leave as
 * DecodeError, carrying either the offset where the value began or, through the reader's Fail, its
 * current position.
 */
#include "contract/codec/msgpack.hpp"

namespace contract {
namespace detail {
namespace {

// Fills from the last byte backwards: 0x01020304 over 4 bytes puts 0x04 in out[3] and 0x01 in
// out[0]. Higher bits are dropped, and bytes must not exceed 8, since shifting by 64 is undefined.
void PutBigEndian(std::uint8_t* out, std::uint64_t value, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i) {
        out[bytes - 1 - i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint64_t GetBigEndian(const std::uint8_t* in, std::size_t bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        value = (value << 8) | in[i];
    }
    return value;
}

constexpr std::int8_t kTimestampType = -1;

} // namespace

void WriteTimestamp(MsgpackWriter& writer, const DateTime& value)
{
    const std::int64_t seconds = value.UnixSeconds();
    const std::uint32_t nanoseconds = value.SubSecondNanoseconds();
    std::uint8_t body[12];
    // Four bytes have no room for a sign or fraction, so 4294967295 is the last second that fits.
    if (nanoseconds == 0 && seconds >= 0 && seconds <= 0xFFFFFFFFll) {
        PutBigEndian(body, static_cast<std::uint64_t>(seconds), 4);
        writer.Ext(kTimestampType, std::span(body, 4));
    } else if (seconds >= 0 && seconds < (1ll << 34)) {
        // Nanoseconds fill the upper 30 bits and seconds the lower 34, so 1 s and 1 ns pack to
        // 0x0000000400000001.
        PutBigEndian(body, (std::uint64_t{nanoseconds} << 34) | static_cast<std::uint64_t>(seconds), 8);
        writer.Ext(kTimestampType, std::span(body, 8));
    } else {
        PutBigEndian(body, nanoseconds, 4);
        // Negative seconds travel as two's complement: -1 becomes eight 0xff bytes, which the
        // reader's cast to int64 turns back into -1.
        PutBigEndian(body + 4, static_cast<std::uint64_t>(seconds), 8);
        writer.Ext(kTimestampType, std::span(body, 12));
    }
}

DateTime ReadTimestamp(MsgpackReader& reader)
{
    const std::size_t start = reader.offset();
    const auto ext = reader.ReadExt();
    if (ext.type != kTimestampType) {
        throw DecodeError("MessagePack: expected a timestamp at offset " + std::to_string(start), start);
    }
    std::int64_t seconds = 0;
    std::uint64_t nanoseconds = 0;
    switch (ext.body.size()) {
    case 4:
        seconds = static_cast<std::int64_t>(GetBigEndian(ext.body.data(), 4));
        break;
    case 8: {
        const std::uint64_t packed = GetBigEndian(ext.body.data(), 8);
        nanoseconds = packed >> 34;
        seconds = static_cast<std::int64_t>(packed & ((1ull << 34) - 1));
        break;
    }
    case 12:
        nanoseconds = GetBigEndian(ext.body.data(), 4);
        seconds = static_cast<std::int64_t>(GetBigEndian(ext.body.data() + 4, 8));
        break;
    default:
        throw DecodeError("MessagePack: timestamp of " + std::to_string(ext.body.size()) + " bytes at offset " +
                              std::to_string(start),
                          start);
    }
    // Thirty bits reach 1073741823 and the 12-byte form holds any 32-bit fraction, so a full
    // second or more must be refused here.
    const auto value = nanoseconds < 1'000'000'000u
                           ? DateTime::FromUnix(seconds, static_cast<std::uint32_t>(nanoseconds))
                           : std::nullopt;
    if (!value) {
        throw DecodeError("MessagePack: timestamp at offset " + std::to_string(start) + " is out of range", start);
    }
    return *value;
}

void WriteGuid(MsgpackWriter& writer, const Guid& value)
{
    const auto wire = value.ToMixedEndian();
    writer.Bin(wire);
}

void FailGuidSize(MsgpackReader& reader)
{
    reader.Fail("Invalid Guid Size.");
}

void FailUnion(MsgpackReader& reader, std::string_view unionName)
{
    reader.Fail("Invalid Union data was detected. Type:global::" + std::string(unionName));
}

// The caller passes the key's offset because the reader has already moved past the key.
void FailDuplicateKey(MsgpackReader&, std::size_t offset)
{
    throw DecodeError("MessagePack map holds the same key twice (offset " + std::to_string(offset) + ")", offset);
}

} // namespace detail

void MsgpackCodec<DateTimeOffset>::Write(MsgpackWriter& w, const DateTimeOffset& v)
{
    w.ArrayHeader(2);
    detail::WriteTimestamp(w, v.ClockTime);
    w.Int(v.OffsetMinutes);
}

void MsgpackCodec<DateTimeOffset>::Read(MsgpackReader& r, DateTimeOffset& v)
{
    // The kind is peeked first so that a non-array gets this message and not the reader's generic
    // one.
    if (r.PeekKind() != MsgpackReader::Kind::Array || r.ReadArrayHeader() != 2) {
        r.Fail("Invalid DateTimeOffset format.");
    }
    MsgpackReader::Nested nested(r);
    v.ClockTime = detail::ReadTimestamp(r);
    v.OffsetMinutes = detail::NarrowInt<std::int16_t>(r);
}

} // namespace contract
