/*
 * Subscribes to the web client's connection failures for as long as the manager lives, and routes
 * each one back to the command it belongs to.
 */
#include "net/rest/network_manager.hpp"

namespace net::rest {

ServerNetworkManager::ServerNetworkManager(WebClient& webClient, const WebDebug& debug)
    : debug_(debug),
      connectionFailed_(webClient.ConnectionFailed.Subscribe(
          [this](ConnectionErrorType kind, ICommand& command) { WebClientOnConnectionFailed(kind, command); }))
{
}

void ServerNetworkManager::WebClientOnConnectionFailed(ConnectionErrorType kind, ICommand& command) const
{
    if (command.IsLogged()) {
        debug_.Info("Can't connect to server. " + ConnectionErrorName(kind) + ". Command: " + command.TypeName());
    }
    // Runs for unlogged commands too: IsLogged silences only the line, not the error.
    command.ExecuteError(MakeConnectionError(kind));
}

} // namespace net::rest
