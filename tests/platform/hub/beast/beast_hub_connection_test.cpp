// The WebSocket transport against a scripted loopback server: what the server sends, as frames cut anywhere, and
// what reaches the main thread, in order.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/main_thread_dispatcher.hpp"
#include "platform/hub/beast/beast_hub_connection_factory.hpp"
#include "tests/support/loopback_websocket_server.hpp"

namespace platform::hub {
namespace {

using namespace std::chrono_literals;
using bh_test::LoopbackWebSocketServer;
using bh_test::WebSocketPeer;

// The hub's JSON protocol ends a message with this character, whatever the WebSocket frames look
// like. It is defined first because the constants below are built from it during start-up, in the
// order they appear in the file.
const std::string RS(1, '\x1e');
const std::string kHandshake = R"({"protocol":"json","version":1})" + RS;

// An empty optional becomes "none", so success and failure can both be compared as plain strings.
std::string Text(const IHubConnection::Error& error)
{
    return error ? *error : "none";
}

// Records what a connection reports as strings in one list, so a single comparison checks both
// content and order. The list has no lock: the callbacks must arrive through the dispatcher, on
// the test's own thread.
class BeastHubConnectionTest : public ::testing::Test
{
  protected:
    // The handlers are attached before the caller can start the connection, so nothing sent early
    // is missed.
    std::shared_ptr<IHubConnection> Make(const std::string& url, HubConnectionOptions options = {})
    {
        options.Url = url;
        auto connection = factory_.Create(std::move(options));
        connection->On("Event",
                       [this](const nlohmann::json& argument) { events_.push_back("Event " + argument.dump()); });
        connection->OnClosed(
            [this](const IHubConnection::Error& error) { events_.push_back("closed: " + Text(error)); });
        connection->OnWarning([this](const std::string& text) { events_.push_back("warning: " + text); });
        return connection;
    }

    void Start(IHubConnection& connection)
    {
        connection.Start([this](const IHubConnection::Error& error) { events_.push_back("started: " + Text(error)); });
    }

    // Runs the main thread's hand-off until the events reach the count (or five seconds pass).
    std::vector<std::string> Await(std::size_t count)
    {
        // The count is the total since the list was last cleared, not the number of new events. On
        // a timeout the shorter list is returned, and the caller's comparison then shows what is
        // missing.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (events_.size() < count && std::chrono::steady_clock::now() < deadline) {
            dispatcher_.Drain();
            std::this_thread::sleep_for(1ms);
        }
        // One more round after the count is reached, so that surplus events already waiting also
        // appear and spoil the comparison.
        dispatcher_.Drain();
        return events_;
    }

    // A started connection and the server's side of it.
    std::unique_ptr<WebSocketPeer> Connected(LoopbackWebSocketServer& server,
                                             std::shared_ptr<IHubConnection>& connection,
                                             HubConnectionOptions options = {})
    {
        // Plays both sides of the handshake: the client connects, the server reads its opening
        // message, and the empty object sent back accepts it. Only then does the start complete.
        connection = Make(server.BaseUrl() + "/hubs/multiplayer", std::move(options));
        Start(*connection);
        auto peer = server.Accept();
        // A function that returns a value cannot use the fatal ASSERT form, so this records the
        // failure and goes on.
        EXPECT_TRUE(peer);
        EXPECT_EQ(peer->Read(), kHandshake);
        peer->Send("{}" + RS);
        EXPECT_EQ(Await(1), std::vector<std::string>{"started: none"});
        // Removes the start notice, so tests that use this helper count their events from zero.
        events_.clear();
        return peer;
    }

