#pragma once
// The client's hub: the base hub on the path "/hubs/multiplayer".
#include <string>

#include "contract/hub/hub_contracts.hpp"
#include "net/realtime/realtime_base_hub.hpp"

namespace net::realtime {

class MultiplayerHub final : public BaseHub
{
  public:
    using BaseHub::BaseHub;

  protected:
    std::string HubName() const override { return hubName_; }

  private:
    std::string hubName_{contract::HubContracts::HubPath};
};

} // namespace net::realtime
