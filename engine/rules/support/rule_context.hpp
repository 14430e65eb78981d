/*
 * Gives the rule classes one way to store a state and to send events. The senders wrap any event
 * type in a BaseEvent before passing it to the event service, so the rules need not do it
 * themselves.
 */
#pragma once

#include "contract/events/base_event.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/models/models.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/services/rule_service_types.hpp"
#include "engine/core/triggers/state_updated_trigger.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BrimholtGameplay::RuleSupport {

// Storing a state: the manager keeps that very record.
inline void Store(Core::IBrimholtLogicProvider& provider, const StatePtr& state)
{
    provider.TriggerAsync(Triggers::StateUpdatedTrigger(state));
}

template <class TEvent>
void SendToRoom(Core::IEventBrimholtService& events, const Models::BrimholtStateModel& state, TEvent event,
                contract::BrimholtRoomEventType type)
{
    // The empty list names no connection to leave out; a rule that needs exceptions calls the
    // service directly.
    events.SendEventToRoomAsync(state.RoomId, contract::BaseEvent(std::move(event)), type, std::vector<std::string>{});
}

template <class TEvent>
void SendToPlayer(Core::IEventBrimholtService& events, const Models::GamePlayerModel& player, TEvent event,
                  contract::BrimholtRoomEventType type)
{
    events.SendEventToUserAsync(player.ConnectionId, contract::BaseEvent(std::move(event)), type);
}

// The items of a configuration list that may be absent.
template <class T> const std::vector<T>& Items(const std::optional<std::vector<T>>& list)
{
    // Static, so the reference stays valid after the return. When the list is present, the
    // reference lasts only as long as that list.
    static const std::vector<T> none;
    return list ? *list : none;
}

} // namespace BrimholtGameplay::RuleSupport