    // Declared before the factory, which takes a reference to it, so it is constructed first and
    // destroyed last.
    async::MainThreadDispatcher dispatcher_;
    std::vector<std::string> events_;
    BeastHubConnectionFactory factory_{dispatcher_};
};

struct Script
{
    const char* Name;
    std::vector<std::string> Frames; // the server's, after the client's handshake message
    std::vector<std::string> Expected;
};

// GoogleTest finds this by its name and prints the case name for a failing parameter, where it
// would otherwise dump the raw content.
void PrintTo(const Script& script, std::ostream* os)
{
    *os << script.Name;
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BeastHubConnectionScript : public BeastHubConnectionTest, public ::testing::WithParamInterface<Script>
{
};

TEST_P(BeastHubConnectionScript, DeliversWhatTheServerSentInOrder)
{
    LoopbackWebSocketServer server;
    auto connection = Make(server.BaseUrl() + "/hubs/multiplayer");
    Start(*connection);
    auto peer = server.Accept();
    ASSERT_TRUE(peer);
    ASSERT_EQ(peer->Read(), kHandshake);
    for (const auto& frame : GetParam().Frames) {
        // A marker in the script, not text to send: it makes the server send a binary frame, which
        // the string list could not express otherwise.
        if (frame == "<binary>") {
            peer->SendBinary("\x01\x02");
        } else {
            peer->Send(frame);
        }
    }
    // The list must match in full, so an extra notice after the expected ones fails the case as
    // well.
    EXPECT_EQ(Await(GetParam().Expected.size()), GetParam().Expected);
}

// An invocation of the method the fixture listens to. The handler receives the single argument
// without its surrounding array, hence the recorded text Event "AQI=".
const std::string kEvent = R"({"type":1,"target":"Event","arguments":["AQI="]})" + RS;
const std::string kLostConnection = "closed: ";

// Frames and messages need not line up: one frame may hold the handshake answer and two events,
// and one event may be cut at bytes 9 and 29. Unknown types, targets and completions give a
// warning and the following event still arrives, but malformed input closes the connection, so the
// event after the garbage is not delivered. In Unfinished, two runs of 1048576 letters plus the
// opening text pass 2097152 bytes, which the first frame alone does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeastHubConnectionScript,
    ::testing::Values(
        Script{"MessagesInTheAnswersFrame",
               {"{}" + RS + kEvent + kEvent},
               {"started: none", "Event \"AQI=\"", "Event \"AQI=\""}},
        Script{"SplitAcrossFrames",
               {"{", "}" + RS + kEvent.substr(0, 9), kEvent.substr(9, 20), kEvent.substr(29)},
               {"started: none", "Event \"AQI=\""}},
        Script{"Refused",
               {R"({"error":"Requested protocol 'json' is not available."})" + RS},
               {"started: The hub refused the handshake: Requested protocol 'json' is not available."}},
        Script{"CloseWithError",
               {"{}" + RS + R"({"type":7,"error":"Server shutting down."})" + RS},
               {"started: none", "closed: Server shutting down."}},
        Script{"CloseWithoutError",
               {"{}" + RS, R"({"type":7,"allowReconnect":true})" + RS},
               {"started: none", "closed: none"}},
        Script{"NotJson",
               {"{}" + RS, "garbage" + RS, kEvent},
               {"started: none", "closed: Hub message is not valid JSON."}},
        Script{"NoType",
               {"{}" + RS, R"({"target":"Event"})" + RS},
               {"started: none", "closed: Hub message has no \"type\"."}},
        Script{"Binary",
               {"{}" + RS, "<binary>"},
               {"started: none", "closed: The hub sent a binary message; this connection speaks JSON text only."}},
        Script{"Unfinished",
               {"{}" + RS, R"({"type":1,"target":"Event","arguments":[")" + std::string(1u << 20, 'a'),
                std::string(1u << 20, 'a')},
               {"started: none", "closed: Hub message exceeds 2097152 bytes without a separator."}},
        Script{"UnknownTypeKept",
               {"{}" + RS + R"({"type":99})" + RS + kEvent},
               {"started: none", "warning: Hub message of unknown type 99 ignored.", "Event \"AQI=\""}},
        Script{"UnknownTargetKept",
               {"{}" + RS + R"({"type":1,"target":"Nope","arguments":[1]})" + RS + kEvent},
               {"started: none", "warning: No client method with the name 'Nope' found.", "Event \"AQI=\""}},
        Script{"UnknownCompletionKept",
               {"{}" + RS + R"({"type":3,"invocationId":"42"})" + RS + kEvent},
               {"started: none", "warning: Completion of unknown invocation '42' ignored.", "Event \"AQI=\""}}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST_F(BeastHubConnectionTest, UnansweredHandshakeFailsTheStart)
{
    LoopbackWebSocketServer server;
    HubConnectionOptions options;
    // Short enough to keep the test quick. The server accepts the socket and reads the message but
    // never answers, so only this limit can end the start.
    options.HandshakeTimeout = 200ms;
    auto connection = Make(server.BaseUrl() + "/hubs/multiplayer", options);
    Start(*connection);
    auto peer = server.Accept();
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->Read(), kHandshake);
    // A start that fails reports through its own callback alone; no closed notice follows, because
    // the connection was never up.
    EXPECT_EQ(Await(1), std::vector<std::string>{"started: The hub did not answer the handshake within 200 ms."});
    EXPECT_EQ(connection->State(), HubConnectionState::Disconnected);
}

TEST_F(BeastHubConnectionTest, UpgradeCarriesTheHeadersAndTheTargetUnchanged)
{
    LoopbackWebSocketServer server;
    HubConnectionOptions options;
    options.Headers = {{"Authorization", "Bearer abc.def"}};
    auto connection = Make(server.BaseUrl() + "/hubs/multiplayer", options);
    Start(*connection);
    auto peer = server.Accept();
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->Upgrade().Target, "/hubs/multiplayer");
    // The server's header map is keyed in lower case, although the option was given with a
    // capital.
    EXPECT_EQ(peer->Upgrade().Headers.at("authorization"), "Bearer abc.def");
    EXPECT_EQ(peer->Upgrade().Headers.at("host"), "127.0.0.1:" + std::to_string(server.Port()));
}

