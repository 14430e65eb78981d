// The back end process (brimholt-backend, on its own data folder and a free loopback port) under hostile clients.
// Each row of the table sends its hostile input; then the process must still run, a well-behaved client must still
// sign in, open the hub and make a lobby, and what a player stored before the attack must be there unchanged.
//
// A row is a name, an attack and, where the attack needs them, arguments of the back end (a smaller bound, a
// shorter countdown). The attack may return what it holds (sockets, processes): the checks then run while it is
// still held, as they must for clients that try to shut others out. Expectations about the attack's own answers go
// in the attack (EXPECT_*).
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "backend/auth/crypto.hpp"
#include "backend/backend_settings.hpp"
#include "contract/codec/json.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "contract/rest/game_requests.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "platform/hub/hub_message_reader.hpp"
#include "platform/hub/hub_message_writer.hpp"
#include "tests/backend/backend_process.hpp"
#include "tests/backend/test_client.hpp"
#include "tests/support/raw_websocket_client.hpp"

namespace {

namespace C = contract;
namespace fs = std::filesystem;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ph = platform::hub;
using tcp = asio::ip::tcp;
using nlohmann::json;

const std::string kAuth = "/metagame/api/Auth/";
const std::string kPlayer = "/metagame/api/Player/";
const std::string kGame = "/metagame/api/Game/";
const std::string kHub(C::HubContracts::HubPath);

std::string LoginBody(const std::string& device)
{
    return json{{"DeviceId", device}, {"LanguageCode", "en"}, {"ClientPlatformType", 1}, {"ClientVersion", "0.1.0"}}
        .dump();
}

// The status of one request, or 0 when the connection broke before an answer.
int StatusOf(std::uint16_t port, const std::string& method, const std::string& target, const std::string& body,
             const std::string& bearer = "", std::string* reply = nullptr)
{
    try {
        const auto result = bh_test::Send(port, method, target, body, bearer);
        if (reply != nullptr) {
            *reply = result.Body;
        }
        return result.Status;
    } catch (const std::exception&) {
        return 0;
    }
}

tcp::endpoint Loopback(std::uint16_t port)
{
    return {asio::ip::make_address_v4("127.0.0.1"), port};
}

struct Attacked
{
    std::uint16_t Port = 0;
    fs::path DataFolder;
    fs::path Scratch; // beside the data folder, for the attack's own files
    std::string WitnessAccess;
};

// What an attack keeps open while the checks run.
using Held = std::shared_ptr<void>;

struct HostileCase
{
    std::string Name;
    std::function<Held(Attacked&)> Attack;
    std::vector<std::string> Args = {}; // added to the back end's command line
};

void PrintTo(const HostileCase& row, std::ostream* out)
{
    *out << row.Name;
}

// A signed-in WebSocket client of the hub that writes and never reads.
struct DeafHubClient
{
    asio::io_context context;
    websocket::stream<tcp::socket> ws{context};

