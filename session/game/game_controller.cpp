/*
 * Owns the one current game service and passes the client's calls to it. SetConnection disposes
 * the previous service, then builds a local or a server one; calls made while there is none
 * complete at once without effect. Events travel the other way: the service's listener calls
 * OnEventReceived, which looks up the handler for the event's type. In a local game the engine's
 * delayed triggers come back to the service through InnerActionsLogic and the scheduler.
 */
#include "session/game/game_controller.hpp"

#include <stdexcept>

#include "engine/core/triggers/bot_delay_triggers.hpp"
#include "session/game/local_game_service.hpp"
#include "session/game/server_game_service.hpp"

namespace session {

namespace C = contract;

namespace {

// The service and trigger are taken by value because the coroutine goes on after its caller has
// returned. The service is locked only after the wait, so a pending trigger does not keep a
// disposed game alive.
platform::async::Routine FeedBack(platform::async::Scheduler& scheduler, std::weak_ptr<IGameService> service,
                                  std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger> trigger)
{
    co_await scheduler.NextFixedUpdate();
    if (auto live = service.lock()) {
        // A failing step is an unhandled error of the frame loop; it is not retried.
        if (auto failure = FailureOf(live->ProcessCommand(std::move(trigger)))) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace

void GameController::InnerActionsLogic::InvokeScheduleCommand(
    std::shared_ptr<BrimholtGameplay::Triggers::Delay::Bot::BaseBotDelayTrigger> trigger, std::chrono::milliseconds)
{
    scheduler_.Start(FeedBack(scheduler_, service_, std::move(trigger)));
}

GameController::GameController(app::ICommandsProvider& commands,
                               std::shared_ptr<BrimholtGameplay::Core::IBrimholtConfigService> config,
                               std::shared_ptr<const app::IMapper> mapper, IEngineConsole& console,
                               platform::async::Scheduler& scheduler, IMultiplayerHub* hub, LocalGameSetup localSetup)
    : commands_(commands), config_(std::move(config)), mapper_(std::move(mapper)), console_(console),
      scheduler_(scheduler), hub_(hub), localSetup_(std::move(localSetup))
{
}

GameController::~GameController()
{
    // Releases the listener, whose callback captures this, before any member is destroyed.
    DisposeAsync();
}

GameTask GameController::SetConnection(GameConnectionType connectionType, const InitializedGame& game)
{
    // None returns before the disposal, so it leaves a current game running.
    if (connectionType == GameConnectionType::None) {
        return CompletedTask();
    }
    // A failed disposal becomes this call's result, and no new service is built.
    if (auto failure = FailureOf(DisposeAsync())) {
        return FailedTask(failure);
    }
    // The table must be filled before a listener is added, since incoming events are looked up in
    // it.
    InitializeEventHandlers(eventHandlers_, EventTableServices{commands_, *config_, console_, *mapper_});

    switch (connectionType) {
    case GameConnectionType::Local: {
        auto local = std::make_shared<LocalGameService>(localSetup_.MakeEngine(), localSetup_.MyPlayerId(),
                                                        localSetup_.CheatsEnabled, scheduler_);
        service_ = local;
        connection_ = GameConnectionType::Local;
        // Service, kind and listener are set before InitializeGameAsync, so events raised during
        // initialization already reach the table.
        listener_ = local->AddEventListener([this](const C::BaseEvent& event) { OnEventReceived(event); });
        local->AddLogic(typeid(BrimholtGameplay::Core::IBrimholtConfigService), config_);
        auto innerActions = std::make_shared<InnerActionsLogic>(scheduler_);
        local->AddLogic(typeid(BrimholtGameplay::Core::IInnerActionsLogic), innerActions);
        // Must precede InitializeGameAsync: the weak pointer is copied when a trigger is
        // requested, so one requested earlier would find no service and be dropped.
        innerActions->SetGameService(local);
        return local->InitializeGameAsync(game);
    }
    case GameConnectionType::Server: {
        // The previous game is already disposed here, so without a hub the controller is left with
        // no service.
        if (hub_ == nullptr) {
            return FailedTask(std::make_exception_ptr(std::logic_error("No multiplayer hub in this application")));
        }
        auto server = std::make_shared<ServerGameService>(*hub_, console_);
        service_ = server;
        connection_ = GameConnectionType::Server;
        listener_ = server->AddEventListener([this](const C::BaseEvent& event) { OnEventReceived(event); });
        return server->InitializeGameAsync(game);
    }
    default:
        return FailedTask(std::make_exception_ptr(
            std::out_of_range("connectionType: " + std::to_string(static_cast<std::int32_t>(connectionType)))));
    }
}

void GameController::OnEventReceived(const C::BaseEvent& event)
{
    // Logged once where it entered the client: by the hub online, by the local game service in a local game.
    const auto type = C::TypeOf(event);
    // Events without a known type, and those without a row in the table, are ignored.
    if (!type) {
        return;
    }
    if (auto row = eventHandlers_.find(*type); row != eventHandlers_.end()) {
        row->second(event);
    }
}

GameTask GameController::DisposeAsync()
{
    if (!service_) {
        return CompletedTask();
    }
    // Dropped first, so events the service raises while closing no longer reach the table.
    listener_.Reset();
    auto task = service_->DisposeAsync();
    // On failure the service and its kind are kept, so a later call tries the disposal again.
    if (auto failure = FailureOf(task)) {
        return task;
    }
    service_.reset();
    connection_.reset();
    return task;
}

// The call runs before this returns, which lets the callers below capture their arguments by
// reference.
template <typename Call> GameTask GameController::WithService(Call&& call)
{
    if (!service_) {
        return CompletedTask();
    }
    return std::forward<Call>(call)(*service_);
}

GameTask GameController::JoinPlayerAsync(const C::Guid& playerId, bool isBot, const std::string& playerName)
{
    C::GamePlayerJoinDto join;
    join.PlayerId = playerId;
    join.PlayerLongId = 0;
    join.IsBot = isBot;
    join.PlayerName = playerName;
    return WithService([&](IGameService& s) { return s.JoinPlayerAsync(join); });
}

GameTask GameController::StartGame()
{
    return WithService([](IGameService& s) { return s.StartGame(); });
}

GameTask GameController::Send(const GameOperation& operation)
{
    return WithService([&](IGameService& s) { return s.Send(operation); });
}

} // namespace session
