/*
 * Replaces the platform sign-in services with in-memory objects that use no threads or network.
 * Callbacks run synchronously on the calling thread, either inside the call that started the
 * request or later inside an Answer method. Where an answer can be held back, one slot keeps the
 * callback: a new request of the same kind replaces it, and answering empties the slot before the
 * callback runs. The public fields are both the script and the record, so a test sets answers
 * before a call and reads counters and logged arguments after it.
 */
#pragma once
// Scripted identity providers for the sign-in tests: an identity service whose users, links and tokens the test
// sets up and inspects, a Facebook login, a Google sign-in, the Facebook SDK and Play Games that answer when the
// test says so.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/identity/facebook_login.hpp"
#include "platform/identity/facebook_sdk.hpp"
#include "platform/identity/google_sign_in.hpp"
#include "platform/identity/identity_auth.hpp"
#include "platform/identity/play_games.hpp"

namespace bh_test {

// Keeps one current user and a map from credential token to owning user. Its requests are answered
// before they return, with no way to hold an answer back. Users are shared pointers, so a change
// made by linking is visible to everyone who holds that user.
class FakeIdentityAuth final : public platform::identity::IdentityAuth
{
  public:
    using IdentityAuth::IdentityAuth;
    using Outcome = platform::identity::IdentityOutcome;

    bool IsAvailable(platform::identity::IdentityFeature) const override { return true; }
    void SignInAnonymously(OnOutcome onOutcome) override
    {
        ++anonymousSignIns;
        // An existing user is kept, whatever way it signed in, and only the counter goes up. The
        // first user made on a fresh fake is "anon-1".
        if (!current) {
            current = NewUser("anon-" + std::to_string(++made), "Firebase");
        }
        onOutcome(Success(current));
    }
    void SignInWithCredential(const platform::identity::IdentityCredential& credential, OnOutcome onOutcome) override
    {
        credentialSignIns.push_back(credential.Token);
        // The scripted answer bypasses the user handling: current stays as it was, even if the
        // answer reports success. The token has been logged by then.
        if (signInAnswer) {
            onOutcome(*signInAnswer);
            return;
        }
        const auto owner = owners.find(credential.Token);
        // A token with a known owner brings back that same user. An unknown one makes a new user
        // but is not entered in owners, which only linking or the test fills, so using it twice
        // gives two different users.
        current = owner != owners.end() ? owner->second : NewUser("cred-" + std::to_string(++made), "Firebase");
        onOutcome(Success(current));
    }
    void LinkWithCredential(const platform::identity::IdentityUser& user,
                            const platform::identity::IdentityCredential& credential, OnOutcome onOutcome) override
    {
        // Every attempt is logged, refused ones included, in the form "anon-1<-token".
        links.push_back(user.UserId + "<-" + credential.Token);
        // Linking is refused only if a different user owns the token; linking again to the same
        // user succeeds. The refusal changes neither current nor owners.
        if (owners.contains(credential.Token) && owners[credential.Token]->UserId != user.UserId) {
            Outcome outcome = Outcome::Failure("linked elsewhere");
            outcome.AccountLinkError = true;
            if (offerUpdatedCredential) {
                // The updated credential is the one passed in, so a caller that signs in with it
                // reaches the owner through the same token.
                outcome.UpdatedCredential = credential;
            }
            onOutcome(outcome);
            return;
        }
        // The link is written to current, while user serves only for the log and the ownership
        // check. A user must therefore be signed in, and callers should pass the current one.
        current->LinkedProviderIds.push_back(credential.ProviderId);
        owners[credential.Token] = current;
        onOutcome(Success(current));
    }
    std::shared_ptr<platform::identity::IdentityUser> CurrentUser() const override { return current; }
    void GetIdToken(const platform::identity::IdentityUser& user, bool forceRefresh, OnToken onToken) override
    {
        ++tokensIssued;
        lastRefreshForced = forceRefresh;
        // The running number makes each token different, so a test can tell a newly issued one
        // from one that was kept: "id-token-anon-1-1" is followed by "id-token-anon-1-2".
        onToken("id-token-" + user.UserId + "-" + std::to_string(tokensIssued), {});
    }
    void SignOut() override
    {
        ++signOuts;
        // Only current is cleared. Owners stay, so a later sign-in with a linked token returns to
        // the same user.
        current.reset();
    }
    void AttachStorage(std::shared_ptr<platform::storage::IProtectedStorage>) override {}

