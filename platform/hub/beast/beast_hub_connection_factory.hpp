#pragma once
// Hub connections on Boost.Beast WebSocket, with OpenSSL for wss: the chain is verified against the system's roots
// (and the options' CA file, if any), the host name is checked and sent as SNI. The factory owns the one I/O
// thread that every connection it makes runs on; callbacks reach the main thread through the dispatcher. The
// factory and its connections may be released in any order; releasing the last one joins the I/O thread.
#include <memory>

#include "platform/async/main_thread_dispatcher.hpp"
#include "platform/hub/hub_connection.hpp"

namespace platform::hub {

class BeastHubConnectionFactory final : public IHubConnectionFactory
{
  public:
    explicit BeastHubConnectionFactory(async::MainThreadDispatcher& dispatcher);
    ~BeastHubConnectionFactory() override;
    BeastHubConnectionFactory(const BeastHubConnectionFactory&) = delete;
    BeastHubConnectionFactory& operator=(const BeastHubConnectionFactory&) = delete;

    std::shared_ptr<IHubConnection> Create(HubConnectionOptions options) override;

    struct IoThread;

  private:
    async::MainThreadDispatcher& dispatcher_;
    std::shared_ptr<IoThread> io_;
};

} // namespace platform::hub
