#pragma once
// Pairs every account type that can sign in with its register provider and its login-request provider: Facebook,
// Email, Guest, GoogleId, Firebase (Undefined and AppleId have none). Both e-mail providers share the one e-mail
// verification service.
#include <memory>

#include "domain/login/authenticator.hpp"
#include "domain/login/email_verification_service.hpp"
#include "domain/login/guest_and_email_providers.hpp"
#include "domain/login/identity_sessions.hpp"
#include "platform/async/scheduler.hpp"

namespace domain {

class AuthenticationProviderBuilder final : public IAuthenticationProviderBuilder
{
  public:
    struct Services
    {
        net::rest::CommandFactory* Commands = nullptr;
        std::shared_ptr<IEmailVerficationService> Emails;
        std::shared_ptr<DeviceFacts> Device;
        std::shared_ptr<IdentitySessions> Sessions;
        ConsoleLine Console;
        platform::async::Scheduler* Scheduler = nullptr;
    };

    explicit AuthenticationProviderBuilder(Services services) : services_(std::move(services)) {}

    std::optional<ProviderTable> Build() override;

  private:
    Services services_;
};

} // namespace domain
