#include "net/rest/network_manager.hpp"

namespace net::rest {

ServerNetworkManager::ServerNetworkManager(WebClient& webClient, const WebDebug& debug)
    : debug_(debug),
      connectionFailed_(webClient.ConnectionFailed.Subscribe(
          [this](ConnectionErrorType kind, const ICommand& command) { WebClientOnConnectionFailed(kind, command); }))
{
}

void ServerNetworkManager::WebClientOnConnectionFailed(ConnectionErrorType kind, const ICommand& command) const
{
    if (command.IsLogged()) {
        debug_.Info("Can't connect to server. " + ConnectionErrorName(kind) + ". Command: " + command.TypeName());
    }
}

} // namespace net::rest
