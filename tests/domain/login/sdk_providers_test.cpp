// The mobile sign-in routes over scripted SDKs: Facebook through its SDK (into an identity-service user, or into the
// Facebook account with its graph id and e-mail), its initialisation, and Play Games; their failure lines, the
// caller's cancellation, the 120 s limit on a hand-ticked clock, and no secret in any log line.
#include <gtest/gtest.h>

#include <functional>

#include "domain/login/facebook_sdk_register_providers.hpp"
#include "domain/login/play_games_register_provider.hpp"
#include "tests/support/identity_fakes.hpp"

namespace domain {
namespace {

using platform::identity::FacebookGraphResult;
using platform::identity::FacebookSdkLoginResult;
using platform::identity::IdentityOutcome;

// Cancellation and the time limit end up as text in error. A refusal by an SDK or by the identity
// service ends normally instead, with no account and an empty error, so tests of those look at the
// log lines.
platform::async::Routine Register(IRegisterProvider& provider, CancellationToken token, AuthUserPtr* account,
                                  std::string* error, bool* done)
{
    try {
        co_await provider.RegisterAsync(token, *account);
    } catch (const std::exception& e) {
        *error = e.what();
    }
    *done = true;
}

struct Case
{
    const char* name;
    std::function<void()> setUp;
    const char* userId; // "": no account
    const char* logged; // "": no line looked for
    // Counts attempts, not successes: a refused link is counted as well.
    std::size_t links = 0;
};

// Builds the providers directly, without a container. The scheduler moves only when a test ticks
// it, the fakes stand for the SDKs and the identity service, and all providers write their lines
// through console into one list.
class SdkProviders : public ::testing::Test
{
  protected:
    SdkProviders()
    {
        auto firebase = std::make_shared<platform::identity::FirebaseService>(nullptr, nullptr);
        firebase->Auth = identity;
        // The sessions object is shared by the providers that end in an identity user, and reaches
        // the fake through the service's Auth.
        sessions = std::make_shared<IdentitySessions>(firebase, nullptr, nullptr, [](const std::string&) {});
    }

    struct Registered
    {
        AuthUserPtr account;
        std::string error;
        bool done = false;
    };
    // The routine writes through plain pointers into the returned object. A test whose sign-in is
    // still waiting must therefore keep the result; it may be dropped once the sign-in has
    // finished.
    std::shared_ptr<Registered> Run(IRegisterProvider& provider, CancellationToken token = {})
    {
        auto out = std::make_shared<Registered>();
        scheduler.Start(Register(provider, token, &out->account, &out->error, &out->done));
        return out;
    }
    // One case on fresh fakes, with the checks every case shares.
    std::shared_ptr<Registered> RunCase(IRegisterProvider& provider, const Case& c)
    {
        *identity = bh_test::FakeIdentityAuth(identity->App);
        *sdk = bh_test::FakeFacebookSdk();
        *playGames = bh_test::FakePlayGames();
        lines.clear();
        // Has to follow the resets, which would wipe out its changes. The resets assign into the
        // existing fakes and do not replace the pointers, so a provider made before the loop works
        // with the fresh state.
        c.setUp();
        auto out = Run(provider);
        // No tick has run, so with fakes that answer at once the whole sign-in must finish inside
        // Run.
        EXPECT_TRUE(out->done);
        // Every failure in these tables ends with a log line or quietly, not with an exception.
        EXPECT_EQ(out->error, "");
        EXPECT_EQ(out->account ? out->account->UserId() : "", c.userId);
        EXPECT_TRUE(*c.logged == '\0' || Logged(c.logged));
        EXPECT_EQ(identity->links.size(), c.links);
        return out;
    }
    // Each frame moves the scaled and the unscaled time by a third of a second, so Tick(348) is
    // 116 s and Tick(24) another 8 s.
    void Tick(int frames)
    {
        platform::frame::FrameTime time;
        time.deltaTime = time.unscaledDeltaTime = 1.0 / 3.0;
        for (int frame = 0; frame < frames; ++frame) {
            scheduler.Tick(time);
        }
    }
    bool Logged(const std::string& text) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    FacebookFirebaseAndroidRegisterProvider FacebookFirebase() { return {sessions, console, scheduler, sdk}; }
    // Takes no sessions, because this provider ends in the Facebook account itself and needs no
    // identity user.
    FacebookAndroidRegisterProvider FacebookAccount() { return {sdk, console, scheduler}; }
    PlayGamesRegisterProvider PlayGames() { return {sessions, console, scheduler, playGames}; }
    // Makes the guest the current user and returns it, so a case can add linked providers or mark
    // it invalid afterwards.
    std::shared_ptr<platform::identity::IdentityUser> Guest()
    {
        identity->current = identity->NewUser("guest-1", "Firebase");
        return identity->current;
    }
    // Starts from a failure for the sake of its error text and then sets the kind, so one helper
    // serves both cancelled and failed answers.
    static IdentityOutcome Answer(IdentityOutcome::Kind kind, const std::string& error)
    {
        auto outcome = IdentityOutcome::Failure(error);
        outcome.Result = kind;
        return outcome;
    }

