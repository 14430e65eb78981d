/*
 * Passes operations out through the hub and hub events back to the listeners. The hub's handler
 * captures this object, so the destructor runs DisposeAsync to drop the subscription.
 */
#include "session/game/server_game_service.hpp"

namespace session {

namespace C = contract;

ServerGameService::ServerGameService(IMultiplayerHub& hub, IEngineConsole& console) : hub_(hub), console_(console)
{
    subscription_ = hub_.AddGameSessionEventHandler([this](const C::RealtimeEventResponse& r) { OnRealtimeEvent(r); });
}

ServerGameService::~ServerGameService()
{
    DisposeAsync();
}

GameTask ServerGameService::InitializeGameAsync(const InitializedGame&)
{
    if (!hub_.IsReady()) {
        // Logged only: the task still completes without a failure, so a caller cannot tell from it
        // that the hub was not ready.
        console_.LogError("Multiplayer hub is not ready");
    }
    return CompletedTask();
}

GameTask ServerGameService::Send(const GameOperation& operation)
{
    // The back end knows the sender from the connection; each record goes as given.
    return std::visit([this](const auto& record) { return hub_.SendAsync(record); }, operation);
}

GameTask ServerGameService::DisposeAsync()
{
    subscription_.Reset();
    return CompletedTask();
}

void ServerGameService::OnRealtimeEvent(const C::RealtimeEventResponse& response)
{
    // A response without data stops here.
    if (response.Data.has_value()) {
        listeners_.Raise(response.Data);
    }
}

} // namespace session
