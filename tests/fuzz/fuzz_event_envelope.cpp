// Arbitrary bytes read as one "Event" message: the read either yields an envelope or throws DecodeError, never
// anything else; whatever is read writes bytes that read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "contract/events/realtime_event_response.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using contract::RealtimeEventResponse;
    std::optional<RealtimeEventResponse> envelope;
    try {
        envelope = RealtimeEventResponse::Decode(std::span<const std::uint8_t>(data, size));
    } catch (const contract::DecodeError&) {
        return 0;
    }
    if (!envelope) {
        return 0;
    }
    // Compared as bytes, so that a NaN position reads as itself.
    const std::vector<std::uint8_t> once = envelope->Encode();
    const auto again = RealtimeEventResponse::Decode(once);
    if (!again || again->Encode() != once) {
        std::abort();
    }
    return 0;
}