    platform::async::Scheduler scheduler;
    std::shared_ptr<bh_test::FakeIdentityAuth> identity =
        std::make_shared<bh_test::FakeIdentityAuth>(std::make_shared<platform::identity::IdentityApp>());
    std::shared_ptr<IdentitySessions> sessions;
    std::shared_ptr<bh_test::FakeFacebookSdk> sdk = std::make_shared<bh_test::FakeFacebookSdk>();
    std::shared_ptr<bh_test::FakePlayGames> playGames = std::make_shared<bh_test::FakePlayGames>();
    std::vector<std::string> lines;
    // Writes into lines, which is declared before it. The second argument is dropped, so tests
    // find a line whatever its flag.
    ConsoleLine console = [this](const std::string& line, bool) { lines.push_back(line); };
};

// What happens after the login depends on the identity service's current user. With none, the
// credential signs in a new user, cred-1; a guest gets the link and keeps its id; a user already
// linked is kept without another link call.
TEST_F(SdkProviders, FacebookIntoAnIdentityUserSignsInLinksOrFails)
{
    const std::vector<Case> cases = {
        {"a signed-in player with a token answers at once",
         [&] {
             sdk->loggedIn = true;
             // A saved token together with loggedIn lets the provider skip the login, which the
             // permissions check below confirms.
             sdk->accessToken = "fb-saved-token";
         },
         "cred-1", "User signed in successfully: Player cred-1 (cred-1)"},
        {"a login links to the guest", [&] { Guest(); }, "guest-1", "[AUTH, FB] Facebook registration successful", 1},
        {"an already linked user is kept",
         [&] { Guest()->LinkedProviderIds = {platform::identity::FacebookProviderId}; }, "guest-1",
         "[AUTH, FB] Facebook registration successful"},
        {"a refused link",
         [&] {
             Guest();
             // The token the login will return already belongs to somebody else, so the link to
             // the guest is tried once and refused.
             identity->owners["fb-sdk-access-token"] = identity->NewUser("x", "F");
         },
         "", "Error during authentication: linked elsewhere", 1},
        {"a failed login",
         [&] {
             // The fields are cancelled, error text, id token and access token. This answer and
             // the cancelled one take the same way out and differ just in the text they log.
             sdk->loginAnswer = {false, "Login failed", {}, {}};
         },
         "", "[AUTH, FB] Facebook registration failed: Login failed"},
        {"a cancelled login",
         [&] {
             sdk->loginAnswer = {true, "User cancelled login", {}, {}};
         },
         "", "[AUTH, FB] Facebook registration failed: User cancelled login"},
        {"a cancelled identity sign-in", [&] { identity->signInAnswer = Answer(IdentityOutcome::Kind::Cancelled, ""); },
         "", "SignInAndRetrieveDataWithCredentialAsync was canceled."},
        {"a failed identity sign-in",
         [&] { identity->signInAnswer = Answer(IdentityOutcome::Kind::Failed, "network down"); }, "",
         "SignInAndRetrieveDataWithCredentialAsync encountered an error: network down"},
    };
    // One provider serves all cases, so it must keep nothing from one sign-in that would change
    // the next.
    auto provider = FacebookFirebase();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = RunCase(provider, c);
        // Only the first case sets this token, so it marks the run in which no login is expected.
        const bool atOnce = sdk->accessToken == "fb-saved-token";
        if (out->account) {
            EXPECT_TRUE(identity->lastRefreshForced);
            // The text is the user id followed by a counter, as in id-token-guest-1-1. The fake is
            // fresh for each case, so 1 means that a single token was issued.
            EXPECT_EQ(out->account->Token(), "id-token-" + std::string(c.userId) + "-1");
        }
        const std::vector<std::string> permissions = {"public_profile", "email"};
        EXPECT_EQ(sdk->requestedPermissions, atOnce ? std::vector<std::string>{} : permissions);
    }
}

TEST_F(SdkProviders, ALoginWithANonceSignsInWithItsIdTokenAndALoginWithoutTokensHasNoCredential)
{
    sdk->loggedIn = true;
    const FacebookSdkLoginResult result{false, {}, "fb-sdk-id-token", "fb-sdk-access-token"};
    // With a nonce the credential is built from the id token and the nonce, and the access token
    // goes along with it.
    const auto credential = FacebookFirebaseRegisterProvider::GetFirebaseAuthData(result, "raw-nonce");
    EXPECT_EQ(credential.IdToken, "fb-sdk-id-token");
    EXPECT_EQ(credential.Token, "fb-sdk-access-token");
    EXPECT_EQ(credential.RawNonce, "raw-nonce");

    auto provider = FacebookFirebase();
    struct Outcome
    {
        AuthUserPtr account;
        std::string error;
    };
    const auto handle = [&](FacebookSdkLoginResult login, std::optional<std::string> nonce) {
        auto out = std::make_shared<Outcome>();
        // The lambda captures nothing and gets everything as parameters. It is a temporary that is
        // gone after this statement, while a routine that waits goes on; the parameters live in
        // the routine itself, but captures would not. The provider is passed by reference and
        // outlives the calls.
        scheduler.Start([](FacebookFirebaseRegisterProvider& p, FacebookSdkLoginResult l, std::optional<std::string> n,
                           std::shared_ptr<Outcome> o) -> platform::async::Routine {
            try {
                co_await p.HandleLoginResult(std::move(l), std::move(n), {}, o->account);
            } catch (const std::exception& e) {
                o->error = e.what();
            }
        }(provider, std::move(login), std::move(nonce), out));
        return out;
    };
    const auto withNonce = handle(result, "raw-nonce");
    ASSERT_TRUE(withNonce->account);
    // The fake records a credential sign-in by its access token. One entry shows that the login
    // result led to exactly one sign-in.
    EXPECT_EQ(identity->credentialSignIns, (std::vector<std::string>{"fb-sdk-access-token"}));
    // Without a nonce the SDK's current token decides; a login without any token makes no credential.
    EXPECT_EQ(handle({}, "raw-nonce")->error, "Credential is null!");
    EXPECT_EQ(handle({}, std::nullopt)->error, "Credential is null!");
    // The login result is the same one that worked above, but the SDK no longer reports a
    // signed-in player. That must be checked before the tokens are used, and it ends in a log
    // line, not an exception.
    sdk->loggedIn = false;
    EXPECT_FALSE(handle(result, "raw-nonce")->account);
    EXPECT_TRUE(Logged("[AUTH, FB] Facebook registration failed: "));
}

// This route takes two steps, the login and a graph request for id and e-mail, and either can
// fail. The id is required, since it becomes the account's user id.
TEST_F(SdkProviders, FacebookIntoItsOwnAccountFetchesIdAndEmail)
{
    const std::vector<Case> cases = {
        {"a login, then the graph answer", [] {}, "fb-7", "[AUTH, FB] Facebook getting email successful"},
        {"a signed-in player with a token is fetched at once",
         [&] {
             sdk->loggedIn = true;
             sdk->accessToken = "fb-saved-token";
         },
         "fb-7", "[AUTH, FB] Facebook getting email successful"},
        {"a graph error",
         [&] {
             // The fields are cancelled, error text and the answer's values.
             sdk->graphAnswer = {false, "(#100) error", {}};
         },
         "", "[AUTH, FB] Facebook getting email and id failed: (#100) error"},
        {"a cancelled graph request",
         [&] {
             // There is no error text to show, so the provider logs the word cancelled in its
             // place.
             sdk->graphAnswer = {true, {}, {}};
         },
         "", "[AUTH, FB] Facebook getting email and id failed: cancelled"},
        {"a graph answer without an id",
         [&] {
             // The request succeeds and brings an e-mail, but without an id no account can be
             // made.
             sdk->graphAnswer = {false, {}, {{"email", "cy@example.org"}}};
         },
         "", "[AUTH, FB] Facebook getting email and id failed: no id in the answer"},
        {"a failed login",
         [&] {
             sdk->loginAnswer = {true, "User cancelled login", {}, {}};
         },
         "", "[AUTH, FB] Facebook registration failed: User cancelled login"},
    };
    auto provider = FacebookAccount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = RunCase(provider, c);
        const bool atOnce = sdk->accessToken == "fb-saved-token";
        // The line is written just before the login starts, so it must be missing when the saved
        // token is used.
        EXPECT_EQ(Logged("[AUTH, FB] before login"), !atOnce);
        if (out->account) {
            EXPECT_EQ(out->account->Email(), "cy@example.org");
            // The account carries the token that was actually used: the saved one, or the one from
            // the new login.
            EXPECT_EQ(out->account->Token(), atOnce ? "fb-saved-token" : "fb-sdk-access-token");
            EXPECT_EQ(sdk->graphQueries, (std::vector<std::string>{"/me?fields=id,email"}));
        }
    }
    // On a platform without the SDK the sign-in must still end at once, with the SDK's own reason
    // in the line.
    FacebookAndroidRegisterProvider unavailable(std::make_shared<platform::identity::UnavailableFacebookSdk>(), console,
                                                scheduler);
    lines.clear();
    const auto out = Run(unavailable);
    ASSERT_TRUE(out->done);
    EXPECT_FALSE(out->account);
    EXPECT_TRUE(Logged(std::string("[AUTH, FB] Facebook registration failed: ") +
                       platform::identity::UnavailableFacebookSdk::Unavailable));
}