    // Does not sign the user in. It is public, so a test can also use it to fill owners with a
    // user who already holds a credential.
    std::shared_ptr<platform::identity::IdentityUser> NewUser(const std::string& id, const std::string& provider)
    {
        auto user = std::make_shared<platform::identity::IdentityUser>();
        user->UserId = id;
        user->ProviderId = provider;
        user->DisplayName = "Player " + id;
        return user;
    }

    std::shared_ptr<platform::identity::IdentityUser> current;
    // Which identity already owns a credential (by its token).
    std::map<std::string, std::shared_ptr<platform::identity::IdentityUser>> owners;
    // Set to false to play a refused link that brings no credential to go on with.
    bool offerUpdatedCredential = true;
    // When set, every sign-in with a credential answers this.
    std::optional<Outcome> signInAnswer;
    std::vector<std::string> links;
    std::vector<std::string> credentialSignIns;
    int anonymousSignIns = 0;
    int tokensIssued = 0;
    int signOuts = 0;
    bool lastRefreshForced = false;

  private:
    static Outcome Success(std::shared_ptr<platform::identity::IdentityUser> user)
    {
        Outcome outcome;
        outcome.Result = Outcome::Kind::Succeeded;
        outcome.User = std::move(user);
        return outcome;
    }
    // Counts anonymous and credential users together, so "anon-1" is followed by "cred-2" and ids
    // stay unique within one fake.
    int made = 0;
};

// A sign-in answered when the test calls Answer (or at once when answerAtOnce is set), as `succeed` says; counts the
// sign-ins and sign-outs.
struct ScriptedSignIn
{
    void Begin(std::function<void(bool)> answer)
    {
        ++signIns;
        // The callback is stored before the immediate answer, because Answer takes it from there.
        // An earlier callback still waiting is dropped without being called.
        pending = std::move(answer);
        if (answerAtOnce) {
            Answer(succeed);
        }
    }
    void Answer(bool success)
    {
        // Taken out before the call, so the callback may begin another sign-in without having it
        // wiped afterwards. The explicit reset is needed because a moved-from std::function has no
        // guaranteed state. A second Answer finds nothing and does nothing.
        auto answer = std::move(pending);
        pending = nullptr;
        if (answer) {
            answer(success);
        }
    }

    std::function<void(bool)> pending;
    bool answerAtOnce = true;
    // Read only for immediate answers; a test that calls Answer itself passes the result there.
    bool succeed = true;
    int signIns = 0;
    int signOuts = 0;
};

class FakeFacebookLogin final : public platform::identity::IFacebookLogin, public ScriptedSignIn
{
  public:
    // Each login object holds its own token, while the script and the counters are shared through
    // the owner. The owner must outlive its objects, and an object must still exist when its
    // sign-in is answered.
    struct Object final : platform::identity::IFacebookLoginObject
    {
        explicit Object(FakeFacebookLogin& owner) : owner_(owner) {}
        void SignIn(OnSignIn onSignIn) override
        {
            owner_.Begin([this, onSignIn](bool success) {
                if (success) {
                    // The owner's token is read when the answer comes, so a test may change it
                    // while the sign-in waits. A failed sign-in leaves an earlier token in place.
                    token = owner_.accessToken;
                }
                onSignIn(success, success ? "" : "User cancelled login", {"fb-1", "Ada", "ada@example.org"});
            });
        }
        std::optional<std::string> SavedAccessToken() const override
        {
            return token.empty() ? std::nullopt : std::optional(token);
        }
        void SignOut() override
        {
            ++owner_.signOuts;
            token.clear();
        }
        std::string token;
        FakeFacebookLogin& owner_;
    };

    bool IsAvailable() const override { return true; }
    std::shared_ptr<platform::identity::IFacebookLoginObject> NewLogin() override
    {
        return std::make_shared<Object>(*this);
    }

    std::string accessToken = "fb-access-token";
};

class FakeGoogleSignIn final : public platform::identity::IGoogleSignIn, public ScriptedSignIn
{
  public:
    bool IsAvailable() const override { return true; }
    void SignIn(OnSignIn onSignIn) override
    {
        Begin([this, onSignIn](bool success) {
            // Assigned on failure too, so a cancelled sign-in also drops a token held from before.
            hasToken = success;
            onSignIn(success, success ? "" : "The user canceled the sign-in flow.",
                     {"google-sub-7", "bea@example.org"});
        });
    }
    std::optional<std::string> SavedIdToken() const override
    {
        return hasToken ? std::optional(idToken) : std::nullopt;
    }
    bool HasToken() const override { return hasToken; }
    void SignOut() override
    {
        ++signOuts;
        hasToken = false;
    }

