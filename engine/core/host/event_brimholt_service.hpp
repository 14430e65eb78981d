#pragma once

#include "engine/core/services/logic.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace contract {
class Guid;
struct BaseEvent;
enum class BrimholtRoomEventType : std::int32_t;
} // namespace contract

namespace BrimholtGameplay::Core {

// How the engine's events reach the players: to every connection of a room, or to one connection. Every
// event is a new record made for that one send.
class IEventBrimholtService : public ILogic
{
public:
    virtual void SendEventToRoomAsync(const contract::Guid& guidRoomId, std::shared_ptr<const contract::BaseEvent> event,
                                      contract::BrimholtRoomEventType brimholtRoomEventType,
                                      const std::vector<std::string>& excludedConnectionIds) = 0;
    virtual void SendEventToUserAsync(const std::string& connectionId, std::shared_ptr<const contract::BaseEvent> event,
                                      contract::BrimholtRoomEventType brimholtRoomEventType) = 0;

    template <class TEvent>
        requires std::is_base_of_v<contract::BaseEvent, TEvent>
    void SendEventToRoomAsync(const contract::Guid& guidRoomId, TEvent event,
                              contract::BrimholtRoomEventType brimholtRoomEventType,
                              const std::vector<std::string>& excludedConnectionIds = {})
    {
        SendEventToRoomAsync(guidRoomId, std::make_shared<const TEvent>(std::move(event)), brimholtRoomEventType,
                             excludedConnectionIds);
    }

    template <class TEvent>
        requires std::is_base_of_v<contract::BaseEvent, TEvent>
    void SendEventToUserAsync(const std::string& connectionId, TEvent event,
                              contract::BrimholtRoomEventType brimholtRoomEventType)
    {
        SendEventToUserAsync(connectionId, std::make_shared<const TEvent>(std::move(event)), brimholtRoomEventType);
    }
};

} // namespace BrimholtGameplay::Core
