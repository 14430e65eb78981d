// The sign-in against the local back end through the real REST client: a guest and an e-mail player sign in, come
// back silently after a restart over the same data folder, log out with the back end up and down; a wrong code, a
// stopped back end, a cancel after sending and a refused client version each end as the player is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/commands/ui_commands.hpp"
#include "app/localization/localization_provider.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_authenticator_mediator.hpp"
#include "app/views/ui_force_update_popup_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "contract/rest/error_description.hpp"
#include "domain/login/authenticator.hpp"
#include "domain/login/email_verification_service.hpp"
#include "domain/login/login_tasks.hpp"
#include "net/rest/ping_controller.hpp"
#include "net/rest/web_client.hpp"
#include "tests/domain/online_rig.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace domain {
namespace {

namespace C = contract;
using C::AccountType;
using domain_test::OnlineRig;
using domain_test::Published;

// Wraps the sign-in in a routine whose end a test can poll. The authenticator and the token are
// taken by value, so they live in the coroutine frame across the wait. The two pointers are not
// owned and must outlive the routine. The done flag is set after RegisterAsync has finished with
// the result, so a caller that sees it true can read the outcome.
platform::async::Routine Drive(std::shared_ptr<IAuthenticator> authenticator, AccountType type, CancellationToken token,
                               bool* result, bool* done)
{
    co_await authenticator->RegisterAsync(type, token, *result);
    *done = true;
}

// The client's clock for token expiry, moved by the test.
class ClientTime final : public net::rest::ITimeGetter
{
  public:
    // Real time in whole seconds since the epoch, plus the offset, so a test can age a token
    // without waiting.
    std::int64_t GetCurrentTime() const override
    {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                   .count() +
               offset;
    }
    // Added to a count of seconds, so it must be in seconds too. Zero means the real time.
    std::int64_t offset = 0;
};

// Holds one client and one local back end per test. The accessors ask the container on each call,
// so after a restart they return what it holds then. A value to compare across a restart must
// therefore be copied out first.
class SignInOnline : public ::testing::Test
{
  protected:
    // The rig takes the name of the running test. The lambda captures its own copy of the shared
    // pointer, so the clock bound in the container is the same object the test moves later.
    SignInOnline()
        : rig(::testing::UnitTest::GetInstance()->current_test_info()->name(),
              [time = time](platform::di::Container& c) { c.BindInstance<net::rest::ITimeGetter>(time); })
    {
        StartApplication();
    }

    // What the application's start does before any sign-in: a stored player.
    void StartApplication()
    {
        if (!rig.Get<IUserRepository>()->HasUser()) {
            rig.Get<IUserRepository>()->CreateDefaultUser({});
        }
    }

    // Runs one sign-in to its end and returns its result. The result starts as false, and a run
    // that does not finish is recorded as a failure here, so callers need to check only the
    // outcome.
    bool Register(AccountType type, CancellationToken token = {})
    {
        bool result = false;
        bool done = false;
        rig.Get<app::IRoutineManager>()->StartCoroutine(
            Drive(rig.Get<IAuthenticator>(), type, std::move(token), &result, &done));
        EXPECT_TRUE(rig.domain.RunUntil([&] { return done; }));
        rig.RememberSecrets();
        return result;
    }

    // The start-up's silent sign-in: true when it asked the application to load.
    bool StartUpAttempt()
    {
        // The subscription has to exist before the task starts, or a load command published at
        // once would be missed.
        Published<app::StartLoadApplicationCmd> load(Bus());
        // Showings add up over a test, so the wait looks for growth over this count. The attempt
        // has two endings: a load command, which gives true, or a newly shown view, which gives
        // false.
        const auto shownBefore = Views().Showings().size();
        rig.Get<app::ITaskService>()->InvokeTask<PlayerLoginAttemptTask>();
        EXPECT_TRUE(rig.domain.RunUntil([&] { return load.count > 0 || Views().Showings().size() > shownBefore; }));
        EXPECT_LE(load.count, 1);
        rig.RememberSecrets();
        return load.count == 1;
    }

    // Asks the back end for a code through the REST client and reads it from the back end's
    // outbox. The outbox is read after the reply has come, since the mail belongs to the handling
    // of that request.
    std::string MailedCode(const std::string& email)
    {
        bool sent = false;
        C::ConfirmEmailRequest request;
        request.Email = email;
        rig.Get<net::rest::AuthorizationServerCommandsProvider>()->ConfirmEmail(request,
                                                                                [&](const auto&) { sent = true; }, {});
        EXPECT_TRUE(rig.domain.RunUntil([&] { return sent; }));
        return rig.backend.outbox.CodeFor(email);
    }

