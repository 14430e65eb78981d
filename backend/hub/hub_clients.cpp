/*
 * Connections are tracked in three maps under one mutex: one holds each upgraded connection by id,
 * the other two the current connection of each player after the handshake, by player and by
 * connection id. A connection enters through Open, becomes current through Attach and leaves
 * through Detach. Methods that close or send copy or move the shared pointer out under the lock
 * and call the connection after releasing it, so a connection's own code does not run while the
 * mutex is held.
 */
#include "backend/hub/hub_clients.hpp"

#include <algorithm>
#include <utility>

namespace backend::hub {

// A bound of zero counts as one, so the newest connection has a place in either case.
HubClients::HubClients(std::size_t maxOpen, std::size_t maxPerPlayer, Log log)
    : maxOpen_(std::max<std::size_t>(maxOpen, 1)), maxPerPlayer_(std::max<std::size_t>(maxPerPlayer, 1)),
      log_(std::move(log))
{
}

void HubClients::Open(const contract::Guid& player, std::int64_t sessionId, const std::string& connectionId,
                      std::shared_ptr<IHubConnection> connection)
{
    // Both outlive the locked block, so that the log call and Close happen after the unlock.
    std::shared_ptr<IHubConnection> closing;
    std::string why;
    {
        std::lock_guard lock(mutex_);
        std::size_t own = 0;
        auto oldest = open_.end();
        auto idlest = open_.end();
        for (auto entry = open_.begin(); entry != open_.end(); ++entry) {
            if (entry->second.Player == player) {
                ++own;
                if (oldest == open_.end() || entry->second.Opened < oldest->second.Opened) {
                    oldest = entry;
                }
            }
            if (idlest == open_.end() || entry->second.Active < idlest->second.Active) {
                idlest = entry;
            }
        }
        // One account cannot hold the hub; past that, a newcomer takes the place of whoever has been idle longest.
        const bool ownBound = own >= maxPerPlayer_;
        // The player's own bound is looked at first. With 2 per player and 3 in all, a player
        // holding 2 loses its oldest even if the hub is full and a stranger has been idle longer.
        // One removal is enough, since each call adds at most one entry.
        auto leaving = ownBound ? oldest : open_.size() >= maxOpen_ ? idlest : open_.end();
        if (leaving != open_.end()) {
            why = ownBound ? "Closed for a newer connection of the same player"
                           : "Closed to make room: the hub is full and this connection was idle longest";
            closing = std::move(leaving->second.Connection);
            // Only the open entry goes here; if the connection was its player's current one, it
            // stays so in the other two maps until it is detached or replaced.
            open_.erase(leaving);
        }
        // A counter rather than a clock gives the order: each upgrade or invocation takes a fresh
        // value, so no two connections tie for oldest or idlest.
        ++tick_;
        open_[connectionId] = OpenEntry{player, sessionId, std::move(connection), tick_, tick_};
    }
    if (closing) {
        if (log_) {
            log_("HUB " + why);
        }
        closing->Close(why);
    }
}

void HubClients::Touch(const std::string& connectionId)
{
    std::lock_guard lock(mutex_);
    if (const auto entry = open_.find(connectionId); entry != open_.end()) {
        // Only the idle order changes. The upgrade tick stays, so a busy connection can still be
        // its player's oldest and be closed by that player's next one. An unknown id is ignored.
        entry->second.Active = ++tick_;
    }
}

void HubClients::Attach(const contract::Guid& player, const std::string& connectionId,
                        std::shared_ptr<IHubConnection> connection, std::int64_t sessionId)
{
    std::shared_ptr<IHubConnection> replaced;
    {
        std::lock_guard lock(mutex_);
        // A player without a current connection gets an empty entry here, and its null pointer
        // shows that there is nothing to replace.
        auto& entry = byPlayer_[player];
        if (entry.Connection) {
            // The old id must leave this map while the entry still holds it; from then on messages
            // to that id are dropped.
            byConnection_.erase(entry.ConnectionId);
            replaced = std::move(entry.Connection);
        }
        entry = Entry{connectionId, connection, sessionId};
        byConnection_[connectionId] = std::move(connection);
    }
    if (replaced) {
        replaced->Close("Replaced by a new connection of the same player");
    }
}

// The answer guards against a late ending. If connection A was replaced by B, detaching A finds
// B's id in the player's entry and returns false, so the player still counts as online.
bool HubClients::Detach(const contract::Guid& player, const std::string& connectionId)
{
    std::lock_guard lock(mutex_);
    open_.erase(connectionId);
    byConnection_.erase(connectionId);
    const auto entry = byPlayer_.find(player);
    if (entry == byPlayer_.end() || entry->second.ConnectionId != connectionId) {
        return false;
    }
    byPlayer_.erase(entry);
    return true;
}

std::size_t HubClients::OpenCount() const
{
    std::lock_guard lock(mutex_);
    return open_.size();
}

void HubClients::Clear()
{
    // Swapping into locals empties the maps under the lock but releases the connections after it.
    // Close is not called on them.
    std::map<contract::Guid, Entry> players;
    std::map<std::string, std::shared_ptr<IHubConnection>> connections;
    std::map<std::string, OpenEntry> open;
    {
        std::lock_guard lock(mutex_);
        players.swap(byPlayer_);
        connections.swap(byConnection_);
        open.swap(open_);
    }
}

template <class Pick> std::vector<std::shared_ptr<IHubConnection>> HubClients::Matching(Pick pick) const
{
    std::vector<std::shared_ptr<IHubConnection>> found;
    const auto add = [&found](const std::shared_ptr<IHubConnection>& connection) {
        // A connection can be both open and current, and is then met in both loops; comparing
        // pointers keeps it from being closed twice.
        if (connection && std::find(found.begin(), found.end(), connection) == found.end()) {
            found.push_back(connection);
        }
    };
    std::lock_guard lock(mutex_);
    for (const auto& [id, entry] : open_) {
        if (pick(entry.Player, entry.SessionId)) {
            add(entry.Connection);
        }
    }
    // The second pass finds current connections that Open has already dropped from the open map.
    for (const auto& [player, entry] : byPlayer_) {
        if (pick(player, entry.SessionId)) {
            add(entry.Connection);
        }
    }
    return found;
}

void HubClients::CloseSession(std::int64_t sessionId, const std::string& error)
{
    // Closed outside the lock: the network side detaches each connection once it has gone.
    for (const auto& connection : Matching([sessionId](const contract::Guid&, std::int64_t session) {
             // Session id 0 stands for no session, the default in Attach, so it matches nothing
             // rather than every connection attached without one.
             return sessionId != 0 && session == sessionId;
         })) {
        connection->Close(error);
    }
}

void HubClients::ClosePlayer(const contract::Guid& player, const std::string& error)
{
    for (const auto& connection :
         Matching([&player](const contract::Guid&owner, std::int64_t) { return owner == player; })) {
        connection->Close(error);
    }
}

void HubClients::CloseConnection(const std::string& connectionId, const std::string& error)
{
    std::shared_ptr<IHubConnection> connection;
    {
        std::lock_guard lock(mutex_);
        if (const auto entry = open_.find(connectionId); entry != open_.end()) {
            connection = entry->second.Connection;
        } else if (const auto current = byConnection_.find(connectionId); current != byConnection_.end()) {
            connection = current->second;
        }
    }
    if (connection) {
        connection->Close(error);
    }
}

std::shared_ptr<IHubConnection> HubClients::PlayerConnection(const contract::Guid& player) const
{
    std::lock_guard lock(mutex_);
    const auto found = byPlayer_.find(player);
    return found != byPlayer_.end() ? found->second.Connection : nullptr;
}

std::optional<std::string> HubClients::ConnectionOf(const contract::Guid& player) const
{
    std::lock_guard lock(mutex_);
    const auto entry = byPlayer_.find(player);
    if (entry == byPlayer_.end()) {
        return std::nullopt;
    }
    return entry->second.ConnectionId;
}

// Looks only among current connections: one that has not made its handshake, or has been replaced,
// gets nothing even while it is still open.
void HubClients::SendToConnection(const std::string& connectionId, const ServerMessagePtr& message) const
{
    std::shared_ptr<IHubConnection> connection;
    {
        std::lock_guard lock(mutex_);
        const auto found = byConnection_.find(connectionId);
        if (found == byConnection_.end()) {
            return;
        }
        connection = found->second;
    }
    connection->Send(message);
}

void HubClients::SendToPlayer(const contract::Guid& player, const ServerMessagePtr& message) const
{
    if (const auto connection = PlayerConnection(player)) {
        connection->Send(message);
    }
}

} // namespace backend::hub
