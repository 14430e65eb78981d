#pragma once
// Wires the REST client into the container, in this order: persistent root, thread dispatcher, web client,
// network manager, command factory, ping controller (also as IPingController), server controller, then the
// command providers; the endpoint table's base address is also bound as IServerUrl. Needs the
// frame loop, the scheduler, the bus and the protected storage bound before (the build environment too, or plain
// http is refused); binds the libcurl transport, the worker pool and the clocks unless the composition root bound
// its own. Everything is built on first use and lives as long as the container.
#include "platform/di/container.hpp"
#include "platform/http/http_client.hpp"

namespace net::rest {

class ServerInstaller final : public platform::di::IInstaller
{
  public:
    explicit ServerInstaller(platform::http::HttpClientOptions transport = {}) : transport_(std::move(transport)) {}

    void InstallBindings(platform::di::Container& container) override;

  private:
    platform::http::HttpClientOptions transport_;
};

} // namespace net::rest
