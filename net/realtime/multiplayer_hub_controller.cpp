#include "net/realtime/multiplayer_hub_controller.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/logging/log_utility.hpp"
#include "contract/codec/enum_names.hpp"
#include "contract/events/base_event.hpp"

namespace net::realtime {

namespace C = contract;
using platform::async::Routine;

namespace {

// The event record a handler takes.
template <class F> struct HandledEvent;
template <class R, class Lambda, class Event> struct HandledEvent<R (Lambda::*)(const Event&) const>
{
    using type = Event;
};

} // namespace

MultiplayerHubController::MultiplayerHubController(IMultiplayerHub& hub, app::views::IViewService& viewManager,
                                                   app::ICommandsProvider& commands,
                                                   app::states::IAppStateMachine& appStateMachine,
                                                   platform::async::Scheduler& scheduler)
    : multiplayerHub_(hub), viewManager_(viewManager), commandsProvider_(commands), appStateMachine_(appStateMachine),
      scheduler_(scheduler)
{
    bus_ = commandsProvider_.AddReceiver(*this);
}

MultiplayerHubController::~MultiplayerHubController()
{
    alive_.reset();
    routines_.StopAllCoroutines();
    Dispose();
}

void MultiplayerHubController::InitAsync()
{
    if (operationSubscription_.Active()) {
        return; // every later load: each result and event stays handled once
    }
    multiplayerHub_.Initialize();
    operationSubscription_ = multiplayerHub_.AddOperationEventHandler(
        [this](const C::OperationResultEvent& result) { HandleOperationEvent(result); });
    realtimeSubscription_ = multiplayerHub_.AddRealtimeEventHandler(
        [this](const C::RealtimeEventResponse& response) { HandleRealtimeEvent(response); });
    BuildHandlers();
}

void MultiplayerHubController::Dispose()
{
    operationSubscription_.Reset();
    realtimeSubscription_.Reset();
}

void MultiplayerHubController::OnCommandReceived(const app::OnLogoutSuccessMsg&)
{
    gameId_.reset();
}

void MultiplayerHubController::Log(const std::string& text)
{
    app::LogUtility::Log(*this, text, "");
}

void MultiplayerHubController::HandleOperationEvent(const C::OperationResultEvent& result)
{
    Log(fmt::format("Operation Result: {} | Success: {}", C::enum_name(result.OperationType),
                    result.IsSuccess ? "True" : "False"));
    commandsProvider_.PublishCommand(app::OperationResultCmd(result));
}

void MultiplayerHubController::HandleRealtimeEvent(const C::RealtimeEventResponse& response)
{
    if (!response.Data.has_value()) {
        app::LogUtility::LogWarning("Received a null or invalid realtime event response.", "");
        return;
    }
    const std::type_index type =
        std::visit([](const auto& event) -> std::type_index { return typeid(event); }, response.Data.variant());
    const auto name = C::enum_name(*C::TypeOf(response.Data));
    const auto it = eventHandlers_.find(type);
    if (it == eventHandlers_.end()) {
        app::LogUtility::LogWarning(fmt::format("Unhandled realtime event type: {}", name), "");
        return;
    }
    it->second(response.Data);
    Log(fmt::format("Realtime event handled: {} at {}", name, response.EventSendingTime.ToString()));
}

void MultiplayerHubController::BuildHandlers()
{
    auto& n = notifications_;
    auto on = [this](auto handler) {
        using Event = typename HandledEvent<decltype(&decltype(handler)::operator())>::type;
        eventHandlers_[typeid(Event)] = [handler](const C::BaseEvent& data) { handler(*data.get_if<Event>()); };
    };
    on([&n](const C::GameChatEvent& e) { n.OnChatMessageReceived.Raise(e.Message); });
    on([&n](const C::LobbyChatEvent& e) { n.OnLobbyChatMessageReceived.Raise(e.Message); });
    on([&n](const C::LobbyLoadedEvent& e) { n.OnLobbyLoaded.Raise(e.State); });
    on([&n](const C::LobbyOptionsUpdatedEvent& e) { n.OnLobbyOptionsUpdated.Raise(e.NewOptions, e.UpdatedPlayers); });
    on([&n](const C::LobbyPlayerReadyStateUpdatedEvent& e) {
        n.OnLobbyPlayerReadyStateUpdated.Raise(e.PlayerId, e.IsReady);
    });
    on([&n](const C::LobbyPlayerJoinedEvent& e) { n.OnLobbyPlayerJoined.Raise(e.Player); });
    on([&n](const C::LobbyPlayerLeftEvent& e) { n.OnLobbyPlayerLeft.Raise(e.PlayerId); });
    on([&n](const C::LobbyAcceptReadyTimerStartedEvent& e) {
        n.OnLobbyAcceptReadyTimerStarted.Raise(e.SecondsRemaining);
    });
    on([&n](const C::LobbyAcceptReadyTimerAbortedEvent&) { n.OnLobbyAcceptReadyTimerAborted.Raise(); });
    on([&n](const C::LobbyListUpdatedEvent& e) { n.OnLobbyListUpdated.Raise(e.Lobbies); });
    on([&n](const C::LobbyGameInitializingEvent& e) { n.OnLobbyGameInitializing.Raise(e.GameId); });
    on([&n](const C::LobbyForceExitEvent& e) { n.OnLobbyForceExitEvent.Raise(e.Reason); });
    on([&n](const C::GameInitializeEvent&) { n.OnGameInitializing.Raise(); });
    on([&n](const C::GameStartedEvent&) { n.OnGameStarted.Raise(); });
    on([this](const C::PlayerSessionInfoEvent& e) {
        if (e.LiveGameId) {
            gameId_ = e.LiveGameId;
            commandsProvider_.PublishCommand(app::PlayerSessionCmd{});
        }
    });
    on([this](const C::GameCompleteEvent& e) {
        // A running game session publishes its own from the same event.
        if (!multiplayerHub_.IsGameSessionRunning()) {
            commandsProvider_.PublishCommand(app::GameCompleteCmd(e.Stats));
        }
    });
    on([this](const C::PlayerDisabledEvent& e) {
        commandsProvider_.PublishCommand(app::PlayerDisabledCmd(e.PlayerId));
    });
}

Routine MultiplayerHubController::AwaitThen(Task task, std::function<void(std::exception_ptr)> then)
{
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    then(failure);
}

MultiplayerHubController::Task MultiplayerHubController::Logged(Task sent, std::string success,
                                                                std::string failurePrefix)
{
    Task result;
    std::weak_ptr<int> alive = alive_;
    Run(AwaitThen(std::move(sent), [this, alive, result, success = std::move(success),
                                    failurePrefix = std::move(failurePrefix)](std::exception_ptr failure) mutable {
        if (!failure) {
            if (!alive.expired()) {
                Log(success);
            }
            result.TrySetResult();
            return;
        }
        if (!alive.expired()) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                Log(failurePrefix + e.what());
            } catch (...) {
                Log(failurePrefix);
            }
        }
        result.TrySetException(failure);
    }));
    return result;
}

