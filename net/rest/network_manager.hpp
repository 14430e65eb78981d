#pragma once
// Sends commands through the web client, and turns each connection failure into the command's error: its line
// (unless the command is not logged), then the command's error listeners with status 11, 408 or 503.
#include "net/rest/command.hpp"
#include "net/rest/web_client.hpp"
#include "net/rest/web_debug.hpp"

namespace net::rest {

class INetworkManager
{
  public:
    virtual ~INetworkManager() = default;
    virtual void ExecuteCommand(ICommand& command) = 0;
};

class ServerNetworkManager final : public INetworkManager
{
  public:
    ServerNetworkManager(WebClient& webClient, const WebDebug& debug);

    void ExecuteCommand(ICommand& command) override { command.ExecuteNetworkCommand(); }

  private:
    void WebClientOnConnectionFailed(ConnectionErrorType kind, ICommand& command) const;

    const WebDebug& debug_;
    platform::events::Subscription connectionFailed_;
};

} // namespace net::rest
