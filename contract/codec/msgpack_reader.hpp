#pragma once
// A bounds-checked pull reader of one MessagePack message. Every declared length is checked against the bytes
// left, nesting is capped and the message size is capped; any malformed input throws DecodeError, so a caller
// either gets the whole message or nothing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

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
    bool TryNil();

    bool ReadBool();
    std::int64_t ReadInt64();   // any integer form that fits
    std::uint64_t ReadUInt64(); // any non-negative integer form
    double ReadDouble();        // float 32, float 64 or any integer form
    std::string_view ReadStr();
    std::span<const std::uint8_t> ReadBin();
    ExtValue ReadExt();
    std::uint32_t ReadArrayHeader();
    std::uint32_t ReadMapHeader();
    // Skips one whole value with everything it contains.
    void Skip();
    // Counts memory about to be allocated for decoded values against kMaxDecodedBytes.
    void Charge(std::size_t bytes);

    // Held while reading the contents of an array or map; refuses nesting deeper than kMaxDepth.
    class Nested
    {
      public:
        explicit Nested(MsgpackReader& reader);
        ~Nested() { --reader_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

      private:
        MsgpackReader& reader_;
    };

    [[noreturn]] void Fail(const std::string& message) const;

  private:
    std::uint8_t Peek() const;
    std::uint8_t Byte();
    std::span<const std::uint8_t> Take(std::size_t count);
    std::uint64_t BigEndian(std::size_t bytes);
    void CheckCount(std::uint64_t count, std::size_t bytesPerItem);
    [[noreturn]] void FailKind(const char* expected) const;

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::size_t charged_ = 0;
};

} // namespace contract