MultiplayerHubController::Task MultiplayerHubController::GetLobbiesAsync(C::GameType gameType)
{
    C::LobbyGetListOperation operation;
    operation.GameType = gameType;
    return multiplayerHub_.GetLobbiesListAsync(operation);
}

MultiplayerHubController::Task MultiplayerHubController::SendChatMessageAsync(const std::string& text)
{
    return multiplayerHub_.SendChatMessageAsync(C::SendGameChatMessageOperation{text});
}

MultiplayerHubController::Task MultiplayerHubController::SendLobbyChatMessageAsync(const std::string& text)
{
    return multiplayerHub_.SendLobbyMessageAsync(C::LobbySendChatMessageOperation{text});
}

MultiplayerHubController::Task MultiplayerHubController::JoinLobbyAsync(std::optional<C::Guid> lobbyId,
                                                                        std::optional<std::string> inviteCode,
                                                                        std::optional<C::GameType> gameType)
{
    if (!lobbyId && !inviteCode && !gameType) {
        return session::FailedTask(
            std::make_exception_ptr(std::invalid_argument("At least one parameter must be provided to join a lobby.")));
    }
    return Logged(multiplayerHub_.LobbyJoinAsync(C::LobbyJoinOperation{lobbyId, std::move(inviteCode), gameType}),
                  "Lobby join request sent successfully.", "Error joining lobby: ");
}

MultiplayerHubController::Task MultiplayerHubController::CreateLobbyAsync(const C::GameOptionsDto& options)
{
    return Logged(multiplayerHub_.LobbyCreateAsync(C::LobbyCreateOperation{options}),
                  "Lobby create request sent successfully.", "Error creating lobby: ");
}

MultiplayerHubController::Task MultiplayerHubController::KickPlayerAsync(const C::Guid& playerId)
{
    return Logged(multiplayerHub_.LobbyKickAsync(C::LobbyKickPlayerOperation{playerId}),
                  "Lobby kick request sent successfully.", "Error kicking player from lobby: ");
}

MultiplayerHubController::Task MultiplayerHubController::UpdateLobbyOptionsAsync(const C::GameOptionsDto& options)
{
    return Logged(multiplayerHub_.LobbyUpdateOptionsAsync(C::LobbyUpdateOptionsOperation::From(options)),
                  "Lobby update options request sent successfully.", "Error updating lobby options: ");
}

MultiplayerHubController::Task MultiplayerHubController::LeaveLobbyAsync()
{
    return Logged(multiplayerHub_.LobbyLeaveAsync(C::LobbyLeaveOperation{}), "Lobby leave request sent successfully.",
                  "Error leaving lobby: ");
}

