#pragma once
// Writes hub messages as the wire carries them: one JSON object and the record separator. Members appear in the
// order a reader of the protocol's own examples expects ("type" first). Text that is not valid UTF-8 is written
// with replacement characters rather than failing the send. Stateless and thread-safe.
#include <string>

#include "platform/hub/hub_messages.hpp"

namespace platform::hub {

class HubMessageWriter
{
  public:
    static std::string Write(const HubMessage& message);
    // Appends to `out`, so several messages can share one frame.
    static void Append(std::string& out, const HubMessage& message);
};

} // namespace platform::hub
