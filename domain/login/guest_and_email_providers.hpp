#pragma once
// The two account types without an outside account. Both sign in to the identity service anonymously and take a
// fresh ID token; the guest then sends the device's data alone, the e-mail player the address and its mailed code.
#include <functional>
#include <memory>
#include <string>

#include "domain/login/email_verification_service.hpp"
#include "domain/login/login_contracts.hpp"
#include "platform/identity/firebase_service.hpp"

namespace domain {

using ConsoleLine = std::function<void(const std::string& line, bool isError)>;

// The anonymous identity sign-in both register providers share.
class AnonymousIdentitySignIn
{
  public:
    AnonymousIdentitySignIn(std::shared_ptr<platform::identity::FirebaseService> identity, ConsoleLine console,
                            std::string prefix)
        : identity_(std::move(identity)), console_(std::move(console)), prefix_(std::move(prefix))
    {
    }

    // Sets user and token to the signed-in identity and its fresh ID token, or fails with an error.
    Routine SignIn(std::shared_ptr<platform::identity::IdentityUser>& user, std::string& token);

  private:
    std::shared_ptr<platform::identity::FirebaseService> identity_;
    ConsoleLine console_;
    std::string prefix_;
};

class AnonymousFirebaseRegisterProvider final : public IRegisterProvider
{
  public:
    AnonymousFirebaseRegisterProvider(std::shared_ptr<platform::identity::FirebaseService> identity,
                                      ConsoleLine console)
        : signIn_(std::move(identity), std::move(console), "")
    {
    }
    Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) override;

  private:
    AnonymousIdentitySignIn signIn_;
};

class EmailAnonymousFirebaseRegisterProvider final : public IRegisterProvider
{
  public:
    EmailAnonymousFirebaseRegisterProvider(std::shared_ptr<platform::identity::FirebaseService> identity,
                                           ConsoleLine console, std::shared_ptr<IEmailVerficationService> emails)
        : signIn_(std::move(identity), std::move(console), "Email "), emails_(std::move(emails))
    {
    }
    Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) override;

  private:
    AnonymousIdentitySignIn signIn_;
    std::shared_ptr<IEmailVerficationService> emails_;
};

class GuestLoginRequestProvider final : public LoginRequestProvider
{
  public:
    using LoginRequestProvider::LoginRequestProvider;
    Routine CreateLoginRequestAsync(AuthUserPtr account, CancellationToken token,
                                    std::optional<net::rest::LoginRequest>& request) override;
};

class EmailLoginRequestProvider final : public LoginRequestProvider
{
  public:
    EmailLoginRequestProvider(std::shared_ptr<DeviceFacts> device, std::shared_ptr<IEmailVerficationService> emails)
        : LoginRequestProvider(std::move(device)), emails_(std::move(emails))
    {
    }
    Routine CreateLoginRequestAsync(AuthUserPtr account, CancellationToken token,
                                    std::optional<net::rest::LoginRequest>& request) override;

  private:
    std::shared_ptr<IEmailVerficationService> emails_;
};

} // namespace domain
