#pragma once
// The game service of an online game: each operation becomes one hub operation record, each realtime event of the
// hub is handed to the listeners. No game state of its own, and no player ids: the hub connection names the sender.
#include "session/game/engine_console.hpp"
#include "session/game/game_service.hpp"
#include "session/game/multiplayer_hub_interface.hpp"

namespace session {

class ServerGameService final : public IGameService
{
  public:
    // Subscribes to the hub's event stream until DisposeAsync.
    ServerGameService(IMultiplayerHub& hub, IEngineConsole& console);
    ~ServerGameService() override;

    platform::events::Subscription AddEventListener(EventListener listener) override
    {
        return listeners_.Subscribe(std::move(listener));
    }

    void AddLogic(std::type_index, std::shared_ptr<BrimholtGameplay::Core::ILogic>) override {}
    GameTask InitializeGameAsync(const InitializedGame& game) override;
    GameTask JoinPlayerAsync(const contract::GamePlayerJoinDto&) override { return CompletedTask(); }
    GameTask StartGame() override { return CompletedTask(); }
    // The operation's record to the hub, under its method.
    GameTask Send(const GameOperation& operation) override;
    GameTask ProcessCommand(std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger>) override
    {
        return CompletedTask();
    }
    GameTask DisposeAsync() override;

  private:
    void OnRealtimeEvent(const contract::RealtimeEventResponse& response);

    IMultiplayerHub& hub_;
    IEngineConsole& console_;
    EventListeners listeners_;
    platform::events::Subscription subscription_;
};

} // namespace session
