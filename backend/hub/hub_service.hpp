#pragma once
// The hub behind "/hubs/multiplayer": the connected players, their lobbies and their games, and the dispatch of
// the 34 hub methods. The network side hands it each signed-in connection and each invocation; it answers every
// operation with "OperationResult" and its events, and completes the invocation after them. Thread-safe.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/hub/game_registry.hpp"
#include "backend/hub/lobby_service.hpp"

namespace backend::hub {

// The sender of everything on one connection.
struct HubCaller
{
    PlayerCard Player;
    std::string ConnectionId;
};

class HubService
{
  public:
    // The invocation's completion: no error, or the error text of an unknown method or unreadable argument.
    using Complete = std::function<void(const std::optional<std::string>& error)>;

    HubService(const BackendSettings& settings, rest::ServiceState& state);
    ~HubService();
    HubService(const HubService&) = delete;
    HubService& operator=(const HubService&) = delete;

    // A connection just upgraded, before its handshake: from now on its session's end or its account's removal
    // closes it, and it counts in the hub's bounds (which may close another to make room).
    void Opened(const HubCaller& caller, std::shared_ptr<IHubConnection> connection);
    // Whether the caller's sign-in session is still open (the account still exists); asked again at the handshake.
    bool SignedIn(const HubCaller& caller);
    // The player's connection after a good handshake; one it replaces is closed. The player is told of the live
    // game where it still has a seat.
    void Connected(const HubCaller& caller, std::shared_ptr<IHubConnection> connection);
    // The connection has ended, handshaken or not.
    void Disconnected(const HubCaller& caller);
    // One invocation; `arguments` is the message's argument array. An account that is gone gets an error
    // completion and its connection is closed.
    void Invoke(const HubCaller& caller, std::string_view method, const nlohmann::json& arguments, Complete complete);

    // Ends the timers and games, joins the work threads and lets go of the connections; the network side is
    // stopped first.
    void Stop();

    HubStore& Store() { return store_; }
    LobbyService& Lobbies() { return lobbies_; }
    GameRegistry& Games() { return games_; }

  private:
    rest::ServiceState& state_;
    HubStore store_;
    HubClients clients_;
    boost::asio::io_context work_;
    HubContext context_;
    GameRegistry games_;
    LobbyService lobbies_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guard_;
    std::vector<std::thread> threads_;
};

} // namespace backend::hub
