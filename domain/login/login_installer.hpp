#pragma once
// The sign-in's services, each one instance for the application's life, in this order: the login repository and
// service, the provider-table builder and the authenticator, the e-mail code repository and verification service,
// the login tasks provider and the logout command; with them the device facts and the identity sessions. Facebook
// login and Google sign-in are bound as unavailable unless the composition root bound its own. Needs the local
// storage, the bus, the task service, the view service, the REST client and, for sign-ins through the identity
// service, platform::identity::FirebaseService.
#include "platform/di/container.hpp"

namespace domain {

class LoginInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace domain
