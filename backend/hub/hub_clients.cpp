#include "backend/hub/hub_clients.hpp"

#include <vector>

namespace backend::hub {

void HubClients::Attach(const contract::Guid& player, const std::string& connectionId,
                        std::shared_ptr<IHubConnection> connection, std::int64_t sessionId)
{
    std::shared_ptr<IHubConnection> replaced;
    {
        std::lock_guard lock(mutex_);
        auto& entry = byPlayer_[player];
        if (entry.Connection) {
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

bool HubClients::Detach(const contract::Guid& player, const std::string& connectionId)
{
    std::lock_guard lock(mutex_);
    byConnection_.erase(connectionId);
    const auto entry = byPlayer_.find(player);
    if (entry == byPlayer_.end() || entry->second.ConnectionId != connectionId) {
        return false;
    }
    byPlayer_.erase(entry);
    return true;
}

void HubClients::Clear()
{
    std::map<contract::Guid, Entry> players;
    std::map<std::string, std::shared_ptr<IHubConnection>> connections;
    {
        std::lock_guard lock(mutex_);
        players.swap(byPlayer_);
        connections.swap(byConnection_);
    }
}

void HubClients::CloseSession(std::int64_t sessionId, const std::string& error)
{
    std::vector<std::shared_ptr<IHubConnection>> closing;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [player, entry] : byPlayer_) {
            if (sessionId != 0 && entry.SessionId == sessionId) {
                closing.push_back(entry.Connection);
            }
        }
    }
    // Closed outside the lock: the network side detaches the connection once it has gone.
    for (const auto& connection : closing) {
        connection->Close(error);
    }
}

std::shared_ptr<IHubConnection> HubClients::PlayerConnection(const contract::Guid& player) const
{
    std::lock_guard lock(mutex_);
    const auto found = byPlayer_.find(player);
    return found != byPlayer_.end() ? found->second.Connection : nullptr;
}

void HubClients::ClosePlayer(const contract::Guid& player, const std::string& error)
{
    // Called outside the lock, as every call into a connection is.
    if (const auto connection = PlayerConnection(player)) {
        connection->Close(error);
    }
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
