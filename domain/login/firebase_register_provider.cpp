#include "domain/login/firebase_register_provider.hpp"

#include <openssl/sha.h>

#include <algorithm>

#include "contract/codec/json.hpp"

namespace domain {

namespace {

using platform::identity::IdentityOutcome;
using platform::identity::IdentityUser;

std::string Named(const IdentityUser& user)
{
    return user.DisplayName + " (" + user.UserId + ")";
}

} // namespace

bool FirebaseRegisterProvider::IsAlreadyLinked(const IdentityUser& user, const std::string& providerId)
{
    return std::find(user.LinkedProviderIds.begin(), user.LinkedProviderIds.end(), providerId) !=
           user.LinkedProviderIds.end();
}

std::string FirebaseRegisterProvider::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(rawNonce.data()), rawNonce.size(), digest);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const auto byte : digest) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

platform::identity::IdentityAuth& FirebaseRegisterProvider::Auth()
{
    if (!sessions_->Identity || !sessions_->Identity->Auth) {
        throw std::invalid_argument("FirebaseAuth null, can't proceed further!");
    }
    return *sessions_->Identity->Auth;
}

Routine FirebaseRegisterProvider::IdToken(const IdentityUser& user, bool forceRefresh, std::string& token)
{
    platform::async::CompletionSource<std::string> idToken;
    Auth().GetIdToken(user, forceRefresh, [idToken](std::optional<std::string> value, std::string error) mutable {
        if (value) {
            idToken.TrySetResult(std::move(*value));
        } else {
            idToken.TrySetException(std::make_exception_ptr(std::runtime_error(error)));
        }
    });
    token = co_await idToken;
}

Routine FirebaseRegisterProvider::LinkOrSignIn(platform::identity::IdentityCredential credential,
                                               CancellationToken token, std::shared_ptr<IdentityUser>& user)
{
    user = nullptr;
    auto& auth = Auth();
    platform::async::CompletionSource<IdentityOutcome> answer;
    const auto onOutcome = [answer](IdentityOutcome outcome) mutable { answer.TrySetResult(std::move(outcome)); };
    IdentityOutcome outcome;
    const auto current = auth.CurrentUser();
    if (current && current->IsValid) {
        if (IsAlreadyLinked(*current, credential.ProviderId)) {
            user = current;
            co_return;
        }
        auth.LinkWithCredential(*current, credential, onOutcome);
        co_await AwaitOutside(answer, token, outcome);
        if (outcome.Result == IdentityOutcome::Kind::Succeeded) {
            user = outcome.User ? outcome.User : current;
            co_return;
        }
        console_("Error during authentication: " + outcome.Error, true);
        co_return;
    }
    auth.SignInWithCredential(credential, onOutcome);
    co_await AwaitOutside(answer, token, outcome);
    switch (outcome.Result) {
    case IdentityOutcome::Kind::Cancelled:
        console_("SignInAndRetrieveDataWithCredentialAsync was canceled.", true);
        break;
    case IdentityOutcome::Kind::Failed:
        console_("SignInAndRetrieveDataWithCredentialAsync encountered an error: " + outcome.Error, true);
        break;
    case IdentityOutcome::Kind::Succeeded:
        if (outcome.User) {
            console_("User signed in successfully: " + Named(*outcome.User), false);
            user = outcome.User;
        }
        break;
    }
}

// ---- Facebook

Routine FacebookFirebaseUniversalRegisterProvider::RegisterAsync(CancellationToken token, AuthUserPtr& account)
{
    sessions_->FacebookLoginObject = sessions_->Facebook->NewLogin();
    loginCompletionSource_ = UserSource();
    try {
        completeCallback_ = [this](bool state, const std::string& userId, const std::string& email) {
            OnLoginSuccess(state, userId, email);
        };
        sessions_->FacebookLoginObject->SignIn(
            [this](bool success, std::string error, platform::identity::FacebookUserInfo user) {
                OnSignIn(success, error, user);
            });
        std::shared_ptr<IdentityUser> user;
        co_await AwaitOutside(loginCompletionSource_, token, user);
        if (!user) {
            console_("FirebaseUser is null after Facebook Sign-In.", true);
            throw std::runtime_error("FirebaseUser is null after Facebook Sign-In.");
        }
        std::string idToken;
        co_await IdToken(*user, true, idToken);
        account = std::make_shared<AuthFirebaseUser>(*user, idToken);
    } catch (const std::exception& error) {
        completeCallback_ = nullptr;
        console_(std::string("Registration failed: ") + error.what(), true);
        throw;
    }
}

void FacebookFirebaseUniversalRegisterProvider::OnSignIn(bool success, const std::string& error,
                                                         const platform::identity::FacebookUserInfo& user)
{
    auto callback = std::move(completeCallback_);
    completeCallback_ = nullptr;
    if (success) {
        const contract::Json info = {{"id", user.Id}, {"name", user.Name}, {"email", user.Email}};
        console_("FacebookFirebaseUniversalRegisterProvider::OnSignIn - user: " +
                     info.dump(-1, ' ', false, contract::Json::error_handler_t::replace),
                 false);
        if (callback) {
            callback(true, user.Id, user.Email);
        }
        return;
    }
    console_("FacebookFirebaseUniversalRegisterProvider::OnSignIn - error: " + error, true);
    if (callback) {
        callback(false, {}, {});
    }
    loginCompletionSource_.TrySetResult(nullptr);
}

