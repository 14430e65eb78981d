#pragma once
// A bounds-checked pull reader of one MessagePack message. Every declared length is checked against the bytes
// left, nesting is capped and the message size is capped; any malformed input throws DecodeError, so a caller
// either gets the whole message or nothing.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "contract/codec/decode_error.hpp"

namespace contract {

class MsgpackReader
{
  public:
    static constexpr std::size_t kMaxMessageBytes = 1024 * 1024;
    static constexpr int kMaxDepth = 32;
    // Memory that decoded lists and maps may take: a nil of one byte can stand for a whole default record, so the
    // message size alone does not bound what decoding allocates.
    static constexpr std::size_t kMaxDecodedBytes = 64 * 1024 * 1024;

    enum class Kind { Nil, Bool, Int, Float, Str, Bin, Array, Map, Ext };

    struct ExtValue
    {
        std::int8_t type;
        std::span<const std::uint8_t> body;
    };

    explicit MsgpackReader(std::span<const std::uint8_t> message);

    std::size_t offset() const { return pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }

    Kind PeekKind() const;
    // Consumes a nil and returns true, or leaves the reader untouched and returns false.
    bool TryNil()
    {
        if (Peek() == 0xc0) {
            ++pos_;
            return true;
        }
        return false;
    }

    // The primitive reads are inline: decoding a message is mostly these, one or two bytes at a time.
    bool ReadBool()
    {
        const std::uint8_t b = Peek();
        if (b != 0xc2 && b != 0xc3) [[unlikely]] {
            FailKind("a boolean");
        }
        ++pos_;
        return b == 0xc3;
    }
    // Any integer form that fits.
    std::int64_t ReadInt64()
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
        return ReadIntTail(b);
    }
    // Any non-negative integer form.
    std::uint64_t ReadUInt64()
    {
        const std::uint8_t b = Peek();
        if (b <= 0x7f) {
            ++pos_;
            return b;
        }
        if (b == 0xcf) {
            ++pos_;
            return BigEndian<8>();
        }
        const std::size_t start = pos_;
        const std::int64_t v = ReadIntTail(b);
        if (v < 0) [[unlikely]] {
            pos_ = start;
            FailRange(start);
        }
        return static_cast<std::uint64_t>(v);
    }
    // Float 32, float 64 or any integer form.
    double ReadDouble()
    {
        const std::uint8_t b = Peek();
        if (b == 0xca) {
            ++pos_;
            return std::bit_cast<float>(static_cast<std::uint32_t>(BigEndian<4>()));
        }
        if (b == 0xcb) {
            ++pos_;
            return std::bit_cast<double>(BigEndian<8>());
        }
        if (b == 0xcf) {
            ++pos_;
            return static_cast<double>(BigEndian<8>());
        }
        if (PeekKind() != Kind::Int) [[unlikely]] {
            FailKind("a number");
        }
        return static_cast<double>(ReadInt64());
    }
    std::string_view ReadStr()
    {
        const std::uint8_t b = Peek();
        std::size_t length = 0;
        if (b >= 0xa0 && b <= 0xbf) {
            ++pos_;
            length = b & 0x1f;
        } else if (b == 0xd9) {
            ++pos_;
            length = BigEndian<1>();
        } else if (b == 0xda) {
            ++pos_;
            length = BigEndian<2>();
        } else if (b == 0xdb) {
            ++pos_;
            length = BigEndian<4>();
        } else {
            FailKind("a string");
        }
        const auto bytes = Take(length);
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::span<const std::uint8_t> ReadBin()
    {
        const std::uint8_t b = Peek();
        std::size_t length = 0;
        if (b == 0xc4) {
            ++pos_;
            length = BigEndian<1>();
        } else if (b == 0xc5) {
            ++pos_;
            length = BigEndian<2>();
        } else if (b == 0xc6) {
            ++pos_;
            length = BigEndian<4>();
        } else {
            FailKind("a binary");
        }
        return Take(length);
    }
    ExtValue ReadExt();
    std::uint32_t ReadArrayHeader()
    {
        const std::uint8_t b = Peek();
        std::uint64_t count = 0;
        if (b >= 0x90 && b <= 0x9f) {
            ++pos_;
            count = b & 0x0f;
        } else if (b == 0xdc) {
            ++pos_;
            count = BigEndian<2>();
        } else if (b == 0xdd) {
            ++pos_;
            count = BigEndian<4>();
        } else {
            FailKind("an array");
        }
        CheckCount(count, 1);
        return static_cast<std::uint32_t>(count);
    }
    std::uint32_t ReadMapHeader()
    {
        const std::uint8_t b = Peek();
        std::uint64_t count = 0;
        if (b >= 0x80 && b <= 0x8f) {
            ++pos_;
            count = b & 0x0f;
        } else if (b == 0xde) {
            ++pos_;
            count = BigEndian<2>();
        } else if (b == 0xdf) {
            ++pos_;
            count = BigEndian<4>();
        } else {
            FailKind("a map");
        }
        CheckCount(count, 2);
        return static_cast<std::uint32_t>(count);
    }
    // Skips one whole value with everything it contains.
    void Skip();
    // Counts memory about to be allocated for decoded values against kMaxDecodedBytes.
    void Charge(std::size_t bytes)
    {
        if (bytes > kMaxDecodedBytes - charged_) [[unlikely]] {
            FailCharge();
        }
        charged_ += bytes;
    }

    // Held while reading the contents of an array or map; refuses nesting deeper than kMaxDepth.
    class Nested
    {
      public:
        explicit Nested(MsgpackReader& reader) : reader_(reader)
        {
            if (reader_.depth_ >= kMaxDepth) [[unlikely]] {
                reader_.FailDepth();
            }
            ++reader_.depth_;
        }
        ~Nested() { --reader_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

      private:
        MsgpackReader& reader_;
    };

    [[noreturn]] void Fail(const std::string& message) const;

  private:
    std::uint8_t Peek() const
    {
        if (pos_ >= data_.size()) [[unlikely]] {
            FailEnd();
        }
        return data_[pos_];
    }
    std::span<const std::uint8_t> Take(std::size_t count)
    {
        if (count > data_.size() - pos_) [[unlikely]] {
            FailLength(count);
        }
        auto out = data_.subspan(pos_, count);
        pos_ += count;
        return out;
    }
    // A big-endian number of 1, 2, 4 or 8 bytes.
    template <std::size_t Bytes> std::uint64_t BigEndian()
    {
        const std::uint8_t* p = Take(Bytes).data();
        if constexpr (Bytes == 1) {
            return p[0];
        } else {
            std::conditional_t<Bytes == 2, std::uint16_t, std::conditional_t<Bytes == 4, std::uint32_t, std::uint64_t>>
                raw;
            std::memcpy(&raw, p, Bytes);
            if constexpr (std::endian::native == std::endian::little) {
                if constexpr (Bytes == 2) {
                    raw = __builtin_bswap16(raw);
                } else if constexpr (Bytes == 4) {
                    raw = __builtin_bswap32(raw);
                } else {
                    raw = __builtin_bswap64(raw);
                }
            }
            return raw;
        }
    }
    void CheckCount(std::uint64_t count, std::size_t bytesPerItem)
    {
        // Each element takes at least one byte, so a count beyond the bytes left can only be a lie.
        if (count > (data_.size() - pos_) / bytesPerItem) [[unlikely]] {
            FailCount(count);
        }
    }
    std::int64_t ReadIntTail(std::uint8_t b);
    [[noreturn]] void FailKind(const char* expected) const;
    [[noreturn]] void FailEnd() const;
    [[noreturn]] void FailLength(std::size_t count) const;
    [[noreturn]] void FailCount(std::uint64_t count) const;
    [[noreturn]] void FailRange(std::size_t start);
    [[noreturn]] void FailDepth() const;
    [[noreturn]] void FailCharge() const;

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::size_t charged_ = 0;
};

} // namespace contract
