#pragma once
// The body of every realtime "Event" message: one event and the time the back end sent it.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "contract/codec/decode_error.hpp"
#include "contract/codec/record.hpp"
#include "contract/events/base_event.hpp"
#include "contract/value/date_time.hpp"

namespace contract {

struct RealtimeEventResponse
{
    BaseEvent Data;                  // absent when the message held nil or a tag outside the table
    DateTimeOffset EventSendingTime; // for log lines only; 0001-01-01 at offset 0 when not sent

    BH_RECORD(RealtimeEventResponse, BH_F(Data), BH_F(EventSendingTime));

    // Reads one envelope from the start of an "Event" message's bytes. Nil gives no envelope. Malformed bytes
    // (a wrong kind at a position, a union that is not a pair, bytes ending inside a value, the reader's size and
    // depth limits) throw DecodeError and nothing of the message is kept.
    static std::optional<RealtimeEventResponse> Decode(std::span<const std::uint8_t> message);

    // The bytes the back end sends for this envelope.
    std::vector<std::uint8_t> Encode() const;
};

} // namespace contract
