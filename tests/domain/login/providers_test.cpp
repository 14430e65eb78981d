// The sign-in's pieces over scripted identity providers: the provider table and what each account type asks of
// its providers, the login state, the device facts, the e-mail data, Facebook and Google with their failures, the
// 120 s limit on a hand-ticked clock and the caller's cancellation.
#include <gtest/gtest.h>

#include "domain/login/authenticator.hpp"
#include "domain/login/device_facts.hpp"
#include "domain/login/email_verification_service.hpp"
#include "domain/login/firebase_register_provider.hpp"
#include "domain/login/login_repository.hpp"
#include "tests/app/logging/log_capture.hpp"
#include "tests/domain/domain_fixture.hpp"
#include "tests/support/identity_fakes.hpp"

namespace domain {
namespace {

namespace C = contract;
using C::AccountType;

// Turns the end of a sign-in into plain values. Failure, timeout and cancellation arrive as
// exceptions and become text in error, and done is set on either path, so done with an empty error
// means that the provider returned normally.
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

// The request stays empty when the provider makes none. Exceptions are not caught here, so after a
// throw done stays false and RequestOf reports it.
platform::async::Routine Request(ILoginRequestProvider& provider, AuthUserPtr account,
                                 std::optional<net::rest::LoginRequest>* request, bool* done)
{
    co_await provider.CreateLoginRequestAsync(std::move(account), {}, *request);
    *done = true;
}

class Providers : public ::testing::Test
{
  protected:
    // The fakes are bound while the domain is being built. The lambda reads identity, facebook and
    // google, so these members must be declared above domain to exist by then.
    Providers()
        : domain(::testing::UnitTest::GetInstance()->current_test_info()->name(), [this](platform::di::Container& c) {
              auto firebase = std::make_shared<platform::identity::FirebaseService>(nullptr, nullptr);
              // The service is made without real parts and gets the fake as its Auth before
              // anything resolves it.
              firebase->Auth = identity;
              c.BindInstance<platform::identity::FirebaseService>(firebase);
              c.BindInstance<platform::identity::IFacebookLogin>(facebook);
              c.BindInstance<platform::identity::IGoogleSignIn>(google);
          })
    {
        bh_test::CaptureLog(lines);
        // The default player must exist first: the tests read and change what GetUser returns.
        domain.Get<IUserRepository>()->CreateDefaultUser({});
        table = *domain.Get<IAuthenticationProviderBuilder>()->Build();
    }
    // The capture writes into lines, a member of this fixture, so the log is reset before the
    // members are destroyed.
    ~Providers() override { app::LogUtility::Reset(); }

