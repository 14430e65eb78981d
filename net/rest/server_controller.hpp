#pragma once
// Turns the web client's failures into ServerOperationFailedMsg on the bus, and reports its per-endpoint timings.
#include <string>

#include "app/bus/commands_provider.hpp"
#include "app/essentials/disposable.hpp"
#include "net/rest/web_client.hpp"

namespace net::rest {

// Set up once through app::IInitializable, which the implementation also is.
class IServerController
{
  public:
    virtual ~IServerController() = default;
    virtual std::string GetApiStats() const = 0;
};

class ServerController final : public IServerController, public app::IInitializable
{
  public:
    ServerController(app::ICommandsProvider& commands, WebClient& webClient);
    ServerController(const ServerController&) = delete;
    ServerController& operator=(const ServerController&) = delete;

    bool IsInitialized() const override { return initialized_; }
    // The first call subscribes; later calls do nothing.
    void Initialize() override;

    // An empty line, then "{n}. {key without its first segment}, min = {0}ms, max = {0}ms, last = {0}ms" per
    // endpoint in the order first seen.
    std::string GetApiStats() const override;

  private:
    app::ICommandsProvider& commands_;
    WebClient& webClient_;
    platform::events::Subscription listener_;
    bool initialized_ = false;
};

} // namespace net::rest