void FacebookFirebaseUniversalRegisterProvider::OnLoginSuccess(bool state, const std::string&, const std::string&)
{
    console_(std::string("OnLoginSuccess: ") + (state ? "True" : "False"), false);
    if (!state) {
        return;
    }
    const auto accessToken =
        sessions_->FacebookLoginObject ? sessions_->FacebookLoginObject->SavedAccessToken() : std::nullopt;
    platform::identity::IdentityCredential credential{
        platform::identity::FacebookProviderId, accessToken.value_or(""), {}, {}};
    if (!credential.IsValid()) {
        loginCompletionSource_.TrySetResult(nullptr);
        return;
    }
    GetFirebaseUser(credential);
}

void FacebookFirebaseUniversalRegisterProvider::GetFirebaseUser(
    const platform::identity::IdentityCredential& credential)
{
    platform::identity::IdentityAuth* auth = nullptr;
    try {
        auth = &Auth();
    } catch (const std::exception& error) {
        console_(std::string("Error during authentication: ") + error.what(), true);
        loginCompletionSource_.TrySetResult(nullptr);
        return;
    }
    const auto current = auth->CurrentUser();
    if (!current) {
        SignInWith(credential, "User signed in successfully: ");
        return;
    }
    if (IsAlreadyLinked(*current, platform::identity::FacebookProviderId)) {
        loginCompletionSource_.TrySetResult(current);
        return;
    }
    auth->LinkWithCredential(*current, credential,
                             [this](IdentityOutcome outcome) { Finish(outcome, "Credential linked to user: "); });
}

void FacebookFirebaseUniversalRegisterProvider::SignInWith(const platform::identity::IdentityCredential& credential,
                                                           const std::string& line)
{
    Auth().SignInWithCredential(credential, [this, line](IdentityOutcome outcome) { Finish(outcome, line); });
}

void FacebookFirebaseUniversalRegisterProvider::Finish(const IdentityOutcome& outcome, const std::string& line)
{
    if (outcome.Result == IdentityOutcome::Kind::Succeeded && outcome.User) {
        console_(line + Named(*outcome.User), false);
        loginCompletionSource_.TrySetResult(outcome.User);
        return;
    }
    if (outcome.AccountLinkError) {
        if (outcome.UpdatedCredential && outcome.UpdatedCredential->IsValid()) {
            SignInWith(*outcome.UpdatedCredential, "User signed in with updated credential: ");
            return;
        }
        console_("Error during authentication: Account exists with different credentials, but no updated credential "
                 "is available.",
                 true);
        loginCompletionSource_.TrySetResult(nullptr);
        return;
    }
    if (outcome.ErrorCode == 6) {
        console_("Account exists with different credentials, cannot proceed.", true);
    }
    console_("Error during authentication: " + outcome.Error, true);
    loginCompletionSource_.TrySetResult(nullptr);
}

// ---- Google

Routine GmailRegisterProvider::RegisterAsync(CancellationToken token, AuthUserPtr& account)
{
    loginCompletionSource_ = AccountSource();
    try {
        completeCallback_ = [this](bool state, const std::string& userId, const std::string& email) {
            OnLoginSuccess(state, userId, email);
        };
        sessions_->Google->SignIn([this](bool success, std::string error, platform::identity::GoogleUserInfo user) {
            OnSignIn(success, error, user);
        });
        AuthUserPtr signedIn;
        co_await AwaitOutside(loginCompletionSource_, token, signedIn);
        if (!signedIn) {
            console_("FirebaseUser is null after Google Sign-In.", true);
            throw std::runtime_error("FirebaseUser is null after Google Sign-In.");
        }
        account = signedIn;
    } catch (const std::exception& error) {
        completeCallback_ = nullptr;
        console_(std::string("Registration failed: ") + error.what(), true);
        throw;
    }
}

void GmailRegisterProvider::OnSignIn(bool success, const std::string& error,
                                     const platform::identity::GoogleUserInfo& user)
{
    auto callback = std::move(completeCallback_);
    completeCallback_ = nullptr;
    if (success) {
        const contract::Json info = {{"sub", user.Sub}, {"email", user.Email}};
        console_("GmailRegisterProvider::OnSignIn - user: " +
                     info.dump(-1, ' ', false, contract::Json::error_handler_t::replace),
                 false);
        if (callback) {
            callback(true, user.Sub, user.Email);
        }
        return;
    }
    console_("GmailRegisterProvider::OnSignIn - error: " + error, true);
    if (callback) {
        callback(false, {}, {});
    }
    loginCompletionSource_.TrySetResult(nullptr);
}

void GmailRegisterProvider::OnLoginSuccess(bool state, const std::string& userId, const std::string& email)
{
    console_(std::string("OnLoginSuccess: ") + (state ? "True" : "False"), false);
    if (!state) {
        return;
    }
    const auto idToken = sessions_->Google->SavedIdToken();
    if (!idToken) {
        loginCompletionSource_.TrySetResult(nullptr);
        return;
    }
    loginCompletionSource_.TrySetResult(std::make_shared<AuthDefaultUser>(userId, email, *idToken));
}

// ---- Firebase

Routine FirebaseAuthProvider::RegisterAsync(CancellationToken, AuthUserPtr& account)
{
    const auto user = Auth().CurrentUser();
    if (!user) {
        console_("FirebaseUser is null after Google Sign-In.", true);
        throw std::runtime_error("FirebaseUser is null after Google Sign-In.");
    }
    std::string idToken;
    co_await IdToken(*user, true, idToken);
    account = std::make_shared<AuthFirebaseUser>(*user, idToken);
}

} // namespace domain