    std::string idToken = "google-id-token";
    // A test can set this directly to start with a saved token and no sign-in.
    bool hasToken = false;
};

// The Facebook SDK: logs in and answers graph requests at once with the scripted answers, or when the test calls
// AnswerLogin / AnswerGraph.
class FakeFacebookSdk final : public platform::identity::IFacebookSdk
{
  public:
    bool IsAvailable() const override { return true; }
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibility) override
    {
        ++inits;
        // Never answered at once, whatever answerAtOnce says. The test runs pendingInit and sets
        // initialized itself.
        pendingInit = std::move(onInitComplete);
        visibility = std::move(onVisibility);
    }
    void ActivateApp() override { ++activations; }
    bool IsLoggedIn() const override { return loggedIn; }
    std::optional<std::string> CurrentAccessToken() const override
    {
        return accessToken.empty() ? std::nullopt : std::optional(accessToken);
    }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, OnLogin onLogin) override
    {
        requestedPermissions = permissions;
        pendingLogin = std::move(onLogin);
        if (answerAtOnce) {
            AnswerLogin(loginAnswer);
        }
    }
    void GraphGet(const std::string& query, OnGraph onGraph) override
    {
        graphQueries.push_back(query);
        pendingGraph = std::move(onGraph);
        if (answerAtOnce) {
            AnswerGraph(graphAnswer);
        }
    }
    // A login that ends without error or cancel signs the player in with its access token.
    void AnswerLogin(const platform::identity::FacebookSdkLoginResult& result)
    {
        // The exchange empties the slot first, so the callback can start another login. With no
        // login waiting, the state stays untouched.
        if (auto answer = std::exchange(pendingLogin, nullptr)) {
            // The state is updated before the callback runs, so the callback already sees the new
            // login state and token. A cancelled or failed login clears loggedIn but keeps the old
            // accessToken.
            loggedIn = !result.Cancelled && result.Error.empty();
            if (loggedIn) {
                accessToken = result.AccessToken;
            }
            answer(result);
        }
    }
    void AnswerGraph(const platform::identity::FacebookGraphResult& result)
    {
        if (auto answer = std::exchange(pendingGraph, nullptr)) {
            answer(result);
        }
    }

    bool initialized = false;
    bool loggedIn = false;
    std::string accessToken;
    // Covers logins and graph requests together; to hold back only the graph answer, switch it off
    // after the login.
    bool answerAtOnce = true;
    platform::identity::FacebookSdkLoginResult loginAnswer{false, {}, "fb-sdk-id-token", "fb-sdk-access-token"};
    // Given for every query, whatever it asks; graphQueries shows what was requested.
    platform::identity::FacebookGraphResult graphAnswer{false, {}, {{"id", "fb-7"}, {"email", "cy@example.org"}}};
    std::vector<std::string> requestedPermissions;
    std::vector<std::string> graphQueries;
    std::function<void()> pendingInit;
    std::function<void(bool)> visibility;
    OnLogin pendingLogin;
    OnGraph pendingGraph;
    int inits = 0;
    int activations = 0;
};

// Play Games: answers the authentication and the code request at once with the scripted status and code, or when
// the test calls AnswerStatus / AnswerCode.
class FakePlayGames final : public platform::identity::IPlayGames
{
  public:
    bool IsAvailable() const override { return true; }
    void Activate() override { ++activations; }
    void Authenticate(OnStatus onStatus) override
    {
        pendingStatus = std::move(onStatus);
        if (answerAtOnce) {
            AnswerStatus(status);
        }
    }
    void RequestServerSideAccess(bool forceRefreshToken, OnCode onCode) override
    {
        // Keeps the refresh flag of each request in order, so its size is also the number of
        // requests.
        codeRequests.push_back(forceRefreshToken);
        pendingCode = std::move(onCode);
        if (answerAtOnce) {
            AnswerCode(code);
        }
    }
    void AnswerStatus(int answer)
    {
        if (auto pending = std::exchange(pendingStatus, nullptr)) {
            pending(answer);
        }
    }
    void AnswerCode(std::optional<std::string> answer)
    {
        if (auto pending = std::exchange(pendingCode, nullptr)) {
            pending(std::move(answer));
        }
    }

    int status = Success;
    // Clear it to play a code request that yields no code.
    std::optional<std::string> code = "play-server-code";
    bool answerAtOnce = true;
    std::vector<bool> codeRequests;
    OnStatus pendingStatus;
    OnCode pendingCode;
    int activations = 0;
};

} // namespace bh_test
