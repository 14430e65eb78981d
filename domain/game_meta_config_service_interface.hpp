#pragma once
// The game meta configuration from the back end.
#include <functional>

namespace domain {

class IGameMetaConfigService
{
  public:
    virtual ~IGameMetaConfigService() = default;
    // Requests the configuration, stores it when the reply holds one, and calls initCompleted once after the request
    // has succeeded or failed.
    virtual void Init(std::function<void()> initCompleted) = 0;
};

} // namespace domain