MultiplayerHubController::Task MultiplayerHubController::UpdateReadyStateAsync(bool isReady)
{
    return Logged(multiplayerHub_.LobbyChangeReadyStateAsync(C::LobbyUpdateReadyStateOperation{isReady}),
                  "Lobby update ready state request sent successfully.", "Error updating ready state: ");
}

MultiplayerHubController::Task MultiplayerHubController::AddBotAsync(C::BotDifficulty difficulty)
{
    return Logged(multiplayerHub_.LobbyAddBotAsync(C::LobbyAddBotOperation{difficulty}),
                  "Lobby add bot request sent successfully.", "Error adding bot to lobby: ");
}

MultiplayerHubController::Task MultiplayerHubController::LobbyStartGameAsync()
{
    return Logged(multiplayerHub_.LobbyStartGameAsync(C::LobbyStartGameOperation{}),
                  "Lobby start game request sent successfully.", "Error starting game: ");
}

MultiplayerHubController::Task MultiplayerHubController::LobbyCancelGameAsync()
{
    return Logged(multiplayerHub_.LobbyCancelStartGameAsync(C::LobbyCancelStartGameOperation{}),
                  "Cancel game request sent successfully.", "Error canceling game: ");
}

MultiplayerHubController::Task MultiplayerHubController::ConnectToGameAsync(const C::Guid& gameId)
{
    return Logged(multiplayerHub_.ConnectAsync(C::GameConnectOperation{gameId}),
                  "Connect to game request sent successfully.", "Error connecting to game: ");
}

MultiplayerHubController::Task MultiplayerHubController::LeaveGameAsync()
{
    return Logged(multiplayerHub_.LeaveGameAsync(C::LeaveGameOperation{}), "Leave game request sent successfully.",
                  "Error leaving game: ");
}

MultiplayerHubController::Task MultiplayerHubController::PlaceBuildingAsync(const C::Guid& buildingConfigId,
                                                                            const C::NodeCoordinateDto& coordinate)
{
    return Logged(multiplayerHub_.PlaceBuildingAsync(C::PlaceBuildingOperation{buildingConfigId, coordinate}),
                  "Place building request sent successfully.", "Error placing building: ");
}

MultiplayerHubController::Task MultiplayerHubController::PlaceRoadAsync(const C::RoadCoordinateDto& coordinate)
{
    return Logged(multiplayerHub_.PlaceRoadAsync(C::PlaceRoadOperation{coordinate}),
                  "Place road request sent successfully.", "Error placing road: ");
}

MultiplayerHubController::Task MultiplayerHubController::ResourceTradeAsync(const C::ResourceTradingDto& trading)
{
    return Logged(multiplayerHub_.ResourceTradeAsync(C::ResourceTradeOperation{trading}),
                  "Resource trade request sent successfully.", "Error executing resource trade: ");
}

MultiplayerHubController::Task MultiplayerHubController::ThrowDiceAsync()
{
    return Logged(multiplayerHub_.ThrowDiceAsync(C::ThrowDiceOperation{}), "Throw dice request sent successfully.",
                  "Error throwing dice: ");
}

MultiplayerHubController::Task MultiplayerHubController::UpgradeMilitaryAsync()
{
    return Logged(multiplayerHub_.UpgradeMilitaryAsync(C::UpgradeMilitaryOperation{}),
                  "Upgrade military request sent successfully.", "Error upgrading military: ");
}

MultiplayerHubController::Task MultiplayerHubController::UpgradeCultureAsync(C::BrimholtCultureType cultureType)
{
    return Logged(multiplayerHub_.UpgradeCultureAsync(C::UpgradeCultureOperation{cultureType}),
                  "Upgrade culture request sent successfully.", "Error upgrading culture: ");
}

MultiplayerHubController::Task MultiplayerHubController::CompleteRoundAsync()
{
    return Logged(multiplayerHub_.RoundCompleteAsync(C::PlayerRoundCompleteOperation{}),
                  "Round complete request sent successfully.", "Error completing round: ");
}

MultiplayerHubController::Task
MultiplayerHubController::GetAvailableBuildingPlacesAsync(const C::Guid& buildingConfigId)
{
    return Logged(
        multiplayerHub_.GetAvailableBuildingPlacesAsync(C::GetAvailableBuildingPlacesOperation{buildingConfigId}),
        "Get available building places request sent successfully.", "Error getting available building places: ");
}

MultiplayerHubController::Task MultiplayerHubController::GetAvailableRaidPlacesAsync()
{
    return Logged(multiplayerHub_.GetAvailableRaidPlacesAsync(C::GetAvailableRaidPlacesOperation{}),
                  "Get available raid places request sent successfully.", "Error getting available raid places: ");
}

} // namespace net::realtime
