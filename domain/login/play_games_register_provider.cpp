/*
 * Signs in through Play Games in a chain where each step needs the result before it: authenticate,
 * fetch the server access code, turn it into a credential, link or sign in, read the ID token. A
 * refused sign-in, a blank code or a missing user ends the routine early with a null account, so
 * callers have to test the account.
 */
#include "domain/login/play_games_register_provider.hpp"

#include <optional>
#include <stdexcept>

#include "domain/login/email_verification_service.hpp"

namespace domain {

void PlayGamesRegisterProvider::EnsureInitialized()
{
    // The flag is set after Activate, so an Activate that throws is tried again on the next call.
    if (!isInit_) {
        playGames_->Activate();
        isInit_ = true;
    }
}

platform::identity::IdentityCredential PlayGamesRegisterProvider::GetFirebaseAuthData(const std::string& authCode)
{
    platform::identity::IdentityCredential credential{platform::identity::PlayGamesProviderId, authCode, {}, {}};
    if (!credential.IsValid()) {
        throw std::invalid_argument("Credential is null!");
    }
    return credential;
}

Routine PlayGamesRegisterProvider::RegisterAsync(CancellationToken token, AuthUserPtr& account)
{
    // Cleared first, so neither an early return nor a cancellation leaves the account of an
    // earlier call behind.
    account = nullptr;
    EnsureInitialized();
    token.ThrowIfCancellationRequested();
    platform::async::CompletionSource<int> status;
    playGames_->Authenticate([status](int answer) mutable { status.TrySetResult(answer); });
    int signedIn = -1;
    co_await AwaitOutside(status, token, signedIn);
    if (signedIn != platform::identity::IPlayGames::Success) {
        console_("[AUTH, GOOGLE] Fail sign in!", false);
        co_return;
    }
    platform::async::CompletionSource<std::optional<std::string>> code;
    playGames_->RequestServerSideAccess(
        false, [code](std::optional<std::string> answer) mutable { code.TrySetResult(std::move(answer)); });
    std::optional<std::string> authCode;
    co_await AwaitOutside(code, token, authCode);
    if (!authCode || IsBlank(*authCode)) {
        co_return;
    }
    std::shared_ptr<platform::identity::IdentityUser> user;
    co_await LinkOrSignIn(GetFirebaseAuthData(*authCode), token, user);
    if (!user) {
        co_return;
    }
    std::string idToken;
    co_await IdToken(*user, false, idToken);
    account = std::make_shared<AuthFirebaseUser>(*user, idToken);
}

} // namespace domain
