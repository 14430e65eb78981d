#pragma once
// The contract of the local and the online game service. Every operation returns a task that tells only that the
// request was handed on; answers come back as events, to the listeners in registration order, on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "contract/events/base_event.hpp"
#include "engine/core/services/logic.hpp"
#include "engine/core/triggers/base_trigger.hpp"
#include "platform/events/event.hpp"
#include "session/game/game_operations.hpp"
#include "session/game/game_service_types.hpp"
#include "session/game/game_task.hpp"

namespace session {

using EventListener = std::function<void(const contract::BaseEvent&)>;
// The listeners of one service, handed each event in registration order. A listener dropped while an event is
// being handed on is not called for it any more.
using EventListeners = platform::events::Event<const contract::BaseEvent&>;

class IGameService
{
  public:
    virtual ~IGameService() = default;

    // OnEventReceived: the listener stays until its subscription is dropped.
    virtual platform::events::Subscription AddEventListener(EventListener listener) = 0;

    virtual void AddLogic(std::type_index interfaceType, std::shared_ptr<BrimholtGameplay::Core::ILogic> instance) = 0;
    virtual GameTask InitializeGameAsync(const InitializedGame& game) = 0;
    // Sets up the game's players and starts it; an online game does both on the back end.
    virtual GameTask JoinPlayerAsync(const contract::GamePlayerJoinDto& player) = 0;
    virtual GameTask StartGame() = 0;
    // Every game operation of the operation table.
    virtual GameTask Send(const GameOperation& operation) = 0;
    // The way back for the delayed steps the engine asked the host to schedule.
    virtual GameTask ProcessCommand(std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger> trigger) = 0;
    virtual GameTask DisposeAsync() = 0;
};

} // namespace session
