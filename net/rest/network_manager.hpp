#pragma once
// Sends commands through the web client, and writes the line of each connection failure (the web client itself
// hands the failure to the command's error listeners, once).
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
    void WebClientOnConnectionFailed(ConnectionErrorType kind, const ICommand& command) const;

    const WebDebug& debug_;
    platform::events::Subscription connectionFailed_;
};

} // namespace net::rest
