/*
 * Joins the multiplayer hub to the app in both directions. Outgoing, a call is turned into an
 * operation record and sent through the hub; most calls pass through Logged, which writes a
 * success or failure line before the caller's task ends. Incoming, operation results are
 * republished as commands, while realtime events are looked up by their C++ type in a handler
 * table that raises notifications, publishes commands or stores the live game id. InitAsync must
 * run before anything arrives from the hub. Callbacks that may outlive the object check a weak
 * reference to alive_ before they touch members.
 */
#include "net/realtime/multiplayer_hub_controller.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/logging/log_utility.hpp"
#include "contract/codec/enum_names.hpp"
#include "contract/events/base_event.hpp"
#include "contract/hub/hub_contracts.hpp"

namespace net::realtime {

namespace C = contract;
using platform::async::Routine;

namespace {

// The event record a handler takes.
template <class F> struct HandledEvent;
// Matches the call operator of a non-mutable lambda with a single const reference parameter and
// extracts that parameter's type. A mutable lambda, a generic one or one taking its event by value
// does not match, and its registration fails to compile.
template <class R, class Lambda, class Event> struct HandledEvent<R (Lambda::*)(const Event&) const>
{
    using type = Event;
};

} // namespace

// The collaborators are held by reference, so each has to outlive this object. The header's
// initializer of routines_ reads scheduler_, which is why scheduler_ must stay declared before it.
MultiplayerHubController::MultiplayerHubController(session::IMultiplayerHub& hub, app::views::IViewService& viewManager,
                                                   app::ICommandsProvider& commands,
                                                   app::states::IAppStateMachine& appStateMachine,
                                                   platform::async::Scheduler& scheduler)
    : multiplayerHub_(hub), viewManager_(viewManager), commandsProvider_(commands), appStateMachine_(appStateMachine),
      scheduler_(scheduler)
{
    // Registered at construction and not in InitAsync, so a sign-out is heard even before the hub
    // subscriptions exist. Dispose leaves this registration in place.
    bus_ = commandsProvider_.AddReceiver(*this);
}

MultiplayerHubController::~MultiplayerHubController()
{
    // Goes first: alive_ is the sole owner, so from here on every weak copy held by a pending
    // callback reads as expired and the callback leaves the members alone, even if it runs while
    // the routines are being stopped.
    alive_.reset();
    routines_.StopAllCoroutines();
    Dispose();
}

void MultiplayerHubController::InitAsync()
{
    if (operationSubscription_.Active()) {
        return; // every later load: each result and event stays handled once
    }
    // Reached on the first call, and again after Dispose has released the subscriptions. A
    // repeated BuildHandlers does no harm, as it assigns by key and so replaces entries instead of
    // doubling them.
    multiplayerHub_.Initialize();
    operationSubscription_ = multiplayerHub_.AddOperationEventHandler(
        [this](const C::OperationResultEvent& result) { HandleOperationEvent(result); });
    realtimeSubscription_ = multiplayerHub_.AddRealtimeEventHandler(
        [this](const C::RealtimeEventResponse& response) { HandleRealtimeEvent(response); });
    BuildHandlers();
}

// Ends only the two hub subscriptions; the handler table, the stored game id and running requests
// stay. The destructor calls it too, so it has to work when the subscriptions are already reset.
void MultiplayerHubController::Dispose()
{
    operationSubscription_.Reset();
    realtimeSubscription_.Reset();
}

// HasGameId answers false from here until a session notice names a live game again.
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
    // Published for failed operations as well as successful ones, so receivers have to look at the
    // result itself.
    commandsProvider_.PublishCommand(app::OperationResultCmd(result));
}

void MultiplayerHubController::HandleRealtimeEvent(const C::RealtimeEventResponse& response)
{
    if (!response.Data.has_value()) {
        app::LogUtility::LogWarning("Received a null or invalid realtime event response.", "");
        return;
    }
    // The generic lambda sees the alternative the variant holds, so typeid yields the concrete
    // event type, the same key BuildHandlers used. A GameChatEvent, for example, finds the entry
    // stored under typeid(GameChatEvent). The check above has to come first, as there is no event
    // to visit without data.
    const std::type_index type =
        std::visit([](const auto& event) -> std::type_index { return typeid(event); }, response.Data.variant());
    const auto name = C::enum_name(*C::TypeOf(response.Data));
    const auto it = eventHandlers_.find(type);
    // An event type without an entry is only warned about, so a new contract event changes nothing
    // here until BuildHandlers registers it.
    if (it == eventHandlers_.end()) {
        app::LogUtility::LogWarning(fmt::format("Unhandled realtime event type: {}", name), "");
        return;
    }
    // Runs before the log line, so a handler that throws leaves no "handled" entry behind.
    it->second(response.Data);
    Log(fmt::format("Realtime event handled: {} at {}", name, response.EventSendingTime.ToString()));
}