    DeafHubClient(std::uint16_t port, const std::string& access)
    {
        // A small receive window, so that the server's answers back up into its queue soon.
        ws.next_layer().open(tcp::v4());
        ws.next_layer().set_option(asio::socket_base::receive_buffer_size(4096));
        ws.next_layer().connect(Loopback(port));
        ws.set_option(websocket::stream_base::decorator([access](websocket::request_type& request) {
            request.set(http::field::authorization, "Bearer " + access);
        }));
        ws.handshake("127.0.0.1", kHub);
        ws.text(true);
        ws.write(asio::buffer(std::string("{\"protocol\":\"json\",\"version\":1}\x1e")));
    }
};

std::string Invocation(const std::string& target, const json& argument, int id)
{
    ph::InvocationMessage message;
    message.InvocationId = std::to_string(id);
    message.Target = target;
    message.Arguments = json::array({argument});
    return ph::HubMessageWriter::Write(message);
}

std::string GuestAccess(std::uint16_t port, const std::string& device)
{
    const auto login = bh_test::Send(port, "POST", kAuth + "GuestLogin", LoginBody(device));
    return login.Status == 200 ? login.Headers.at("Authorization") : std::string();
}

// The invocation that makes a lobby on the first preset map.
std::string LobbyCreation(std::uint16_t port, const std::string& access, C::GameVisibility visibility, int id)
{
    const auto maps = bh_test::Send(port, "GET", kGame + "GetPresetMaps", "", access);
    C::GameOptionsDto options;
    options.MapId =
        C::Guid::Parse(json::parse(maps.Body).at("Response").at("Maps").at(0).at("MapGuidId").get<std::string>());
    options.MaximumPlayers = 4;
    options.Visibility = visibility;
    options.TimePerTurn = C::TimePerTurn::OneMinute;
    options.VictoryPoints = 10;
    return Invocation(std::string(C::HubOperationTraits<C::LobbyCreateOperation>::kMethod),
                      C::write_json_value(C::LobbyCreateOperation{options}, C::JsonStyle::CamelCase), id);
}

const std::string kHandshake = "{\"protocol\":\"json\",\"version\":1}\x1e";

std::map<std::string, std::string> Bearer(const std::string& access)
{
    return {{"Authorization", "Bearer " + access}};
}

// The messages of a hub connection until it ends or is quiet for a while.
std::vector<ph::HubMessage> Drain(bh_test::RawWebSocketClient& ws,
                                  std::chrono::milliseconds quiet = std::chrono::seconds(3))
{
    ph::HubMessageReader reader(ph::HubMessageReader::Side::Client);
    std::vector<ph::HubMessage> messages;
    while (const auto frame = ws.Read(quiet)) {
        for (auto& message : reader.Read(*frame).Messages) {
            messages.push_back(std::move(message));
        }
    }
    return messages;
}

// A hub connection upgraded while its sign-in was good sends the handshake and asks for a lobby: refused at the
// handshake, it makes none.
void ExpectNoLobbyFrom(bh_test::RawWebSocketClient& ws, std::uint16_t port, const std::string& witnessAccess)
{
    ws.SendText(kHandshake);
    ws.SendText(LobbyCreation(port, witnessAccess, C::GameVisibility::Private, 1));
    bool refused = false;
    for (const auto& message : Drain(ws)) {
        if (const auto* handshake = std::get_if<ph::HandshakeResponse>(&message)) {
            refused = refused || handshake->Error.has_value();
        }
        const auto* invocation = std::get_if<ph::InvocationMessage>(&message);
        if (invocation != nullptr && invocation->Target == "OperationResult") {
            EXPECT_FALSE(invocation->Arguments.at(0).at("isSuccess").get<bool>()) << "a lobby was made";
        }
    }
    EXPECT_TRUE(refused || ws.Ended()) << "the handshake was taken";
}

// The open ones of the connections, once the server's closes have arrived.
std::size_t StillOpen(std::vector<std::unique_ptr<bh_test::RawWebSocketClient>>& connections)
{
    std::size_t open = 0;
    for (auto& ws : connections) {
        while (ws->Read(std::chrono::milliseconds(0))) {
        }
        open += ws->Ended() ? 0 : 1;
    }
    return open;
}

// How often the back end's log holds the text.
int Logged(const Attacked& target, const std::string& text)
{
    std::ifstream in(target.DataFolder / "backend.log");
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

template <class Condition> bool WaitUntil(Condition condition, std::chrono::seconds limit = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// ---- e-mail codes and maps ----

std::string EmailLoginBody(const std::string& device, const std::string& email, const std::string& code)
{
    auto body = json::parse(LoginBody(device));
    body["Email"] = email;
    body["VerificationCode"] = code;
    return body.dump();
}

int AskCode(std::uint16_t port, const std::string& email)
{
    return StatusOf(port, "POST", kAuth + "ConfirmEmail", json{{"Email", email}}.dump());
}

// The last code the back end printed as mailed to the address (it writes the mail to its output).
std::string MailedCode(const Attacked& target, const std::string& email)
{
    std::ifstream output(target.Scratch / "backend.out");
    const std::string marker = "[mail] to " + email + ": your Brimholt code is ";
    std::string line;
    std::string code;
    while (std::getline(output, line)) {
        if (const auto at = line.find(marker); at != std::string::npos) {
            code = line.substr(at + marker.size(), 6);
        }
    }
    return code;
}

std::string CodeOtherThan(const std::vector<std::string>& codes)
{
    for (std::string guess = "000000";; guess[5]++) {
        if (std::find(codes.begin(), codes.end(), guess) == codes.end()) {
            return guess;
        }
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The milliseconds of one key derivation as the back end makes it, on this machine as it is now.
double DerivationMillis()
{
    const auto started = std::chrono::steady_clock::now();
    backend::crypto::Pbkdf2Sha256("123456", backend::crypto::RandomBytes(16),
                                  backend::BackendSettings{}.CodeHashIterations, 32);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// A hub client that times the round trip of one invocation at a time.
struct TimedHubClient
{
    std::unique_ptr<bh_test::RawWebSocketClient> ws;
    ph::HubMessageReader reader{ph::HubMessageReader::Side::Client};
    int next = 0;

    explicit TimedHubClient(std::uint16_t port)
    {
        ws = bh_test::RawWebSocketClient::Connect(
            port, kHub, {{"Authorization", "Bearer " + GuestAccess(port, "timed-hub-device")}});
        if (ws) {
            ws->SendText("{\"protocol\":\"json\",\"version\":1}\x1e");
            if (const auto answer = ws->Read(std::chrono::seconds(10))) {
                reader.Read(*answer); // the handshake's answer comes first
            }
        }
    }
    // Milliseconds until the completion of a lobby-list call; -1 when none came.
    double RoundTrip()
    {
        const auto id = std::to_string(++next);
        const auto started = std::chrono::steady_clock::now();
        ws->SendText(Invocation("Lobby_GetLobbiesList", json{{"limit", 1}}, std::stoi(id)));
        const auto deadline = started + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto frame = ws->Read(std::chrono::milliseconds(500));
            if (!frame) {
                continue;
            }
            for (const auto& message : reader.Read(*frame).Messages) {
                const auto* completion = std::get_if<ph::CompletionMessage>(&message);
                if (completion != nullptr && completion->InvocationId == id) {
                    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                        .count();
                }
            }
        }
        return -1;
    }
};

// A map to save: the first preset's tiles under a name of the caller's.
std::string PresetSaveBody(std::uint16_t port, const std::string& access, const std::string& name)
{
    const auto presets = C::read_json<C::ResponseWrapper<C::GetPresetMapsResponse>>(
                             bh_test::Send(port, "GET", kGame + "GetPresetMaps", "", access).Body)
                             .Response;
    if (presets.Maps.empty()) {
        return {};
    }
    const auto details = C::read_json<C::ResponseWrapper<C::GetGameMapDetailsResponse>>(
                             bh_test::Send(port, "POST", kGame + "GetGameMapDetails",
                                           json{{"MapId", presets.Maps[0].MapId}}.dump(), access)
                                 .Body)
                             .Response.GameMapDetails;
    if (!details) {
        return {};
    }
    C::SaveMapRequest save;
    save.PlayerCreatedGameMap.Name = name;
    save.PlayerCreatedGameMap.VictoryPoints = 10;
    save.PlayerCreatedGameMap.MaxPlayers = 4;
    save.PlayerCreatedGameMap.Hexes = details->Hexes;
    save.PlayerCreatedGameMap.SizeX = details->SizeX;
    save.PlayerCreatedGameMap.SizeY = details->SizeY;
    return C::write_json(save);
}

const std::vector<HostileCase>& Cases()
{
    static const std::vector<HostileCase> cases = {
        {"LongDeviceIdGuestLogin",
         [](Attacked& target) -> Held {
             // Signed into the token, the device id would make a reply header past what the HTTP layer can hold.
             // Refused either way: as too long a device id, or as a reply that cannot be made.
             for (const std::size_t length : {49'000, 70'000}) {
                 const auto status =
                     StatusOf(target.Port, "POST", kAuth + "GuestLogin", LoginBody(std::string(length, 'd')));
                 EXPECT_GE(status, 400) << length;
             }
             return nullptr;
         }},
        {"HubFloodWithoutReading",
         [](Attacked& target) -> Held {
             auto deaf = std::make_shared<DeafHubClient>(target.Port, GuestAccess(target.Port, "deaf-device"));
             beast::error_code error;
             for (int i = 0; i < 3'000 && !error; ++i) {
                 deaf->ws.write(asio::buffer(Invocation("Lobby_GetLobbiesList", json{{"limit", 10}}, i)), error);
             }
             // Held unread through the checks: the server's answers pile up until it lets this client go.
             return deaf;
         }},
        {"HalfSentRequestsAndIdleKeepAlives",
         [](Attacked& target) -> Held {
             // Held through the checks: 100 half-sent headers, 100 kept-alive connections left idle after one
             // answer, 100 connections that never send.
             auto context = std::make_shared<asio::io_context>();
             auto sockets = std::make_shared<std::vector<tcp::socket>>();
             int answered = 0;
             for (int i = 0; i < 300; ++i) {
                 auto& socket = sockets->emplace_back(*context);
                 socket.connect(Loopback(target.Port));
                 if (i % 3 == 0) {
                     asio::write(socket, asio::buffer(std::string("POST /metagame/api/Auth/GuestLogin HTTP/1.1\r\n"
                                                                  "Host: 127.0.0.1\r\nContent-Le")));
                 } else if (i % 3 == 1) {
                     asio::write(socket, asio::buffer(std::string("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")));
                     beast::flat_buffer buffer;
                     http::response<http::string_body> response;
                     http::read(socket, buffer, response);
                     answered += response.result_int() == 200 ? 1 : 0;
                 }
             }
             EXPECT_EQ(answered, 100);
             return std::make_shared<std::pair<decltype(context), decltype(sockets)>>(context, sockets);
         }},
        {"HubConnectionsPastTheirBound",
         [](Attacked& target) -> Held {
             // One token's upgrades, each then silent, past the hub's bound: every one is let in, the account keeps a
             // handful of them open, and the HTTP side, counted apart, still signs players in. Held through the
             // checks.
             const auto bearer = Bearer(GuestAccess(target.Port, "hoarding-device"));
             auto upgraded = std::make_shared<std::vector<std::unique_ptr<bh_test::RawWebSocketClient>>>();
             int refused = 0;
             for (int i = 0; i < 560; ++i) {
                 if (auto ws = bh_test::RawWebSocketClient::Connect(target.Port, kHub, bearer)) {
                     upgraded->push_back(std::move(ws));
                 } else {
                     ++refused;
                 }
             }
             EXPECT_EQ(refused, 0);
             EXPECT_TRUE(WaitUntil([&] { return StillOpen(*upgraded) <= 4; })) << StillOpen(*upgraded);
             EXPECT_FALSE(GuestAccess(target.Port, "signing-in-meanwhile").empty());
             return upgraded;
         }},
        {"SecondBackendOnTheSameFolder",
         [](Attacked& target) -> Held {
             bh_test::BackendProcess second(
                 BH_BACKEND_EXE,
                 {"--data", target.DataFolder.string(), "--assets", std::string(BH_SOURCE_DIR) + "/assets"},
                 target.Scratch / "second.out", false);
             const auto status = second.WaitForExit(std::chrono::seconds(20));
             EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) != 0) << second.Output();
             EXPECT_NE(second.Output().find("in use by another brimholt-backend"), std::string::npos)
                 << second.Output();
             return nullptr;
         }},
        // Places held by one client or a crowd, and sessions that end between the upgrade and the handshake.
        {"WholeHeadersWithoutBodies",
         [](Attacked& target) -> Held {
             // As many connections as the bound, each with a whole request header and a body that never comes.
             auto context = std::make_shared<asio::io_context>();
             auto sockets = std::make_shared<std::vector<tcp::socket>>();
             for (int i = 0; i < 512; ++i) {
                 auto& socket = sockets->emplace_back(*context);
                 socket.connect(Loopback(target.Port));
                 asio::write(socket, asio::buffer(std::string("POST /metagame/api/Auth/GuestLogin HTTP/1.1\r\n"
                                                              "Host: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                                              "Content-Length: 1000\r\n\r\n")));
             }
             return std::make_shared<std::pair<decltype(context), decltype(sockets)>>(context, sockets);
         }},
        {"ManyGuestsHoldTheHub",
         [](Attacked& target) -> Held {
             // A guest for each place of the hub, each handshaken and pinging but never asking for anything.
             auto crowd = std::make_shared<std::vector<std::unique_ptr<bh_test::RawWebSocketClient>>>();
             for (int i = 0; i < 48; ++i) {
                 const auto access = GuestAccess(target.Port, "crowd-" + std::to_string(i));
                 EXPECT_FALSE(access.empty()) << i;
                 auto ws = bh_test::RawWebSocketClient::Connect(target.Port, kHub, Bearer(access));
                 if (!ws) {
                     ADD_FAILURE() << "guest " << i << " could not open the hub";
                     continue;
                 }
                 ws->SendText(kHandshake);
                 EXPECT_TRUE(ws->Read()) << i;
                 ws->SendText("{\"type\":6}\x1e");
                 crowd->push_back(std::move(ws));
             }
             return crowd;
         },
         {"--max-hub-connections", "48"}},
        {"HandshakeAfterLogout",
         [](Attacked& target) -> Held {
             const auto access = GuestAccess(target.Port, "leaving-device");
             auto ws = bh_test::RawWebSocketClient::Connect(target.Port, kHub, Bearer(access));
             EXPECT_TRUE(ws);
             EXPECT_EQ(StatusOf(target.Port, "POST", kAuth + "Logout", "{}", access), 200);
             if (ws) {
                 ExpectNoLobbyFrom(*ws, target.Port, target.WitnessAccess);
             }
             return nullptr;
         }},
        {"HandshakeAfterDeletion",
         [](Attacked& target) -> Held {
             const auto access = GuestAccess(target.Port, "deleted-device");
             auto ws = bh_test::RawWebSocketClient::Connect(target.Port, kHub, Bearer(access));
             EXPECT_TRUE(ws);
             EXPECT_EQ(StatusOf(target.Port, "DELETE", kPlayer + "DeletePlayer", "", access), 200);
             // Carried out at a request once its second has come: then its sign-in is refused.
             EXPECT_TRUE(WaitUntil(
                 [&] { return StatusOf(target.Port, "GET", kPlayer + "GetPlayerProfile", "", access) == 401; }));
             if (ws) {
                 ExpectNoLobbyFrom(*ws, target.Port, target.WitnessAccess);
             }
             return nullptr;
         },
         {"--deletion-seconds", "1"}},
        {"DeafClientsAskForLongLobbyLists",
         [](Attacked& target) -> Held {
             // Fifty public lobbies whose owners stay; four of the owners then ask for the whole list again and again
             // and never read. Each is let go once its unsent answers pass the byte bound.
             struct Crowd
             {
                 std::vector<std::unique_ptr<bh_test::RawWebSocketClient>> Owners;
                 std::vector<std::unique_ptr<DeafHubClient>> Deaf;
             };
             auto crowd = std::make_shared<Crowd>();
             for (int i = 0; i < 50; ++i) {
                 const auto access = GuestAccess(target.Port, "lobby-owner-" + std::to_string(i));
                 const auto creation = LobbyCreation(target.Port, access, C::GameVisibility::Public, 1);
                 if (i < 4) {
                     crowd->Deaf.push_back(std::make_unique<DeafHubClient>(target.Port, access));
                     crowd->Deaf.back()->ws.write(asio::buffer(creation));
                     continue;
                 }
                 auto ws = bh_test::RawWebSocketClient::Connect(target.Port, kHub, Bearer(access));
                 if (!ws) {
                     ADD_FAILURE() << "owner " << i << " could not open the hub";
                     continue;
                 }
                 ws->SendText(kHandshake);
                 ws->SendText(creation);
                 crowd->Owners.push_back(std::move(ws));
             }
             for (auto& owner : crowd->Owners) {
                 // The lobby is made once the owner has its answer.
                 for (auto frame = owner->Read(); frame && frame->find("OperationResult") == std::string::npos;) {
                     frame = owner->Read();
                 }
             }
             for (int i = 0; i < 500; ++i) {
                 for (auto& deaf : crowd->Deaf) {
                     deaf->ws.write(asio::buffer(Invocation("Lobby_GetLobbiesList", json{{"limit", 50}}, i + 2)));
                 }
             }
             const std::string dropped = "A hub client that does not read its messages was dropped";
             EXPECT_TRUE(WaitUntil([&] { return Logged(target, dropped) == 4; })) << Logged(target, dropped);
             return crowd;
         }},
        // E-mail codes, their key derivations and maps.
        {"AStrangerAsksCodesForSomeoneElsesAddress",
         [](Attacked& target) -> Held {
             const std::string email = "owner@example.org";
             EXPECT_EQ(AskCode(target.Port, email), 200);
             const auto code = MailedCode(target, email);
             int refused = 0;
             for (int i = 0; i < 10; ++i) {
                 const auto status = AskCode(target.Port, email);
                 EXPECT_TRUE(status == 200 || status == 429) << status;
                 refused += status == 429 ? 1 : 0;
             }
             EXPECT_GT(refused, 0) << "the codes mailed to one address are bounded";
             EXPECT_EQ(
                 StatusOf(target.Port, "POST", kAuth + "LoginWithEmail", EmailLoginBody("owner-device", email, code)),
                 200)
                 << "the owner's code still signs the owner in";
             return nullptr;
         }},
        {"MadeUpDevicesGuessAnAddressesCode",
         [](Attacked& target) -> Held {
             const std::string email = "guessed@example.org";
             const auto login = [&](const std::string& device, const std::string& code) {
                 return bh_test::Send(target.Port, "POST", kAuth + "LoginWithEmail",
                                      EmailLoginBody(device, email, code));
             };
             EXPECT_EQ(AskCode(target.Port, email), 200);
             const auto standing = MailedCode(target, email);
             const auto owner = login("owner-device", standing);
             EXPECT_EQ(owner.Status, 200) << owner.Body;
             EXPECT_EQ(AskCode(target.Port, email), 200);
             const auto pending = MailedCode(target, email);
             const auto wrong = CodeOtherThan({standing, pending});
             for (int i = 0; i < 25; ++i) {
                 EXPECT_EQ(login("made-up-device-" + std::to_string(i), wrong).Status, 400) << i;
             }
             EXPECT_EQ(login("owner-device", standing).Status, 200) << "the owner's standing code";
             EXPECT_EQ(login("owner-device", pending).Status, 200) << "the owner's fresh code";
             EXPECT_EQ(AskCode(target.Port, email), 200);
             const auto again =
                 bh_test::Send(target.Port, "PUT", kPlayer + "UpdatePlayerEmail",
                               json{{"Email", email}, {"VerificationCode", MailedCode(target, email)}}.dump(),
                               owner.Headers.count("Authorization") ? owner.Headers.at("Authorization") : "");
             EXPECT_EQ(again.Status, 200) << "the owner confirms the address again: " << again.Body;
             return nullptr;
         }},
        {"CodeRequestLoopsWhileTheHubIsTimed",
         [](Attacked& target) -> Held {
             TimedHubClient hub(target.Port);
             EXPECT_TRUE(hub.ws);
             if (!hub.ws) {
                 return nullptr;
             }
             std::atomic<bool> stop{false};
             std::atomic<int> answered{0};
             std::vector<std::thread> loops;
             for (int t = 0; t < 4; ++t) {
                 loops.emplace_back([&, t] {
                     for (int n = 0; !stop; ++n) {
                         const auto email = "loop-" + std::to_string(t) + "-" + std::to_string(n) + "@example.org";
                         const auto status = AskCode(target.Port, email);
                         answered += status == 200 || status == 503 ? 1 : 0;
                     }
                 });
             }
             std::this_thread::sleep_for(std::chrono::milliseconds(500));
             std::vector<double> hubTimes;
             std::vector<double> restTimes;
             int unanswered = 0;
             for (int i = 0; i < 20; ++i) {
                 const auto trip = hub.RoundTrip();
                 unanswered += trip < 0 ? 1 : 0;
                 hubTimes.push_back(trip);
                 const auto started = std::chrono::steady_clock::now();
                 EXPECT_EQ(StatusOf(target.Port, "GET", "/health", ""), 200);
                 restTimes.push_back(
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
             }
             stop = true;
             for (auto& loop : loops) {
                 loop.join();
             }
             // Against one derivation's time on this machine as it is: the figure a round trip takes when it waits.
             const auto derivation = DerivationMillis();
             std::cerr << "hub round trip " << Median(hubTimes) << " ms, REST answer " << Median(restTimes)
                       << " ms (medians), one derivation " << derivation << " ms, " << answered << " codes asked\n";
             EXPECT_GT(answered.load(), 0);
             EXPECT_EQ(unanswered, 0);
             EXPECT_LT(Median(hubTimes), derivation / 3);
             EXPECT_LT(Median(restTimes), derivation / 3);
             return nullptr;
         }},
        {"MapFloodFromFreeGuests",
         [](Attacked& target) -> Held {
             const auto bound = backend::BackendSettings{}.MaxMapsSavedPerMinute;
             for (int guest = 0; guest < 3; ++guest) {
                 const auto access = GuestAccess(target.Port, "flooding-device-" + std::to_string(guest));
                 const auto body = PresetSaveBody(target.Port, access, "Flood");
                 std::size_t saved = 0;
                 int limited = 0;
                 for (std::size_t i = 0; i < bound + 15; ++i) {
                     const auto status = StatusOf(target.Port, "POST", kGame + "SaveMap", body, access);
                     saved += status == 200 ? 1 : 0;
                     limited += status == 429 ? 1 : 0;
                 }
                 EXPECT_EQ(saved, bound) << guest;
                 EXPECT_EQ(limited, 15) << guest;
             }
             return nullptr;
         }},
    };
    return cases;
}

class HostileClientTest : public ::testing::TestWithParam<HostileCase>
{
  protected:
    void SetUp() override
    {
        const auto name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string stem = std::string("bh_hostile_") + std::to_string(::getpid()) + "_" + name;
        std::replace(stem.begin(), stem.end(), '/', '_');
        scratch_ = fs::temp_directory_path() / stem;
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        target_.Scratch = scratch_;
        target_.DataFolder = scratch_ / "data";
        std::vector<std::string> args{"--data",           target_.DataFolder.string(),
                                      "--assets",         std::string(BH_SOURCE_DIR) + "/assets",
                                      "--start-delay-ms", "0"};
        if (::testing::UnitTest::GetInstance()->current_test_info()->value_param() != nullptr) {
            args.insert(args.end(), GetParam().Args.begin(), GetParam().Args.end());
        }
        process_ = std::make_unique<bh_test::BackendProcess>(BH_BACKEND_EXE, args, scratch_ / "backend.out");
        target_.Port = process_->Port();
        StoreWitness();
    }

    void TearDown() override
    {
        const bool failed = HasFailure();
        if (failed && process_) {
            std::cerr << "---- back end output (tail)\n" << Tail(process_->Output()) << "----\n";
        }
        process_.reset();
        if (!failed) {
            fs::remove_all(scratch_);
        }
    }

    static std::string Tail(const std::string& text)
    {
        // An ASan report's first lines say what and where; its last ones which threads.
        return text.size() > 12'000 ? text.substr(0, 6'000) + "\n[...]\n" + text.substr(text.size() - 6'000) : text;
    }

    // A player with a name, a city and a saved map, signed in before the attack.
    void StoreWitness()
    {
        const auto login = bh_test::Send(target_.Port, "POST", kAuth + "GuestLogin", LoginBody("witness-device"));
        ASSERT_EQ(login.Status, 200) << login.Body;
        target_.WitnessAccess = login.Headers.at("Authorization");
        witnessId_ = json::parse(login.Body).at("Response").at("PlayerLoginProfile").at("PlayerId").get<std::int64_t>();
        const auto& access = target_.WitnessAccess;
        ASSERT_EQ(
            bh_test::Send(target_.Port, "PUT", kPlayer + "UpdatePlayerName", R"({"Name":"Witness"})", access).Status,
            200);
        ASSERT_EQ(
            bh_test::Send(target_.Port, "PUT", kPlayer + "UpdatePlayerCity", R"({"City":"Ghent"})", access).Status,
            200);
        const auto save = PresetSaveBody(target_.Port, access, "Witness map");
        ASSERT_FALSE(save.empty());
        const auto saved = bh_test::Send(target_.Port, "POST", kGame + "SaveMap", save, access);
        ASSERT_EQ(saved.Status, 200) << saved.Body;
    }

    std::string PresetMap(const std::string& access)
    {
        const auto maps = bh_test::Send(target_.Port, "GET", kGame + "GetPresetMaps", "", access);
        return json::parse(maps.Body).at("Response").at("Maps").at(0).at("MapGuidId").get<std::string>();
    }

    // A new guest signs in, opens the hub and makes a lobby.
    void ExpectAWellBehavedClientPlays()
    {
        const auto login = bh_test::Send(target_.Port, "POST", kAuth + "GuestLogin", LoginBody("honest-device"));
        ASSERT_EQ(login.Status, 200) << login.Body;
        const auto access = login.Headers.at("Authorization");
        bh_test::UpgradeRefusal refusal;
        auto hub =
            bh_test::RawWebSocketClient::Connect(target_.Port, kHub, {{"Authorization", "Bearer " + access}}, &refusal);
        ASSERT_TRUE(hub) << refusal.Status << " " << refusal.Body;
        hub->SendText("{\"protocol\":\"json\",\"version\":1}\x1e");
        C::GameOptionsDto options;
        options.MapId = C::Guid::Parse(PresetMap(access));
        options.MaximumPlayers = 4;
        options.Visibility = C::GameVisibility::Private;
        options.TimePerTurn = C::TimePerTurn::OneMinute;
        options.VictoryPoints = 10;
        hub->SendText(Invocation(std::string(C::HubOperationTraits<C::LobbyCreateOperation>::kMethod),
                                 C::write_json_value(C::LobbyCreateOperation{options}, C::JsonStyle::CamelCase), 1));
        ph::HubMessageReader reader(ph::HubMessageReader::Side::Client);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto frame = hub->Read(std::chrono::milliseconds(500));
            if (!frame) {
                ASSERT_FALSE(hub->Ended()) << "the hub closed the well-behaved client";
                continue;
            }
            for (const auto& message : reader.Read(*frame).Messages) {
                const auto* invocation = std::get_if<ph::InvocationMessage>(&message);
                if (invocation != nullptr && invocation->Target == "OperationResult") {
                    const auto& result = invocation->Arguments.at(0);
                    ASSERT_TRUE(result.at("isSuccess").get<bool>()) << result.dump();
                    return;
                }
            }
        }
        FAIL() << "no answer to the lobby's creation";
    }

    // The witness signs in again as the same player, with its name, city and map.
    void ExpectTheWitnessIsWhole()
    {
        const auto login = bh_test::Send(target_.Port, "POST", kAuth + "GuestLogin", LoginBody("witness-device"));
        ASSERT_EQ(login.Status, 200) << login.Body;
        const auto profile = json::parse(login.Body).at("Response").at("PlayerLoginProfile");
        EXPECT_EQ(profile.at("PlayerId").get<std::int64_t>(), witnessId_);
        const auto access = login.Headers.at("Authorization");
        const auto shown =
            json::parse(bh_test::Send(target_.Port, "GET", kPlayer + "GetPlayerProfile", "", access).Body)
                .at("Response")
                .at("PlayerProfile");
        EXPECT_EQ(shown.at("Name"), "Witness");
        EXPECT_EQ(shown.at("City"), "Ghent");
        const auto maps = json::parse(bh_test::Send(target_.Port, "GET", kGame + "GetPlayerMaps", "", access).Body)
                              .at("Response")
                              .at("Maps");
        ASSERT_EQ(maps.size(), 1u);
        EXPECT_EQ(maps.at(0).at("Name"), "Witness map");
    }

    fs::path scratch_;
    Attacked target_;
    std::unique_ptr<bh_test::BackendProcess> process_;
    std::int64_t witnessId_ = 0;
};

TEST_P(HostileClientTest, TheBackEndServesOnAndKeepsWhatWasStored)
{
    Held held;
    try {
        held = GetParam().Attack(target_);
    } catch (const std::exception& error) {
        // The attack's own sockets may break; what counts is what follows.
        std::cerr << "the attack ended with: " << error.what() << "\n";
    }
    ASSERT_TRUE(process_->Alive()) << "the back end ended";
    ExpectAWellBehavedClientPlays();
    ExpectTheWitnessIsWhole();
    held.reset();
    EXPECT_TRUE(process_->Alive()) << "the back end ended";
}

INSTANTIATE_TEST_SUITE_P(Table, HostileClientTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HostileCase>& row) { return row.param.Name; });

// Guest device ids in the database and the log work as credentials: the folder and its files are the owner's only.
TEST_F(HostileClientTest, TheDataFolderAndItsFilesAreTheOwnersOnly)
{
    const auto mode = [](const fs::path& path) {
        struct stat info
        {
        };
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    };
    EXPECT_EQ(mode(target_.DataFolder), 0700u);
    for (const auto& entry : fs::directory_iterator(target_.DataFolder)) {
        EXPECT_EQ(mode(entry.path()), 0600u) << entry.path();
    }
    EXPECT_TRUE(fs::exists(target_.DataFolder / "backend.sqlite3"));
    EXPECT_TRUE(fs::exists(target_.DataFolder / "backend.log"));
}

} // namespace
