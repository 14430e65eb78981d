#pragma once
// Facebook through its SDK, as a mobile build signs in: with an identity-service user (the Firebase kinds) or with
// the Facebook account's own id and e-mail from the graph API. Every wait honours the caller's token and the 120 s
// limit; no access or ID token reaches a log line.
#include <memory>
#include <optional>
#include <string>

#include "domain/login/firebase_register_provider.hpp"
#include "platform/identity/facebook_sdk.hpp"

namespace domain {

class FacebookFirebaseRegisterProvider : public FirebaseRegisterProvider
{
  public:
    FacebookFirebaseRegisterProvider(std::shared_ptr<IdentitySessions> sessions, ConsoleLine console,
                                     platform::async::Scheduler& scheduler,
                                     std::shared_ptr<platform::identity::IFacebookSdk> sdk)
        : FirebaseRegisterProvider(std::move(sessions), std::move(console), scheduler), sdk_(std::move(sdk))
    {
    }

    // With a raw nonce the login's ID token makes the credential, without one the current access token.
    Routine HandleLoginResult(platform::identity::FacebookSdkLoginResult result, std::optional<std::string> rawNonce,
                              CancellationToken token, AuthUserPtr& account);

    static platform::identity::IdentityCredential GetFirebaseAuthData(const std::string& accessToken);
    static platform::identity::IdentityCredential
    GetFirebaseAuthData(const platform::identity::FacebookSdkLoginResult& result, const std::string& rawNonce);

  protected:
    Routine TryRetrieveUserData(CancellationToken token, AuthUserPtr& account);
    Routine TryRetrieveUserData(platform::identity::FacebookSdkLoginResult result, std::string rawNonce,
                                CancellationToken token, AuthUserPtr& account);
    Routine GetFirebaseUser(platform::identity::IdentityCredential credential, CancellationToken token,
                            std::shared_ptr<platform::identity::IdentityUser>& user)
    {
        return LinkOrSignIn(std::move(credential), std::move(token), user);
    }

    std::shared_ptr<platform::identity::IFacebookSdk> sdk_;

  private:
    Routine AccountOf(platform::identity::IdentityCredential credential, CancellationToken token, AuthUserPtr& account);
};

class FacebookFirebaseAndroidRegisterProvider final : public FacebookFirebaseRegisterProvider
{
  public:
    using FacebookFirebaseRegisterProvider::FacebookFirebaseRegisterProvider;
    Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) override;
};

// Ends in the Facebook account itself: its graph id and e-mail, with the access token as the account's token.
class FacebookAndroidRegisterProvider final : public IRegisterProvider
{
  public:
    FacebookAndroidRegisterProvider(std::shared_ptr<platform::identity::IFacebookSdk> sdk, ConsoleLine console,
                                    platform::async::Scheduler& scheduler)
        : sdk_(std::move(sdk)), console_(std::move(console)), scheduler_(scheduler)
    {
    }
    Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) override;

  private:
    std::shared_ptr<platform::identity::IFacebookSdk> sdk_;
    ConsoleLine console_;
    platform::async::Scheduler& scheduler_;
};

} // namespace domain
