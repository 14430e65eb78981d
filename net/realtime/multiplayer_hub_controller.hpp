#pragma once
// The hub front (see app/multiplayer/multiplayer_hub_controller_interface.hpp) and the reconnect offer: a session
// notice of the back end that names a live game keeps its id and publishes PlayerSessionCmd; the main menu then calls
// ShowGameReconnect, and the player's answer either takes the game state online and connects to that game, or leaves
// it. The id is forgotten once that request has completed, and on sign-out; a failed request keeps it for the next
// offer. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "app/bus/command_receiver.hpp"
#include "app/bus/commands_provider.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/essentials/disposable.hpp"
#include "app/essentials/routine_manager.hpp"
#include "app/multiplayer/multiplayer_hub_controller_interface.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "app/views/view_service.hpp"
#include "contract/events/realtime_event_response.hpp"
#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"
#include "session/game/multiplayer_hub_interface.hpp"

namespace net::realtime {

class MultiplayerHubController final : public app::multiplayer::IMultiplayerHubController,
                                       public app::IDisposable,
                                       public app::ICommandReceiver<app::OnLogoutSuccessMsg>
{
  public:
    MultiplayerHubController(session::IMultiplayerHub& hub, app::views::IViewService& viewManager,
                             app::ICommandsProvider& commands, app::states::IAppStateMachine& appStateMachine,
                             platform::async::Scheduler& scheduler);
    ~MultiplayerHubController() override;
    MultiplayerHubController(const MultiplayerHubController&) = delete;
    MultiplayerHubController& operator=(const MultiplayerHubController&) = delete;

    bool HasGameId() const override { return gameId_.has_value(); }
    void InitAsync() override;
    void ShowGameReconnect() override;

    Task GetLobbiesAsync(contract::GameType gameType) override;
    Task SendChatMessageAsync(const std::string& text) override;
    Task JoinLobbyAsync(std::optional<contract::Guid> lobbyId, std::optional<std::string> inviteCode,
                        std::optional<contract::GameType> gameType) override;
    Task CreateLobbyAsync(const contract::GameOptionsDto& options) override;
    Task KickPlayerAsync(const contract::Guid& playerId) override;
    Task UpdateLobbyOptionsAsync(const contract::GameOptionsDto& options) override;
    Task LeaveLobbyAsync() override;
    Task UpdateReadyStateAsync(bool isReady) override;
    Task AddBotAsync(contract::BotDifficulty difficulty) override;
    Task LobbyStartGameAsync() override;
    Task LobbyCancelGameAsync() override;
    Task LeaveGameAsync() override;
    Task PlaceBuildingAsync(const contract::Guid& buildingConfigId,
                            const contract::NodeCoordinateDto& coordinate) override;
    Task PlaceRoadAsync(const contract::RoadCoordinateDto& coordinate) override;
    Task ResourceTradeAsync(const contract::ResourceTradingDto& trading) override;
    Task ThrowDiceAsync() override;
    Task UpgradeMilitaryAsync() override;
    Task UpgradeCultureAsync(contract::BrimholtCultureType cultureType) override;
    Task CompleteRoundAsync() override;
    Task GetAvailableBuildingPlacesAsync(const contract::Guid& buildingConfigId) override;
    Task GetAvailableRaidPlacesAsync() override;
    Task ConnectToGameAsync(const contract::Guid& gameId) override;
    Task SendLobbyChatMessageAsync(const std::string& text) override;

    app::multiplayer::HubFrontNotifications& Notifications() override { return notifications_; }

    void Dispose() override;

    // Sign-out forgets the live game.
    void OnCommandReceived(const app::OnLogoutSuccessMsg& command) override;
    bool IsActiveToReceive() override { return true; }

    // The offer's answer handler, called once by the message popup.
    void OnPlayerSessionConfirm(bool isConfirmed);

  private:
    using EventHandler = std::function<void(const contract::BaseEvent&)>;

    void HandleOperationEvent(const contract::OperationResultEvent& result);
    void HandleRealtimeEvent(const contract::RealtimeEventResponse& response);
    void BuildHandlers();
    // Awaits the hub's task, then logs the success text or the failure text and the error; the task returned
    // ends the same way.
    Task Logged(Task sent, std::string success, std::string failurePrefix);
    // Sends the record and logs the texts of its row.
    template <contract::BaseOperation Operation> Task Logged(const Operation& operation);
    void Log(const std::string& text);
    platform::async::Routine AwaitThen(Task task, std::function<void(std::exception_ptr)> then);
    platform::async::Routine AcceptOffer();
    void Run(platform::async::Routine routine) { routines_.StartCoroutine(std::move(routine)); }

    session::IMultiplayerHub& multiplayerHub_;
    app::views::IViewService& viewManager_;
    app::ICommandsProvider& commandsProvider_;
    app::states::IAppStateMachine& appStateMachine_;
    platform::async::Scheduler& scheduler_;
    std::unordered_map<std::type_index, EventHandler> eventHandlers_;
    std::optional<contract::Guid> gameId_;
    app::multiplayer::HubFrontNotifications notifications_;
    platform::events::Subscription operationSubscription_;
    platform::events::Subscription realtimeSubscription_;
    platform::events::Subscription bus_;
    app::RoutineManager routines_{scheduler_};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace net::realtime