    app::UserProfileModel& Player() { return *rig.Get<IUserRepository>()->GetUser(); }
    app::ICommandsProvider& Bus() { return *rig.Get<app::ICommandsProvider>(); }
    // The cast is dereferenced unchecked, so the container must have the fake bound as its view
    // service. The reference does not keep the object alive; another owner has to.
    bh_test::FakeViewService& Views()
    {
        return *std::dynamic_pointer_cast<bh_test::FakeViewService>(rig.Get<app::views::IViewService>());
    }
    net::rest::SessionTokenStore& Tokens() { return *rig.Get<net::rest::SessionTokenStore>(); }
    // Matches part of a line, so callers can leave out the variable text around a message.
    bool Logged(const std::string& text) const
    {
        for (const auto& line : rig.Lines()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Must stay declared above the rig: members are built in order of declaration, and the rig's
    // constructor hands this pointer to the container.
    std::shared_ptr<ClientTime> time = std::make_shared<ClientTime>();
    OnlineRig rig;
};

TEST_F(SignInOnline, AGuestSignsInAndComesBackSilentlyAfterARestart)
{
    Published<app::LoginCompletedCmd> completed(Bus());
    ASSERT_TRUE(Register(AccountType::Guest));
    EXPECT_EQ(completed.count, 1);
    EXPECT_EQ(Player().LoginType, AccountType::Guest);
    EXPECT_TRUE(Player().IsLoggedIn);
    EXPECT_EQ(Player().SessionLoginNumber, 1);
    EXPECT_GT(Player().PlayerId, 0);
    EXPECT_FALSE(Player().Token.empty());
    EXPECT_FALSE(Tokens().AccessToken().empty());
    EXPECT_TRUE(Logged("Login for Guest was successful."));
    // Copied by value, because the player read after the restart is compared with it.
    const auto playerId = Player().PlayerId;
    // The city the profile shows, as the profile popup sets it.
    ASSERT_TRUE(Player().Settings);
    Player().Settings->City = "Lund";
    // Saves the city explicitly, so that it is in storage before the restart and the later check
    // reads it back from there.
    rig.Get<app::ILocalStorageController>()->SavePlayer(rig.Get<IUserRepository>()->GetUser(), true);

    rig.domain.Restart();
    EXPECT_TRUE(StartUpAttempt());
    EXPECT_EQ(Player().PlayerId, playerId);
    // The count goes from 1 to 2, which shows that the stored player was carried on; a fresh one
    // would be at 1 again.
    EXPECT_EQ(Player().SessionLoginNumber, 2);
    EXPECT_TRUE(Views().Showings().empty());
    ASSERT_TRUE(Player().Settings);
    EXPECT_EQ(Player().Settings->City, "Lund") << "the silent sign-in keeps the same player's city";
}

TEST_F(SignInOnline, AnExpiredAccessTokenIsRefreshedBeforeTheSilentSignIn)
{
    ASSERT_TRUE(Register(AccountType::Guest));
    // Kept to show afterwards that the refresh gave a new refresh token as well.
    const auto refresh = Tokens().RefreshToken();
    const auto later = rig.backend.settings.AccessTokenLifetime + std::chrono::hours(1);
    // The back end and the client have separate clocks, and both move by the token lifetime plus
    // one hour. If just one moved, the two sides would disagree on whether the token had expired.
    rig.backend.Advance(later);
    time->offset = later.count();

    rig.domain.Restart();
    EXPECT_TRUE(StartUpAttempt());
    EXPECT_NE(Tokens().RefreshToken(), refresh);
    const auto log = rig.backend.Log();
    // A changed token alone would not show how it was obtained, so the back end's log must also
    // hold a refresh call answered with 200.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("PUT /metagame/api/Auth/RefreshToken 200") != std::string::npos;
    }));
}

TEST_F(SignInOnline, AnEmailPlayerSignsInWithTheMailedCodeAndAgainAfterARestart)
{
    const std::string email = "ada@example.org";
    auto emails = rig.Get<IEmailVerficationService>();
    // The address and the code are both stored before the sign-in, because Register passes nothing
    // but the account type.
    emails->SaveEmail(email);
    emails->SaveCode(MailedCode(email));
    ASSERT_TRUE(Register(AccountType::Email));
    EXPECT_EQ(Player().LoginType, AccountType::Email);
    EXPECT_EQ(Player().Email, email);
    const auto playerId = Player().PlayerId;

    // The code comes from protected storage, the address from the stored player.
    rig.domain.Restart();
    EXPECT_TRUE(StartUpAttempt());
    EXPECT_EQ(Player().PlayerId, playerId);
    EXPECT_EQ(Player().Email, email);
}

