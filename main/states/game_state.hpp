#pragma once
// A running game. Entered with a GameStatePayload: a local game is set up here against the computer player, an
// online one is left to the hub's events. A set-up that fails is logged and reported to the player, who is taken
// back to the main menu. Leaving the game, or losing the connection, returns to the main menu.
#include <memory>
#include <string>

#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/mapper/mapper.hpp"
#include "app/repositories/lobby_repository_interface.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "app/states/state_exit.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/view_service.hpp"
#include "domain/maps/maps_interface.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "main/startup/utc_clock.hpp"
#include "main/states/app_base_state.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/di/container.hpp"
#include "platform/events/subscription.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_state_payload.hpp"

namespace client {

class GameState final : public BaseState,
                        public app::states::IGameState,
                        public app::states::IExit,
                        public app::ICommandReceiver<app::ExitGameCmd>,
                        public app::ICommandReceiver<app::GameStartedCmd>,
                        public app::ICommandReceiver<app::ConnectionClosedCmd>
{
  public:
    explicit GameState(platform::di::Container& container);

    void OnEnter(std::shared_ptr<const app::states::IPayload> payload) override;
    void OnExit() override;
    void OnCommandReceived(const app::ExitGameCmd& command) override;
    void OnCommandReceived(const app::GameStartedCmd& command) override;
    void OnCommandReceived(const app::ConnectionClosedCmd& command) override;
    bool IsActiveToReceive() override { return isActive_; }

  private:
    platform::async::Routine SetUp(session::GameConnectionType connectionType,
                                   std::optional<contract::GameMapDetailsDto> map);
    // On the given map, else on the first listed one.
    platform::async::Routine SetUpLocalGame(std::optional<contract::GameMapDetailsDto> map);
    void Fail(const std::string& error);

    std::shared_ptr<app::ICommandsProvider> commands_;
    std::shared_ptr<session::IGameController> gameController_;
    // Not owned: the machine owns its states.
    app::states::IAppStateMachine* stateMachine_;
    std::shared_ptr<app::views::IViewService> viewService_;
    std::shared_ptr<app::repositories::IUserRepository> userRepository_;
    std::shared_ptr<app::repositories::ILobbyRepository> lobbyRepository_;
    std::shared_ptr<domain::IMapsRepository> mapsRepository_;
    std::shared_ptr<BrimholtGameplay::Core::IBrimholtConfigService> config_;
    std::shared_ptr<const app::IMapper> mapper_;
    // Not owned: the scheduler owns the routines that keep a state alive while they wait.
    platform::async::Scheduler* scheduler_;
    std::shared_ptr<UtcClock> clock_;
    platform::events::Subscription receiving_;
    bool isActive_ = false;
};

} // namespace client
