#pragma once

#include "contract/events/base_event.hpp"
#include "contract/value/guid.hpp"
#include "engine/core/services/logic.hpp"

#include <string>
#include <vector>

namespace BrimholtGameplay::Core {

// How the engine's events reach the players: to every connection of a room, or to one connection. Every
// event is a new record made for that one send; an event record converts to the union by itself.
class IEventBrimholtService : public ILogic
{
  public:
    virtual void SendEventToRoomAsync(const contract::Guid& guidRoomId, const contract::BaseEvent& event,
                                      contract::BrimholtRoomEventType brimholtRoomEventType,
                                      const std::vector<std::string>& excludedConnectionIds) = 0;
    virtual void SendEventToUserAsync(const std::string& connectionId, const contract::BaseEvent& event,
                                      contract::BrimholtRoomEventType brimholtRoomEventType) = 0;
};

} // namespace BrimholtGameplay::Core
