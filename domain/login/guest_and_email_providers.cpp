/*
 * Runs the anonymous identity sign-in and builds the login requests of guests and e-mail players.
 * SignIn turns two callbacks, the sign-in and then the token fetch, into results it awaits in
 * turn; both RegisterAsync methods wrap its user and token in their own account type. The request
 * methods ignore that account and work from the device fields and, for e-mail, the stored
 * verification data.
 */
#include "domain/login/guest_and_email_providers.hpp"

#include <stdexcept>

#include "platform/async/completion_source.hpp"

namespace domain {

namespace {

using platform::identity::IdentityOutcome;

} // namespace

Routine AnonymousIdentitySignIn::SignIn(std::shared_ptr<platform::identity::IdentityUser>& user, std::string& token)
{
    // Covers both a missing holder and a holder whose Auth is not set; either ends in the
    // exception below.
    const auto auth = identity_ ? identity_->Auth : nullptr;
    if (!auth) {
        throw std::invalid_argument("FirebaseAuth null, can't proceed further!");
    }
    platform::async::CompletionSource<IdentityOutcome> signedIn;
    auth->SignInAnonymously([signedIn](IdentityOutcome outcome) mutable { signedIn.TrySetResult(std::move(outcome)); });
    const auto outcome = co_await signedIn;
    switch (outcome.Result) {
    case IdentityOutcome::Kind::Cancelled:
        // The prefix tells the two callers apart: the e-mail provider logs "Email
        // SignInAnonymouslyAsync was canceled.", the guest provider the same line without "Email
        // ". A cancelled sign-in leaves here as a runtime error, like a failed one.
        console_(prefix_ + "SignInAnonymouslyAsync was canceled.", true);
        throw std::runtime_error(prefix_ + "SignInAnonymouslyAsync was canceled.");
    case IdentityOutcome::Kind::Failed:
        console_(prefix_ + "SignInAnonymouslyAsync encountered an error: " + outcome.Error, true);
        throw std::runtime_error(prefix_ + "SignInAnonymouslyAsync encountered an error: " + outcome.Error);
    case IdentityOutcome::Kind::Succeeded:
        break;
    }
    // A success can still carry a null user, and the lines below dereference it.
    if (!outcome.User) {
        throw std::runtime_error("The identity service signed in no user");
    }
    console_("User signed in successfully: " + outcome.User->DisplayName + " (" + outcome.User->UserId + ")", false);

    platform::async::CompletionSource<std::string> idToken;
    auth->GetIdToken(*outcome.User, true, [idToken](std::optional<std::string> value, std::string error) mutable {
        // The presence of a value decides, not the error text: a present but empty string still
        // counts as a token.
        if (value) {
            idToken.TrySetResult(std::move(*value));
        } else {
            idToken.TrySetException(std::make_exception_ptr(std::runtime_error(error)));
        }
    });
    // Both outputs are written only once the token has arrived, so a failure at any step leaves
    // the caller's variables untouched.
    token = co_await idToken;
    user = outcome.User;
}

Routine AnonymousFirebaseRegisterProvider::RegisterAsync(CancellationToken, AuthUserPtr& account)
{
    std::shared_ptr<platform::identity::IdentityUser> user;
    std::string token;
    co_await signIn_.SignIn(user, token);
    // Dereferencing is sound because SignIn either throws or sets a non-null user.
    account = std::make_shared<AuthFirebaseUser>(*user, token);
}

Routine EmailAnonymousFirebaseRegisterProvider::RegisterAsync(CancellationToken, AuthUserPtr& account)
{
    std::shared_ptr<platform::identity::IdentityUser> user;
    std::string token;
    co_await signIn_.SignIn(user, token);
    // The address comes from the verification data, since the anonymous identity supplies only the
    // user id and token here.
    account = std::make_shared<AuthDefaultUser>(user->UserId, emails_->GetVerificationData().Email, token);
}

Routine GuestLoginRequestProvider::CreateLoginRequestAsync(AuthUserPtr, CancellationToken token,
                                                           std::optional<net::rest::LoginRequest>& request)
{
    token.ThrowIfCancellationRequested();
    request = CreateBaseRequest<contract::GuestLoginRequest>();
    // Without this statement the body would hold no coroutine keyword and would not compile as a
    // coroutine.
    co_return;
}

Routine EmailLoginRequestProvider::CreateLoginRequestAsync(AuthUserPtr, CancellationToken token,
                                                           std::optional<net::rest::LoginRequest>& request)
{
    token.ThrowIfCancellationRequested();
    const auto data = emails_->GetVerificationData();
    // A blank code leaves the request empty, which tells the caller that none can be made.
    if (IsBlank(data.VerificationCode)) {
        co_return;
    }
    auto email = CreateBaseRequest<contract::LoginWithEmailRequest>();
    email.VerificationCode = data.VerificationCode;
    email.Email = data.Email;
    request = std::move(email);
}

} // namespace domain