    struct Registered
    {
        AuthUserPtr account;
        std::string error;
        bool done = false;
    };
    // With waitForEnd the sign-in has to finish inside StartCoroutine, as it does when the fakes
    // answer at once. Pass false for a sign-in that is meant to stay waiting.
    Registered Run(AccountType type, CancellationToken token = {}, bool waitForEnd = true)
    {
        Registered out;
        domain.Get<app::IRoutineManager>()->StartCoroutine(
            Register(*table.at(type), token, &out.account, &out.error, &out.done));
        if (waitForEnd) {
            EXPECT_TRUE(out.done);
        }
        return out;
    }
    net::rest::LoginRequest RequestOf(AccountType type, AuthUserPtr account)
    {
        std::optional<net::rest::LoginRequest> request;
        bool done = false;
        domain.Get<app::IRoutineManager>()->StartCoroutine(
            Request(*table.at(type), std::move(account), &request, &done));
        EXPECT_TRUE(done && request);
        // An absent request has already been reported above; the default value lets the test go on
        // without reading an empty optional.
        return request.value_or(net::rest::LoginRequest{});
    }
    // Finds the text anywhere in a captured line. Lines pile up over a test, so a table of cases
    // has to clear them before each case.
    bool Logged(const std::string& text) const
    {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<bh_test::FakeIdentityAuth> identity =
        std::make_shared<bh_test::FakeIdentityAuth>(std::make_shared<platform::identity::IdentityApp>());
    std::shared_ptr<bh_test::FakeFacebookLogin> facebook = std::make_shared<bh_test::FakeFacebookLogin>();
    std::shared_ptr<bh_test::FakeGoogleSignIn> google = std::make_shared<bh_test::FakeGoogleSignIn>();
    std::vector<std::string> lines;
    domain_test::DomainFixture domain;
    ProviderTable table;
};

// The expected list is in the table's own iteration order. AppleId and Undefined have no entry,
// and the authenticator test below relies on that.
TEST_F(Providers, TheTableHasAProviderPairForEachAccountTypeThatCanSignIn)
{
    std::vector<AccountType> types;
    for (const auto& [type, provider] : table) {
        types.push_back(type);
    }
    EXPECT_EQ(types, (std::vector<AccountType>{AccountType::Guest, AccountType::Facebook, AccountType::GoogleId,
                                               AccountType::Email, AccountType::Firebase}));
    // Each build makes new providers.
    EXPECT_NE(domain.Get<IAuthenticationProviderBuilder>()->Build()->at(AccountType::Guest),
              table.at(AccountType::Guest));
}

// Chooses one of the authenticator's two entry points. The account matters for a relogin alone; a
// registration ignores it.
platform::async::Routine Authenticate(IAuthenticator& authenticator, AccountType type, bool relogin,
                                      AuthUserPtr account, bool* result)
{
    if (relogin) {
        co_await authenticator.TryReloginAsync(type, std::move(account), {}, *result);
    } else {
        co_await authenticator.RegisterAsync(type, {}, *result);
    }
}

// A registration without a provider logs the type's name, while a relogin gives up silently,
// whether the provider or the account is missing. All five cases must end before the identity
// service or the web client is used.
TEST_F(Providers, AccountTypesWithoutAProviderOrAccountYieldFalseWithoutARequest)
{
    const auto player = std::make_shared<AuthPlayerModelUser>(app::UserProfileModel{});
    struct Case
    {
        AccountType type;
        bool relogin;
        AuthUserPtr account;
        const char* logged; // nullptr: nothing from the authenticator
    };
    const std::vector<Case> cases = {
        {AccountType::AppleId, false, nullptr, "No provider found for AppleId"},
        {AccountType::Undefined, false, nullptr, "No provider found for Undefined"},
        {AccountType::Undefined, true, player, nullptr},
        {AccountType::Guest, true, nullptr, nullptr},
        {AccountType::AppleId, true, player, nullptr},
    };
    auto& authenticator = *domain.Get<IAuthenticator>();
    for (const auto& c : cases) {
        SCOPED_TRACE(C::enum_name_or_number(c.type) + (c.relogin ? " relogin" : " register"));
        lines.clear();
        // Starts as true, so that false can only come from the authenticator having written it.
        bool result = true;
        domain.Get<app::IRoutineManager>()->StartCoroutine(
            Authenticate(authenticator, c.type, c.relogin, c.account, &result));
        EXPECT_FALSE(result);
        // Matters most for the guest relogin without an account, which must not fall back to
        // making a new anonymous user.
        EXPECT_EQ(identity->anonymousSignIns, 0);
        if (c.logged != nullptr) {
            EXPECT_TRUE(Logged(c.logged));
        } else {
            EXPECT_FALSE(Logged("Authenticator"));
        }
    }
    EXPECT_EQ(domain.Get<net::rest::WebClient>()->WaitingRequestsCount(), 0);
}

// Undefined and Guest do not count as authorised, the other five types do, and Facebook alone
// counts as a Facebook login. IsFirstLogin follows the session counter, so it is true after the
// first UpdateLogin and false after the second and third.
TEST_F(Providers, TheLoginStateReadsTheStoredPlayer)
{
    auto& logins = *domain.Get<ILoginRepository>();
    const std::vector<std::tuple<AccountType, bool, bool>> cases = {
        {AccountType::Undefined, false, false}, {AccountType::Guest, false, false},
        {AccountType::Facebook, true, true},    {AccountType::AppleId, true, false},
        {AccountType::GoogleId, true, false},   {AccountType::Email, true, false},
        {AccountType::Firebase, true, false},
    };
    for (const auto& [type, authorized, facebookLogin] : cases) {
        // The type is written straight into the stored player, so the repository has to read it on
        // each question and must not keep its own copy.
        domain.Get<IUserRepository>()->GetUser()->LoginType = type;
        EXPECT_EQ(logins.IsAuthorizedLogin(), authorized) << C::enum_name_or_number(type);
        EXPECT_EQ(logins.IsFacebookLogin(), facebookLogin) << C::enum_name_or_number(type);
    }
    for (int call = 1; call <= 3; ++call) {
        logins.UpdateLogin(AccountType::Guest, 5, C::Guid{}, "n", "", "p", "t", std::nullopt);
        EXPECT_EQ(domain.Get<IUserRepository>()->GetUser()->SessionLoginNumber, call);
        EXPECT_EQ(logins.IsFirstLogin(), call == 1);
    }
    EXPECT_TRUE(logins.IsLoggedIn());
    // Logout returns the type that was in use, and from then on the stored type is Undefined.
    EXPECT_EQ(logins.Logout(), AccountType::Guest);
    EXPECT_FALSE(logins.IsLoggedIn());
    EXPECT_EQ(logins.GetLoginType(), AccountType::Undefined);
}

// The first variable that names a language wins, in the order of the parameters: fr_FR in the
// first beats de_DE in the last, and pt_BR in the second does too. Region and encoding are
// dropped, so de_AT.UTF-8 gives de; NL is lowered to nl. C and POSIX name no language and give en,
// also when an encoding follows.
TEST(DeviceFacts, TheLanguageIsTheLocalesTwoLetterCode)
{
    struct Case
    {
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
    };
    const std::vector<Case> cases = {
        {nullptr, nullptr, nullptr, "en"},       {nullptr, nullptr, "C", "en"},     {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "de_AT.UTF-8", "de"}, {"fr_FR", nullptr, "de_DE", "fr"}, {"", "pt_BR", "de_DE", "pt"},
        {nullptr, nullptr, "C.UTF-8", "en"},     {nullptr, nullptr, "NL", "nl"},    {nullptr, nullptr, "eng", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceFacts::LanguageOf(c.all, c.messages, c.lang), c.code) << (c.lang ? c.lang : "none");
    }
}

TEST_F(Providers, TheDeviceIdIsMadeOnceAndEveryRequestCarriesTheDeviceFields)
{
    // The account carries a password on purpose, so the test can show that it does not reach the
    // guest request.
    const auto account = std::make_shared<AuthDefaultUser>("someone", "x@example.org", "secret");
    const auto first = RequestOf(AccountType::Guest, account);
    const auto& guest = std::get<C::GuestLoginRequest>(first.Request);
    // 36 characters is the length of a GUID in text form: 32 hex digits and four hyphens.
    EXPECT_EQ(guest.DeviceId.size(), 36u);
    EXPECT_EQ(guest.ClientPlatformType, C::ClientPlatformType::Android);
    EXPECT_EQ(guest.ClientVersion, "0.0.0-0");
    // Just the length is checked, because the language depends on the machine that runs the test.
    EXPECT_EQ(guest.LanguageCode.size(), 2u);
    // The guest request holds the device's data alone, whatever the account.
    EXPECT_EQ(C::write_json(first).find("secret"), std::string::npos);
    domain.Restart();
    // The old table still holds providers from before the restart. Only newly built ones show that
    // the device id was read back from storage and not made again.
    table = *domain.Get<IAuthenticationProviderBuilder>()->Build();
    EXPECT_EQ(std::get<C::GuestLoginRequest>(RequestOf(AccountType::Guest, account).Request).DeviceId, guest.DeviceId);
}

TEST_F(Providers, TheEmailDataPrefersWhatIsInMemory)
{
    // Two places can hold a code: the service's memory and the repository's store. The test fills
    // them with different values to see which one is used.
    auto& emails = *domain.Get<IEmailVerficationService>();
    auto& codes = *domain.Get<IEmailVerificationCodeRepository>();
    auto player = domain.Get<IUserRepository>()->GetUser();
    player->Email = "stored@example.org";
    codes.SaveCode("222222");
    // Nothing in memory: the stored code and the stored player's address.
    auto data = emails.GetVerificationData();
    EXPECT_EQ(data.Email, "stored@example.org");
    EXPECT_EQ(data.VerificationCode, "222222");
    // A kept address is never replaced by the player's; a blank code counts as none.
    emails.SaveEmail("typed@example.org");
    // The stored address changes after an address was typed, so the result shows which of the two
    // wins.
    player->Email = "changed@example.org";
    // The blank code in memory must not hide the stored 333333.
    emails.SaveCode("   ");
    codes.SaveCode("333333");
    data = emails.GetVerificationData();
    EXPECT_EQ(data.Email, "typed@example.org");
    EXPECT_EQ(data.VerificationCode, "333333");
    // No code anywhere: no e-mail request.
    emails.Clear();
    std::optional<net::rest::LoginRequest> request;
    bool done = false;
    domain.Get<app::IRoutineManager>()->StartCoroutine(
        Request(*table.at(AccountType::Email), nullptr, &request, &done));
    // Having no code is not an error here: the provider returns normally and leaves the request
    // empty.
    EXPECT_TRUE(done);
    EXPECT_FALSE(request.has_value());
}

// Goes through the three ways a Facebook sign-in can end in an identity user: linking to the
// current guest, finding the link already there, and meeting a Facebook account that someone else
// owns.
TEST_F(Providers, FacebookLinksToTheGuestOnceAndReachesAForeignAccountThroughTheUpdatedCredential)
{
    // Without this sign-in there would be no current user to link to.
    ASSERT_TRUE(Run(AccountType::Guest).account);
    const auto guest = identity->current;

    const auto first = Run(AccountType::Facebook);
    ASSERT_TRUE(first.account) << first.error;
    // An entry names the user and the access token linked to it. One entry means one link call.
    EXPECT_EQ(identity->links, std::vector<std::string>{guest->UserId + "<-fb-access-token"});
    // Linking keeps the guest's user id, so the player does not change identity.
    EXPECT_EQ(first.account->UserId(), guest->UserId);
    const auto request = RequestOf(AccountType::Facebook, first.account);
    EXPECT_EQ(std::get<C::LoginWithFirebaseRequest>(request.Request).FirebaseToken, first.account->Token());
    // The request has to carry a token issued after the link, which is why the refresh is forced.
    EXPECT_TRUE(identity->lastRefreshForced);

    // Signed in already: no link and no credential sign-in, a fresh token.
    const auto second = Run(AccountType::Facebook);
    ASSERT_TRUE(second.account);
    EXPECT_EQ(identity->links.size(), 1u);
    EXPECT_TRUE(identity->credentialSignIns.empty());
    EXPECT_NE(second.account->Token(), first.account->Token());

    // The Facebook account belongs to another identity: that identity, through the updated credential.
    const auto other = identity->NewUser("other", "Firebase");
    // The fake refuses to link a token listed in owners to anyone but its owner. The fresh guest
    // below has no Facebook link yet, so the provider tries to link and meets this refusal.
    identity->owners["fb-other"] = other;
    facebook->accessToken = "fb-other";
    identity->current = identity->NewUser("fresh-guest", "Firebase");
    const auto third = Run(AccountType::Facebook);
    ASSERT_TRUE(third.account) << third.error;
    // The result is the owner of fb-other and not the fresh guest, who was current when the
    // sign-in began.
    EXPECT_EQ(third.account->UserId(), "other");
    EXPECT_TRUE(Logged("User signed in with updated credential: "));
}

// The cases share the fakes, and an arrangement stays in force for the later ones, so their order
// matters.
TEST_F(Providers, OutsideSignInsThatFailEndWithTheirLinesAndNoAccount)
{
    struct Case
    {
        const char* what;
        AccountType type;
        std::function<void()> arrange;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"facebook cancelled",
         AccountType::Facebook,
         [&] { facebook->succeed = false; },
         {"FacebookFirebaseUniversalRegisterProvider::OnSignIn - error: ", "OnLoginSuccess: False",
          "FirebaseUser is null after Facebook Sign-In.", "Registration failed: FirebaseUser is null after Facebook"}},
        {"foreign facebook account without an updated credential",
         AccountType::Facebook,
         [&] {
             // Undoes the previous case; otherwise the login itself would fail and the link would
             // not be reached.
             facebook->succeed = true;
             identity->owners["fb-access-token"] = identity->NewUser("someone-else", "Firebase");
             // With no updated credential to sign in with, the refused link has no way round and
             // the sign-in fails.
             identity->offerUpdatedCredential = false;
             identity->current = identity->NewUser("guest", "Firebase");
         },
         {"Account exists with different credentials, but no updated credential is available.",
          "FirebaseUser is null after Facebook Sign-In."}},
        {"google cancelled",
         AccountType::GoogleId,
         [&] { google->succeed = false; },
         {"GmailRegisterProvider::OnSignIn - error: ", "OnLoginSuccess: False",
          "FirebaseUser is null after Google Sign-In.", "Registration failed: FirebaseUser is null after Google"}},
        {"firebase with nobody signed in",
         AccountType::Firebase,
         [&] { identity->current.reset(); },
         {"FirebaseUser is null after Google Sign-In."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        c.arrange();
        const auto outcome = Run(c.type);
        EXPECT_FALSE(outcome.account);
        // These failures reach the caller as an exception, not merely as a missing account.
        EXPECT_FALSE(outcome.error.empty());
        for (const auto& line : c.lines) {
            EXPECT_TRUE(Logged(line)) << line;
        }
    }
}

// Google gives its own user id and token, so the identity service issues no token, makes no link
// and keeps its current user. The Firebase type does the opposite: it takes the current identity
// user, here the guest, and uses the same request type as Facebook.
TEST_F(Providers, GoogleLeavesTheIdentityServiceAloneAndFirebaseSignsInAsTheGuest)
{
    ASSERT_TRUE(Run(AccountType::Guest).account);
    const auto guest = identity->current;
    // Kept as a number, so that a token issued during the Google sign-in would show as a
    // difference.
    const int tokens = identity->tokensIssued;

    const auto viaGoogle = Run(AccountType::GoogleId);
    ASSERT_TRUE(viaGoogle.account) << viaGoogle.error;
    EXPECT_EQ(identity->tokensIssued, tokens);
    EXPECT_EQ(identity->current, guest);
    EXPECT_TRUE(identity->links.empty());
    EXPECT_EQ(viaGoogle.account->UserId(), "google-sub-7");
    const auto googleRequest =
        std::get<C::LoginWithGoogleRequest>(RequestOf(AccountType::GoogleId, viaGoogle.account).Request);
    EXPECT_EQ(googleRequest.GoogleToken, "google-id-token");

    const auto viaFirebase = Run(AccountType::Firebase);
    ASSERT_TRUE(viaFirebase.account);
    EXPECT_EQ(viaFirebase.account->UserId(), guest->UserId);
    EXPECT_EQ(std::get<C::LoginWithFirebaseRequest>(RequestOf(AccountType::Firebase, viaFirebase.account).Request)
                  .FirebaseToken,
              viaFirebase.account->Token());
}

// Each type is tried twice: once left alone until the limit, once cancelled while it waits. Both
// ends must come as an exception with its own message.
TEST_F(Providers, AnOutsideSignInThatNeverAnswersEndsAfter120SecondsOrWhenCancelled)
{
    facebook->answerAtOnce = false;
    google->answerAtOnce = false;
    for (const auto type : {AccountType::Facebook, AccountType::GoogleId}) {
        SCOPED_TRACE(C::enum_name_or_number(type));
        auto timedOut = Run(type, {}, false);
        // Frames of a third of a second (the loop's longest): 116 s, then past 120 s.
        for (int frame = 0; frame < 348; ++frame) {
            domain.Frame(1.0f / 3.0f);
        }
        EXPECT_FALSE(timedOut.done);
        // 348 frames make 116 s; 24 more reach 124 s at most, and the loop stops at the frame that
        // ends the sign-in.
        for (int frame = 0; frame < 24 && !timedOut.done; ++frame) {
            domain.Frame(1.0f / 3.0f);
        }
        EXPECT_TRUE(timedOut.done);
        EXPECT_EQ(timedOut.error, "The sign-in timed out");

        platform::async::CancellationTokenSource cancel;
        auto cancelled = Run(type, cancel.Token(), false);
        EXPECT_FALSE(cancelled.done);
        cancel.Cancel();
        // No frame runs between Cancel and this check, so the cancellation itself has to wake the
        // waiting sign-in.
        EXPECT_TRUE(cancelled.done);
        EXPECT_EQ(cancelled.error, platform::async::OperationCanceledError().what());
        // A late answer changes nothing.
        facebook->Answer(true);
        google->Answer(true);
        EXPECT_FALSE(cancelled.account);
    }
}

// The user's own ProviderId and e-mail say nothing about a link, which is why the first check is
// false with both set. Ids are compared exactly, so Facebook.com with a capital letter does not
// match.
TEST(FirebaseRegisterProvider, OnlyTheLinkedProviderIdsDecideAndTheNonceIsSha256Hex)
{
    platform::identity::IdentityUser user;
    user.ProviderId = "Firebase";
    user.Email = "ada@example.org";
    EXPECT_FALSE(FirebaseRegisterProvider::IsAlreadyLinked(user, platform::identity::FacebookProviderId));
    user.LinkedProviderIds = {platform::identity::FacebookProviderId};
    EXPECT_TRUE(FirebaseRegisterProvider::IsAlreadyLinked(user, platform::identity::FacebookProviderId));
    EXPECT_FALSE(FirebaseRegisterProvider::IsAlreadyLinked(user, "Facebook.com"));
    EXPECT_EQ(FirebaseRegisterProvider::GenerateSHA256NonceFromRawNonce(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The published SHA-256 test value for abc: 32 bytes as 64 lower-case hex digits, without
    // separators.
    EXPECT_EQ(FirebaseRegisterProvider::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
} // namespace domain
