// The identity service the sign-in stands on: a check (and fix, where the platform can) of what the service needs
// on the device, then its default application and authentication objects. Main thread only; a platform whose check
// completes elsewhere posts the answer to the main thread first.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/identity/identity_auth.hpp"

namespace platform::identity {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

std::string ToString(DependencyStatus status);

class IIdentityService
{
  public:
    virtual ~IIdentityService() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    // Valid once the check reported Available.
    virtual std::shared_ptr<IdentityApp> DefaultApp() = 0;
    virtual std::shared_ptr<IdentityAuth> DefaultAuth() = 0;
};

// The desktop has nothing to check: it answers Available at once.
class DesktopIdentityService final : public IIdentityService
{
  public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override
    {
        onChecked(DependencyStatus::Available);
    }
    std::shared_ptr<IdentityApp> DefaultApp() override;
    std::shared_ptr<IdentityAuth> DefaultAuth() override;

  private:
    std::shared_ptr<IdentityApp> app_;
    std::shared_ptr<IdentityAuth> auth_;
};

} // namespace platform::identity