// A server code from Play Games becomes an identity credential, which is linked to a valid current
// user or else used to sign in. Without a usable code, or after a failed authentication, the
// identity service is not asked. The cases with no expected text are judged by their user id and
// link count.
TEST_F(SdkProviders, PlayGamesLinksOrSignsInWithItsCode)
{
    const std::vector<Case> cases = {
        {"no current user: a sign-in", [] {}, "cred-1", "User signed in successfully: Player cred-1 (cred-1)"},
        {"a guest is linked", [&] { Guest(); }, "guest-1", "", 1},
        {"an already linked guest is kept",
         [&] { Guest()->LinkedProviderIds = {platform::identity::PlayGamesProviderId}; }, "guest-1", ""},
        {"an invalid current user: a sign-in", [&] { Guest()->IsValid = false; }, "cred-1", "User signed in"},
        {"a failed authentication", [&] { playGames->status = 1; }, "", "[AUTH, GOOGLE] Fail sign in!"},
        {"no code", [&] { playGames->code = std::nullopt; }, "", ""},
        {"an empty code", [&] { playGames->code = ""; }, "", ""},
        {"a white-space code", [&] { playGames->code = " \t\n"; }, "", ""},
        {"a cancelled sign-in", [&] { identity->signInAnswer = Answer(IdentityOutcome::Kind::Cancelled, ""); }, "",
         "SignInAndRetrieveDataWithCredentialAsync was canceled."},
        {"a failed sign-in", [&] { identity->signInAnswer = Answer(IdentityOutcome::Kind::Failed, "bad code"); }, "",
         "SignInAndRetrieveDataWithCredentialAsync encountered an error: bad code"},
    };
    auto playGamesProvider = PlayGames();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = RunCase(playGamesProvider, c);
        if (out->account) {
            // Unlike the Facebook route, this one takes the token without forcing a refresh.
            EXPECT_FALSE(identity->lastRefreshForced);
            // One entry means that the code was asked for once, with false as its argument.
            EXPECT_EQ(playGames->codeRequests, std::vector<bool>{false});
        }
    }
    // EXPECT_THROW sees just the type, so the inner catch compares the message and throws again
    // for the outer check.
    EXPECT_THROW(
        {
            try {
                PlayGamesRegisterProvider::GetFirebaseAuthData("");
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Credential is null!");
                throw;
            }
        },
        std::invalid_argument);

    // The platform is activated once for the provider's life.
    *playGames = bh_test::FakePlayGames();
    // The provider used in the table has already activated the platform during its first case, so
    // the count needs a new provider along with the fresh fake.
    auto provider = PlayGames();
    Run(provider);
    Run(provider);
    EXPECT_EQ(playGames->activations, 1);

    // Without Play Games on the device nothing reaches the identity service.
    *identity = bh_test::FakeIdentityAuth(identity->App);
    lines.clear();
    PlayGamesRegisterProvider desktop(sessions, console, scheduler,
                                      std::make_shared<platform::identity::UnavailablePlayGames>());
    const auto out = Run(desktop);
    ASSERT_TRUE(out->done);
    EXPECT_FALSE(out->account);
    EXPECT_TRUE(Logged("[AUTH, GOOGLE] Fail sign in!"));
    EXPECT_TRUE(identity->credentialSignIns.empty());
}

