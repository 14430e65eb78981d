// The hub on the wire, against raw WebSocket clients: the upgrade's bearer check, the protocol handshake, and
// hostile input. Each refusal leaves the server serving everyone else.
#include <gtest/gtest.h>

#include "contract/hub/hub_contracts.hpp"
#include "platform/hub/hub_message_reader.hpp"
#include "tests/backend/test_client.hpp"
#include "tests/support/raw_websocket_client.hpp"

namespace {

namespace ph = platform::hub;
using bh_test::RawWebSocketClient;

// Each record of the protocol ends with the byte 0x1e. Without it the server would still be
// waiting for the rest of the handshake.
constexpr std::string_view kHandshake = "{\"protocol\":\"json\",\"version\":1}\x1e";

// Starts a back end with tight hub limits for every test and talks to it through real sockets.
// GuestToken signs a device in, Open attempts the upgrade with that token, and Ready adds the
// handshake. ExpectServing goes through all three with a fresh client, so a test can end by
// showing that the server still answers.
class HubWireTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Both limits are set before the start. They are small so that an 8000 character message
        // is too long and a silent client is dropped within a few seconds.
        backend.settings.MaxHubMessageBytes = 4096;
        backend.settings.HubHandshakeTimeout = std::chrono::seconds(2);
        backend.Start();
    }

    std::string GuestToken(const std::string& device)
    {
        const auto login = bh_test::Send(backend.Port(), "POST", "/metagame/api/Auth/GuestLogin",
                                         R"({"DeviceId":")" + device +
                                             R"(","LanguageCode":"en","ClientPlatformType":1,"ClientVersion":"1"})");
        EXPECT_EQ(login.Status, 200) << login.Body;
        // The login answers with the token in its own Authorization header. It is used without a
        // scheme, since Open puts the word Bearer before it.
        return login.Headers.at("Authorization");
    }

    std::unique_ptr<RawWebSocketClient> Open(const std::string& token, bh_test::UpgradeRefusal* refusal = nullptr,
                                             const std::string& target = std::string(contract::HubContracts::HubPath))
    {
        std::map<std::string, std::string> headers;
        // An empty token sends no Authorization header at all, which is a different case from
        // sending a malformed one.
        if (!token.empty()) {
            headers["Authorization"] = "Bearer " + token;
        }
        return RawWebSocketClient::Connect(backend.Port(), target, headers, refusal);
    }

    // Every message until the connection ends or nothing more comes.
    static std::vector<ph::HubMessage> Drain(RawWebSocketClient& client, ph::HubMessageReader& reader,
                                             std::chrono::milliseconds quiet = std::chrono::milliseconds(1500))
    {
        std::vector<ph::HubMessage> messages;
        // The wait applies to each frame, not to the whole loop. The loop stops alike for a closed
        // connection and for a quiet one, so callers that need to know which it was ask Ended
        // afterwards. One frame may hold several messages.
        while (auto frame = client.Read(quiet)) {
            auto read = reader.Read(*frame);
            messages.insert(messages.end(), read.Messages.begin(), read.Messages.end());
        }
        return messages;
    }

    // A client past the handshake.
    std::unique_ptr<RawWebSocketClient> Ready(const std::string& device, ph::HubMessageReader& reader)
    {
        auto client = Open(GuestToken(device));
        EXPECT_TRUE(client);
        client->SendText(kHandshake);
        const auto frame = client->Read();
        EXPECT_TRUE(frame);
        // The caller's reader takes the handshake's answer here, so the same reader must go on
        // with this connection; a new one would expect a handshake first.
        const auto read = reader.Read(frame.value_or(""));
        EXPECT_FALSE(read.Messages.empty());
        if (!read.Messages.empty()) {
            EXPECT_EQ(std::get<ph::HandshakeResponse>(read.Messages[0]).Error, std::nullopt);
        }
        return client;
    }

    // A lobby made over the wire: the proof that the server still serves.
    void ExpectServing(const std::string& device)
    {
        ph::HubMessageReader reader(ph::HubMessageReader::Side::Client);
        auto client = Ready(device, reader);
        // A raw string leaves escapes as they are, so the closing 0x1e has to be a separate
        // ordinary literal joined to it.
        client->SendText(R"({"type":1,"invocationId":"1","target":"Lobby_GetLobbiesList","arguments":[{"limit":5}]})"
                         "\x1e");
        bool completed = false;
        for (const auto& message : Drain(*client, reader)) {
            if (const auto* completion = std::get_if<ph::CompletionMessage>(&message)) {
                // An error completion also answers the invocation, so it does not count as being
                // served.
                completed = completion->InvocationId == "1" && !completion->Error;
            }
        }
        EXPECT_TRUE(completed);
    }

    bh_test::TestBackend backend;
};