TEST_F(BeastHubConnectionTest, CompletionsMatchTheirInvocationsInAnyOrder)
{
    LoopbackWebSocketServer server;
    std::shared_ptr<IHubConnection> connection;
    auto peer = Connected(server, connection);
    // Three calls are left open at once, so an answer can be matched only by its identifier. The
    // identifiers count up from 1 in the order of the calls.
    for (const char* method : {"Game_ThrowDice", "Game_RoundComplete", "Game_Leave"}) {
        connection->Invoke(method, nlohmann::json::object(), [this, method](const IHubConnection::Error& error) {
            events_.push_back(std::string(method) + ": " + Text(error));
        });
    }
    EXPECT_EQ(peer->Read(), R"({"type":1,"invocationId":"1","target":"Game_ThrowDice","arguments":[{}]})" + RS);
    EXPECT_EQ(peer->Read(), R"({"type":1,"invocationId":"2","target":"Game_RoundComplete","arguments":[{}]})" + RS);
    EXPECT_EQ(peer->Read(), R"({"type":1,"invocationId":"3","target":"Game_Leave","arguments":[{}]})" + RS);
    // Answers the third call before the first, both in one frame, and leaves the second open. A
    // null result counts as success, while an error text is handed to the caller as it stands.
    peer->Send(R"({"type":3,"invocationId":"3","result":null})" + RS +
               R"({"type":3,"invocationId":"1","error":"Not your turn."})" + RS);
    EXPECT_EQ(Await(2), (std::vector<std::string>{"Game_Leave: none", "Game_ThrowDice: Not your turn."}));
    // The one still waiting fails once the connection closes, before the closed notification.
    peer->Drop();
    // Counts the two completions already recorded, so four means that two more have arrived.
    const auto events = Await(4);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2], "Game_RoundComplete: Invocation canceled due to the underlying connection being closed.");
    // Compares only the beginning, because the rest of the message is the system's own wording for
    // the lost connection.
    EXPECT_EQ(events[3].rfind("closed: The connection to the hub was lost: ", 0), 0u) << events[3];
}

TEST_F(BeastHubConnectionTest, PingsWhenIdleAndGivesUpOnASilentServer)
{
    LoopbackWebSocketServer server;
    HubConnectionOptions options;
    // Far below the server timeout, so several pings go out before the client gives up. Sending
    // pings must not extend that timeout; only messages from the server do.
    options.KeepAliveInterval = 50ms;
    options.ServerTimeout = 400ms;
    std::shared_ptr<IHubConnection> connection;
    auto peer = Connected(server, connection, options);
    // The server reads the pings but sends nothing back, which makes it silent without closing the
    // socket.
    EXPECT_EQ(peer->Read(), R"({"type":6})" + RS);
    EXPECT_EQ(peer->Read(), R"({"type":6})" + RS);
    EXPECT_EQ(Await(1),
              std::vector<std::string>{"closed: Server timeout elapsed without receiving a message from the server."});
}