TEST_F(SignInOnline, AWrongCodeShowsTheLocalisedErrorAndLeavesThePlayerAsItWas)
{
    const std::string email = "bea@example.org";
    const auto code = MailedCode(email);
    auto emails = rig.Get<IEmailVerficationService>();
    emails->SaveEmail(email);
    // Picks a code that cannot be the mailed one: a mailed 000000 gives 111111, and anything else
    // gives 000000.
    emails->SaveCode(code == "000000" ? "111111" : "000000");
    const auto before = Player().LoginType;

    EXPECT_FALSE(Register(AccountType::Email));
    EXPECT_EQ(Player().LoginType, before);
    EXPECT_FALSE(Player().IsLoggedIn);
    const auto popups = Views().Popups();
    // Stops the test if there is no popup, since the next check indexes the first one.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->Message, app::LocalizationProvider::GetErrorsString("VerificationCodeIsIncorrect"));
    EXPECT_TRUE(Logged("Login for Email failed with error: "));
}

TEST_F(SignInOnline, ALogoutSignsOutOnTheDeviceWithTheBackEndUpOrDown)
{
    for (const bool backendUp : {true, false}) {
        SCOPED_TRACE(backendUp ? "back end up" : "back end down");
        if (!rig.backend.server) {
            rig.backend.Start();
            rig.domain.ConnectTo(rig.backend.server->Url());
        }
        ASSERT_TRUE(Register(AccountType::Guest));
        // Puts a code in storage so that the empty code expected after the logout proves a
        // removal. Without it that check would pass with nothing done.
        rig.Get<IEmailVerficationService>()->SaveCode("123456");
        if (!backendUp) {
            // Stopped after the sign-in, which needs the back end to answer.
            rig.backend.server.reset();
        }
        // Created anew in each pass, so its count starts from zero and the expected 1 belongs to
        // this logout.
        Published<app::OnLogoutSuccessMsg> loggedOut(Bus());
        auto states =
            std::dynamic_pointer_cast<bh_test::RecordingStateMachine>(rig.Get<app::states::IAppStateMachine>());
        // The recorder keeps the states of earlier passes. The wait is for one more than this
        // count, and the last entry is then the one this logout caused.
        const auto entered = states->entered.size();

        rig.Get<LoginTasksProvider>()->Logout();
        ASSERT_TRUE(rig.domain.RunUntil([&] { return states->entered.size() > entered; }));
        EXPECT_EQ(states->entered.back().State, typeid(app::states::IInitializeState));
        EXPECT_EQ(loggedOut.count, 1);
        EXPECT_EQ(Player().LoginType, AccountType::Undefined);
        EXPECT_FALSE(Player().IsLoggedIn);
        EXPECT_TRUE(Player().Token.empty());
        EXPECT_TRUE(Tokens().AccessToken().empty());
        EXPECT_TRUE(Tokens().RefreshToken().empty());
        EXPECT_EQ(rig.Get<IEmailVerificationCodeRepository>()->LoadCode(), "");
        EXPECT_EQ(rig.Get<platform::identity::FirebaseService>()->Auth->CurrentUser(), nullptr);
        // The start-up that follows opens the sign-in screen.
        EXPECT_FALSE(StartUpAttempt());
        EXPECT_EQ(Views().Showings().back().view, typeid(app::views::IUIAuthenticatorMediator));
    }
}

TEST_F(SignInOnline, WithTheBackEndStoppedTheOfflinePopupLoopsUntilItAnswers)
{
    // Read before the server is destroyed, so that it can later return on the same port and the
    // client needs no new address.
    const auto port = rig.backend.Port();
    rig.backend.server.reset();
    auto& ping = *rig.Get<net::rest::IPingController>();
    bool pinged = false;
    // Makes the ping controller find out that the server is gone before the sign-in begins. The
    // arguments are ignored, since its state is asserted separately below.
    ping.ForcePing([&](bool, bool) { pinged = true; });
    ASSERT_TRUE(rig.domain.RunUntil([&] { return pinged; }));
    ASSERT_FALSE(ping.IsServerOnline());

    EXPECT_FALSE(Register(AccountType::Guest));
    ASSERT_EQ(Views().Popups().size(), 1u);
    EXPECT_EQ(Views().Popups()[0]->Message, "You are offline. Please reconnect.");

    // Still offline: the overlay, a ping, and the popup again.
    Views().ClosePopup(true);
    ASSERT_TRUE(rig.domain.RunUntil([&] { return Views().Popups().size() == 2u; }));
    EXPECT_TRUE(Views().IsViewShown<app::views::IUIPopupMediator>());

    // Back: the loop ends with nothing more shown.
    rig.backend.settings.Port = port;
    rig.backend.Start();
    Views().ClosePopup(true);
    ASSERT_TRUE(rig.domain.RunUntil([&] { return ping.IsServerOnline(); }));
    // The result of this wait is not used; the overlay check at the end decides. The popup count
    // must still be 2 by then: one from the sign-in, one from the failed retry, none after the
    // return.
    rig.domain.RunUntil([&] { return !Views().IsViewShown<app::views::IUILoadingOverlayMediator>(); });
    EXPECT_EQ(Views().Popups().size(), 2u);
    EXPECT_FALSE(Views().IsViewShown<app::views::IUILoadingOverlayMediator>());
}

