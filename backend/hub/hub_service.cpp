/*
 * Runs the hub's work threads and ties each connection's life to the client list, lobbies and
 * games. A connection passes through Opened at its upgrade, Connected after its handshake and
 * Disconnected at its end. Two callbacks placed in the shared service state close connections when
 * a session ends or an account is removed; Stop takes them out again before it ends the threads.
 */
#include "backend/hub/hub_service.hpp"

#include "backend/hub/server_message.hpp"
#include "backend/rest/service_state.hpp"

namespace backend::hub {

HubService::HubService(const BackendSettings& settings, rest::ServiceState& state)
    : state_(state), store_(state),
      clients_(settings.MaxHubConnections, settings.MaxHubConnectionsPerAccount, settings.Log), context_{settings,
                                                                                                         clients_,
                                                                                                         store_, work_},
      games_(context_), lobbies_(context_, games_), guard_(boost::asio::make_work_guard(work_))
{
    for (int i = 0; i < std::max(1, settings.GameThreads); ++i) {
        threads_.emplace_back([this, log = settings.Log] {
            // A game's or timer's exception must not end the process: it is logged and the thread works on.
            for (;;) {
                try {
                    // The work guard keeps this from returning while the queue is empty, so a
                    // normal return means the hub is stopping. After an exception, run may be
                    // called again without a restart.
                    work_.run();
                    return;
                } catch (const std::exception& error) {
                    if (log) {
                        log(std::string("A hub task failed: ") + error.what());
                    }
                }
            }
        });
    }
    state.sessionEnded = [this](std::int64_t sessionId) {
        clients_.CloseSession(sessionId, "The sign-in session has ended");
    };
    state.playerRemoved = [this](const std::string& globalId) {
        if (const auto id = contract::Guid::TryParse(globalId)) {
            clients_.ClosePlayer(*id, "The account has been deleted");
        }
    };
}

HubService::~HubService()
{
    Stop();
}

// The order matters: the threads are joined before the clients are let go, so no game or timer is
// still using them. Must not be called on a work thread, which cannot join itself. A second call,
// as from the destructor, finds no threads left.
void HubService::Stop()
{
    state_.sessionEnded = nullptr;
    state_.playerRemoved = nullptr;
    guard_.reset();
    work_.stop();
    for (auto& thread : threads_) {
        if (thread.joinable()) {
            thread.join();
        }
    }
    threads_.clear();
    clients_.Clear();
}

void HubService::Opened(const HubCaller& caller, std::shared_ptr<IHubConnection> connection)
{
    clients_.Open(caller.Player.GlobalId, caller.Player.SessionId, caller.ConnectionId, std::move(connection));
}

bool HubService::SignedIn(const HubCaller& caller)
{
    auth::AccessClaims claims;
    claims.PlayerId = caller.Player.AccountId;
    claims.SessionId = caller.Player.SessionId;
    // A removed account's sessions are removed with it.
    return rest::SessionIsOpen(state_, claims);
}

void HubService::Connected(const HubCaller& caller, std::shared_ptr<IHubConnection> connection)
{
    clients_.Attach(caller.Player.GlobalId, caller.ConnectionId, std::move(connection), caller.Player.SessionId);
    // Sending looks the connection up by id among the current ones, so it has to follow Attach or
    // the message would be dropped.
    clients_.SendToConnection(
        caller.ConnectionId, EventMessage(contract::PlayerSessionInfoEvent{games_.LiveGameOf(caller.Player.GlobalId)}));
}

void HubService::Disconnected(const HubCaller& caller)
{
    // The end of a replaced connection stops here, leaving the player's lobby and game untouched.
    if (!clients_.Detach(caller.Player.GlobalId, caller.ConnectionId)) {
        return;
    }
    lobbies_.PlayerGone(caller.Player.GlobalId);
    if (auto game = games_.GameOf(caller.Player.GlobalId)) {
        game->SetOnline(caller.Player.GlobalId, false);
    }
}

} // namespace backend::hub
