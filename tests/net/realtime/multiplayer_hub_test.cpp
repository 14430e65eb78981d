// The hub's connection against a scripted server: sign-in, what reaches the main thread, bad input, closes and the
// reconnects under a hand-ticked clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/events/realtime_event_response.hpp"
#include "contract/rest/byte_array.hpp"
#include "tests/net/realtime/hub_rig.hpp"

namespace net::realtime {
namespace {

using bh_test::HubRig;
using bh_test::RS;
using namespace std::chrono_literals;

// Wraps the text as a complete hub message, with the separator that ends it. The argument goes in
// unescaped, which works because neither Base64 nor the bad samples passed in contain a quote or a
// backslash.
std::string EventFrame(const std::string& base64)
{
    return R"({"type":1,"target":"Event","arguments":[")" + base64 + R"("]})" + RS;
}

// Encodes a real event with the contract's own encoder, so the valid sample follows the format
// when that changes.
std::string GameStartedBase64()
{
    contract::RealtimeEventResponse response;
    response.Data = contract::GameStartedEvent{};
    contract::ByteArray bytes{response.Encode()};
    return bytes.ToBase64();
}

// Follows one sign-in from the login command to the connected state, checking the upgrade request,
// the order of the log lines, and that the token shows up in none of them.
TEST(MultiplayerHub, SignInConnectsWithTheStoredTokenInTheHeaderOnly)
{
    HubRig rig;
    // Stored before signing in, because the header is taken from the storage when the connection
    // is made.
    rig.tokens->Set(kAccessTokenKey, "abc.def.ghi");
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->Upgrade().Target, "/hubs/multiplayer");
    EXPECT_EQ(peer->Upgrade().Headers.at("authorization"), "Bearer abc.def.ghi");
    const std::string address = "ws://127.0.0.1:" + std::to_string(rig.server->Port()) + "/hubs/multiplayer";
    const std::vector<std::string> expected = {
        "MultiplayerHub, Initializing BaseHub.",       "MultiplayerHub, LoginSuccess received.",
        "MultiplayerHub, Connecting to " + address,    "MultiplayerHub, Connection is not in a connected state.",
        "MultiplayerHub, Building new HubConnection.", "MultiplayerHub, Starting HubConnection.",
        "MultiplayerHub, Connected successfully."};
    // Keeps the iterator arithmetic in the next check inside the vector when fewer lines than
    // expected were logged.
    ASSERT_GE(rig.log.lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(rig.log.lines.begin(), rig.log.lines.begin() + expected.size()), expected);
    // Only the beginning is matched, because the measured time differs on each run.
    EXPECT_EQ(rig.log.Count("MultiplayerHub, Connection time: 0:00:"), 1u);
    for (const auto& line : rig.log.lines) {
        EXPECT_EQ(line.find("abc.def.ghi"), std::string::npos) << line;
    }
}

TEST(MultiplayerHub, WithoutAStoredTokenTheHeaderIsABareBearer)
{
    HubRig rig;
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    // Sent as "Bearer "; the trailing blank is optional white space to HTTP, which the server drops.
    EXPECT_EQ(peer->Upgrade().Headers.at("authorization"), "Bearer");
}

// The scheme is mapped from http to ws and from https to wss, while ws is kept. The hub path is
// then appended to the configured text as it stands, so an address ending in a slash yields two
// slashes. Plain ws passes in Local and Development and is refused in Production and Stage.
TEST(MultiplayerHub, RealtimeAddressesMapToWebSocketAndPlainOnesAreRefusedOutsideDevelopment)
{
    struct Case
    {
        std::string Configured;
        app::BuildEnvironmentType Type;
        std::string Address;
        // A refused address is still computed and returned; the refusal only appears as an error
        // once a login starts the connection.
        bool Refused;
    };
    using T = app::BuildEnvironmentType;
    const Case cases[] = {
        {"http://localhost:5000", T::Local, "ws://localhost:5000/hubs/multiplayer", false},
        {"https://hub.example.com/", T::Production, "wss://hub.example.com//hubs/multiplayer", false},
        {"ws://hub.example.com", T::Development, "ws://hub.example.com/hubs/multiplayer", false},
        {"ws://hub.example.com", T::Production, "ws://hub.example.com/hubs/multiplayer", true},
        {"http://hub.example.com", T::Stage, "ws://hub.example.com/hubs/multiplayer", true},
    };
    for (const auto& c : cases) {
        // A fresh rig for each row keeps the log lines of one refusal from satisfying the wait of
        // the next.
        HubRig rig(nullptr, c.Type);
        rig.environment.ServerConfiguration.MultiplayerServerURL = c.Configured;
        EXPECT_EQ(rig.Hub().ConnectionAddress(), c.Address);
        if (c.Refused) {
            rig.bus.PublishCommand(app::OnLoginSuccessMsg{});
            ASSERT_TRUE(
                rig.Until([&] { return rig.log.Count("error: MultiplayerHub, Error starting connection: ") > 0; }));
            EXPECT_TRUE(rig.log.Has("error: MultiplayerHub, Error starting connection: A plain ws:// hub address is "
                                    "refused outside the Local and Development environments."))
                << c.Configured;
        }
    }
}

// Something the server sends that the client cannot use, with the expected reaction: either a
// warning while the connection stays, or an error that closes it.
struct BadInput
{
    const char* Name;
    // The entries go out one by one as separate WebSocket messages, so a hub message can be spread
    // over several of them.
    std::vector<std::string> Frames; // "<binary>" sends a binary message
    bool Kept;
    std::string LogLine; // the line, or its beginning
};

// Prints the name only; the frames of one case hold two megabytes of text.
void PrintTo(const BadInput& input, std::ostream* os)
{
    *os << input.Name;
}

class MultiplayerHubBadInput : public ::testing::TestWithParam<BadInput>
{
};

// Waits for the expected log line first, then proves the state of the connection by using it: a
// kept one must deliver a valid event, a closed one must publish a single close command and
// connect again.
TEST_P(MultiplayerHubBadInput, IsKeptOrClosesWithAClearError)
{
    const auto& c = GetParam();
    HubRig rig;
    std::vector<std::string> events;
    // Registered before signing in, so no event can arrive ahead of it. For a kept connection the
    // list must end up holding just the valid event, which shows that the bad input was not
    // delivered.
    const auto listening = rig.Hub().AddRealtimeEventHandler(
        [&](const contract::RealtimeEventResponse& r) { events.push_back(std::string(contract::NameOf(r.Data))); });
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    for (const auto& frame : c.Frames) {
        frame == "<binary>" ? peer->SendBinary("\x01") : peer->Send(frame);
    }
    ASSERT_TRUE(rig.Until([&] { return rig.log.Count(c.LogLine) > 0; })) << "missing: " << c.LogLine;
    if (c.Kept) {
        // Still connected: the next message is handled as usual.
        peer->Send(EventFrame(GameStartedBase64()));
        // Waiting for the valid event also proves that the bad message was consumed and did not
        // block those behind it.
        ASSERT_TRUE(rig.Until([&] { return !events.empty(); }));
        EXPECT_EQ(events, std::vector<std::string>{"GameStartedEvent"});
        EXPECT_TRUE(rig.Hub().IsReady());
        EXPECT_EQ(rig.commands.closed, 0);
    } else {
        EXPECT_FALSE(rig.Hub().IsReady());
        ASSERT_TRUE(rig.Until([&] { return rig.commands.closed == 1; }));
        // The close handling connects again one second later.
        rig.Frame(1.0);
        EXPECT_TRUE(rig.Serve());
    }
}

// Broken framing ends the connection: invalid JSON, a missing type, a binary message, or too much
// text without a separator. A well-formed message with unusable content is only logged. For the
// limit, 41 characters of opening text plus two blocks of 1048576 make 2097193, just above
// 2097152, and neither block exceeds it alone. The truncated event keeps 4 Base64 characters,
// which is 3 bytes of a valid one.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiplayerHubBadInput,
    ::testing::Values(
        BadInput{"NotJson",
                 {"not json" + RS},
                 false,
                 "error: MultiplayerHub, Connection closed: Hub message is not valid JSON."},
        BadInput{"NoType",
                 {R"({"target":"Event"})" + RS},
                 false,
                 "error: MultiplayerHub, Connection closed: Hub message has no \"type\"."},
        BadInput{"Binary",
                 {"<binary>"},
                 false,
                 "error: MultiplayerHub, Connection closed: The hub sent a binary message; this connection speaks JSON "
                 "text only."},
        BadInput{
            "UnfinishedPastTheLimit",
            {R"({"type":1,"target":"Event","arguments":[")" + std::string(1u << 20, 'A'), std::string(1u << 20, 'A')},
            false,
            "error: MultiplayerHub, Connection closed: Hub message exceeds 2097152 bytes without a separator."},
        BadInput{"CloseWithError",
                 {R"({"type":7,"error":"Server is restarting."})" + RS},
                 false,
                 "error: MultiplayerHub, Connection closed: Server is restarting."},
        BadInput{"CloseWithoutError", {R"({"type":7})" + RS}, false, "error: MultiplayerHub, Connection closed: "},
        BadInput{"UnknownType", {R"({"type":42})" + RS}, true, "warning: Hub message of unknown type 42 ignored."},
        BadInput{"UnknownTarget",
                 {R"({"type":1,"target":"Surprise","arguments":[]})" + RS},
                 true,
                 "warning: No client method with the name 'Surprise' found."},
        BadInput{"CompletionOfUnknownId",
                 {R"({"type":3,"invocationId":"99"})" + RS},
                 true,
                 "warning: Completion of unknown invocation '99' ignored."},
        BadInput{"EventNotBase64", {EventFrame("%%%")}, true, "warning: Event dropped: malformed"},
        BadInput{"EventNotText",
                 {R"({"type":1,"target":"Event","arguments":[17]})" + RS},
                 true,
                 "warning: Event dropped: malformed"},
        BadInput{"EventNotAnEnvelope", {EventFrame("kQ==")}, true, "warning: Event dropped: malformed"},
        BadInput{"EventTruncated",
                 {EventFrame(GameStartedBase64().substr(0, 4))},
                 true,
                 "warning: Event dropped: malformed"},
        BadInput{"OperationResultNotARecord",
                 {R"({"type":1,"target":"OperationResult","arguments":["x"]})" + RS},
                 true,
                 "MultiplayerHub, Error handling operation result: "}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// Checks the order across both kinds of message and among subscribers: the operation result was
// sent first and arrives first, then the event reaches its two handlers in the order they were
// added.
TEST(MultiplayerHub, MessagesReachSubscribersAtTheNextFixedUpdateInOrder)
{
    HubRig rig;
    std::vector<std::string> seen;
    auto& hub = rig.Hub();
    const auto results = hub.AddOperationEventHandler([&](const contract::OperationResultEvent& r) {
        seen.push_back("result " + std::string(r.IsSuccess ? "ok" : "failed"));
    });
    auto first = hub.AddRealtimeEventHandler([&](const contract::RealtimeEventResponse& r) {
        seen.push_back("first " + std::string(contract::NameOf(r.Data)));
    });
    const auto second =
        hub.AddRealtimeEventHandler([&](const contract::RealtimeEventResponse&) { seen.push_back("second"); });
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    // Two hub messages travel in one WebSocket message and are split at the separator. The odd
    // spelling ISSUCCESS shows that property names are matched without regard to case; were it
    // ignored, the line below could not rely on the value read.
    peer->Send(
        R"({"type":1,"target":"OperationResult","arguments":[{"operationType":3,"ISSUCCESS":false,"error":2}]})" + RS +
        EventFrame(GameStartedBase64()));
    ASSERT_TRUE(rig.Until([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"result failed", "first GameStartedEvent", "second"}));
    // After this only the second handler is left, so the next event adds one entry and not two,
    // taking the list from 3 to 4.
    first.Reset();
    peer->Send(EventFrame(GameStartedBase64()));
    ASSERT_TRUE(rig.Until([&] { return seen.size() == 4; }));
    EXPECT_EQ(seen.back(), "second");
    EXPECT_EQ(rig.log.Count("MultiplayerHub, Operation: "), 1u);
    // Counted once for each event, not for each subscriber: two events were sent, the first of
    // them to two handlers.
    EXPECT_EQ(rig.log.Count("MultiplayerHub, Event received: GameStarted  "), 2u);
}

// Three handlers and two events. On the first event the first handler runs, drops the second and
// then itself, and the third still runs. On the second event only the third is left, which gives
// first, third, third.
TEST(MultiplayerHub, ASubscriptionDroppedDuringDeliveryIsNotCalledAgainAndMayOutliveTheHub)
{
    HubRig rig;
    std::vector<std::string> seen;
    // Declared ahead of the handlers because the first lambda captures both by reference and
    // resets them while it runs.
    platform::events::Subscription first, second;
    first = rig.Hub().AddRealtimeEventHandler([&](const contract::RealtimeEventResponse&) {
        seen.push_back("first");
        second.Reset();
        first.Reset();
    });
    second =
        rig.Hub().AddRealtimeEventHandler([&](const contract::RealtimeEventResponse&) { seen.push_back("second"); });
    auto third =
        rig.Hub().AddRealtimeEventHandler([&](const contract::RealtimeEventResponse&) { seen.push_back("third"); });
    EXPECT_EQ(rig.Hub().RealtimeSubscriberCount(), 3u);
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    // Both events are sent together, so the second one shows that the changes made during the
    // first delivery have taken effect.
    peer->Send(EventFrame(GameStartedBase64()) + EventFrame(GameStartedBase64()));
    ASSERT_TRUE(rig.Until([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_EQ(rig.Hub().RealtimeSubscriberCount(), 1u);
    // The handle outlives the hub here: it has to report itself inactive, and resetting it
    // afterwards must do no harm.
    rig.hub.reset();
    EXPECT_FALSE(third.Active());
    third.Reset();
}

// The handler throws on both events. Two calls and two error lines show that the exception neither
// removes the handler nor stops the delivery of later events.
TEST(MultiplayerHub, ASubscriberThatThrowsIsCaughtAndTheConnectionStays)
{
    HubRig rig;
    int calls = 0;
    const auto listening = rig.Hub().AddRealtimeEventHandler([&](const contract::RealtimeEventResponse&) {
        ++calls;
        throw std::runtime_error("listener broke");
    });
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    peer->Send(EventFrame(GameStartedBase64()) + EventFrame(GameStartedBase64()));
    ASSERT_TRUE(
        rig.Until([&] { return rig.log.Count("error: MultiplayerHub, Error handling event: listener broke") == 2; }));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(rig.Hub().IsReady());
}

// Advances the clock in quarter seconds and notes when each new attempt starts. The waits of 1, 2,
// 4, 8, 16 and then three times 30 put the attempts at about 1, 3, 7, 15, 31, 61, 91 and 121
// seconds.
TEST(MultiplayerHub, ADroppedServerIsRetriedAfter1_2_4_8_16_ThenEvery30Seconds)
{
    HubRig rig;
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    // The server goes away for good: every new attempt is refused.
    peer->Drop();
    rig.server.reset();
    ASSERT_TRUE(rig.Until([&] { return rig.commands.closed == 1; }));

    std::vector<double> attemptsAt;
    const std::string connecting = "MultiplayerHub, Connecting to ";
    const double start = rig.time.unscaledTime;
    // The 200 seconds are a stop in case attempts stay out; the eight expected ones need about
    // 121.
    while (attemptsAt.size() < 8 && rig.time.unscaledTime - start < 200) {
        rig.Frame(0.25);
        // Each attempt fails for real before the clock moves on.
        ASSERT_TRUE(rig.Until([&] {
            // One is subtracted for the successful connect at sign-in, which has a connecting line
            // but no error line. The two counts are equal once no attempt is still running.
            return rig.log.Count(connecting) - 1 == rig.log.Count("error: MultiplayerHub, Error starting connection: ");
        }));
        // Stores the current clock value for each attempt not yet recorded, so the list stays as
        // long as the number of retries.
        while (attemptsAt.size() < rig.log.Count(connecting) - 1) {
            attemptsAt.push_back(rig.time.unscaledTime - start);
        }
    }
    ASSERT_EQ(attemptsAt.size(), 8u);
    const double waits[] = {1, 2, 4, 8, 16, 30, 30, 30};
    double previous = 0;
    for (std::size_t i = 0; i < attemptsAt.size(); ++i) {
        // The clock moves in steps of 0.25, so an attempt may be noticed up to one step late; 0.3
        // allows for that and no more.
        EXPECT_NEAR(attemptsAt[i] - previous, waits[i], 0.3) << "attempt " << i + 1;
        previous = attemptsAt[i];
    }
    // Only the loss of the live connection publishes the close command; the eight failed attempts
    // add none.
    EXPECT_EQ(rig.commands.closed, 1);
}

// A second login command while connected opens a new connection and retires the old one. The close
// is still logged, but it must not be taken for a lost connection, which would publish a command
// and schedule a reconnect.
TEST(MultiplayerHub, AForcedConnectReplacesTheLiveConnectionWithoutACloseCommand)
{
    HubRig rig;
    auto first = rig.SignIn();
    ASSERT_TRUE(first);
    rig.bus.PublishCommand(app::OnLoginSuccessMsg{});
    auto second = rig.Serve();
    ASSERT_TRUE(second);
    EXPECT_EQ(first->Read(200ms), R"({"type":7})" + RS); // the replaced one says goodbye
    // No value means there is nothing more to read after the close message.
    EXPECT_EQ(first->Read(200ms), std::nullopt);
    EXPECT_TRUE(rig.log.Has("error: MultiplayerHub, Connection closed: "));
    // Moves the clock beyond the first reconnect wait of one second, so a retry wrongly scheduled
    // for the replaced connection would have come due.
    rig.Frame(2.0);
    rig.Frame();
    EXPECT_EQ(rig.commands.closed, 0);
    EXPECT_TRUE(rig.Hub().IsReady());
}

// A forced disconnect is handled like a lost connection: one close command, then the usual first
// wait of one second.
TEST(MultiplayerHub, ForceDisconnectPublishesOneCloseAndConnectsAgainASecondLater)
{
    HubRig rig;
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    rig.Hub().ForceDisconnect();
    ASSERT_TRUE(rig.Until([&] { return rig.commands.closed == 1; }));
    // Half of the wait: the hub must still be unconnected. The second half makes it exactly 1.0,
    // when the new attempt is due.
    rig.Frame(0.5);
    EXPECT_FALSE(rig.Hub().IsReady());
    rig.Frame(0.5);
    EXPECT_TRUE(rig.Serve());
    EXPECT_EQ(rig.commands.closed, 1);
}

// Signing out is a wanted end, so it publishes no close command and schedules no retry, unlike a
// drop or a forced disconnect.
TEST(MultiplayerHub, SignOutDropsTheConnectionAndStopsReconnecting)
{
    HubRig rig;
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    rig.bus.PublishCommand(app::OnLogoutSuccessMsg{});
    // Checked without running a frame, so the hub has to give up the connection while the command
    // is being handled.
    EXPECT_FALSE(rig.Hub().IsReady());
    EXPECT_EQ(peer->Read(), R"({"type":7})" + RS);
    EXPECT_EQ(peer->Read(), std::nullopt);
    // Eight frames of 5 seconds make 40, longer than the largest reconnect wait of 30, so a retry
    // still pending would have fired.
    for (int i = 0; i < 8; ++i) {
        rig.Frame(5.0);
    }
    EXPECT_EQ(rig.commands.closed, 0);
    // The one line is from the sign-in.
    EXPECT_EQ(rig.log.Count("MultiplayerHub, Connecting to "), 1u);
}

// The same server certificates are used twice: once with the test CA configured, once without it.
// The inner scopes end each rig before the next starts and before the certificate folder is
// removed.
TEST(MultiplayerHub, TlsWithATestCaConnectsAndAnUntrustedChainFails)
{
    const auto folder = std::filesystem::temp_directory_path() / ("bh_hub_ca_" + std::to_string(::getpid()));
    const auto certificates = bh_test::TestCertificates::Make(folder);
    {
        HubRig rig(&certificates, app::BuildEnvironmentType::Production);
        EXPECT_TRUE(rig.SignIn());
    }
    {
        HubRig rig(&certificates, app::BuildEnvironmentType::Production);
        // Without this file the client has no reason to trust the test CA. It is cleared before
        // the login command starts the connection.
        rig.settings.Connection.CaFile.reset();
        rig.Hub();
        rig.bus.PublishCommand(app::OnLoginSuccessMsg{});
        EXPECT_FALSE(rig.AcceptWhileRunning());
        // The exact count of one is reached with the first failed attempt; the check that follows
        // then ties that failure to certificate verification.
        ASSERT_TRUE(
            rig.Until([&] { return rig.log.Count("error: MultiplayerHub, Error starting connection: ") == 1; }));
        EXPECT_EQ(
            rig.log.Count("error: MultiplayerHub, Error starting connection: The TLS handshake failed: certificate "
                          "verify failed"),
            1u);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace net::realtime
