#pragma once
// The lobby players page: fills itself from the lobby repository on every showing and every lobby load, follows
// the seats, options, countdown and unread count as the bus announces them, offers the owner's start, cancel, bot,
// kick and page moves and everyone's ready, copies the invite code on share, and enters the online game when the
// back end initialises it. A lost hub connection or a forced exit resets the lobby and closes the page.
#include <memory>

#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "domain/chat/chat_messages_interface.hpp"
#include "domain/game/game_tasks_provider_interface.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/keys/game_lobby_players_popup_key.hpp"
#include "gui/meta/game_lobby_players_popup/ui_game_lobby_players_popup_view.hpp"
#include "gui/meta/lobby/ui_lobby_page_mediator.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/input/clipboard.hpp"

namespace gui {

struct GameLobbyPlayersServices
{
    std::shared_ptr<domain::ILobbyRepository> lobby;
    std::shared_ptr<domain::IGameMapTasks> maps;
    std::shared_ptr<app::repositories::IUserRepository> users;
    std::shared_ptr<app::states::IAppStateMachine> states;
    std::shared_ptr<domain::IChatMessages> chat;
    std::shared_ptr<platform::async::Scheduler> scheduler;
    std::shared_ptr<platform::input::IClipboard> clipboard; // may be absent: share copies nothing
};

class UIGameLobbyPlayersPopupMediator final
    : public UILobbyPageMediator<IUIGameLobbyPlayersPopupView, IUIGameLobbyPlayersPopupMediator>,
      public UICommandReceiver<app::LobbyPlayersUpdatedCmd>,
      public UICommandReceiver<app::LobbyPlayerLeftCmd>,
      public UICommandReceiver<app::LobbyLeftCmd>,
      public UICommandReceiver<app::LobbyLoadedCmd>,
      public UICommandReceiver<app::LobbyTimerStartedCmd>,
      public UICommandReceiver<app::LobbyTimerAbortedCmd>,
      public UICommandReceiver<app::GameInitializeCmd>,
      public UICommandReceiver<app::LobbyOptionsUpdatedCmd>,
      public UICommandReceiver<app::ConnectionClosedCmd>,
      public UICommandReceiver<app::UnreadCountChangedCmd>,
      public UICommandReceiver<app::OnGetGameMapDetailsSuccessCmd>
{
  public:
    UIGameLobbyPlayersPopupMediator(MediatorContext context, GameLobbyPlayersServices services);
    ~UIGameLobbyPlayersPopupMediator() override;

    void OnCommandReceived(const app::LobbyPlayersUpdatedCmd& command) override;
    void OnCommandReceived(const app::LobbyPlayerLeftCmd& command) override;
    void OnCommandReceived(const app::LobbyLeftCmd& command) override;
    void OnCommandReceived(const app::LobbyLoadedCmd& command) override;
    void OnCommandReceived(const app::LobbyTimerStartedCmd& command) override;
    void OnCommandReceived(const app::LobbyTimerAbortedCmd& command) override;
    void OnCommandReceived(const app::GameInitializeCmd& command) override;
    void OnCommandReceived(const app::LobbyOptionsUpdatedCmd& command) override;
    void OnCommandReceived(const app::ConnectionClosedCmd& command) override;
    void OnCommandReceived(const app::UnreadCountChangedCmd& command) override;
    void OnCommandReceived(const app::OnGetGameMapDetailsSuccessCmd& command) override;

    bool CanChangeMap() const { return canChangeMap_; }
    contract::GameMode Mode() const { return gameMode_; }
    bool TimerStarted() const { return timerStarted_; }

  protected:
    void Initialize() override;
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void FillPage();
    bool IsOwner() const;
    void CancelRunningStart();
    void EnterOnlineGame();

    GameLobbyPlayersServices services_;
    contract::Guid myPlayerId_, lobbyOwnerId_;
    bool canChangeMap_ = true;
    contract::GameMode gameMode_{};
    bool timerStarted_ = false;
    platform::events::SubscriptionList handlers_;
    platform::async::CancellationTokenSource leaving_;
};

} // namespace gui
