// Every provider operation as the back end receives it: method, address (no API version, the other player's id
// in the query of the one GET that needs it) and body, one callback once; the warnings of a GET with a record
// and a body method without one; connection failures through the command layer.
#include <gtest/gtest.h>

#include <functional>

#include "app/logging/log_utility.hpp"
#include "contract/codec/json.hpp"
#include "net/rest/api_commands_installer.hpp"
#include "tests/app/logging/log_capture.hpp"
#include "tests/net/rest/rest_stack.hpp"

namespace {

namespace C = contract;
using namespace net::rest;
using rest_test::Outcome;
using rest_test::Reply;
using rest_test::RestStack;

// The same id is written out by hand in the expected bodies of the item, colour and country rows,
// so this constant and those literals have to change together.
const C::Guid kItem = C::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");

// Starts one call with callbacks that count into the row's outcome; the result record is not read here.
using Start = std::function<void(RestStack&, Outcome<int>&)>;

// T cannot be deduced from the arguments, so each row names its response type. The callback keeps
// a reference to the outcome, which therefore has to live until the call has ended. It adds one
// per response, so a response delivered twice gives 2 and fails the check for exactly 1.
template <class T> OnServiceResponse<T> Count(Outcome<int>& outcome)
{
    return [&outcome](const T&) { ++outcome.responses; };
}

// One row is one call and the request the server has to record for it. The test body is the same
// for all rows, so a new operation needs a new row and no new test code.
struct CatalogueRow
{
    // Becomes the last part of the test's name and part of the stack's name, so it must be unique
    // and hold only characters that googletest accepts there: letters, digits and underscores.
    const char* name;
    Start start;
    const char* method;
    // Compared whole, path and query together, so an added version parameter or a missing id fails
    // the row.
    std::string target;
    std::string body; // the JSON the server got; empty for none
    // Whether the null request warning has to appear. False is checked as strictly as true, so a
    // row that leaves it out claims that the warning stays away.
    bool warns = false;
};

// Called twice by the SaveMap row, once for the call and once through write_json for the expected
// body. Both sides come from the same codec, so that row shows that the record arrives whole, but
// would not notice a renamed JSON key.
C::SaveMapRequest SomeMap()
{
    C::SaveMapRequest request;
    request.PlayerCreatedGameMap.Name = "Isles";
    request.PlayerCreatedGameMap.MaxPlayers = 4;
    return request;
}

// Builds the rows afresh on each call. The lambdas capture nothing and get the stack and the
// outcome as arguments, so a row can be copied and run long after this function has returned.
std::vector<CatalogueRow> Catalogue()
{
    const std::string game = "/metagame/api/Game/";
    const std::string player = "/metagame/api/Player/";
    const std::string auth = "/metagame/api/Auth/";
    return {
        {"Ping",
         [](RestStack& s, Outcome<int>& o) {
             // The ping has no provider method here: the command is created by the factory and its
             // listeners are added by hand, before Execute. Its response is a plain string, which
             // is why the server answers this address with bare text instead of JSON.
             auto ping = s.Get<CommandFactory>().Create<PingCommand>();
             ping->OnResponse.AddOnce(Count<std::string>(o));
             ping->OnError.AddOnce(o.OnError());
             ping->Execute();
         },
         "GET", "/health/", ""},
        {"GetGameMetaConfig",
         [](RestStack& s, Outcome<int>& o) {
             s.Get<GameMetaConfigServerCommandsProvider>().GetGameMetaConfig(Count<C::GetGameConfigResponse>(o),
                                                                             o.OnError());
         },
         "GET", "/metagame/api/Config/GetGameConfig", ""},
        {"GetAnotherPlayerGamesHistory",
         [](RestStack& s, Outcome<int>& o) {
             C::GetAnotherPlayerGamesHistoryRequest request;
             // The id travels in the query because this is a GET. The GetAnotherPlayerMaps row
             // sends the same 42 in a JSON body, because that operation is a POST.
             request.PlayerId = 42;
             s.Get<GameServerCommandsProvider>().GetAnotherPlayerGamesHistory(
                 request, Count<C::GetAnotherPlayerGamesHistoryResponse>(o), o.OnError());
         },
         "GET", game + "GetAnotherPlayerGamesHistory?PlayerId=42", ""},
        {"GetPresetMaps",
         [](RestStack& s, Outcome<int>& o) {
             s.Get<GameServerCommandsProvider>().GetPresetMaps(Count<C::GetPresetMapsResponse>(o), o.OnError());
         },
         "GET", game + "GetPresetMaps", ""},
        {"GetPlayerGamesHistory",
         [](RestStack& s, Outcome<int>& o) {
             s.Get<GameServerCommandsProvider>().GetPlayerGamesHistory(Count<C::GetPlayerGamesHistoryResponse>(o),
                                                                       o.OnError());
         },
         "GET", game + "GetPlayerGamesHistory", ""},
        {"GetPlayerMaps",
         [](RestStack& s, Outcome<int>& o) {
             s.Get<GameServerCommandsProvider>().GetPlayerMaps(Count<C::GetPlayerMapsResponse>(o), o.OnError());
         },
         "GET", game + "GetPlayerMaps", ""},
        {"SaveMap",
         [](RestStack& s, Outcome<int>& o) {
             s.Get<GameServerCommandsProvider>().SaveMap(SomeMap(), Count<C::SaveMapResponse>(o), o.OnError());
         },
         "POST", game + "SaveMap", C::write_json(SomeMap())},
        {"GetGameMapDetails",
         [](RestStack& s, Outcome<int>& o) {
             C::GetGameMapDetailsRequest request;
             // This operation reads data but is sent as a POST, so the id is expected in the body
             // and the target has no query.
             request.MapId = 7;
             s.Get<GameServerCommandsProvider>().GetGameMapDetails(request, Count<C::GetGameMapDetailsResponse>(o),
                                                                   o.OnError());
         },
         "POST", game + "GetGameMapDetails", R"({"MapId":7})"},
        {"GetAnotherPlayerMaps",
         [](RestStack& s, Outcome<int>& o) {
             C::GetAnotherPlayerMapsRequest request;
             request.PlayerId = 42;
             s.Get<GameServerCommandsProvider>().GetAnotherPlayerMaps(
                 request, Count<C::GetAnotherPlayerMapsResponse>(o), o.OnError());
         },
         "POST", game + "GetAnotherPlayerMaps", R"({"PlayerId":42})"},
        {"SelectGameItem",
         [](RestStack& s, Outcome<int>& o) {
             // The caller passes a bare id and the provider builds the record around it. The
             // method name differs from the address, which is SelectPlayerItem; the
             // ProfileSelectPlayerItem row reaches the same address with the same body.
             s.Get<ItemServerCommandsProvider>().SelectGameItem(kItem, Count<C::SelectPlayerItemResponse>(o),
                                                                o.OnError());
         },
         "PUT", player + "SelectPlayerItem", R"({"ItemConfigId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"},
        {"ItemsGetPlayerItems",
         [](RestStack& s, Outcome<int>& o) {
             // Item types travel as numbers in an array: Dice is sent as 4, so the body is [4] and
             // not a name.
             s.Get<ItemServerCommandsProvider>().GetPlayerItems({C::ItemType::Dice},
                                                                Count<C::GetPlayerItemsResponse>(o), o.OnError());
         },
         "POST", player + "GetPlayerItems", R"({"ItemTypes":[4]})"},
        {"DeletePlayer",
         [](RestStack& s, Outcome<int>& o) {
             // No request record is passed, so the server must get an empty body and the client
             // must log the null request warning. This row and CancelAccountDeletion are the two
             // that set warns.
             s.Get<PlayerServerCommandsProvider>().DeletePlayer(Count<C::DeletePlayerResponse>(o), o.OnError());
         },
         "DELETE", player + "DeletePlayer", "", true},
        {"CancelAccountDeletion",
         [](RestStack& s, Outcome<int>& o) {
             s.Get<PlayerServerCommandsProvider>().CancelAccountDeletion(Count<C::BaseResponse>(o), o.OnError());
         },
         "PUT", player + "CancelAccountDeletion", "", true},
        {"UpdatePlayerName",
         [](RestStack& s, Outcome<int>& o) {
             // The provider wraps the bare string into a record with the one key Name; the city
             // row below does the same with City.
             s.Get<ProfileServerCommandsProvider>().UpdatePlayerName("Ann", Count<C::UpdatePlayerNameResponse>(o),
                                                                     o.OnError());
         },
         "PUT", player + "UpdatePlayerName", R"({"Name":"Ann"})"},
        {"UpdatePlayerCity",
         [](RestStack& s, Outcome<int>& o) {
             s.Get<ProfileServerCommandsProvider>().UpdatePlayerCity("Oslo", Count<C::UpdatePlayerCityResponse>(o),
                                                                     o.OnError());
         },
         "PUT", player + "UpdatePlayerCity", R"({"City":"Oslo"})"},
        {"UpdatePlayerColor",
         [](RestStack& s, Outcome<int>& o) {
             // The expected key does not start with a Latin C but with the bytes D0 A1, the UTF-8
             // form of a Cyrillic letter that looks the same. Retyping the key with a Latin C
             // would make this row fail. The literal is not a raw string because the escapes have
             // to be processed, and the second escape ends at the letter o, which is no hex digit.
             s.Get<ProfileServerCommandsProvider>().UpdatePlayerColor(kItem, Count<C::UpdatePlayerColorResponse>(o),
                                                                      o.OnError());
         },
         "PUT", player + "UpdatePlayerColor",
         "{\"\xD0\xA1olorCodeConfigId\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"}"},
        {"UpdatePlayerCountry",
         [](RestStack& s, Outcome<int>& o) {
             s.Get<ProfileServerCommandsProvider>().UpdatePlayerCountry(kItem, Count<C::UpdatePlayerCountryResponse>(o),
                                                                        o.OnError());
         },
         "PUT", player + "UpdatePlayerCountry", R"({"CountryCodeConfigId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"},
        {"UpdatePlayerEmail",
         [](RestStack& s, Outcome<int>& o) {
             // Two strings in a row that the compiler cannot tell apart: the address comes first
             // and the code second, and the expected body would show them swapped.
             s.Get<ProfileServerCommandsProvider>().UpdatePlayerEmail(
                 "a@b.c", "123456", Count<C::UpdatePlayerEmailResponse>(o), o.OnError());
         },
         "PUT", player + "UpdatePlayerEmail", R"({"Email":"a@b.c","VerificationCode":"123456"})"},
        {"ProfileSelectPlayerItem",
         [](RestStack& s, Outcome<int>& o) {
             // Here the caller builds the record itself, unlike SelectGameItem, which takes the id
             // alone.
             C::SelectPlayerItemRequest request;
             request.ItemConfigId = kItem;
             s.Get<ProfileServerCommandsProvider>().SelectPlayerItem(request, Count<C::SelectPlayerItemResponse>(o),
                                                                     o.OnError());
         },
         "PUT", player + "SelectPlayerItem", R"({"ItemConfigId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"},
        {"ProfileGetPlayerItems",
         [](RestStack& s, Outcome<int>& o) {
             // Two types show that the order of the list is kept: PlayerAvatar is 1 and Building
             // is 3, so the body is [1,3].
             s.Get<ProfileServerCommandsProvider>().GetPlayerItems({C::ItemType::PlayerAvatar, C::ItemType::Building},
                                                                   Count<C::GetPlayerItemsResponse>(o), o.OnError());
         },
         "POST", player + "GetPlayerItems", R"({"ItemTypes":[1,3]})"},
        {"GetPlayerProfile",
         [](RestStack& s, Outcome<int>& o) {
             s.Get<ProfileServerCommandsProvider>().GetPlayerProfile(Count<C::GetPlayerProfileResponse>(o),
                                                                     o.OnError());
         },
         "GET", player + "GetPlayerProfile", ""},
        {"GetAnotherPlayerProfile",
         [](RestStack& s, Outcome<int>& o) {
             // The player id is a plain argument here, but it ends in the body of a POST and not
             // in the query.
             s.Get<ProfileServerCommandsProvider>().GetAnotherPlayerProfile(
                 42, Count<C::GetAnotherPlayerProfileResponse>(o), o.OnError());
         },
         "POST", player + "GetAnotherPlayerProfile", R"({"PlayerId":42})"},
        {"GuestLoginUnchecked",
         [](RestStack& s, Outcome<int>& o) {
             // Only DeviceId is set, so the expected body also pins what the other fields hold by
             // default, such as the version 0.0.0-0. This overload of Login takes no account type.
             C::GuestLoginRequest request;
             request.DeviceId = "dev-1";
             s.Get<AuthorizationServerCommandsProvider>().Login(request, Count<C::BaseLoginResponse>(o), o.OnError());
         },
         "POST", auth + "GuestLogin",
         R"({"DeviceId":"dev-1","LanguageCode":"","ClientPlatformType":0,"ClientVersion":"0.0.0-0"})"},
        {"ConfirmEmail",
         [](RestStack& s, Outcome<int>& o) {
             C::ConfirmEmailRequest request;
             request.Email = "a@b.c";
             s.Get<AuthorizationServerCommandsProvider>().ConfirmEmail(
                 request, Count<C::ConfirmEmailResponseWrapper>(o), o.OnError());
         },
         "POST", auth + "ConfirmEmail", R"({"Email":"a@b.c"})"},
    };
}

// Serves the catalogue rows and the plain tests below. Those run without a row, so they must not
// call GetParam, which aborts when there is no parameter.
class ServerCommands : public ::testing::TestWithParam<CatalogueRow>
{
  protected:
    // Runs before the test body, so lines logged while the stack is being built are captured too.
    // The capture writes into a member of the fixture, and TearDown resets the logger before that
    // member is destroyed.
    void SetUp() override { bh_test::CaptureLog(lines); }
    void TearDown() override { app::LogUtility::Reset(); }

    // Looks for the text anywhere in a line, so a caller can give just a beginning, such as a
    // warning up to the namespace of the type, and leave the rest open.
    bool Logged(const std::string& text) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> lines;
};

TEST_P(ServerCommands, ReachTheBackEndAsCatalogued)
{
    const auto& row = GetParam();
    // One fixed answer serves all JSON operations: an empty Response object has to decode into
    // each response type in the catalogue.
    bh_test::LoopbackHttpServer server([](const bh_test::RecordedRequest& request) {
        return request.Target == "/health/" ? Reply(200, "Healthy") : Reply(200, R"({"Response":{}})");
    });
    RestStack stack(std::string("catalogue_") + row.name);
    // The address is given with a trailing slash here and without one in later tests. The expected
    // targets start with a single slash in both cases.
    stack.SetServer(server.BaseUrl() + "/");
    Outcome<int> outcome;
    row.start(stack, outcome);
    // The wait ends at the first callback of either kind. A second callback or a repeated request
    // could only show up during Settle, so the counts below are read after it.
    stack.RunUntil([&] { return outcome.Total() > 0; });
    stack.Settle();

    EXPECT_EQ(outcome.responses, 1) << outcome.error.ToString();
    EXPECT_EQ(outcome.errors, 0);
    const auto requests = server.Requests();
    // An ASSERT, because the lines below index the first request and must not run when there is
    // none.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, row.method);
    EXPECT_EQ(requests[0].Target, row.target);
    // An empty text is not valid JSON, so it is compared as it is. Other bodies are parsed on both
    // sides, which makes spacing irrelevant.
    if (row.body.empty()) {
        EXPECT_EQ(requests[0].Body, "");
    } else {
        EXPECT_EQ(C::Json::parse(requests[0].Body), C::Json::parse(row.body));
    }
    // Comparing with warns catches both a missing and an unwanted warning. The text says POST for
    // other methods too: the two rows that expect it are a DELETE and a PUT.
    EXPECT_EQ(Logged("[WARNING] Calling POST with null request model. Use GET for this. Type: net::rest::"), row.warns);
    // Also holds for GetAnotherPlayerGamesHistory, a GET whose caller passes a record.
    EXPECT_FALSE(Logged("[WARNING] Calling GET"));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ServerCommands, ::testing::ValuesIn(Catalogue()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ServerCommands, FacebookAndAppleShareTheirAddress)
{
    // Addresses are built without a server or a stack. The 9 shows up only in what CreateUrl
    // returns, as api-version=9; CreateUrlUnversion leaves it out.
    Url urls;
    urls.SetInfo("https://api.example", 9);
    EXPECT_EQ(urls.CreateUrlUnversion(Url::Authorization::LoginWithFacebook),
              urls.CreateUrlUnversion(Url::Authorization::LoginWithApple));
    EXPECT_EQ(urls.CreateUrlUnversion(Url::Authorization::LoginWithApple),
              "https://api.example/metagame/api/Auth/LoginWithFirebase");
    EXPECT_EQ(urls.CreateUrl(Url::Server::Ping), "https://api.example/health/?api-version=9");
}

TEST_F(ServerCommands, TwoQuickCallsAreTwoRequestsEachToItsOwnCallbacks)
{
    // Numbers the answers in the order the requests arrive, so the three calls get the names P1,
    // P2 and P3.
    int served = 0;
    bh_test::LoopbackHttpServer server([&](const bh_test::RecordedRequest&) {
        return Reply(200, R"({"Response":{"PlayerProfile":{"Name":"P)" + std::to_string(++served) + R"("}}})");
    });
    RestStack stack("two_calls");
    stack.SetServer(server.BaseUrl());
    auto& profile = stack.Get<ProfileServerCommandsProvider>();
    Outcome<C::GetPlayerProfileResponse> first;
    Outcome<C::GetPlayerProfileResponse> second;
    profile.GetPlayerProfile(first.OnResponse(), first.OnError());
    profile.GetPlayerProfile(second.OnResponse(), second.OnError());
    profile.GetPlayerProfile(nullptr, nullptr); // no callbacks: still sent
    // Waits for two outcomes, not three: the call without callbacks has nothing to count into, and
    // is seen only in the server's list of requests after Settle.
    stack.RunUntil([&] { return first.Total() + second.Total() == 2; });
    stack.Settle();
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(first.responses, 1);
    EXPECT_EQ(second.responses, 1);
    // Which call gets which name depends on the order of arrival, so the test asks only that the
    // names differ. Equal names would mean that one reply went to both callers.
    EXPECT_NE(first.result.PlayerProfile.Name, second.result.PlayerProfile.Name);
}

TEST_F(ServerCommands, ConnectionFailuresEndInTheErrorCallbackWithTheirLines)
{
    RestStack stack("connection_failure");
    // An address where the connection is refused, so both calls fail without any HTTP reply.
    stack.SetServer("http://127.0.0.1:" + std::to_string(bh_test::RefusedPort()));
    Outcome<C::GetPlayerProfileResponse> profile;
    stack.Get<ProfileServerCommandsProvider>().GetPlayerProfile(profile.OnResponse(), profile.OnError());
    Outcome<std::string> ping;
    // The ping goes through its command directly, next to a call through a provider, so that the
    // log checks below can compare the two.
    auto command = stack.Get<CommandFactory>().Create<PingCommand>();
    command->OnResponse.AddOnce(ping.OnResponse());
    command->OnError.AddOnce(ping.OnError());
    command->Execute();
    stack.RunUntil([&] { return profile.Total() + ping.Total() == 2; });
    stack.Settle();

    EXPECT_EQ(profile.errors, 1);
    EXPECT_EQ(profile.responses, 0);
    EXPECT_EQ(profile.error.StatusCode, HttpStatusCode::ConectionRefused);
    EXPECT_EQ(profile.failedCommand, "net::rest::GetPlayerProfileCommand");
    EXPECT_EQ(ping.errors, 1);
    EXPECT_TRUE(Logged("Can't connect to server. ServerUnavailable. Command: net::rest::GetPlayerProfileCommand"));
    // The ping is not logged at all: a client that pings every second while offline writes no line for it. A
    // connection failure goes to the error listeners by the network manager, not through the error line of a reply.
    EXPECT_FALSE(Logged("Command: net::rest::PingCommand"));
    EXPECT_FALSE(Logged("ServerCommand, OnCommandError"));
}

TEST_F(ServerCommands, WithoutAServerAddressTheCallFailsInsideTheClient)
{
    // SetServer is deliberately absent from this test; the call must still end in the error
    // callback instead of leaving the caller waiting.
    RestStack stack("no_address");
    Outcome<C::GetPresetMapsResponse> maps;
    stack.Get<GameServerCommandsProvider>().GetPresetMaps(maps.OnResponse(), maps.OnError());
    stack.RunUntil([&] { return maps.Total() > 0; });
    EXPECT_EQ(maps.errors, 1);
    // Unknown sets this failure apart from the refused connection in the test above, which reports
    // ConectionRefused.
    EXPECT_EQ(maps.error.StatusCode, HttpStatusCode::Unknown);
}

} // namespace