// Five waiting points, each tried in three ways: a token cancelled beforehand, a token cancelled
// during the wait, and no answer until the time limit.
TEST_F(SdkProviders, EveryWaitEndsWhenCancelledOrAfter120Seconds)
{
    sdk->answerAtOnce = false;
    auto facebookFirebase = FacebookFirebase();
    auto facebookAccount = FacebookAccount();
    auto playGamesProvider = PlayGames();
    struct Waiting
    {
        const char* name;
        IRegisterProvider* provider;
        std::function<void()> setUp;
    };
    const std::vector<Waiting> waits = {
        {"Facebook into an identity user, at the login", &facebookFirebase, [] {}},
        {"Facebook into its account, at the login", &facebookAccount, [] {}},
        {"Facebook into its account, at the graph request", &facebookAccount,
         [&] {
             // Being signed in with a token skips the login, so the wait is at the graph request.
             sdk->loggedIn = true;
             sdk->accessToken = "fb-saved-token";
         }},
        {"Play Games, at the authentication", &playGamesProvider, [&] { playGames->answerAtOnce = false; }},
        {"Play Games, at the code", &playGamesProvider, [&] { playGames->answerAtOnce = false; }},
    };
    for (const auto& wait : waits) {
        SCOPED_TRACE(wait.name);
        // Gives each of the three tries fresh fakes. A fresh Facebook fake answers at once, so
        // that is switched off again here, and setUp comes last because it changes the new fakes.
        const auto reset = [&] {
            *sdk = bh_test::FakeFacebookSdk();
            sdk->answerAtOnce = false;
            *playGames = bh_test::FakePlayGames();
            wait.setUp();
        };
        const auto start = [&](CancellationToken token) {
            auto out = Run(*wait.provider, token);
            // The wait for the code is reached only after a successful authentication, so status 0
            // is answered first. The case is recognised by the end of its name, so a new case
            // whose name ends in code gets this answer too.
            if (std::string(wait.name).ends_with("code")) {
                playGames->AnswerStatus(0);
            }
            return out;
        };

        reset();
        platform::async::CancellationTokenSource before;
        // With a token cancelled in advance the provider must throw before it asks an SDK for
        // anything, which the check of the recorded requests shows.
        before.Cancel();
        const auto early = start(before.Token());
        ASSERT_TRUE(early->done);
        EXPECT_EQ(early->error, platform::async::OperationCanceledError().what());
        EXPECT_TRUE(sdk->requestedPermissions.empty() && sdk->graphQueries.empty() && !playGames->pendingStatus);

        reset();
        platform::async::CancellationTokenSource during;
        const auto cancelled = start(during.Token());
        EXPECT_FALSE(cancelled->done);
        during.Cancel();
        // No tick has run since Cancel, so the wait ends through the token and not through the
        // scheduler.
        ASSERT_TRUE(cancelled->done);
        EXPECT_EQ(cancelled->error, platform::async::OperationCanceledError().what());

        reset();
        const auto timedOut = start({});
        Tick(348); // 116 s
        EXPECT_FALSE(timedOut->done);
        // Together 372 frames, or 124 s, which takes the wait past the limit of 120 s.
        Tick(24);
        ASSERT_TRUE(timedOut->done);
        EXPECT_EQ(timedOut->error, "The sign-in timed out");
        // A late answer changes nothing.
        sdk->AnswerLogin(sdk->loginAnswer);
        // All late answers are given in each case, whichever one the provider was waiting for. A
        // routine that has already ended must not fill in the account any more.
        sdk->AnswerGraph(sdk->graphAnswer);
        playGames->AnswerStatus(0);
        playGames->AnswerCode("late-code");
        EXPECT_FALSE(timedOut->account);
    }
}