TEST_F(SignInOnline, ACancelAfterSendingKeepsTheEarlierSignInAndItsTokens)
{
    ASSERT_TRUE(Register(AccountType::Guest));
    const auto access = Tokens().AccessToken();
    const auto refresh = Tokens().RefreshToken();
    const auto count = Player().SessionLoginNumber;

    platform::async::CancellationTokenSource cancel;
    // Starts as true, so the false expected below must have been written by the cancelled sign-in.
    bool result = true;
    bool done = false;
    rig.Get<app::IRoutineManager>()->StartCoroutine(
        Drive(rig.Get<IAuthenticator>(), AccountType::Guest, cancel.Token(), &result, &done));
    cancel.Cancel();
    // No frame has run since the cancel, so the routine must end at once and not wait for the
    // reply.
    EXPECT_TRUE(done);
    EXPECT_FALSE(result);
    // The reply still arrives; it is not stored.
    rig.domain.RunUntil([&] {
        auto& client = *rig.Get<net::rest::WebClient>();
        return client.WaitingRequestsCount() == 0 && client.ExecutingRequestsCount() == 0;
    });
    // Some further frames, for work that a finished request may have put off to a later one.
    for (int frame = 0; frame < 10; ++frame) {
        rig.domain.Frame();
    }
    EXPECT_EQ(Tokens().AccessToken(), access);
    EXPECT_EQ(Tokens().RefreshToken(), refresh);
    EXPECT_EQ(Player().SessionLoginNumber, count);
    EXPECT_TRUE(Logged("Cancellation requested for Guest."));
}

// A back end that takes the logout and never answers: the device has signed out while the request still waits for
// its time-out, and the request carried the bearer it was made with.
TEST_F(SignInOnline, ALogoutDoesNotWaitForABackEndThatNeverAnswers)
{
    ASSERT_TRUE(Register(AccountType::Guest));
    // Copied before the logout clears the store, to compare with the header that was sent.
    const auto access = Tokens().AccessToken();
    bh_test::LoopbackHttpServer silent([](const bh_test::RecordedRequest&) {
        return bh_test::CannedReply{200, "", {}, bh_test::CannedReply::Kind::Hang};
    });
    // Switched after the sign-in, which this server would leave unanswered.
    rig.domain.ConnectTo(silent.BaseUrl());
    auto states = std::dynamic_pointer_cast<bh_test::RecordingStateMachine>(rig.Get<app::states::IAppStateMachine>());
    const auto entered = states->entered.size();

    rig.Get<LoginTasksProvider>()->Logout();
    // Looks through the requests received so far and returns a copy, or nothing while the logout
    // has not arrived.
    const auto logoutRequest = [&]() -> std::optional<bh_test::RecordedRequest> {
        for (const auto& request : silent.Requests()) {
            if (request.Target.find("/Logout") != std::string::npos) {
                return request;
            }
        }
        return std::nullopt;
    };
    // The state change and the arrival of the request can come in either order, so the wait needs
    // both.
    ASSERT_TRUE(rig.domain.RunUntil([&] { return states->entered.size() > entered && logoutRequest(); }));
    EXPECT_EQ(states->entered.back().State, typeid(app::states::IInitializeState));
    EXPECT_TRUE(Tokens().AccessToken().empty());
    EXPECT_GE(rig.Get<net::rest::WebClient>()->ExecutingRequestsCount(), 1u); // the logout waits still
    EXPECT_EQ(logoutRequest()->Headers.at("authorization"), "Bearer " + access);
}

TEST_F(SignInOnline, AClientVersionTheBackEndRefusesShowsTheForceUpdatePopupAlone)
{
    // Gives the same refusal to any request, so the outcome does not depend on which call the
    // sign-in makes first.
    bh_test::LoopbackHttpServer scripted([](const bh_test::RecordedRequest&) {
        C::ErrorDescription error;
        error.MetaErrorType = C::MetaErrorsType::ClientVersionNotSupported;
        error.ErrorMessage = "Update the client";
        return bh_test::CannedReply{400, C::write_json(error), {{"Content-Type", "application/json"}}};
    });
    rig.domain.ConnectTo(scripted.BaseUrl());
    EXPECT_FALSE(Register(AccountType::Guest));
    // Exactly one showing: the general error popup must not appear beside the update popup.
    ASSERT_EQ(Views().Showings().size(), 1u);
    EXPECT_EQ(Views().Showings()[0].view, typeid(app::views::IUIForceUpdatePopupMediator));
}

} // namespace
} // namespace domain
