#pragma once
// The one failure of every decoder of outside input: the whole message is refused, nothing of it is kept.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace contract {

class DecodeError : public std::runtime_error
{
  public:
    // `offset` is the byte offset of the failure in a MessagePack message, or npos for JSON.
    explicit DecodeError(const std::string& message, std::size_t offset = npos)
        : std::runtime_error(message), offset_(offset)
    {
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t offset() const { return offset_; }

  private:
    std::size_t offset_;
};

} // namespace contract
