#pragma once
// The game service of a local game: hosts one rules engine in-process on the main thread and is the engine's event
// service. The engine's events are queued and handed to the listeners, in the order raised, at the next fixed
// update, the step at which the online hub hands on what it received: never inside the call that caused them, so
// the screens see one timing whichever service runs the game. Each event is logged once, as it is handed on.
//
// Every player-scoped operation acts for the local player, whose id the service is given, never for whoever is on
// turn: the engine drops requests made out of turn. Round completion and the automatic-trade question name no
// player in the engine, so they are forwarded only while the last round event named the local player.
// After disposal, or once the game is complete, late triggers and operations reach the engine no more.
#include <memory>
#include <vector>

#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/manager/brimholt_logic_manager_interface.hpp"
#include "platform/async/scheduler.hpp"
#include "session/game/game_service.hpp"

namespace session {

class ILocalGameService : public IGameService
{
  public:
    // The player named by the last round event handed to the listeners; empty before the first.
    virtual contract::Guid GetCurrentPlayerId() const = 0;
};

class LocalGameService final : public ILocalGameService, public BrimholtGameplay::Core::IEventBrimholtService
{
  public:
    // The scheduler's fixed updates hand the events on; it must outlive the service.
    LocalGameService(std::unique_ptr<BrimholtGameplay::IBrimholtLogicManager> engine, contract::Guid myPlayerId,
                     bool cheatsEnabled, platform::async::Scheduler& scheduler);

    contract::Guid GetCurrentPlayerId() const override { return currentPlayerId_; }
    contract::Guid MyPlayerId() const { return myPlayerId_; }
    bool IsDisposed() const { return disposed_; }
    bool IsGameComplete() const { return gameComplete_; }

    platform::events::Subscription AddEventListener(EventListener listener) override
    {
        return listeners_.Subscribe(std::move(listener));
    }

    void AddLogic(std::type_index interfaceType, std::shared_ptr<BrimholtGameplay::Core::ILogic> instance) override;
    // Registers this service as the engine's event service first.
    GameTask InitializeGameAsync(const InitializedGame& game) override;
    GameTask JoinPlayerAsync(const contract::GamePlayerJoinDto& player) override;
    GameTask StartGame() override;
    // The operation's trigger, as its row of the operation table says.
    GameTask Send(const GameOperation& operation) override;
    GameTask ProcessCommand(std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger> trigger) override;
    // Marks the service disposed and drops the events not yet handed on; the engine and its state go with the
    // service.
    GameTask DisposeAsync() override;

    // The engine's way back. Room, addressee, room event type and exclusions do not matter on one device.
    void SendEventToRoomAsync(const contract::Guid& guidRoomId, const contract::BaseEvent& event,
                              contract::BrimholtRoomEventType brimholtRoomEventType,
                              const std::vector<std::string>& excludedConnectionIds) override;
    void SendEventToUserAsync(const std::string& connectionId, const contract::BaseEvent& event,
                              contract::BrimholtRoomEventType brimholtRoomEventType) override;
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}

  private:
    void Deliver(const contract::BaseEvent& event);
    platform::async::Routine RaiseQueued(std::weak_ptr<int> alive);
    // Runs an engine call unless the service is disposed; the engine's failure becomes the task's failure.
    template <typename Call> GameTask Forward(Call&& call);
    template <GameOperationRecord Op> GameTask Post(const Op& operation);
    bool IsMyRound(std::string_view operation) const;

    std::unique_ptr<BrimholtGameplay::IBrimholtLogicManager> engine_;
    contract::Guid myPlayerId_;
    contract::Guid currentPlayerId_;
    EventListeners listeners_;
    platform::async::Scheduler& scheduler_;
    std::vector<contract::BaseEvent> queued_;
    bool raiseStarted_ = false;
    // Held by the service only: a hand-on that comes due after the service is gone finds it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool cheatsEnabled_ = false;
    bool disposed_ = false;
    bool gameComplete_ = false;
};

} // namespace session
