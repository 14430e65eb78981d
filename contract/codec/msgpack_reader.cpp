/*
 * Holds the reader's out-of-line half: the size check, the throwing error paths, classification by
 * lead byte, wide integers, extensions and skipping. The header's inline reads take one-byte
 * integers themselves and pass most wider forms to ReadIntTail. They share the position pos_,
 * which moves forward except when a range error puts it back to the start of the number. The
 * failure helpers all throw, so code after a call to one relies on the check having passed.
 */
#include "contract/codec/msgpack_reader.hpp"

#include <bit>
#include <cstdio>
#include <string>

namespace contract {

MsgpackReader::MsgpackReader(std::span<const std::uint8_t> message) : data_(message)
{
    // Exactly 1048576 bytes still pass; a longer message is refused before anything is read, hence
    // offset 0.
    if (message.size() > kMaxMessageBytes) {
        throw DecodeError("MessagePack message of " + std::to_string(message.size()) + " bytes exceeds the limit of " +
                              std::to_string(kMaxMessageBytes),
                          0);
    }
}

void MsgpackReader::Fail(const std::string& message) const
{
    throw DecodeError(message, pos_);
}

void MsgpackReader::FailKind(const char* expected) const
{
    // The message below quotes the byte at pos_, so there must be one.
    if (pos_ >= data_.size()) {
        Fail("MessagePack data ends inside a value at offset " + std::to_string(pos_));
    }
    char code[8];
    std::snprintf(code, sizeof code, "0x%02x", data_[pos_]);
    Fail(std::string("MessagePack: expected ") + expected + " at offset " + std::to_string(pos_) + ", found " + code);
}

void MsgpackReader::FailEnd() const
{
    Fail("MessagePack data ends inside a value at offset " + std::to_string(pos_));
}

void MsgpackReader::FailLength(std::size_t count) const
{
    Fail("MessagePack length " + std::to_string(count) + " at offset " + std::to_string(pos_) +
         " exceeds the bytes left");
}

void MsgpackReader::FailCount(std::uint64_t count) const
{
    Fail("MessagePack count " + std::to_string(count) + " at offset " + std::to_string(pos_) +
         " exceeds the bytes left");
}

// Fail reports pos_, which already stands past the number, so it is moved back first. That makes
// this the one failure helper that cannot be const.
void MsgpackReader::FailRange(std::size_t start)
{
    pos_ = start;
    Fail("MessagePack integer at offset " + std::to_string(start) + " is out of range");
}

void MsgpackReader::FailDepth() const
{
    Fail("MessagePack nesting deeper than " + std::to_string(kMaxDepth) + " at offset " + std::to_string(pos_));
}

void MsgpackReader::FailCharge() const
{
    Fail("MessagePack message at offset " + std::to_string(pos_) + " decodes to more than " +
         std::to_string(kMaxDecodedBytes) + " bytes");
}

// Looks at the lead byte alone and consumes nothing, so a returned kind does not promise that the
// rest of the value is present.
MsgpackReader::Kind MsgpackReader::PeekKind() const
{
    const std::uint8_t b = Peek();
    if (b <= 0x7f || b >= 0xe0) {
        return Kind::Int;
    }
    // These tests rely on their order: with 0x00-0x7f and 0xe0-0xff gone, b <= 0x8f means
    // 0x80-0x8f, and each later bound starts where the one before ended.
    if (b <= 0x8f) {
        return Kind::Map;
    }
    if (b <= 0x9f) {
        return Kind::Array;
    }
    if (b <= 0xbf) {
        return Kind::Str;
    }
    switch (b) {
    case 0xc0:
        return Kind::Nil;
    case 0xc2:
    case 0xc3:
        return Kind::Bool;
    case 0xc4:
    case 0xc5:
    case 0xc6:
        return Kind::Bin;
    case 0xc7:
    case 0xc8:
    case 0xc9:
    case 0xd4:
    case 0xd5:
    case 0xd6:
    case 0xd7:
    case 0xd8:
        return Kind::Ext;
    case 0xca:
    case 0xcb:
        return Kind::Float;
    case 0xcc:
    case 0xcd:
    case 0xce:
    case 0xcf:
    case 0xd0:
    case 0xd1:
    case 0xd2:
    case 0xd3:
        return Kind::Int;
    case 0xd9:
    case 0xda:
    case 0xdb:
        return Kind::Str;
    case 0xdc:
    case 0xdd:
        return Kind::Array;
    case 0xde:
    case 0xdf:
        return Kind::Map;
    default:
        break; // 0xc1 is never used
    }
    Fail("MessagePack: invalid byte 0xc1 at offset " + std::to_string(pos_));
}

// The integer forms that take more than their first byte.
std::int64_t MsgpackReader::ReadIntTail(std::uint8_t b)
{
    const std::size_t start = pos_;
    switch (b) {
    case 0xcc:
        ++pos_;
        return static_cast<std::int64_t>(BigEndian<1>());
    case 0xcd:
        ++pos_;
        return static_cast<std::int64_t>(BigEndian<2>());
    case 0xce:
        ++pos_;
        return static_cast<std::int64_t>(BigEndian<4>());
    case 0xcf: {
        ++pos_;
        const std::uint64_t v = BigEndian<8>();
        // The upper half of the unsigned range does not fit the result. ReadUInt64 and ReadDouble
        // decode 0xcf themselves, so they do not meet this limit.
        if (v > static_cast<std::uint64_t>(INT64_MAX)) {
            FailRange(start);
        }
        return static_cast<std::int64_t>(v);
    }
    case 0xd0:
        ++pos_;
        // The cast to the narrow signed type must come before widening: the bytes d0 ff yield 255
        // from BigEndian, then -1, whereas a direct cast to int64 would keep 255.
        return static_cast<std::int8_t>(BigEndian<1>());
    case 0xd1:
        ++pos_;
        return static_cast<std::int16_t>(BigEndian<2>());
    case 0xd2:
        ++pos_;
        return static_cast<std::int32_t>(BigEndian<4>());
    case 0xd3:
        ++pos_;
        return static_cast<std::int64_t>(BigEndian<8>());
    default:
        FailKind("an integer");
    }
}

MsgpackReader::ExtValue MsgpackReader::ReadExt()
{
    const std::uint8_t b = Peek();
    std::size_t length = 0;
    switch (b) {
    case 0xd4:
        length = 1;
        break;
    case 0xd5:
        length = 2;
        break;
    case 0xd6:
        length = 4;
        break;
    case 0xd7:
        length = 8;
        break;
    case 0xd8:
        length = 16;
        break;
    case 0xc7:
    case 0xc8:
    case 0xc9:
        break;
    default:
        FailKind("an extension");
    }
    // The lead byte is consumed only after the switch accepts it, so that FailKind can quote it.
    ++pos_;
    // The length comes before the type byte and does not include it: c7 04 ff is followed by a
    // body of 4 bytes with type -1.
    if (b == 0xc7) {
        length = BigEndian<1>();
    } else if (b == 0xc8) {
        length = BigEndian<2>();
    } else if (b == 0xc9) {
        length = BigEndian<4>();
    }
    const auto type = static_cast<std::int8_t>(BigEndian<1>());
    // The body is a view into the message and must not outlive its bytes.
    return ExtValue{type, Take(length)};
}

void MsgpackReader::Skip()
{
    // Iterative, so a hostile message cannot drive the stack; containers still count against the depth limit.
    std::uint64_t pending = 1;
    // Each slot keeps how many values an enclosing container still owes while an inner one is
    // being skipped.
    std::uint64_t outer[kMaxDepth];
    int outerCount = 0;
    while (pending > 0) {
        --pending;
        switch (PeekKind()) {
        case Kind::Nil:
            ++pos_;
            break;
        case Kind::Bool:
            ++pos_;
            break;
        case Kind::Int:
            // ReadInt64 would reject values above INT64_MAX, which are still valid to step over.
            if (Peek() == 0xcf) {
                ReadUInt64();
            } else {
                ReadInt64();
            }
            break;
        case Kind::Float:
            ReadDouble();
            break;
        case Kind::Str:
            ReadStr();
            break;
        case Kind::Bin:
            ReadBin();
            break;
        case Kind::Ext:
            ReadExt();
            break;
        case Kind::Array:
        case Kind::Map: {
            const bool isMap = PeekKind() == Kind::Map;
            const std::uint64_t items = isMap ? 2ull * ReadMapHeader() : ReadArrayHeader();
            // Levels held by callers through Nested add to those opened here: with depth_ at 30,
            // two more pass and the third throws. The check also keeps outerCount within the
            // array.
            if (depth_ + outerCount >= kMaxDepth) {
                FailDepth();
            }
            outer[outerCount++] = pending;
            pending = items;
            break;
        }
        }
        // One value can end several containers, and an empty one ends at once, so this pops until
        // work is left. In [[1],2], reading 1 restores a pending count of 1 for the 2, and reading
        // 2 restores 0, which ends the skip.
        while (pending == 0 && outerCount > 0) {
            pending = outer[--outerCount];
        }
    }
}

} // namespace contract
