/*
 * Binds the event envelope to the MessagePack codec here, so that users of the header do not
 * include msgpack.hpp.
 */
#include "contract/events/realtime_event_response.hpp"

#include "contract/codec/msgpack.hpp"

namespace contract {

std::optional<RealtimeEventResponse> RealtimeEventResponse::Decode(std::span<const std::uint8_t> message)
{
    // Reading into an optional is what lets a nil message come back empty.
    return read_msgpack<std::optional<RealtimeEventResponse>>(message);
}

std::vector<std::uint8_t> RealtimeEventResponse::Encode() const
{
    return write_msgpack(*this);
}

} // namespace contract
