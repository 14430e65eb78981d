#pragma once
// Who is connected: each signed-in player has at most one connection, and a new one replaces the old. Messages go
// to a connection by its id, or to a player's current connection; one to a connection that has gone is dropped.
// Thread-safe.
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "backend/hub/server_message.hpp"
#include "contract/value/guid.hpp"

namespace backend::hub {

class IHubConnection
{
  public:
    virtual ~IHubConnection() = default;
    // Queues the frame; never blocks and never calls back into the hub.
    virtual void Send(ServerMessagePtr message) = 0;
    // Closes with a hub close message carrying the error.
    virtual void Close(const std::string& error) = 0;
};

class HubClients
{
  public:
    // The connection replaced by this one, if any; it is closed.
    void Attach(const contract::Guid& player, const std::string& connectionId,
                std::shared_ptr<IHubConnection> connection, std::int64_t sessionId = 0);
    // True when the connection was the player's current one (the player is now offline).
    bool Detach(const contract::Guid& player, const std::string& connectionId);

    std::optional<std::string> ConnectionOf(const contract::Guid& player) const;
    bool IsOnline(const contract::Guid& player) const { return ConnectionOf(player).has_value(); }

    // Lets go of every connection (the server is stopping).
    void Clear();
    // Closes the connection of that sign-in session, or the player's, with the error.
    void CloseSession(std::int64_t sessionId, const std::string& error);
    void ClosePlayer(const contract::Guid& player, const std::string& error);

    void SendToConnection(const std::string& connectionId, const ServerMessagePtr& message) const;
    void SendToPlayer(const contract::Guid& player, const ServerMessagePtr& message) const;

  private:
    // The player's connection, or none.
    std::shared_ptr<IHubConnection> PlayerConnection(const contract::Guid& player) const;

    struct Entry
    {
        std::string ConnectionId;
        std::shared_ptr<IHubConnection> Connection;
        std::int64_t SessionId = 0;
    };
    mutable std::mutex mutex_;
    std::map<contract::Guid, Entry> byPlayer_;
    std::map<std::string, std::shared_ptr<IHubConnection>> byConnection_;
};

} // namespace backend::hub
