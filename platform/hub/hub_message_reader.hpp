#pragma once
// Turns the text frames of a hub connection into messages. Frames and messages need not line up: a frame may hold
// several messages, and a message may be split across frames, so bytes are buffered up to each separator. The
// first message a side reads is the other side's handshake message (a client reads the server's answer, a server
// the client's request); every later one must be an object with a numeric "type".
//
// Bad input (not JSON, not an object, no "type", wrong member types, nesting past 64 levels, a message past the
// size limit) fails the reader: the result carries the error, and every later Read returns it again. Messages
// completed before the bad one are still returned. Not thread-safe; one reader per connection.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hub/hub_messages.hpp"

namespace platform::hub {

// Thrown by HubMessageReader::Parse; Read turns it into the result's error.
class HubProtocolError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

struct HubReadResult
{
    std::vector<HubMessage> Messages;
    std::optional<std::string> Error;
};

class HubMessageReader
{
  public:
    // Which side reads: a Client reads what a server sends, a Server what a client sends.
    enum class Side {
        Client,
        Server,
    };

    explicit HubMessageReader(Side side, std::size_t maxMessageBytes = kMaxMessageBytes);

    HubReadResult Read(std::string_view frame);

    bool HandshakeDone() const { return handshakeDone_; }
    bool Failed() const { return error_.has_value(); }
    // Bytes held of a message whose separator has not come yet.
    std::size_t Buffered() const { return buffer_.size(); }

    // One message's text without its separator; the handshake form when `handshake` is set.
    static HubMessage Parse(std::string_view text, Side side, bool handshake);

  private:
    bool Take(std::string_view text, HubReadResult& result);

    Side side_;
    std::size_t maxMessageBytes_;
    std::string buffer_;
    bool handshakeDone_ = false;
    std::optional<std::string> error_;
};

} // namespace platform::hub
