// The REST client against the local back end (in-process, port 0, its database in a fresh folder): sign-up and
// sign-in as a guest and by e-mail code, across a restart of the back end; an expired access token renewed
// first, rotation, reuse refused, logout; a refused refresh that ends the session once, and one in front of a
// sign-in that does not; a session of 3-second tokens that lasts, over REST and the realtime hub,
// across a cut of the hub connection; a sign-out that fails the hub request in flight and closes the hub cleanly;
// every profile, item, map, history and configuration call through the providers; refusals as the client gets
// them. No log line of either side holds a token, a code or "Bearer ".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/commands/ui_commands.hpp"
#include "app/logging/log_utility.hpp"
#include "contract/rest/game_requests.hpp"
#include "net/realtime/multiplayer_hub.hpp"
#include "net/rest/session_ended_msg.hpp"
#include "net/rest/token_renewal.hpp"
#include "platform/hub/beast/beast_hub_connection_factory.hpp"
#include "tests/backend/test_client.hpp"
#include "tests/net/rest/rest_stack.hpp"

namespace {

namespace C = contract;
using namespace net::rest;
using rest_test::Outcome;
using rest_test::RestStack;

// The device id is what identifies a guest: two requests with the same id lead to the same player,
// so tests that need two players pass two ids.
C::GuestLoginRequest Guest(const std::string& device)
{
    C::GuestLoginRequest request;
    request.DeviceId = device;
    request.LanguageCode = "en";
    request.ClientPlatformType = C::ClientPlatformType::Android;
    request.ClientVersion = "0.1.0";
    return request;
}

C::LoginWithEmailRequest EmailLogin(const std::string& device, const std::string& email, const std::string& code)
{
    C::LoginWithEmailRequest request;
    // Assigns only the base part of the request, so the fields shared by all sign-ins are filled
    // in one place and the e-mail fields stay untouched.
    static_cast<C::BaseLoginRequest&>(request) = Guest(device);
    request.Email = email;
    request.VerificationCode = code;
    return request;
}

std::filesystem::path FreshFolder(const std::string& name)
{
    const auto folder = std::filesystem::path(BH_BINARY_DIR) / "test_rest_backend" / name;
    // Removing comes first so that a database or log from an earlier run cannot leak into this
    // one. A folder that does not exist yet is no error for remove_all.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A hub request's end, as a routine on the scheduler sees it.
struct HubReply
{
    bool done = false;
    std::string failure; // empty: completed
};

// Both parameters are taken by value, so they live in the coroutine's frame; references could
// dangle once the caller has returned and the routine is still waiting.
platform::async::Routine Watch(session::GameTask task, std::shared_ptr<HubReply> reply)
{
    try {
        co_await task;
    } catch (const std::exception& e) {
        reply->failure = e.what();
        // An empty failure stands for success, so an exception without text must be given one or
        // it would pass for a completed request.
        if (reply->failure.empty()) {
            reply->failure = "failed";
        }
    }
    // Set last, and on both paths: whoever polls done may then read failure as final.
    reply->done = true;
}

std::size_t CountLines(const std::vector<std::string>& log, const std::string& part)
{
    // Counts lines that contain the part, not occurrences within a line. The cast turns the signed
    // result of count_if into the type compared with 2u and the like.
    return static_cast<std::size_t>(std::count_if(
        log.begin(), log.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// Gives each test its own back end on an empty data folder, a REST client pointed at it and, on
// request, a realtime hub. Tests drive everything by running frames; TearDown then searches the
// logs of the whole run for the secrets gathered on the way.
class BackendSession : public ::testing::Test
{
  protected:
    // backend and stack are built from name_, so name_ has to stay declared before them: members
    // are initialised in the order of their declaration, not of this list. The test's name keeps
    // the folders of different tests apart.
    BackendSession()
        : name_(::testing::UnitTest::GetInstance()->current_test_info()->name()), backend(FreshFolder(name_ + "_data")),
          stack("backend_" + name_)
    {
    }

    void SetUp() override
    {
        // The logger is shared by the whole process, so it is reset before and after each test to
        // keep settings and sinks from carrying over.
        app::LogUtility::Reset();
        logFolder_ = FreshFolder(name_ + "_log");
        app::LogConfiguration configuration;
        configuration.LogEnabled = true;
        configuration.LogToFileEnabled = true;
        configuration.LogFilePath = logFolder_.string();
        app::LogUtility::Configure(configuration);
        // The sink captures this fixture, so it must not be left in place beyond it; TearDown
        // resets the logger while console_ still exists.
        app::LogUtility::SetConsoleSink([this](app::LogLevel, const std::string& line) { console_.push_back(line); });
        // The device's clock starts at the real time in whole seconds since the epoch and
        // afterwards moves only when a test advances it.
        stack.time->now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // The order matters: the port is chosen when the server starts, so its address can be
        // handed to the client only afterwards.
        backend.Start();
        stack.SetServer(backend.server->Url());
    }

    void TearDown() override
    {
        // Lets outstanding work finish first, so that the lines it logs are searched as well.
        stack.Settle();
        std::vector<std::string> lines = console_;
        // Console and file are separate outputs of the logger, so the lines of both are checked.
        std::ifstream in(logFolder_ / "app_log.txt");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        // Guards against an empty success: with no lines captured, the search for secrets would
        // find nothing and prove nothing.
        EXPECT_FALSE(console_.empty());
        backend.ExpectNoSecretLogged(std::move(lines), secrets_);
        app::LogUtility::Reset();
    }

    // Starts one call, runs frames until its one callback has run, and notes the tokens stored after it.
    template <class T, class Start> Outcome<T> Await(Start start)
    {
        // The callbacks write into this local object, so the function must not return before one
        // of them has run.
        Outcome<T> outcome;
        start(outcome);
        stack.RunUntil([&] { return outcome.Total() > 0; });
        // The extra frames give a wrong second callback the chance to arrive; totals of 0 and 2
        // both fail the check that follows.
        stack.Settle();
        EXPECT_EQ(outcome.Total(), 1);
        // Noted after each call because a renewal replaces the tokens, and the old ones can then
        // no longer be read from the store.
        Remember();
        return outcome;
    }

    // Moving the request out inside the lambda is fine because Await calls it exactly once.
    Outcome<C::BaseLoginResponse> Login(C::AccountType type, LoginRequest request)
    {
        return Await<C::BaseLoginResponse>(
            [&](auto& o) { Auth().Login(type, std::move(request), o.OnResponse(), o.OnError()); });
    }

    std::string ConfirmAndTakeCode(const std::string& email)
    {
        C::ConfirmEmailRequest request;
        request.Email = email;
        const auto confirmed = Await<C::ConfirmEmailResponseWrapper>(
            [&](auto& o) { Auth().ConfirmEmail(request, o.OnResponse(), o.OnError()); });
        // EXPECT rather than ASSERT, since the fatal form can be used only in functions that
        // return void.
        EXPECT_EQ(confirmed.responses, 1) << confirmed.error.ToString();
        EXPECT_EQ(confirmed.result.Response.Email, email);
        // The code is read from the outbox of the back end in this process, as the player would
        // read it from the message.
        return backend.outbox.CodeFor(email);
    }

    void Remember()
    {
        for (const auto& token : {Tokens().AccessToken(), Tokens().RefreshToken()}) {
            // Skips empty and very short values: an empty string is contained in every log line
            // and would make the search in TearDown fail each time. The set takes care of tokens
            // seen twice.
            if (token.size() > 8) {
                secrets_.insert(token);
            }
        }
    }

    // Both clocks, the device's and the back end's.
    void Advance(std::chrono::seconds span)
    {
        // Moving both sides together lets a token expire for device and back end alike. A test
        // that wants the device to lag calls backend.Advance alone.
        backend.Advance(span);
        stack.time->now += span.count();
    }

    // The back end again on its data folder and port, as after a crash: every hub connection is cut.
    void RestartBackend()
    {
        // The port is read while the server still exists and then fixed in the settings. The hub
        // keeps the address it got in StartHub, so on another port its reconnect would find no
        // one.
        const auto port = backend.Port();
        // The old server has to be gone before the new one starts, because both use the same port
        // and data folder.
        backend.server.reset();
        backend.settings.Port = port;
        backend.Start();
        stack.SetServer(backend.server->Url());
    }

    // The realtime hub as the application wires it, on the REST client's tokens and renewal; it connects at the
    // sign-in notice.
    void StartHub()
    {
        hubEnvironment.Type = app::BuildEnvironmentType::Local;
        // Needs a running server, since the address holds the actual port.
        hubEnvironment.ServerConfiguration.MultiplayerServerURL = backend.server->Url();
        // The hub is handed a reference to this factory, so the fixture owns it for as long as the
        // hub lives.
        connections = std::make_unique<platform::hub::BeastHubConnectionFactory>(stack.scheduler.Dispatcher());
        net::realtime::HubSettings settings;
        // A quarter of a second between attempts keeps a reconnect well within the 20 seconds that
        // Pump allows.
        settings.BackOffSeconds = {0.25F};
        hub = std::make_unique<net::realtime::MultiplayerHub>(
            net::realtime::HubServices{stack.Get<app::ICommandsProvider>(), hubEnvironment, *stack.storage,
                                       *connections, stack.scheduler, settings, &stack.Get<ITokenRenewal>()});
        hub->Initialize();
        // Published only after Initialize, so that the hub is already listening; the REST sign-in
        // must have stored its tokens before.
        stack.Get<app::ICommandsProvider>().PublishCommand(app::OnLoginSuccessMsg{});
    }

    // One frame of the REST client's loop and of the scheduler the hub runs on.
    void Frame()
    {
        // The REST loop runs before the scheduler, so what a call stored in this frame is there
        // for the hub's routines in the same frame.
        stack.Frame();
        // The scheduler sees a steady 60 frames a second whatever the machine does: each frame
        // adds 1/60 to both times, however long it really took.
        frameTime_.deltaTime = frameTime_.unscaledDeltaTime = 1.0 / 60;
        frameTime_.time += frameTime_.deltaTime;
        frameTime_.unscaledTime += frameTime_.deltaTime;
        stack.scheduler.Tick(frameTime_);
        stack.scheduler.FixedTick(1.0F / 60);
        stack.scheduler.LateTick();
        // The network and the back end need real time, which a busy loop of simulated frames would
        // hardly leave them.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    template <class Done> bool Pump(Done done)
    {
        // The limit is measured on the real clock, as simulated time says nothing about a stuck
        // connection; a hang ends as a failed test after 20 seconds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frame();
        }
        // Asks once more, so a condition met in the very last frame still counts and false means
        // the time ran out. The condition is therefore evaluated repeatedly and should have no
        // side effects.
        return done();
    }

    std::shared_ptr<HubReply> SendHub(session::GameTask task)
    {
        // Shared between the caller and the routine: if a failed ASSERT leaves the test early, the
        // routine can still write its result.
        auto reply = std::make_shared<HubReply>();
        stack.scheduler.Start(Watch(std::move(task), reply));
        return reply;
    }

  public:
    // These accessors are public because the refusal table reaches them through a BackendSession
    // reference, and a derived test class may not use protected members through a reference to its
    // base.
    AuthorizationServerCommandsProvider& Auth() { return stack.Get<AuthorizationServerCommandsProvider>(); }
    ItemServerCommandsProvider& Items() { return stack.Get<ItemServerCommandsProvider>(); }
    ProfileServerCommandsProvider& Profile() { return stack.Get<ProfileServerCommandsProvider>(); }
    GameServerCommandsProvider& Games() { return stack.Get<GameServerCommandsProvider>(); }
    SessionTokenStore& Tokens() { return stack.Get<SessionTokenStore>(); }

  protected:
    // First member, because the constructor derives the folders of the next two from it.
    std::string name_;
    // Declared before the client stack and so destroyed after it: the client goes while its server
    // is still there.
    bh_test::TestBackend backend;
    RestStack stack;
    std::filesystem::path logFolder_;
    std::vector<std::string> console_;
    // Tokens and other values that no log line may contain; filled by Remember and, for values
    // outside the token store, by hand.
    std::set<std::string> secrets_;
    platform::frame::FrameTime frameTime_;
    app::BuildEnvironment hubEnvironment;
    // Last: the hub refers to the stack's storage, bus and scheduler, and goes first.
    std::unique_ptr<platform::hub::BeastHubConnectionFactory> connections;
    // Declared after the connection factory it refers to, so it is destroyed before it.
    std::unique_ptr<net::realtime::MultiplayerHub> hub;
};

TEST_F(BackendSession, GuestSignUpThenSignInFromTheSameDevice)
{
    const auto first = Login(C::AccountType::Guest, Guest("device-1"));
    ASSERT_EQ(first.responses, 1) << first.error.ToString();
    EXPECT_EQ(first.result.AccountType, C::AccountType::Guest);
    EXPECT_GT(first.result.PlayerLoginProfile.PlayerId, 0);
    // A copy, so it still holds the first token once the second sign-in has changed the store.
    const auto refresh = Tokens().RefreshToken();
    EXPECT_FALSE(Tokens().AccessToken().empty());
    EXPECT_FALSE(refresh.empty());

    const auto again = Login(C::AccountType::Guest, Guest("device-1"));
    // The device id alone leads back to the player created by the first sign-in; no second account
    // appears.
    EXPECT_EQ(again.result.PlayerLoginProfile.PlayerId, first.result.PlayerLoginProfile.PlayerId);
    EXPECT_NE(Tokens().RefreshToken(), refresh);
}

TEST_F(BackendSession, AnEmailCodeSignsInAcrossARestartUntilWrongTriesLockIt)
{
    const std::string email = "ada@example.org";
    // This one code serves the whole test: it signs in twice, so a successful sign-in does not use
    // it up, and it is refused only after the wrong tries.
    const auto code = ConfirmAndTakeCode(email);
    const auto first = Login(C::AccountType::Email, EmailLogin("device-e", email, code));
    ASSERT_EQ(first.responses, 1) << first.error.ToString();
    EXPECT_EQ(first.result.AccountType, C::AccountType::Email);

    // The back end stops and starts again on its data folder, on another port; the code still signs in.
    backend.server.reset();
    // The settings still ask for any free port here, unlike in RestartBackend, so the client has
    // to be given the new address.
    backend.Start();
    stack.SetServer(backend.server->Url());
    const auto later = Login(C::AccountType::Email, EmailLogin("device-e", email, code));
    ASSERT_EQ(later.responses, 1) << later.error.ToString();
    EXPECT_EQ(later.result.PlayerLoginProfile.PlayerId, first.result.PlayerLoginProfile.PlayerId);

    // Makes sure that the wrong code really is wrong, even if the back end happened to issue
    // "000000".
    const std::string wrong = code == "000000" ? "111111" : "000000";
    // All five wrong tries get the same answer, the fifth included; the lock shows only at the
    // next try, which is refused although its code is right.
    for (int i = 0; i < 5; ++i) {
        const auto refused = Login(C::AccountType::Email, EmailLogin("device-e", email, wrong));
        EXPECT_EQ(refused.error.StatusCode, HttpStatusCode::BadRequest);
        EXPECT_EQ(refused.error.MetaErrorName, "VerificationCodeIsIncorrect");
    }
    const auto locked = Login(C::AccountType::Email, EmailLogin("device-e", email, code));
    EXPECT_EQ(locked.errors, 1);
    EXPECT_EQ(locked.error.StatusCode, HttpStatusCode::BadRequest);
}

TEST_F(BackendSession, AnExpiredAccessTokenIsRenewedFirstAndAReusedRefreshTokenIsRefused)
{
    ASSERT_EQ(Login(C::AccountType::Guest, Guest("device-r")).responses, 1);
    const auto oldAccess = Tokens().AccessToken();
    const auto oldRefresh = Tokens().RefreshToken();
    // One second past the lifetime is enough to expire the access token, while the refresh token
    // remains usable.
    Advance(backend.settings.AccessTokenLifetime + std::chrono::seconds(1));

    // A call refused as "TokenExpired" renews the tokens and is sent once more: the caller hears the answer.
    const auto expired =
        Await<C::GetPlayerProfileResponse>([&](auto& o) { Profile().GetPlayerProfile(o.OnResponse(), o.OnError()); });
    EXPECT_EQ(expired.responses, 1) << expired.error.ToString();
    // New values for both tokens show that the renewal took place even though the caller only saw
    // a normal answer.
    EXPECT_NE(Tokens().AccessToken(), oldAccess);
    EXPECT_NE(Tokens().RefreshToken(), oldRefresh);
    const auto afterCall = Tokens().RefreshToken();
    // Expires the renewed access token too, so that the sign-in below meets the same situation as
    // the profile call did.
    Advance(backend.settings.AccessTokenLifetime + std::chrono::seconds(1));

    // The sign-in renews first: both tokens rotate, and the back end accepts the new access token.
    const auto renewed = Login(C::AccountType::Guest, Guest("device-r"));
    ASSERT_EQ(renewed.responses, 1) << renewed.error.ToString();
    EXPECT_NE(Tokens().RefreshToken(), afterCall);
    // One refresh came from the profile call and one from the sign-in; a third would mean a
    // renewal that nobody needed.
    EXPECT_EQ(CountLines(backend.Log(), "PUT /metagame/api/Auth/RefreshToken 200"), 2u);
    EXPECT_EQ(Await<C::GetPlayerProfileResponse>([&](auto& o) {
                  Profile().GetPlayerProfile(o.OnResponse(), o.OnError());
              }).responses,
              1);

    // An old refresh token is refused: the client drops both tokens and signs in without a bearer.
    Tokens().SetAccessToken(oldAccess);
    // This refresh token was replaced at the first renewal and the access token beside it has
    // expired twice over, so the client has to try a renewal that cannot succeed.
    Tokens().SetRefreshToken(oldRefresh);
    const auto afterReuse = Login(C::AccountType::Guest, Guest("device-r"));
    ASSERT_EQ(afterReuse.responses, 1) << afterReuse.error.ToString();
    // Losing the tokens does not lose the account: the device id still finds the same player.
    EXPECT_EQ(afterReuse.result.PlayerLoginProfile.PlayerId, renewed.result.PlayerLoginProfile.PlayerId);
    EXPECT_NE(Tokens().AccessToken(), oldAccess);

    // Logout, then the local clear that sign-out always runs: the next call has no bearer.
    const auto loggedOut = Await<C::BaseResponse>([&](auto& o) {
        // Here the command is built directly instead of through a provider, so the callbacks have
        // to be added before Execute starts the call.
        auto command = stack.Get<CommandFactory>().Create<LogoutCommand>(C::LogoutRequest{});
        command->OnResponse.AddOnce(o.OnResponse());
        command->OnError.AddOnce(o.OnError());
        command->Execute();
    });
    EXPECT_EQ(loggedOut.responses, 1) << loggedOut.error.ToString();
    Tokens().Clear();
    EXPECT_EQ(Tokens().AccessToken(), "");
    const auto signedOut =
        Await<C::GetPlayerProfileResponse>([&](auto& o) { Profile().GetPlayerProfile(o.OnResponse(), o.OnError()); });
    // Without a bearer the back end answers 401, and with no refresh token left the client cannot
    // renew, so the refusal reaches the caller.
    EXPECT_EQ(signedOut.error.StatusCode, HttpStatusCode::Unauthorized);
}

// Counts the notices that a session has ended, for as long as the object lives: its subscription
// is a member and goes with it.
class SessionEnds final : public app::ICommandReceiver<SessionEndedMsg>
{
  public:
    // count is declared before subscription_, so it is already zero when this object becomes known
    // to the bus.
    explicit SessionEnds(app::ICommandsProvider& bus) : subscription_(bus.AddReceiver(*this)) {}
    void OnCommandReceived(const SessionEndedMsg&) override { ++count; }
    // The receiver is active at all times, so that no notice is missed in the count.
    bool IsActiveToReceive() override { return true; }

    int count = 0;

  private:
    platform::events::Subscription subscription_;
};

TEST_F(BackendSession, ARefusedRefreshEndsASignedInSessionOnceButNotASignIn)
{
    // Created before the first sign-in, so the count covers everything the test does.
    SessionEnds ends(stack.Get<app::ICommandsProvider>());
    ASSERT_EQ(Login(C::AccountType::Guest, Guest("device-e")).responses, 1);

    // In front of a sign-in the refusal only drops the tokens: the sign-in starts a session of its own.
    Advance(backend.settings.RefreshTokenLifetime + std::chrono::seconds(1));
    // The refresh token has expired as well, so the renewal in front of this sign-in is refused
    // and the sign-in goes on without tokens.
    const auto again = Login(C::AccountType::Guest, Guest("device-e"));
    ASSERT_EQ(again.responses, 1) << again.error.ToString();
    EXPECT_EQ(ends.count, 0);
    EXPECT_FALSE(Tokens().RefreshToken().empty());

    // Two calls at once, both refused as expired, and the refresh refused: each caller hears "TokenExpired", and
    // the session ends once.
    Advance(backend.settings.RefreshTokenLifetime + std::chrono::seconds(1));
    // Two outcomes instead of Await, which would finish the first call before the second starts;
    // the point is that both are in flight together.
    Outcome<C::GetPlayerProfileResponse> first;
    Outcome<C::GetPlayerProfileResponse> second;
    Profile().GetPlayerProfile(first.OnResponse(), first.OnError());
    Profile().GetPlayerProfile(second.OnResponse(), second.OnError());
    stack.RunUntil([&] { return first.Total() > 0 && second.Total() > 0; });
    // Runs on after both answers, so that a second notice for the same session would still be
    // counted.
    stack.Settle();
    for (const auto* outcome : {&first, &second}) {
        EXPECT_EQ(outcome->errors, 1);
        // The callers get the refusal of their own call, not the error of the refresh behind it.
        EXPECT_TRUE(IsTokenExpired(outcome->error)) << outcome->error.ToString();
    }
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(Tokens().AccessToken(), "");
    EXPECT_EQ(Tokens().RefreshToken(), "");

    // With no tokens left there is no session to end again.
    const auto signedOut =
        Await<C::GetPlayerProfileResponse>([&](auto& o) { Profile().GetPlayerProfile(o.OnResponse(), o.OnError()); });
    EXPECT_EQ(signedOut.errors, 1);
    // Still 1: a call refused without tokens is an ordinary error and not the end of a session.
    EXPECT_EQ(ends.count, 1);
}

// Fifteen seconds of play on 3-second access tokens: each second two REST calls at once and a hub request. The
// device's clock falls behind the back end's now and then, so the back end refuses tokens the device still holds
// valid; mid-way the back end restarts, cutting the hub connection, with the token expired on its side only, so the
// reconnect's upgrade is refused and renews. No refusal reaches a caller, and concurrent calls share one renewal
// (a second refresh with the same token would be refused as reused).
TEST_F(BackendSession, ThreeSecondTokensCarryAFifteenSecondSessionOverRestAndAHubThatIsCut)
{
    // The server is stopped before its settings change and started again with them, so that the
    // first token issued already lasts only 3 seconds.
    backend.server.reset();
    backend.settings.AccessTokenLifetime = std::chrono::seconds(3);
    backend.Start();
    stack.SetServer(backend.server->Url());
    ASSERT_EQ(Login(C::AccountType::Guest, Guest("device-long")).responses, 1);
    StartHub();
    // Pump and not RunUntil, because the hub advances on the scheduler, which Frame ticks.
    ASSERT_TRUE(Pump([&] { return hub->IsReady(); }));

    int calls = 0;
    int hubRequests = 0;
    for (int second = 1; second <= 15; ++second) {
        // At seconds 4, 8 and 12 only the back end moves, and at second 8 it gains 3 more. Over
        // the loop the device's clock advances 12 seconds and the back end's 18, so the device
        // ends 6 seconds behind.
        if (second % 4 == 0) {
            backend.Advance(std::chrono::seconds(1)); // the device's clock lags
        } else {
            Advance(std::chrono::seconds(1));
        }
        if (second == 8) {
            backend.Advance(std::chrono::seconds(3)); // expired for the back end, not yet for the device
            RestartBackend();
            // The loss has to be seen first: without this wait, the next one could be satisfied by
            // the old connection, whose end the hub has not noticed yet.
            ASSERT_TRUE(Pump([&] { return !hub->IsReady(); }));
            ASSERT_TRUE(Pump([&] { return hub->IsReady(); })) << "the hub did not come back";
        }
        // Fresh outcomes for each second; they stay alive until the Pump below has seen both
        // answers.
        Outcome<C::GetPlayerProfileResponse> profile;
        Outcome<C::GetPlayerItemsResponse> items;
        Profile().GetPlayerProfile(profile.OnResponse(), profile.OnError());
        Items().GetPlayerItems({C::ItemType::PlayerAvatar}, items.OnResponse(), items.OnError());
        // Sent before any frame has run for the two REST calls, so all three requests are open
        // together and can meet an expired token at the same moment.
        const auto lobbies = SendHub(hub->SendAsync(C::LobbyGetListOperation{}));
        ASSERT_TRUE(Pump([&] { return profile.Total() > 0 && items.Total() > 0 && lobbies->done; }));
        // These calls bypass Await, so the tokens renewed in this second have to be noted here.
        Remember();
        EXPECT_EQ(profile.responses, 1) << second << ": " << profile.error.ToString();
        EXPECT_EQ(items.responses, 1) << second << ": " << items.error.ToString();
        EXPECT_EQ(lobbies->failure, "") << second;
        // Each second can add 2 calls and 1 hub request, which makes 30 and 15 after the loop if
        // none is refused.
        calls += profile.responses + items.responses;
        hubRequests += lobbies->failure.empty() ? 1 : 0;
    }
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(hubRequests, 15);
    const auto log = backend.Log();
    // The back end's clock covers six lifetimes of 3 seconds. The exact number of renewals depends
    // on when calls fall, so only a lower limit is checked.
    EXPECT_GE(CountLines(log, "PUT /metagame/api/Auth/RefreshToken 200"), 4u);
    // The trailing 4 matches any status from 400 to 499, so a single refused refresh would show
    // here.
    EXPECT_EQ(CountLines(log, "PUT /metagame/api/Auth/RefreshToken 4"), 0u);
    EXPECT_GE(CountLines(log, "GetPlayerProfile 401"), 1u);  // the renewals were the back end's refusals' doing
    EXPECT_GE(CountLines(log, "/hubs/multiplayer 401"), 1u); // the reconnect's upgrade was refused once
    // Status 101 is the accepted switch to a WebSocket, so this counts the connections that were
    // really made.
    EXPECT_EQ(CountLines(log, "/hubs/multiplayer 101"), 2u); // then accepted: one connection before, one after
}

// A sign-out with a hub request still waiting for its completion: the request fails with the connection's close
// error at once, and the hub hears a goodbye rather than losing the connection.
TEST_F(BackendSession, SignOutFailsTheHubRequestInFlightAndClosesTheHubCleanly)
{
    ASSERT_EQ(Login(C::AccountType::Guest, Guest("device-out")).responses, 1);
    StartHub();
    ASSERT_TRUE(Pump([&] { return hub->IsReady(); }));
    // The sign-out follows without a frame in between, so the request is still open when the
    // connection is closed.
    const auto waiting = SendHub(hub->SendAsync(C::LobbyGetListOperation{}));
    stack.Get<app::ICommandsProvider>().PublishCommand(app::OnLogoutSuccessMsg{});
    ASSERT_TRUE(Pump([&] { return waiting->done; }));
    // The text is compared with the hub's own constant, which tells this end apart from a refusal
    // by the back end or a lost connection.
    EXPECT_EQ(waiting->failure, platform::hub::kClosedBeforeCompletion);
    EXPECT_FALSE(hub->IsReady());
    // The back end notes the close in its own time, so the line is waited for. Only then does the
    // absence of a "connection lost" line below mean something.
    EXPECT_TRUE(Pump([&] { return CountLines(backend.Log(), "HUB closed by the client") == 1; }));
    EXPECT_EQ(CountLines(backend.Log(), "HUB connection lost"), 0u);
}

TEST_F(BackendSession, ProfileItemsMapsHistoryAndConfigurationThroughTheProviders)
{
    // The second sign-in replaces the tokens of the first, so all calls below act for me, and
    // other is only a player to look at.
    const auto other = Login(C::AccountType::Guest, Guest("device-o")).result.PlayerLoginProfile.PlayerId;
    const auto me = Login(C::AccountType::Guest, Guest("device-p")).result.PlayerLoginProfile.PlayerId;

    const auto config = Await<C::GetGameConfigResponse>([&](auto& o) {
        stack.Get<GameMetaConfigServerCommandsProvider>().GetGameMetaConfig(o.OnResponse(), o.OnError());
    });
    // Fatal checks, because the pointer is dereferenced and back() is called on the lists right
    // after them.
    ASSERT_TRUE(config.result.GameConfigMetaData);
    const auto& general = config.result.GameConfigMetaData->GeneralConfig;
    ASSERT_FALSE(general.CountriesConfig.Countries.empty());
    ASSERT_FALSE(general.ColorsConfig.Colors.empty());
    const auto country = general.CountriesConfig.Countries.back();
    const auto color = general.ColorsConfig.Colors.back();

    EXPECT_EQ(Await<C::UpdatePlayerNameResponse>([&](auto& o) {
                  // The blanks around the name are sent on purpose: the answer must carry the
                  // trimmed name.
                  Profile().UpdatePlayerName(" Ada ", o.OnResponse(), o.OnError());
              }).result.Name,
              "Ada");
    EXPECT_EQ(Await<C::UpdatePlayerCityResponse>([&](auto& o) {
                  Profile().UpdatePlayerCity("Ghent", o.OnResponse(), o.OnError());
              }).result.City,
              "Ghent");
    EXPECT_EQ(Await<C::UpdatePlayerCountryResponse>([&](auto& o) {
                  Profile().UpdatePlayerCountry(country.Id, o.OnResponse(), o.OnError());
              }).responses,
              1);
    EXPECT_EQ(Await<C::UpdatePlayerColorResponse>([&](auto& o) {
                  Profile().UpdatePlayerColor(color.Id, o.OnResponse(), o.OnError());
              }).result.ColorCodeConfigId,
              color.Id);
    const auto items = Await<C::GetPlayerItemsResponse>([&](auto& o) {
        stack.Get<ItemServerCommandsProvider>().GetPlayerItems({C::ItemType::PlayerAvatar}, o.OnResponse(),
                                                               o.OnError());
    });
    ASSERT_FALSE(items.result.PlayerItems.empty());
    // The avatar is picked from the player's own items, since an id that is not known is refused.
    const auto avatar = items.result.PlayerItems.back().ItemConfigId;
    EXPECT_EQ(Await<C::SelectPlayerItemResponse>([&](auto& o) {
                  stack.Get<ItemServerCommandsProvider>().SelectGameItem(avatar, o.OnResponse(), o.OnError());
              }).responses,
              1);
    // Read after all the updates, so it shows what was stored and not just what each answer
    // echoed.
    const auto profile = Await<C::GetPlayerProfileResponse>([&](auto& o) {
                             Profile().GetPlayerProfile(o.OnResponse(), o.OnError());
                         }).result.PlayerProfile;
    EXPECT_EQ(profile.PlayerId, me);
    EXPECT_EQ(profile.Name, "Ada");
    EXPECT_EQ(profile.City, "Ghent");
    // The country was chosen by its id, but the profile reports it by its code.
    EXPECT_EQ(profile.CountryCode, country.Code);
    EXPECT_EQ(profile.PreferredColorCodeConfigId, color.Id);
    EXPECT_EQ(profile.PlayerAvatarConfigId, avatar);
    EXPECT_EQ(Await<C::GetAnotherPlayerProfileResponse>([&](auto& o) {
                  Profile().GetAnotherPlayerProfile(other, o.OnResponse(), o.OnError());
              }).result.AnotherPlayerProfile.PlayerId,
              other);

    auto& players = stack.Get<PlayerServerCommandsProvider>();
    EXPECT_EQ(
        Await<C::DeletePlayerResponse>([&](auto& o) { players.DeletePlayer(o.OnResponse(), o.OnError()); }).responses,
        1);
    // Cancelling follows at once, so the account that the map and history calls below rely on is
    // not left marked for deletion.
    EXPECT_EQ(
        Await<C::BaseResponse>([&](auto& o) { players.CancelAccountDeletion(o.OnResponse(), o.OnError()); }).responses,
        1);

    const auto presets =
        Await<C::GetPresetMapsResponse>([&](auto& o) { Games().GetPresetMaps(o.OnResponse(), o.OnError()); });
    ASSERT_FALSE(presets.result.Maps.empty());
    C::GetGameMapDetailsRequest detailsRequest;
    // The id comes from the list just received, so the test does not depend on particular preset
    // maps.
    detailsRequest.MapId = presets.result.Maps[0].MapId;
    const auto details = Await<C::GetGameMapDetailsResponse>(
        [&](auto& o) { Games().GetGameMapDetails(detailsRequest, o.OnResponse(), o.OnError()); });
    ASSERT_TRUE(details.result.GameMapDetails);
    C::SaveMapRequest save;
    save.PlayerCreatedGameMap.Name = "Mine";
    save.PlayerCreatedGameMap.VictoryPoints = 10;
    save.PlayerCreatedGameMap.MaxPlayers = 4;
    // The hexes and both sizes are taken together from a preset map, which gives a board whose
    // parts fit each other.
    save.PlayerCreatedGameMap.Hexes = details.result.GameMapDetails->Hexes;
    save.PlayerCreatedGameMap.SizeX = details.result.GameMapDetails->SizeX;
    save.PlayerCreatedGameMap.SizeY = details.result.GameMapDetails->SizeY;
    const auto saved = Await<C::SaveMapResponse>([&](auto& o) { Games().SaveMap(save, o.OnResponse(), o.OnError()); });
    ASSERT_TRUE(saved.result.GameMapDetails) << saved.error.ToString();
    const auto mine =
        Await<C::GetPlayerMapsResponse>([&](auto& o) { Games().GetPlayerMaps(o.OnResponse(), o.OnError()); });
    // The data folder is fresh, so the map saved above must be the only one; the preset maps do
    // not count as the player's.
    ASSERT_EQ(mine.result.Maps.size(), 1u);
    EXPECT_EQ(mine.result.Maps[0].MapId, saved.result.GameMapDetails->MapId);
    C::GetAnotherPlayerMapsRequest theirMaps;
    theirMaps.PlayerId = other;
    // The other player saved nothing: the empty list shows that maps are kept apart by player.
    EXPECT_TRUE(Await<C::GetAnotherPlayerMapsResponse>([&](auto& o) {
                    Games().GetAnotherPlayerMaps(theirMaps, o.OnResponse(), o.OnError());
                }).result.Maps.empty());
    C::GetAnotherPlayerGamesHistoryRequest history;
    history.PlayerId = other;
    EXPECT_EQ(Await<C::GetAnotherPlayerGamesHistoryResponse>([&](auto& o) {
                  Games().GetAnotherPlayerGamesHistory(history, o.OnResponse(), o.OnError());
              }).responses,
              1);
    EXPECT_EQ(Await<C::GetPlayerGamesHistoryResponse>([&](auto& o) {
                  Games().GetPlayerGamesHistory(o.OnResponse(), o.OnError());
              }).responses,
              1);
}

// One row of the refusal table: the call to start and the status and error name that must reach
// its caller.
struct ClientRefusal
{
    const char* name;
    // Calls with different response types share one Outcome<int>, as only the error matters; the
    // int itself is never filled in.
    std::function<void(BackendSession&, Outcome<int>&)> start;
    HttpStatusCode status;
    std::string metaErrorName;
};

// Gives a response callback of the type the call needs that merely counts. The outcome is captured
// by reference and has to live until the call has ended, which Await sees to.
template <class T> OnServiceResponse<T> Unexpected(Outcome<int>& outcome)
{
    return [&outcome](const T&) { ++outcome.responses; };
}

TEST_F(BackendSession, EachRefusalReachesTheCallerWithItsStatusAndName)
{
    const std::string taken = "taken@example.org";
    const auto code = ConfirmAndTakeCode(taken);
    // Binds the address to a first player; the guest who signs in next makes all the calls of the
    // table.
    ASSERT_EQ(Login(C::AccountType::Email, EmailLogin("device-t", taken, code)).responses, 1);
    ASSERT_EQ(Login(C::AccountType::Guest, Guest("device-x")).responses, 1);
    // Only a caller holding the address's code learns that it is taken.
    const auto fresh = ConfirmAndTakeCode(taken);
    // A well-formed id that belongs to nothing, so a row using it fails in the lookup and not in
    // parsing.
    const auto unknown = C::Guid::Parse("00000000-0000-0000-0000-000000000001");
    using S = HttpStatusCode;
    const std::vector<ClientRefusal> table = {
        {"EmptyName",
         [](auto& t, auto& o) {
             // Two blanks, which trimming turns into an empty name.
             t.Profile().UpdatePlayerName("  ", Unexpected<C::UpdatePlayerNameResponse>(o), o.OnError());
         },
         S::BadRequest, "EmptyName"},
        {"EmptyCity",
         [](auto& t, auto& o) {
             t.Profile().UpdatePlayerCity("", Unexpected<C::UpdatePlayerCityResponse>(o), o.OnError());
         },
         S::BadRequest, "EmptyCity"},
        {"ColorNotFound",
         [&](auto& t, auto& o) {
             t.Profile().UpdatePlayerColor(unknown, Unexpected<C::UpdatePlayerColorResponse>(o), o.OnError());
         },
         S::NotFound, "ColorNotFound"},
        {"CountryNotFound",
         [&](auto& t, auto& o) {
             t.Profile().UpdatePlayerCountry(unknown, Unexpected<C::UpdatePlayerCountryResponse>(o), o.OnError());
         },
         S::NotFound, "CountryNotFound"},
        {"EmailAlreadyInUse",
         [&](auto& t, auto& o) {
             // The code is valid for this address, so the check of the code passes and the refusal
             // can only be about the address being taken.
             t.Profile().UpdatePlayerEmail(taken, fresh, Unexpected<C::UpdatePlayerEmailResponse>(o), o.OnError());
         },
         S::Conflict, "EmailAlreadyInUse"},
        {"NoCodeForTheAddress",
         [](auto& t, auto& o) {
             // No code was ever requested for this address, hence "not found" instead of
             // "incorrect".
             t.Profile().UpdatePlayerEmail("free@example.org", "1", Unexpected<C::UpdatePlayerEmailResponse>(o),
                                           o.OnError());
         },
         S::NotFound, "VerificationCodeNotFound"},
        {"InvalidItemType",
         [](auto& t, auto& o) {
             t.Items().GetPlayerItems({C::ItemType::Undefined}, Unexpected<C::GetPlayerItemsResponse>(o), o.OnError());
         },
         S::BadRequest, "InvalidItemType"},
        {"ItemNotFound",
         [&](auto& t, auto& o) {
             t.Items().SelectGameItem(unknown, Unexpected<C::SelectPlayerItemResponse>(o), o.OnError());
         },
         S::NotFound, "ItemNotFound"},
        {"ProfileOfNobody",
         [](auto& t, auto& o) {
             // The fresh database holds only the few players of this test, so this id is far
             // beyond any of them.
             t.Profile().GetAnotherPlayerProfile(99999, Unexpected<C::GetAnotherPlayerProfileResponse>(o), o.OnError());
         },
         S::NotFound, "PlayerNotFound"},
        {"MapNotFound",
         [](auto& t, auto& o) {
             C::GetGameMapDetailsRequest request;
             request.MapId = 99999;
             t.Games().GetGameMapDetails(request, Unexpected<C::GetGameMapDetailsResponse>(o), o.OnError());
         },
         S::NotFound, "MapNotFound"},
        {"HistoryOfNobody",
         [](auto& t, auto& o) {
             C::GetAnotherPlayerGamesHistoryRequest request;
             request.PlayerId = 99999;
             t.Games().GetAnotherPlayerGamesHistory(request, Unexpected<C::GetAnotherPlayerGamesHistoryResponse>(o),
                                                    o.OnError());
         },
         S::NotFound, "PlayerNotFound"},
        {"MapWithoutName",
         [](auto& t, auto& o) {
             C::SaveMapRequest request;
             // The victory points are filled in and the name is left empty, so that the refusal
             // names the missing name.
             request.PlayerCreatedGameMap.VictoryPoints = 10;
             t.Games().SaveMap(request, Unexpected<C::SaveMapResponse>(o), o.OnError());
         },
         S::BadRequest, "EmptyName"},
        {"IdentityServiceToken",
         [](auto& t, auto& o) {
             C::LoginWithFirebaseRequest request;
             static_cast<C::BaseLoginRequest&>(request) = Guest("device-f");
             // A recognisable text that can be searched for in the logs afterwards.
             request.FirebaseToken = "identity-token-secret";
             t.Auth().Login(C::AccountType::Facebook, request, Unexpected<C::BaseLoginResponse>(o), o.OnError());
         },
         S::Unauthorized, "ValidateTokenError"},
        {"InvalidEmail",
         [](auto& t, auto& o) {
             C::ConfirmEmailRequest request;
             request.Email = "no-at-sign";
             t.Auth().ConfirmEmail(request, Unexpected<C::ConfirmEmailResponseWrapper>(o), o.OnError());
         },
         S::BadRequest, "InvalidEmail"},
        {"EmptyDeviceId",
         [](auto& t, auto& o) {
             // Only the device id is empty; the rest of the request is the one that signs guests
             // in elsewhere.
             t.Auth().Login(C::AccountType::Guest, Guest(""), Unexpected<C::BaseLoginResponse>(o), o.OnError());
         },
         S::BadRequest, "EmptyDeviceId"},
    };
    // Added by hand, since Remember sees only the tokens in the store and this one is refused
    // before any session exists.
    secrets_.insert("identity-token-secret");
    for (const auto& row : table) {
        // The rows run one after another in the same session; a refused call must leave it usable
        // for the next row.
        const auto outcome = Await<int>([&](auto& o) { row.start(*this, o); });
        // The row's name is printed with each failure, because all rows share these three checks.
        EXPECT_EQ(outcome.responses, 0) << row.name;
        EXPECT_EQ(outcome.error.StatusCode, row.status) << row.name << ": " << outcome.error.ToString();
        EXPECT_EQ(outcome.error.MetaErrorName, row.metaErrorName) << row.name;
    }
}

} // namespace