TEST_F(HubWireTest, TheUpgradeIsRefusedWithoutAValidBearer)
{
    // This token is valid, so the row that puts it in the query string fails because of where it
    // stands, not because of what it is.
    const auto token = GuestToken("device-a");
    struct Row
    {
        const char* name;
        std::string token;
        std::string target;
        int status;
    };
    const std::vector<Row> rows = {
        {"no token", "", std::string(contract::HubContracts::HubPath), 401},
        {"not a token", "not-a-token", std::string(contract::HubContracts::HubPath), 401},
        {"token in the query string only", "", std::string(contract::HubContracts::HubPath) + "?access_token=" + token,
         401},
    };
    for (const auto& row : rows) {
        bh_test::UpgradeRefusal refusal;
        EXPECT_FALSE(Open(row.token, &refusal, row.target)) << row.name;
        EXPECT_EQ(refusal.Status, row.status) << row.name;
    }
    // A plain request to the hub's path is no upgrade.
    EXPECT_EQ(bh_test::Send(backend.Port(), "GET", std::string(contract::HubContracts::HubPath), "", token).Status,
              400);
    // One minute past the lifetime puts the token clearly beyond its expiry. The clock is moved
    // back by the same amount afterwards, so the last check runs at the original time.
    const auto pastExpiry = backend.settings.AccessTokenLifetime + std::chrono::seconds(60);
    backend.Advance(pastExpiry);
    bh_test::UpgradeRefusal expired;
    EXPECT_FALSE(Open(token, &expired));
    EXPECT_EQ(expired.Status, 401);
    backend.Advance(-pastExpiry);
    ExpectServing("device-b");
}

TEST_F(HubWireTest, HostileInputEndsOnlyItsOwnConnectionWithAnError)
{
    struct Row
    {
        const char* name;
        std::function<void(RawWebSocketClient&)> send;
        bool handshakeError; // the error comes as the handshake's answer, not as a close message
    };
    const std::vector<Row> rows = {
        {"another protocol",
         [](RawWebSocketClient& c) { c.SendText("{\"protocol\":\"messagepack\",\"version\":1}\x1e"); }, true},
        {"no handshake", [](RawWebSocketClient& c) { c.SendText("{\"type\":6}\x1e"); }, true},
        {"nothing within the handshake's time", [](RawWebSocketClient&) {}, true},
        {"not JSON",
         [](RawWebSocketClient& c) {
             // The handshake has to be valid in this row and those below, so that the error
             // arrives as a close message instead of a handshake answer.
             c.SendText(kHandshake);
             c.SendText("{not json\x1e");
         },
         false},
        {"no type",
         [](RawWebSocketClient& c) {
             c.SendText(kHandshake);
             c.SendText("{\"target\":\"Lobby_Leave\"}\x1e");
         },
         false},
        {"oversized",
         [](RawWebSocketClient& c) {
             c.SendText(kHandshake);
             // The text alone is 8000 bytes, nearly twice the 4096 allowed by the fixture.
             c.SendText("{\"type\":1,\"target\":\"Lobby_SendChatMessage\",\"arguments\":[{\"text\":\"" +
                        std::string(8000, 'a') + "\"}]}\x1e");
         },
         false},
        {"binary frame",
         [](RawWebSocketClient& c) {
             c.SendText(kHandshake);
             c.SendBinary(std::string("\x01\x02\x03", 3));
         },
         false},
    };
    for (const auto& row : rows) {
        // Each row signs in as its own guest, so a connection closed in one row cannot influence
        // the next.
        auto client = Open(GuestToken(std::string("hostile-") + row.name));
        ASSERT_TRUE(client) << row.name;
        row.send(*client);
        ph::HubMessageReader reader(ph::HubMessageReader::Side::Client);
        // Ten seconds of patience outlasts the two second handshake limit, so the client that
        // sends nothing still receives its error before the drain gives up.
        const auto messages = Drain(*client, reader, std::chrono::seconds(10));
        std::optional<std::string> error;
        for (const auto& message : messages) {
            // A successful handshake answer carries no error and is passed over, so in the rows
            // that get past it the error can come only from the close message.
            if (const auto* handshake = std::get_if<ph::HandshakeResponse>(&message); handshake && handshake->Error) {
                error = handshake->Error;
                EXPECT_TRUE(row.handshakeError) << row.name;
            }
            if (const auto* close = std::get_if<ph::CloseMessage>(&message)) {
                error = close->Error;
                EXPECT_FALSE(row.handshakeError) << row.name;
            }
        }
        EXPECT_TRUE(error && !error->empty()) << row.name;
        EXPECT_TRUE(client->Ended()) << row.name;
    }
    ExpectServing("after-hostile");
}

