#pragma once
// Who is connected. Every upgraded connection is open here from its upgrade to its end, whether or not it has
// made the hub's handshake, so that a session's end or an account's removal closes all of them. The open
// connections are bounded: an account's next one past its bound closes its oldest, and with the hub full the one
// with no invocation for the longest time is closed; a newcomer is never refused. After the handshake each player
// has one current connection, and a new one replaces the old. Messages go to a connection by its id, or to a
// player's current connection; one to a connection that has gone is dropped. Thread-safe.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/hub/server_message.hpp"
#include "contract/value/guid.hpp"

namespace backend::hub {

class IHubConnection
{
  public:
    virtual ~IHubConnection() = default;
    // Queues the frame; never blocks and never calls back into the hub.
    virtual void Send(ServerMessagePtr message) = 0;
    // Closes with a hub close message carrying the error (the handshake's answer, before the handshake).
    virtual void Close(const std::string& error) = 0;
};

class HubClients
{
  public:
    using Log = std::function<void(const std::string&)>;

    explicit HubClients(std::size_t maxOpen = std::numeric_limits<std::size_t>::max(),
                        std::size_t maxPerPlayer = std::numeric_limits<std::size_t>::max(), Log log = nullptr);

    // A connection just upgraded for the player; past a bound another is closed to make room.
    void Open(const contract::Guid& player, std::int64_t sessionId, const std::string& connectionId,
              std::shared_ptr<IHubConnection> connection);
    // An invocation came on the connection.
    void Touch(const std::string& connectionId);
    // The player's current connection after the handshake (open from now, if it was not); the one it replaces is
    // closed.
    void Attach(const contract::Guid& player, const std::string& connectionId,
                std::shared_ptr<IHubConnection> connection, std::int64_t sessionId = 0);
    // The connection has ended; true when it was the player's current one (the player is now offline).
    bool Detach(const contract::Guid& player, const std::string& connectionId);

    std::optional<std::string> ConnectionOf(const contract::Guid& player) const;
    bool IsOnline(const contract::Guid& player) const { return ConnectionOf(player).has_value(); }
    std::size_t OpenCount() const;

    // Lets go of every connection (the server is stopping).
    void Clear();
    // Closes every open connection of that sign-in session, or of the player, with the error.
    void CloseSession(std::int64_t sessionId, const std::string& error);
    void ClosePlayer(const contract::Guid& player, const std::string& error);
    void CloseConnection(const std::string& connectionId, const std::string& error);

    void SendToConnection(const std::string& connectionId, const ServerMessagePtr& message) const;
    void SendToPlayer(const contract::Guid& player, const ServerMessagePtr& message) const;

  private:
    // The player's connection, or none.
    std::shared_ptr<IHubConnection> PlayerConnection(const contract::Guid& player) const;
    // Every open or current connection that `pick` (of the player and session) chooses; each once.
    template <class Pick> std::vector<std::shared_ptr<IHubConnection>> Matching(Pick pick) const;

    struct Entry
    {
        std::string ConnectionId;
        std::shared_ptr<IHubConnection> Connection;
        std::int64_t SessionId = 0;
    };
    struct OpenEntry
    {
        contract::Guid Player;
        std::int64_t SessionId = 0;
        std::shared_ptr<IHubConnection> Connection;
        std::uint64_t Opened = 0;
        std::uint64_t Active = 0; // the upgrade's or the last invocation's tick
    };
    const std::size_t maxOpen_;
    const std::size_t maxPerPlayer_;
    const Log log_;
    mutable std::mutex mutex_;
    std::map<contract::Guid, Entry> byPlayer_;
    std::map<std::string, std::shared_ptr<IHubConnection>> byConnection_;
    std::map<std::string, OpenEntry> open_;
    std::uint64_t tick_ = 0;
};

} // namespace backend::hub