TEST_F(BeastHubConnectionTest, StopReportsTheCloseThenCompletes)
{
    LoopbackWebSocketServer server;
    std::shared_ptr<IHubConnection> connection;
    auto peer = Connected(server, connection);
    // The closed notice must come before the completion callback, and it carries no error because
    // the close was asked for.
    connection->Stop([this] { events_.push_back("stopped"); });
    EXPECT_EQ(Await(2), (std::vector<std::string>{"closed: none", "stopped"}));
    // A goodbye: the hub's close message, then the WebSocket close.
    EXPECT_EQ(peer->Read(), R"({"type":7})" + RS);
    // An empty result means that the peer saw the connection end, so nothing else was sent after
    // the goodbye.
    EXPECT_EQ(peer->Read(), std::nullopt);
    // A call on a stopped connection still gets its answer through the callback, as an error, so a
    // caller waiting for it is not left hanging.
    connection->Invoke("Game_Leave", nlohmann::json::object(),
                       [this](const IHubConnection::Error& error) { events_.push_back("Game_Leave: " + Text(error)); });
    EXPECT_EQ(Await(3).back(), "Game_Leave: Cannot send an invocation while the connection is not connected.");
}

TEST_F(BeastHubConnectionTest, AnAddressThatIsNotWebSocketDoesNotStart)
{
    // No server is needed: the scheme is refused before any connection is tried, and the refusal
    // arrives through the start callback instead of an exception.
    auto connection = Make("https://localhost/hubs/multiplayer");
    Start(*connection);
    EXPECT_EQ(Await(1), std::vector<std::string>{"started: The hub address is not a ws:// or wss:// address."});
}

// Makes the certificates once for the whole suite and shares them through a static member, since
// GoogleTest builds a new fixture object for each test.
class BeastHubConnectionTls : public BeastHubConnectionTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The process number keeps test programs running at the same time from writing to, or
        // deleting, each other's directory.
        certificates_ = bh_test::TestCertificates::Make(std::filesystem::temp_directory_path() /
                                                        ("bh_hub_tls_" + std::to_string(::getpid())));
    }
    // Removes the directory that holds the authority file, and with it whatever else was put
    // there.
    static void TearDownTestSuite() { std::filesystem::remove_all(certificates_.CaFile.parent_path()); }

    static bh_test::TestCertificates certificates_;
};

bh_test::TestCertificates BeastHubConnectionTls::certificates_;

TEST_F(BeastHubConnectionTls, TrustedChainAndHostConnect)
{
    LoopbackWebSocketServer server(&certificates_);
    HubConnectionOptions options;
    // The test authority is known only through this option; without it the same server is refused,
    // as the next test shows.
    options.CaFile = certificates_.CaFile;
    std::shared_ptr<IHubConnection> connection;
    auto peer = Connected(server, connection, options);
    peer->Send(kEvent);
    EXPECT_EQ(Await(1), std::vector<std::string>{"Event \"AQI=\""});
}

TEST_F(BeastHubConnectionTls, UntrustedChainOrWrongHostIsRefused)
{
    LoopbackWebSocketServer server(&certificates_);
    struct Case
    {
        std::string Url;
        bool TrustTestCa;
    };
    const std::string port = std::to_string(server.Port());
    // The first row uses the matching host name but leaves the authority out. The second trusts
    // the authority but connects by IP number, which the certificate does not cover. Either
    // mistake alone must stop the start.
    for (const Case& c : {Case{"wss://localhost:" + port + "/hubs/multiplayer", false},
                          Case{"wss://127.0.0.1:" + port + "/hubs/multiplayer", true}}) {
        // The list belongs to the fixture and is shared by both rows, so the first refusal must
        // not be counted for the second.
        events_.clear();
        HubConnectionOptions options;
        if (c.TrustTestCa) {
            options.CaFile = certificates_.CaFile;
        }
        auto connection = Make(c.Url, options);
        Start(*connection);
        // The server must not end up with a usable peer either, since the client breaks off during
        // the TLS handshake, before any WebSocket upgrade.
        EXPECT_FALSE(server.Accept());
        const auto events = Await(1);
        // Guards the access to the first element below, and names the address because both rows
        // run through the same line.
        ASSERT_EQ(events.size(), 1u) << c.Url;
        // Only the start of the text is fixed; the reason that follows differs between an unknown
        // authority and a wrong host name.
        EXPECT_EQ(events[0].rfind("started: The TLS handshake failed: certificate verify failed", 0), 0u) << events[0];
    }
}

} // namespace
} // namespace platform::hub
