#include "contract/codec/msgpack_reader.hpp"

#include <bit>
#include <cstdio>
#include <string>
#include <vector>

namespace contract {

MsgpackReader::MsgpackReader(std::span<const std::uint8_t> message) : data_(message)
{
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
    if (pos_ >= data_.size()) {
        Fail("MessagePack data ends inside a value at offset " + std::to_string(pos_));
    }
    char code[8];
    std::snprintf(code, sizeof code, "0x%02x", data_[pos_]);
    Fail(std::string("MessagePack: expected ") + expected + " at offset " + std::to_string(pos_) + ", found " + code);
}

std::uint8_t MsgpackReader::Peek() const
{
    if (pos_ >= data_.size()) {
        Fail("MessagePack data ends inside a value at offset " + std::to_string(pos_));
    }
    return data_[pos_];
}

std::uint8_t MsgpackReader::Byte()
{
    const std::uint8_t b = Peek();
    ++pos_;
    return b;
}

std::span<const std::uint8_t> MsgpackReader::Take(std::size_t count)
{
    if (count > data_.size() - pos_) {
        Fail("MessagePack length " + std::to_string(count) + " at offset " + std::to_string(pos_) +
             " exceeds the bytes left");
    }
    auto out = data_.subspan(pos_, count);
    pos_ += count;
    return out;
}

std::uint64_t MsgpackReader::BigEndian(std::size_t bytes)
{
    const auto raw = Take(bytes);
    std::uint64_t value = 0;
    for (auto b : raw) {
        value = (value << 8) | b;
    }
    return value;
}

void MsgpackReader::CheckCount(std::uint64_t count, std::size_t bytesPerItem)
{
    // Each element takes at least one byte, so a count beyond the bytes left can only be a lie.
    if (count > (data_.size() - pos_) / bytesPerItem) {
        Fail("MessagePack count " + std::to_string(count) + " at offset " + std::to_string(pos_) +
             " exceeds the bytes left");
    }
}

void MsgpackReader::Charge(std::size_t bytes)
{
    if (bytes > kMaxDecodedBytes - charged_) {
        Fail("MessagePack message at offset " + std::to_string(pos_) + " decodes to more than " +
             std::to_string(kMaxDecodedBytes) + " bytes");
    }
    charged_ += bytes;
}

MsgpackReader::Nested::Nested(MsgpackReader& reader) : reader_(reader)
{
    if (reader_.depth_ >= kMaxDepth) {
        reader_.Fail("MessagePack nesting deeper than " + std::to_string(kMaxDepth) + " at offset " +
                     std::to_string(reader_.pos_));
    }
    ++reader_.depth_;
}

MsgpackReader::Kind MsgpackReader::PeekKind() const
{
    const std::uint8_t b = Peek();
    if (b <= 0x7f || b >= 0xe0) {
        return Kind::Int;
    }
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

bool MsgpackReader::TryNil()
{
    if (Peek() == 0xc0) {
        ++pos_;
        return true;
    }
    return false;
}

bool MsgpackReader::ReadBool()
{
    const std::uint8_t b = Peek();
    if (b == 0xc2 || b == 0xc3) {
        ++pos_;
        return b == 0xc3;
    }
    FailKind("a boolean");
}

std::int64_t MsgpackReader::ReadInt64()
{
    const std::uint8_t b = Peek();
    if (b <= 0x7f) {
        ++pos_;
        return b;
    }
    if (b >= 0xe0) {
        ++pos_;
        return static_cast<std::int8_t>(b);
    }
    const std::size_t start = pos_;
    switch (b) {
    case 0xcc:
        ++pos_;
        return static_cast<std::int64_t>(BigEndian(1));
    case 0xcd:
        ++pos_;
        return static_cast<std::int64_t>(BigEndian(2));
    case 0xce:
        ++pos_;
        return static_cast<std::int64_t>(BigEndian(4));
    case 0xcf: {
        ++pos_;
        const std::uint64_t v = BigEndian(8);
        if (v > static_cast<std::uint64_t>(INT64_MAX)) {
            pos_ = start;
            Fail("MessagePack integer at offset " + std::to_string(start) + " is out of range");
        }
        return static_cast<std::int64_t>(v);
    }
    case 0xd0:
        ++pos_;
        return static_cast<std::int8_t>(BigEndian(1));
    case 0xd1:
        ++pos_;
        return static_cast<std::int16_t>(BigEndian(2));
    case 0xd2:
        ++pos_;
        return static_cast<std::int32_t>(BigEndian(4));
    case 0xd3:
        ++pos_;
        return static_cast<std::int64_t>(BigEndian(8));
    default:
        FailKind("an integer");
    }
}

std::uint64_t MsgpackReader::ReadUInt64()
{
    if (Peek() == 0xcf) {
        ++pos_;
        return BigEndian(8);
    }
    const std::size_t start = pos_;
    const std::int64_t v = ReadInt64();
    if (v < 0) {
        pos_ = start;
        Fail("MessagePack integer at offset " + std::to_string(start) + " is out of range");
    }
    return static_cast<std::uint64_t>(v);
}

double MsgpackReader::ReadDouble()
{
    const std::uint8_t b = Peek();
    if (b == 0xca) {
        ++pos_;
        return std::bit_cast<float>(static_cast<std::uint32_t>(BigEndian(4)));
    }
    if (b == 0xcb) {
        ++pos_;
        return std::bit_cast<double>(BigEndian(8));
    }
    if (b == 0xcf) {
        ++pos_;
        return static_cast<double>(BigEndian(8));
    }
    if (PeekKind() == Kind::Int) {
        return static_cast<double>(ReadInt64());
    }
    FailKind("a number");
}

std::string_view MsgpackReader::ReadStr()
{
    const std::uint8_t b = Peek();
    std::size_t length = 0;
    if (b >= 0xa0 && b <= 0xbf) {
        ++pos_;
        length = b & 0x1f;
    } else if (b == 0xd9 || b == 0xda || b == 0xdb) {
        ++pos_;
        length = BigEndian(b == 0xd9 ? 1 : b == 0xda ? 2 : 4);
    } else {
        FailKind("a string");
    }
    const auto bytes = Take(length);
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::span<const std::uint8_t> MsgpackReader::ReadBin()
{
    const std::uint8_t b = Peek();
    if (b != 0xc4 && b != 0xc5 && b != 0xc6) {
        FailKind("a binary");
    }
    ++pos_;
    return Take(BigEndian(b == 0xc4 ? 1 : b == 0xc5 ? 2 : 4));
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
    ++pos_;
    if (b == 0xc7 || b == 0xc8 || b == 0xc9) {
        length = BigEndian(b == 0xc7 ? 1 : b == 0xc8 ? 2 : 4);
    }
    const auto type = static_cast<std::int8_t>(Byte());
    return ExtValue{type, Take(length)};
}

std::uint32_t MsgpackReader::ReadArrayHeader()
{
    const std::uint8_t b = Peek();
    std::uint64_t count = 0;
    if (b >= 0x90 && b <= 0x9f) {
        ++pos_;
        count = b & 0x0f;
    } else if (b == 0xdc || b == 0xdd) {
        ++pos_;
        count = BigEndian(b == 0xdc ? 2 : 4);
    } else {
        FailKind("an array");
    }
    CheckCount(count, 1);
    return static_cast<std::uint32_t>(count);
}

std::uint32_t MsgpackReader::ReadMapHeader()
{
    const std::uint8_t b = Peek();
    std::uint64_t count = 0;
    if (b >= 0x80 && b <= 0x8f) {
        ++pos_;
        count = b & 0x0f;
    } else if (b == 0xde || b == 0xdf) {
        ++pos_;
        count = BigEndian(b == 0xde ? 2 : 4);
    } else {
        FailKind("a map");
    }
    CheckCount(count, 2);
    return static_cast<std::uint32_t>(count);
}

void MsgpackReader::Skip()
{
    // Iterative, so a hostile message cannot drive the stack; containers still count against the depth limit.
    std::uint64_t pending = 1;
    std::vector<std::uint64_t> outer;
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
            if (depth_ + static_cast<int>(outer.size()) >= kMaxDepth) {
                Fail("MessagePack nesting deeper than " + std::to_string(kMaxDepth) + " at offset " +
                     std::to_string(pos_));
            }
            outer.push_back(pending);
            pending = items;
            break;
        }
        }
        while (pending == 0 && !outer.empty()) {
            pending = outer.back();
            outer.pop_back();
        }
    }
}

} // namespace contract