void MultiplayerHubController::BuildHandlers()
{
    // Capturing n by reference binds the lambdas to the member notifications_, not to a local, so
    // they stay valid after this method returns.
    auto& n = notifications_;
    // Registers a handler under the event type read from its own parameter, so key and parameter
    // cannot drift apart. That is also why the result of get_if is dereferenced unchecked:
    // HandleRealtimeEvent picks the entry by the type the data holds. A second handler for the
    // same event would replace the first.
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
            // Stored before the command goes out, so a receiver that reacts at once already finds
            // HasGameId true. A notice without a live game leaves an id stored earlier untouched.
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

// Turns both endings of a task into one call: then gets a null pointer on success and the caught
// exception otherwise. It is called outside the try block, so an exception of its own is not
// mistaken for a failure of the task. Both parameters are taken by value because the coroutine
// goes on after its caller has returned.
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
    // The copy captured below and the one returned stand for the same task, so settling the
    // captured one completes what the caller awaits.
    Task result;
    std::weak_ptr<int> alive = alive_;
    Run(AwaitThen(std::move(sent), [this, alive, result, success = std::move(success),
                                    failurePrefix = std::move(failurePrefix)](std::exception_ptr failure) mutable {
        // The line is logged before the task is settled, so it precedes whatever the caller does
        // next. The alive check covers only the logging; the result is settled either way, so that
        // a caller is not left waiting.
        if (!failure) {
            if (!alive.expired()) {
                Log(success);
            }
            result.TrySetResult();
            return;
        }
        if (!alive.expired()) {
            // An exception_ptr gives up its message only by being rethrown. Something not derived
            // from std::exception has no text to add, so the prefix stands alone.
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

// The body stands in this source file, so calls to this overload belong here too; code in other
// sources goes through the public methods.
template <contract::BaseOperation Operation>
MultiplayerHubController::Task MultiplayerHubController::Logged(const Operation& operation)
{
    const auto& kind = C::HubOperationTraits<Operation>::kKind;
    return Logged(multiplayerHub_.SendAsync(operation), std::string(kind.sent), std::string(kind.failurePrefix));
}

// Returns the hub's own task without Logged, as the two chat methods do: no line is written here,
// and a failure reaches the caller alone.
MultiplayerHubController::Task MultiplayerHubController::GetLobbiesAsync(C::GameType gameType)
{
    C::LobbyGetListOperation operation;
    operation.GameType = gameType;
    return multiplayerHub_.SendAsync(operation);
}

MultiplayerHubController::Task MultiplayerHubController::SendChatMessageAsync(const std::string& text)
{
    return multiplayerHub_.SendAsync(C::SendGameChatMessageOperation{text});
}

MultiplayerHubController::Task MultiplayerHubController::SendLobbyChatMessageAsync(const std::string& text)
{
    return multiplayerHub_.SendAsync(C::LobbySendChatMessageOperation{text});
}

// One criterion is enough: an invite code alone sends a record whose lobby id and game type are
// empty. With none, nothing is sent or logged, and the error comes as a failed task, so callers
// meet it where they await and not at the call.
MultiplayerHubController::Task MultiplayerHubController::JoinLobbyAsync(std::optional<C::Guid> lobbyId,
                                                                        std::optional<std::string> inviteCode,
                                                                        std::optional<C::GameType> gameType)
{
    if (!lobbyId && !inviteCode && !gameType) {
        return session::FailedTask(
            std::make_exception_ptr(std::invalid_argument("At least one parameter must be provided to join a lobby.")));
    }
    return Logged(C::LobbyJoinOperation{lobbyId, std::move(inviteCode), gameType});
}

MultiplayerHubController::Task MultiplayerHubController::CreateLobbyAsync(const C::GameOptionsDto& options)
{
    return Logged(C::LobbyCreateOperation{options});
}

MultiplayerHubController::Task MultiplayerHubController::KickPlayerAsync(const C::Guid& playerId)
{
    return Logged(C::LobbyKickPlayerOperation{playerId});
}

MultiplayerHubController::Task MultiplayerHubController::UpdateLobbyOptionsAsync(const C::GameOptionsDto& options)
{
    return Logged(C::LobbyUpdateOptionsOperation::From(options));
}

MultiplayerHubController::Task MultiplayerHubController::LeaveLobbyAsync()
{
    return Logged(C::LobbyLeaveOperation{});
}

// The front words four of its lines otherwise than the hub does.
MultiplayerHubController::Task MultiplayerHubController::UpdateReadyStateAsync(bool isReady)
{
    return Logged(multiplayerHub_.SendAsync(C::LobbyUpdateReadyStateOperation{isReady}),
                  "Lobby update ready state request sent successfully.", "Error updating ready state: ");
}

MultiplayerHubController::Task MultiplayerHubController::AddBotAsync(C::BotDifficulty difficulty)
{
    return Logged(C::LobbyAddBotOperation{difficulty});
}

MultiplayerHubController::Task MultiplayerHubController::LobbyStartGameAsync()
{
    return Logged(C::LobbyStartGameOperation{});
}

MultiplayerHubController::Task MultiplayerHubController::LobbyCancelGameAsync()
{
    return Logged(multiplayerHub_.SendAsync(C::LobbyCancelStartGameOperation{}),
                  "Cancel game request sent successfully.", "Error canceling game: ");
}

// Own success text, but the failure prefix of the operation's row. AcceptOffer awaits this task
// and relies on a failure being both logged here and passed on.
MultiplayerHubController::Task MultiplayerHubController::ConnectToGameAsync(const C::Guid& gameId)
{
    const C::GameConnectOperation operation{gameId};
    return Logged(multiplayerHub_.SendAsync(operation), "Connect to game request sent successfully.",
                  std::string(C::HubOperationTraits<C::GameConnectOperation>::kKind.failurePrefix));
}

// Also sent when the player declines the reconnect offer, where the task's outcome decides whether
// the stored game id is dropped.
MultiplayerHubController::Task MultiplayerHubController::LeaveGameAsync()
{
    return Logged(C::LeaveGameOperation{});
}

MultiplayerHubController::Task MultiplayerHubController::PlaceBuildingAsync(const C::Guid& buildingConfigId,
                                                                            const C::NodeCoordinateDto& coordinate)
{
    return Logged(C::PlaceBuildingOperation{buildingConfigId, coordinate});
}

MultiplayerHubController::Task MultiplayerHubController::PlaceRoadAsync(const C::RoadCoordinateDto& coordinate)
{
    return Logged(C::PlaceRoadOperation{coordinate});
}

// The reverse mix of ConnectToGameAsync: the row's success text with a failure prefix of its own.
MultiplayerHubController::Task MultiplayerHubController::ResourceTradeAsync(const C::ResourceTradingDto& trading)
{
    return Logged(multiplayerHub_.SendAsync(C::ResourceTradeOperation{trading}),
                  std::string(C::HubOperationTraits<C::ResourceTradeOperation>::kKind.sent),
                  "Error executing resource trade: ");
}

MultiplayerHubController::Task MultiplayerHubController::ThrowDiceAsync()
{
    return Logged(C::ThrowDiceOperation{});
}

MultiplayerHubController::Task MultiplayerHubController::UpgradeMilitaryAsync()
{
    return Logged(C::UpgradeMilitaryOperation{});
}

MultiplayerHubController::Task MultiplayerHubController::UpgradeCultureAsync(C::BrimholtCultureType cultureType)
{
    return Logged(C::UpgradeCultureOperation{cultureType});
}

MultiplayerHubController::Task MultiplayerHubController::CompleteRoundAsync()
{
    return Logged(C::PlayerRoundCompleteOperation{});
}

// The task tells only how the request ended; it carries no places.
MultiplayerHubController::Task
MultiplayerHubController::GetAvailableBuildingPlacesAsync(const C::Guid& buildingConfigId)
{
    return Logged(C::GetAvailableBuildingPlacesOperation{buildingConfigId});
}

MultiplayerHubController::Task MultiplayerHubController::GetAvailableRaidPlacesAsync()
{
    return Logged(C::GetAvailableRaidPlacesOperation{});
}

} // namespace net::realtime
