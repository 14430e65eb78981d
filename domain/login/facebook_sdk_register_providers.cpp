#include "domain/login/facebook_sdk_register_providers.hpp"

#include <stdexcept>
#include <vector>

namespace domain {

namespace {

using platform::identity::FacebookGraphResult;
using platform::identity::FacebookSdkLoginResult;
using platform::identity::IdentityCredential;
using platform::identity::IFacebookSdk;

const std::vector<std::string> ReadPermissions = {"public_profile", "email"};

Routine LogIn(platform::async::Scheduler& scheduler, IFacebookSdk& sdk, CancellationToken token,
              FacebookSdkLoginResult& result)
{
    platform::async::CompletionSource<FacebookSdkLoginResult> answer;
    sdk.LogInWithReadPermissions(ReadPermissions,
                                 [answer](FacebookSdkLoginResult login) mutable { answer.TrySetResult(login); });
    co_await AwaitOutsideSignIn(scheduler, answer, std::move(token), result);
}

IdentityCredential Checked(IdentityCredential credential)
{
    if (!credential.IsValid()) {
        throw std::invalid_argument("Credential is null!");
    }
    return credential;
}

} // namespace

IdentityCredential FacebookFirebaseRegisterProvider::GetFirebaseAuthData(const std::string& accessToken)
{
    return Checked({platform::identity::FacebookProviderId, accessToken, {}, {}});
}

IdentityCredential FacebookFirebaseRegisterProvider::GetFirebaseAuthData(const FacebookSdkLoginResult& result,
                                                                         const std::string& rawNonce)
{
    return Checked({platform::identity::FacebookProviderId, result.AccessToken, result.IdToken, rawNonce});
}

Routine FacebookFirebaseRegisterProvider::HandleLoginResult(FacebookSdkLoginResult result,
                                                            std::optional<std::string> rawNonce,
                                                            CancellationToken token, AuthUserPtr& account)
{
    account = nullptr;
    if (!sdk_->IsLoggedIn()) {
        console_("[AUTH, FB] Facebook registration failed: " + result.Error, true);
        co_return;
    }
    console_("[AUTH, FB] Facebook registration successful", false);
    if (rawNonce) {
        co_await TryRetrieveUserData(std::move(result), std::move(*rawNonce), std::move(token), account);
    } else {
        co_await TryRetrieveUserData(std::move(token), account);
    }
}

Routine FacebookFirebaseRegisterProvider::TryRetrieveUserData(CancellationToken token, AuthUserPtr& account)
{
    co_await AccountOf(GetFirebaseAuthData(sdk_->CurrentAccessToken().value_or("")), std::move(token), account);
}

Routine FacebookFirebaseRegisterProvider::TryRetrieveUserData(FacebookSdkLoginResult result, std::string rawNonce,
                                                              CancellationToken token, AuthUserPtr& account)
{
    co_await AccountOf(GetFirebaseAuthData(result, rawNonce), std::move(token), account);
}

Routine FacebookFirebaseRegisterProvider::AccountOf(IdentityCredential credential, CancellationToken token,
                                                    AuthUserPtr& account)
{
    std::shared_ptr<platform::identity::IdentityUser> user;
    co_await GetFirebaseUser(std::move(credential), std::move(token), user);
    if (!user) {
        account = nullptr;
        co_return;
    }
    std::string idToken;
    co_await IdToken(*user, true, idToken);
    account = std::make_shared<AuthFirebaseUser>(*user, idToken);
}

Routine FacebookFirebaseAndroidRegisterProvider::RegisterAsync(CancellationToken token, AuthUserPtr& account)
{
    token.ThrowIfCancellationRequested();
    if (sdk_->IsLoggedIn() && sdk_->CurrentAccessToken()) {
        co_await TryRetrieveUserData(std::move(token), account);
        co_return;
    }
    FacebookSdkLoginResult result;
    co_await LogIn(scheduler_, *sdk_, token, result);
    co_await HandleLoginResult(std::move(result), std::nullopt, std::move(token), account);
}

Routine FacebookAndroidRegisterProvider::RegisterAsync(CancellationToken token, AuthUserPtr& account)
{
    account = nullptr;
    token.ThrowIfCancellationRequested();
    if (!sdk_->IsLoggedIn() || !sdk_->CurrentAccessToken()) {
        console_("[AUTH, FB] before login", false);
        FacebookSdkLoginResult result;
        co_await LogIn(scheduler_, *sdk_, token, result);
        if (!sdk_->IsLoggedIn()) {
            console_("[AUTH, FB] Facebook registration failed: " + result.Error, true);
            co_return;
        }
        console_("[AUTH, FB] Facebook registration successful", false);
    }
    platform::async::CompletionSource<FacebookGraphResult> answer;
    sdk_->GraphGet("/me?fields=id,email", [answer](FacebookGraphResult graph) mutable { answer.TrySetResult(graph); });
    FacebookGraphResult graph;
    co_await AwaitOutsideSignIn(scheduler_, answer, std::move(token), graph);
    const auto id = graph.ResultDictionary.find("id");
    if (graph.Cancelled || !graph.Error.empty() || id == graph.ResultDictionary.end() || id->second.empty()) {
        const auto error = graph.Cancelled ? std::string("cancelled")
                                           : (graph.Error.empty() ? std::string("no id in the answer") : graph.Error);
        console_("[AUTH, FB] Facebook getting email and id failed: " + error, true);
        co_return;
    }
    console_("[AUTH, FB] Facebook getting email successful", false);
    const auto email = graph.ResultDictionary.find("email");
    account = std::make_shared<AuthDefaultUser>(id->second,
                                                email != graph.ResultDictionary.end() ? email->second : std::string(),
                                                sdk_->CurrentAccessToken().value_or(""));
}

Routine FacebookRegisterProvider::EnsureInitialized(CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    const auto sdk = sdkSetup_.Sdk;
    const ConsoleLine console = sdkSetup_.Console ? sdkSetup_.Console : [](const std::string&, bool) {};
    if (!sdk || !sdk->IsAvailable() || !sdkSetup_.Scheduler) {
        console("[AUTH, FB] Facebook SDK initialization failed", true);
        co_return;
    }
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        co_return;
    }
    platform::async::CompletionSource<bool> initialised;
    const auto setTimeScale = sdkSetup_.SetTimeScale;
    // The SDK keeps both callbacks past this wait, so they hold no reference to the provider or to the SDK itself.
    sdk->Init(
        [initialised, weakSdk = std::weak_ptr(sdk), console]() mutable {
            console("[AUTH, FB] Facebook SDK initialized.", false);
            if (const auto initialisedSdk = weakSdk.lock()) {
                initialisedSdk->ActivateApp();
            }
            initialised.TrySetResult(true);
        },
        [initialised, setTimeScale, console](bool isGameShown) mutable {
            if (setTimeScale) {
                setTimeScale(isGameShown ? 1.0 : 0.0);
            }
            if (!isGameShown) {
                console("[AUTH, FB] Facebook SDK initialization failed", true);
                initialised.TrySetResult(false);
            }
        });
    bool done = false;
    co_await AwaitOutsideSignIn(*sdkSetup_.Scheduler, initialised, std::move(token), done);
}

} // namespace domain