TEST_F(HubWireTest, AnUnknownMethodOrUnreadableArgumentGetsAnErrorCompletionAndTheConnectionStays)
{
    ph::HubMessageReader reader(ph::HubMessageReader::Side::Client);
    auto client = Ready("caller", reader);
    // Five records travel in one frame, and each must be answered by itself. The first names an
    // unknown method, the second gives a number where options belong, the third has no argument,
    // and the fourth asks for a stream instead of a plain invocation. The fifth is valid even with
    // an empty record, and shows that the failures before it did not stop the connection.
    client->SendText(R"({"type":1,"invocationId":"1","target":"Lobby_Explode","arguments":[{}]})"
                     "\x1e"
                     R"({"type":1,"invocationId":"2","target":"Lobby_Create","arguments":[{"options":5}]})"
                     "\x1e"
                     R"({"type":1,"invocationId":"3","target":"Lobby_Kick","arguments":[]})"
                     "\x1e"
                     R"({"type":4,"invocationId":"4","target":"Lobby_Leave","arguments":[]})"
                     "\x1e"
                     R"({"type":1,"invocationId":"5","target":"Lobby_GetLobbiesList","arguments":[{}]})"
                     "\x1e");
    // Keyed by invocation id, so the order of the answers does not matter. A missing key means no
    // answer came, while a key without an error means success.
    std::map<std::string, std::optional<std::string>> completions;
    for (const auto& message : Drain(*client, reader)) {
        if (const auto* completion = std::get_if<ph::CompletionMessage>(&message)) {
            completions[completion->InvocationId] = completion->Error;
        }
    }
    for (const char* failed : {"1", "2", "3", "4"}) {
        // The key is checked first because indexing the map would insert an empty entry for an
        // answer that never came.
        ASSERT_TRUE(completions.count(failed)) << failed;
        EXPECT_TRUE(completions[failed] && !completions[failed]->empty()) << failed;
    }
    ASSERT_TRUE(completions.count("5"));
    EXPECT_FALSE(completions["5"]);
    EXPECT_FALSE(client->Ended());
}

TEST_F(HubWireTest, LogoutClosesThatSessionsHubConnectionOnly)
{
    ph::HubMessageReader reader(ph::HubMessageReader::Side::Client);
    const auto token = GuestToken("device-out");
    // Opened by hand instead of through Ready, because the token is needed again for the logout
    // and for the second attempt.
    auto leaving = Open(token);
    ASSERT_TRUE(leaving);
    leaving->SendText(kHandshake);
    // Waiting for the handshake's answer makes sure the connection is established before the
    // logout is sent.
    ASSERT_TRUE(leaving->Read());
    ph::HubMessageReader otherReader(ph::HubMessageReader::Side::Client);
    auto staying = Ready("device-stay", otherReader);

    ASSERT_EQ(bh_test::Send(backend.Port(), "POST", "/metagame/api/Auth/Logout", "{}", token).Status, 200);
    // The messages are ignored; the drain only gives the close up to five seconds to arrive.
    Drain(*leaving, reader, std::chrono::seconds(5));
    EXPECT_TRUE(leaving->Ended());
    EXPECT_FALSE(staying->Ended());
    bh_test::UpgradeRefusal refusal;
    // The clock has not moved, so the token is refused because its session ended, not because of
    // its age.
    EXPECT_FALSE(Open(token, &refusal));
    ExpectServing("device-after");
}

} // namespace