TEST_F(SdkProviders, TheSdkIsInitialisedOnceAndAHiddenGameEndsTheWait)
{
    // Neither 0 nor 1, so both values checked below must come from the visibility callback.
    double timeScale = -1;
    // Wraps the Android provider in the one that looks after the SDK's initialisation. The
    // callback for the time scale refers to a local of this test, so the providers must not be
    // used after it.
    const auto facebook = [&](std::shared_ptr<platform::identity::IFacebookSdk> with) {
        return std::make_shared<FacebookRegisterProvider>(
            std::make_unique<FacebookFirebaseAndroidRegisterProvider>(sessions, console, scheduler, with),
            FacebookSdkSetup{with, &scheduler, console, [&](double scale) { timeScale = scale; }});
    };
    struct Initialised
    {
        std::string error;
        bool done = false;
    };
    const auto ensure = [&](FacebookRegisterProvider& provider, CancellationToken token) {
        auto out = std::make_shared<Initialised>();
        // As in the login helper above, the routine gets its data as parameters and keeps none in
        // the temporary lambda.
        scheduler.Start([](FacebookRegisterProvider& p, CancellationToken t,
                           std::shared_ptr<Initialised> o) -> platform::async::Routine {
            try {
                co_await p.EnsureInitialized(t);
            } catch (const std::exception& e) {
                o->error = e.what();
            }
            o->done = true;
        }(provider, token, out));
        return out;
    };
    const auto provider = facebook(sdk);

    sdk->initialized = true;
    // An SDK that is already initialised is just activated; a second initialisation must not be
    // started.
    EXPECT_TRUE(ensure(*provider, {})->done);
    EXPECT_EQ(sdk->activations, 1);
    EXPECT_EQ(sdk->inits, 0);

    *sdk = bh_test::FakeFacebookSdk();
    auto initialised = ensure(*provider, {});
    EXPECT_FALSE(initialised->done);
    // The fake keeps the callback handed to its init call, and calling it here plays the SDK's
    // answer. The waiting routine continues inside this call, without a tick.
    sdk->pendingInit();
    EXPECT_TRUE(initialised->done);
    // The fake was replaced before this part, so its counts begin at zero again.
    EXPECT_EQ(sdk->activations, 1);
    EXPECT_TRUE(Logged("[AUTH, FB] Facebook SDK initialized."));
    // The visibility callback outlives the wait: hidden stops the game's clock, shown starts it again.
    sdk->visibility(false);
    EXPECT_EQ(timeScale, 0.0);
    sdk->visibility(true);
    EXPECT_EQ(timeScale, 1.0);

    *sdk = bh_test::FakeFacebookSdk();
    lines.clear();
    const auto hidden = ensure(*provider, {});
    // Hiding the game before the SDK has answered also ends the wait. It counts as a failed
    // initialisation: there is a log line, but no exception and no activation.
    sdk->visibility(false);
    EXPECT_TRUE(hidden->done);
    EXPECT_EQ(hidden->error, "");
    EXPECT_EQ(sdk->activations, 0);
    EXPECT_TRUE(Logged("[AUTH, FB] Facebook SDK initialization failed"));

    *sdk = bh_test::FakeFacebookSdk();
    platform::async::CancellationTokenSource cancel;
    const auto cancelled = ensure(*provider, cancel.Token());
    cancel.Cancel();
    EXPECT_EQ(cancelled->error, platform::async::OperationCanceledError().what());
    // The token is already cancelled, so this second call throws before it reaches the SDK, and
    // the count of inits below stays at the one from the first call.
    EXPECT_EQ(ensure(*provider, cancel.Token())->error, platform::async::OperationCanceledError().what());
    EXPECT_EQ(sdk->inits, 1);

    lines.clear();
    // The wrapper lives until the end of this statement, which is enough because the unavailable
    // SDK ends the wait at once.
    EXPECT_TRUE(ensure(*facebook(std::make_shared<platform::identity::UnavailableFacebookSdk>()), {})->done);
    EXPECT_TRUE(Logged("[AUTH, FB] Facebook SDK initialization failed"));
}

// Each provider runs once with success and once with an identity service that refuses, so the
// lines of both outcomes are searched.
TEST_F(SdkProviders, NoTokenOrCodeReachesALogLine)
{
    auto facebookFirebase = FacebookFirebase();
    auto facebookAccount = FacebookAccount();
    auto playGamesProvider = PlayGames();
    for (IRegisterProvider* provider :
         std::vector<IRegisterProvider*>{&facebookFirebase, &facebookAccount, &playGamesProvider}) {
        *identity = bh_test::FakeIdentityAuth(identity->App);
        *sdk = bh_test::FakeFacebookSdk();
        const auto out = Run(*provider);
        // The sign-in has to succeed first; otherwise the tokens and codes might not have been
        // handled at all, and the search would prove little.
        ASSERT_TRUE(out->done && out->account);
        identity->signInAnswer = Answer(IdentityOutcome::Kind::Failed, "refused");
        Run(*provider);
    }
    // Without any line the loop below would pass without checking anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        // The last entry is the common start of the identity tokens, so it covers them for each
        // user id and counter.
        for (const auto* secret : {"fb-sdk-access-token", "fb-sdk-id-token", "play-server-code", "id-token-"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

} // namespace
} // namespace domain
