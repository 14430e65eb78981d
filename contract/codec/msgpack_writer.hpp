#pragma once
// Appends MessagePack values to a byte buffer, each in its shortest form (msgpack-cxx's packer underneath).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace contract {

class MsgpackWriter
{
  public:
    MsgpackWriter() = default;
    explicit MsgpackWriter(std::size_t reserve) { buffer_.reserve(reserve); }

    void Nil();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void FixInt32(std::int32_t value); // always 0xd2 and four bytes (union tags)
    void Float32(float value);
    void Float64(double value);
    void Str(std::string_view value);
    void Bin(std::span<const std::uint8_t> value);
    void ArrayHeader(std::uint32_t count);
    void MapHeader(std::uint32_t count);
    void Ext(std::int8_t type, std::span<const std::uint8_t> body);

    const std::vector<std::uint8_t>& bytes() const { return buffer_; }
    std::vector<std::uint8_t> take() { return std::move(buffer_); }

    // The packer's stream interface.
    void write(const char* data, std::size_t size)
    {
        buffer_.insert(buffer_.end(), reinterpret_cast<const std::uint8_t*>(data),
                       reinterpret_cast<const std::uint8_t*>(data) + size);
    }

  private:
    std::vector<std::uint8_t> buffer_;
};

} // namespace contract
