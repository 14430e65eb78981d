// The holder of the identity service's handles for the sign-in providers, filled once the service has started.
// One object, bound in the container.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/identity/identity_service.hpp"

namespace platform::identity {

class FirebaseService
{
  public:
    using Console = std::function<void(const std::string& line)>;

    FirebaseService(std::shared_ptr<IIdentityService> service, Console console)
        : service_(std::move(service)), console_(std::move(console))
    {
    }

    // Runs the service's check. When it reports its dependencies available, keeps App and Auth, writes
    // "[Firebase] Dependencies resolved!" and calls onReady; otherwise calls onFailed with "Could not resolve all
    // Firebase dependencies: {status}".
    void InitializeFirebase(std::function<void()> onReady, std::function<void(const std::string&)> onFailed);

    std::shared_ptr<IdentityApp> App;
    std::shared_ptr<IdentityAuth> Auth;

  private:
    std::shared_ptr<IIdentityService> service_;
    Console console_;
};

} // namespace platform::identity
