#pragma once
// Base of the register providers that end in an identity-service user, and the wait every outside sign-in shares:
// it ends with a cancellation when the caller's token is cancelled and with an error after 120 s of real time, so a
// sign-in window that never answers cannot hold the sign-in screen blocked.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "domain/login/guest_and_email_providers.hpp"
#include "domain/login/identity_sessions.hpp"
#include "platform/async/completion_source.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/identity/facebook_sdk.hpp"

namespace domain {

inline constexpr float OutsideSignInTimeoutSeconds = 120.0f;

// Awaits an answer from outside; ends with a cancellation once the token is cancelled, with an error after 120 s.
template <typename T>
Routine AwaitOutsideSignIn(platform::async::Scheduler& scheduler, platform::async::CompletionSource<T> source,
                           CancellationToken token, T& result)
{
    auto deadline = platform::async::CancellationTokenSource::CreateLinked({token});
    scheduler.CancelAfter(deadline, OutsideSignInTimeoutSeconds, platform::async::TimeKind::Unscaled);
    const auto registration = deadline.Token().Register([source, token]() mutable {
        if (token.IsCancellationRequested()) {
            source.TrySetCanceled();
        } else {
            source.TrySetException(std::make_exception_ptr(std::runtime_error("The sign-in timed out")));
        }
    });
    result = co_await source;
}

class FirebaseRegisterProvider : public IRegisterProvider
{
  public:
    static constexpr const char* FirebaseProviderId = "Firebase";

    FirebaseRegisterProvider(std::shared_ptr<IdentitySessions> sessions, ConsoleLine console,
                             platform::async::Scheduler& scheduler)
        : sessions_(std::move(sessions)), console_(std::move(console)), scheduler_(scheduler)
    {
    }

    // Whether the user already carries an account of the provider: its linked provider ids alone decide (an
    // e-mail address that matches proves nothing; the identity service refuses a link to a foreign account).
    static bool IsAlreadyLinked(const platform::identity::IdentityUser& user, const std::string& providerId);
    // SHA-256 of the text's UTF-8 bytes, 64 lower-case hexadecimal digits.
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

  protected:
    template <typename T>
    Routine AwaitOutside(platform::async::CompletionSource<T> source, CancellationToken token, T& result)
    {
        return AwaitOutsideSignIn(scheduler_, std::move(source), std::move(token), result);
    }

    // Links the credential to a valid current user unless its provider is linked already, else signs in with it;
    // no user when that fails. Each outside wait honours the token and the time-out.
    Routine LinkOrSignIn(platform::identity::IdentityCredential credential, CancellationToken token,
                         std::shared_ptr<platform::identity::IdentityUser>& user);
    // The user's fresh ID token.
    Routine IdToken(const platform::identity::IdentityUser& user, bool forceRefresh, std::string& token);
    platform::identity::IdentityAuth& Auth();

    std::shared_ptr<IdentitySessions> sessions_;
    ConsoleLine console_;
    platform::async::Scheduler& scheduler_;
};

// Facebook through its login object: the access token becomes an identity-service credential, linked to the
// identity signed in (a guest's) or signed in with.
class FacebookFirebaseUniversalRegisterProvider final : public FirebaseRegisterProvider
{
  public:
    using FirebaseRegisterProvider::FirebaseRegisterProvider;
    Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) override;

  private:
    using UserSource = platform::async::CompletionSource<std::shared_ptr<platform::identity::IdentityUser>>;
    void OnSignIn(bool success, const std::string& error, const platform::identity::FacebookUserInfo& user);
    void OnLoginSuccess(bool state, const std::string& userId, const std::string& email);
    void GetFirebaseUser(const platform::identity::IdentityCredential& credential);
    void SignInWith(const platform::identity::IdentityCredential& credential, const std::string& line);
    void Finish(const platform::identity::IdentityOutcome& outcome, const std::string& line);

    std::function<void(bool, const std::string&, const std::string&)> completeCallback_;
    UserSource loginCompletionSource_;
};

// What the Facebook SDK's initialisation needs: the SDK, the clock of the wait, the console and the engine's time
// scale, which the SDK's visibility callback sets.
struct FacebookSdkSetup
{
    std::shared_ptr<platform::identity::IFacebookSdk> Sdk;
    platform::async::Scheduler* Scheduler = nullptr;
    ConsoleLine Console;
    std::function<void(double)> SetTimeScale;
};

class FacebookRegisterProvider final : public IRegisterProvider
{
  public:
    explicit FacebookRegisterProvider(std::unique_ptr<IRegisterProvider> platformProvider,
                                      FacebookSdkSetup sdkSetup = {})
        : platformProvider_(std::move(platformProvider)), sdkSetup_(std::move(sdkSetup))
    {
    }
    Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) override
    {
        return platformProvider_->RegisterAsync(std::move(token), account);
    }
    // Initialises the SDK unless it is (then activates the app); a game hidden meanwhile ends the wait without it.
    Routine EnsureInitialized(CancellationToken token);

  private:
    std::unique_ptr<IRegisterProvider> platformProvider_;
    FacebookSdkSetup sdkSetup_;
};

// Google sign-in: the Google ID token itself goes to the back end; the identity service plays no part.
class GmailRegisterProvider final : public FirebaseRegisterProvider
{
  public:
    using FirebaseRegisterProvider::FirebaseRegisterProvider;
    Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) override;

  private:
    using AccountSource = platform::async::CompletionSource<AuthUserPtr>;
    void OnSignIn(bool success, const std::string& error, const platform::identity::GoogleUserInfo& user);
    void OnLoginSuccess(bool state, const std::string& userId, const std::string& email);

    std::function<void(bool, const std::string&, const std::string&)> completeCallback_;
    AccountSource loginCompletionSource_;
};

// Whoever is signed in to the identity service, with a fresh ID token.
class FirebaseAuthProvider final : public FirebaseRegisterProvider
{
  public:
    using FirebaseRegisterProvider::FirebaseRegisterProvider;
    Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) override;
};

// The login requests of Facebook (FirebaseToken), Google (GoogleToken) and Firebase (FirebaseToken): the base
// fields and the account's token, nothing else of the account.
template <typename TRequest, std::string TRequest::*TokenField>
class TokenLoginRequestProvider final : public LoginRequestProvider
{
  public:
    using LoginRequestProvider::LoginRequestProvider;
    Routine CreateLoginRequestAsync(AuthUserPtr account, CancellationToken,
                                    std::optional<net::rest::LoginRequest>& request) override
    {
        // No account means a failed sign-in: nothing goes to the back end.
        if (!account) {
            co_return;
        }
        auto made = CreateBaseRequest<TRequest>();
        made.*TokenField = account->Token();
        request = std::move(made);
        co_return;
    }
};

using FacebookLoginRequestProvider =
    TokenLoginRequestProvider<contract::LoginWithFirebaseRequest, &contract::LoginWithFirebaseRequest::FirebaseToken>;
using FirebaseAuthLoginRequestProvider =
    TokenLoginRequestProvider<contract::LoginWithFirebaseRequest, &contract::LoginWithFirebaseRequest::FirebaseToken>;
using GmailLoginRequestProvider =
    TokenLoginRequestProvider<contract::LoginWithGoogleRequest, &contract::LoginWithGoogleRequest::GoogleToken>;
using PlayGamesLoginRequestProvider =
    TokenLoginRequestProvider<contract::LoginWithGoogleRequest, &contract::LoginWithGoogleRequest::GoogleToken>;

} // namespace domain
