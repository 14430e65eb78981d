// The local back end over loopback: sign-up and sign-in, e-mail codes, token refresh, every profile, item, map
// and history call, refusals and bad requests, and the log lines those leave.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contract/codec/json.hpp"
#include "contract/rest/error_description.hpp"
#include "contract/rest/game_requests.hpp"
#include "contract/rest/player_requests.hpp"
#include "contract/rest/player_responses.hpp"
#include "contract/rest/signin_requests.hpp"
#include "contract/rest/signin_responses.hpp"
#include "tests/backend/test_client.hpp"

namespace {

namespace C = contract;
using bh_test::HttpResult;
using bh_test::Send;
using nlohmann::json;

// The three prefixes end in a slash, so a test appends the bare action name: kAuth + "GuestLogin"
// gives /metagame/api/Auth/GuestLogin.
const std::string kAuth = "/metagame/api/Auth/";
const std::string kPlayer = "/metagame/api/Player/";
const std::string kGame = "/metagame/api/Game/";

// Fills in guest fields only. The refusal table also sends this body to the Firebase and Google
// sign-ins, which must answer it with ValidateTokenError.
std::string LoginBody(const std::string& device)
{
    C::GuestLoginRequest request;
    request.DeviceId = device;
    request.LanguageCode = "en";
    request.ClientPlatformType = C::ClientPlatformType::Android;
    request.ClientVersion = "0.1.0";
    return C::write_json(request);
}

// The code goes in as given, even when empty or wrong, so the refusal tests can use the same body
// as the successful sign-ins.
std::string EmailLoginBody(const std::string& device, const std::string& email, const std::string& code)
{
    C::LoginWithEmailRequest request;
    request.DeviceId = device;
    request.LanguageCode = "en";
    request.ClientPlatformType = C::ClientPlatformType::Android;
    request.ClientVersion = "0.1.0";
    request.Email = email;
    request.VerificationCode = code;
    return C::write_json(request);
}

// Meant for refused calls: it reads the body as an ErrorDescription, which is not wrapped the way
// a successful answer is.
std::string ErrorName(const HttpResult& result)
{
    return C::read_json<C::ErrorDescription>(result.Body).MetaErrorName();
}

// Takes the answer out of the ResponseWrapper that successful calls put around it. Check the
// status first, since a refusal has a different body.
template <class T> T Payload(const HttpResult& result)
{
    return C::read_json<C::ResponseWrapper<T>>(result.Body).Response;
}

// GoogleTest builds a new fixture for every test, so each one starts its own back end and moves
// that one's clock without touching another test.
class BackendTest : public ::testing::Test
{
  protected:
    void SetUp() override { backend.Start(); }

    HttpResult Call(const std::string& method, const std::string& target, const std::string& body = "",
                    const std::string& bearer = "")
    {
        return Send(backend.Port(), method, target, body, bearer);
    }

    // What a sign-in hands out: the two tokens come from the response headers, the login data from
    // the body.
    struct Session
    {
        std::string Access;
        std::string Refresh;
        C::BaseLoginResponse Login;
    };

    // Signs in as the guest of this device, making the account on first use. The status check is
    // not fatal, but Headers.at throws when a token header is missing, so a test cannot go on with
    // empty tokens.
    Session Guest(const std::string& device)
    {
        const auto result = Call("POST", kAuth + "GuestLogin", LoginBody(device));
        EXPECT_EQ(result.Status, 200) << result.Body;
        return {result.Headers.at("Authorization"), result.Headers.at("Refresh-Token"),
                Payload<C::BaseLoginResponse>(result)};
    }

    // Asks for a code and picks it up from the test back end's outbox, as the reply is checked
    // only for the address. ConfirmEmailResponseWrapper sits inside the usual wrapper, hence the
    // second `.Response`.
    std::string ConfirmAndTakeCode(const std::string& email)
    {
        const auto result = Call("POST", kAuth + "ConfirmEmail", C::write_json(C::ConfirmEmailRequest{email}));
        EXPECT_EQ(result.Status, 200) << result.Body;
        const auto reply = Payload<C::ConfirmEmailResponseWrapper>(result).Response;
        EXPECT_EQ(reply.Email, email);
        return backend.outbox.CodeFor(email);
    }

    bh_test::TestBackend backend;
};

// The health answer is plain text, not wrapped JSON, so the body is compared directly and not read
// through Payload.
TEST_F(BackendTest, HealthAnswersWithTheBareText)
{
    const auto result = Call("GET", "/health/");
    EXPECT_EQ(result.Status, 200);
    EXPECT_EQ(result.Body, "Healthy");
}

// The device id alone decides which guest is meant: the same id gives the same PlayerId, another
// id a different one. Each sign-in still hands out a new refresh token.
TEST_F(BackendTest, TheFirstGuestLoginOfADeviceMakesAGuestAndTheNextSignsItIn)
{
    const auto first = Guest("device-1");
    EXPECT_EQ(first.Login.AccountType, C::AccountType::Guest);
    EXPECT_GT(first.Login.PlayerLoginProfile.PlayerId, 0);
    const auto again = Guest("device-1");
    EXPECT_EQ(again.Login.PlayerLoginProfile.PlayerId, first.Login.PlayerLoginProfile.PlayerId);
    EXPECT_NE(again.Refresh, first.Refresh);
    EXPECT_NE(Guest("device-2").Login.PlayerLoginProfile.PlayerId, first.Login.PlayerLoginProfile.PlayerId);
}

TEST_F(BackendTest, AnEmailCodeSignsInAgainUntilFiveWrongTriesLockItOut)
{
    const std::string email = "ada@example.org";
    const auto code = ConfirmAndTakeCode(email);
    ASSERT_EQ(code.size(), 6u);
    const auto first = Call("POST", kAuth + "LoginWithEmail", EmailLoginBody("d", email, code));
    ASSERT_EQ(first.Status, 200) << first.Body;
    EXPECT_EQ(Payload<C::BaseLoginResponse>(first).AccountType, C::AccountType::Email);
    // The code stays valid for the silent sign-in of later starts, past its ten minutes.
    backend.Advance(std::chrono::hours(2));
    EXPECT_EQ(Call("POST", kAuth + "LoginWithEmail", EmailLoginBody("d", email, code)).Status, 200);

    // Picks a guess that differs from the real code even if that happens to be "000000". It also
    // has six digits, so it is refused for its value and not for its length.
    const std::string wrong = code == "000000" ? "111111" : "000000";
    for (int i = 0; i < 5; ++i) {
        const auto refused = Call("POST", kAuth + "LoginWithEmail", EmailLoginBody("d", email, wrong));
        EXPECT_EQ(refused.Status, 400);
        EXPECT_EQ(ErrorName(refused), "VerificationCodeIsIncorrect");
    }
    // The right code is refused as well: after five wrong tries the lock-out counts, not what is
    // typed.
    EXPECT_EQ(Call("POST", kAuth + "LoginWithEmail", EmailLoginBody("d", email, code)).Status, 400);
    // A new code does not lift the lock-out; its end does.
    const auto fresh = ConfirmAndTakeCode(email);
    EXPECT_EQ(Call("POST", kAuth + "LoginWithEmail", EmailLoginBody("d", email, fresh)).Status, 400);
    // Moves the clock by the configured lock-out, so the test holds for whatever length the
    // settings give. The first code then signs in again, which shows that asking for a second one
    // did not retire it.
    backend.Advance(backend.settings.CodeLockout);
    EXPECT_EQ(Call("POST", kAuth + "LoginWithEmail", EmailLoginBody("d", email, code)).Status, 200);
}

// Unlike the code in the test above, this one has never signed anyone in, so its ten minutes apply
// and eleven are too many. The error is the same as for a wrong code, so the caller cannot tell
// the two apart.
TEST_F(BackendTest, AnUnusedCodeRunsOutAfterTenMinutes)
{
    const auto code = ConfirmAndTakeCode("bo@example.org");
    backend.Advance(std::chrono::minutes(11));
    const auto refused = Call("POST", kAuth + "LoginWithEmail", EmailLoginBody("d", "bo@example.org", code));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(ErrorName(refused), "VerificationCodeIsIncorrect");
}

TEST_F(BackendTest, RefreshRotatesTokensRefusesReuseAndLogoutEndsTheSession)
{
    const auto session = Guest("device-r");
    // One second past the lifetime is enough to expire the access token. The answer is
    // TokenExpired and not TokenNotValid, so a client can tell when a refresh is worth trying.
    backend.Advance(backend.settings.AccessTokenLifetime + std::chrono::seconds(1));
    const auto expired = Call("GET", kPlayer + "GetPlayerProfile", "", session.Access);
    EXPECT_EQ(expired.Status, 401);
    EXPECT_EQ(ErrorName(expired), "TokenExpired");

    // The refresh sends no bearer: the refresh token in the body is enough, which matters because
    // the access token has already expired here.
    const auto refreshed = Call("PUT", kAuth + "RefreshToken", C::write_json(C::RefreshTokenRequest{session.Refresh}));
    ASSERT_EQ(refreshed.Status, 200) << refreshed.Body;
    const auto tokens = Payload<C::RefreshTokenResponse>(refreshed);
    EXPECT_NE(tokens.RefreshToken, session.Refresh);
    // The new access token comes back twice, in the body and in the Authorization header, and the
    // two must agree.
    EXPECT_EQ(refreshed.Headers.at("Authorization"), tokens.AccessToken);
    EXPECT_EQ(Call("GET", kPlayer + "GetPlayerProfile", "", tokens.AccessToken).Status, 200);

    // Sends the first refresh token a second time. It was used up by the refresh above, so it must
    // now fail.
    const auto reused = Call("PUT", kAuth + "RefreshToken", C::write_json(C::RefreshTokenRequest{session.Refresh}));
    EXPECT_EQ(reused.Status, 401);
    EXPECT_EQ(ErrorName(reused), "TokenNotValid");
    // Reuse ends the whole session, the stolen-or-not newer tokens with it.
    EXPECT_EQ(Call("GET", kPlayer + "GetPlayerProfile", "", tokens.AccessToken).Status, 401);

    // Needs a new guest because the reuse above has ended the first session. After the logout both
    // tokens are refused although neither has run out, so the back end has to check the session
    // and not just the token's age.
    const auto other = Guest("device-l");
    EXPECT_EQ(Call("POST", kAuth + "Logout", "{}", other.Access).Status, 200);
    EXPECT_EQ(Call("GET", kPlayer + "GetPlayerProfile", "", other.Access).Status, 401);
    EXPECT_EQ(Call("PUT", kAuth + "RefreshToken", C::write_json(C::RefreshTokenRequest{other.Refresh})).Status, 401);
}

TEST_F(BackendTest, ProfileEditsAreStoredAndShown)
{
    const auto session = Guest("device-p");
    // The spaces around the name are deliberate: the profile below must show "Ada", so the back
    // end trims before it stores.
    EXPECT_EQ(Call("PUT", kPlayer + "UpdatePlayerName", R"({"Name":" Ada "})", session.Access).Status, 200);
    EXPECT_EQ(Call("PUT", kPlayer + "UpdatePlayerCity", R"({"City":"Ghent"})", session.Access).Status, 200);
    // The ids for the next two edits come from the game config because the back end refuses ids it
    // does not know, as the CountryNotFound and ColorNotFound rows further down show.
    const auto config =
        Payload<C::GetGameConfigResponse>(Call("GET", "/metagame/api/Config/GetGameConfig", "", session.Access));
    ASSERT_TRUE(config.GameConfigMetaData);
    const auto& general = config.GameConfigMetaData->GeneralConfig;
    ASSERT_FALSE(general.CountriesConfig.Countries.empty());
    ASSERT_FALSE(general.ColorsConfig.Colors.empty());
    // Calling back() on an empty list is undefined, so the two assertions above have to stay
    // fatal.
    const auto country = general.CountriesConfig.Countries.back();
    const auto color = general.ColorsConfig.Colors.back();
    EXPECT_EQ(Call("PUT", kPlayer + "UpdatePlayerCountry", C::write_json(C::UpdatePlayerCountryRequest{country.Id}),
                   session.Access)
                  .Status,
              200);
    EXPECT_EQ(
        Call("PUT", kPlayer + "UpdatePlayerColor", C::write_json(C::UpdatePlayerColorRequest{color.Id}), session.Access)
            .Status,
        200);
    const auto profile =
        Payload<C::GetPlayerProfileResponse>(Call("GET", kPlayer + "GetPlayerProfile", "", session.Access))
            .PlayerProfile;
    EXPECT_EQ(profile.Name, "Ada");
    EXPECT_EQ(profile.City, "Ghent");
    // A country is sent by its Id but shown by its Code, whereas the color on the next line is
    // sent and shown by Id.
    EXPECT_EQ(profile.CountryCode, country.Code);
    EXPECT_EQ(profile.PreferredColorCodeConfigId, color.Id);

    // Deleting only sets a date in the future. The account and its token go on working until then,
    // which is why the next call can cancel the deletion and the profile then shows no date.
    const auto deleted = Call("DELETE", kPlayer + "DeletePlayer", "", session.Access);
    ASSERT_EQ(deleted.Status, 200);
    EXPECT_GT(Payload<C::DeletePlayerResponse>(deleted).WillBeDeletedAt,
              C::DateTime::FromTimePoint(std::chrono::system_clock::now()));
    EXPECT_EQ(Call("PUT", kPlayer + "CancelAccountDeletion", "", session.Access).Status, 200);
    EXPECT_FALSE(Payload<C::GetPlayerProfileResponse>(Call("GET", kPlayer + "GetPlayerProfile", "", session.Access))
                     .PlayerProfile.WillBeDeletedAt);

    // A second guest looks the first one up by PlayerId, which shows that the stored name is
    // visible to others and not only to its owner.
    const auto other = Guest("device-q");
    const auto seen =
        Call("POST", kPlayer + "GetAnotherPlayerProfile", json{{"PlayerId", profile.PlayerId}}.dump(), other.Access);
    ASSERT_EQ(seen.Status, 200);
    EXPECT_EQ(Payload<C::GetAnotherPlayerProfileResponse>(seen).AnotherPlayerProfile.Name, "Ada");
}

TEST_F(BackendTest, ItemsAreListedAndSelected)
{
    const auto session = Guest("device-i");
    const auto items = Payload<C::GetPlayerItemsResponse>(
                           Call("POST", kPlayer + "GetPlayerItems", R"({"ItemTypes":[1]})", session.Access))
                           .PlayerItems;
    ASSERT_FALSE(items.empty());
    // Taken from the player's own list, since an unknown item id is answered with ItemNotFound.
    const auto chosen = items.back().ItemConfigId;
    const auto selected =
        Call("PUT", kPlayer + "SelectPlayerItem", C::write_json(C::SelectPlayerItemRequest{chosen}), session.Access);
    ASSERT_EQ(selected.Status, 200) << selected.Body;
    const auto profile =
        Payload<C::GetPlayerProfileResponse>(Call("GET", kPlayer + "GetPlayerProfile", "", session.Access))
            .PlayerProfile;
    // Items of type 1 serve as avatars: the selected one turns up in the profile as its avatar id.
    EXPECT_EQ(profile.PlayerAvatarConfigId, chosen);
}

// Follows a map through the calls: read a preset, save its board under a new name, then find it in
// the player's list and in the list another player sees.
TEST_F(BackendTest, MapsArePresetSavedAndReadBack)
{
    const auto session = Guest("device-m");
    const auto presets = Payload<C::GetPresetMapsResponse>(Call("GET", kGame + "GetPresetMaps", "", session.Access));
    ASSERT_FALSE(presets.Maps.empty());
    const auto details = Payload<C::GetGameMapDetailsResponse>(
        Call("POST", kGame + "GetGameMapDetails", json{{"MapId", presets.Maps[0].MapId}}.dump(), session.Access));
    ASSERT_TRUE(details.GameMapDetails);

    C::SaveMapRequest save;
    save.PlayerCreatedGameMap.Name = "Mine";
    save.PlayerCreatedGameMap.VictoryPoints = 10;
    save.PlayerCreatedGameMap.MaxPlayers = 4;
    // The hexes and both sizes are copied from the same preset because SaveMap checks the board.
    // Mixing hexes with other sizes could get the map refused with HexesNotValid.
    save.PlayerCreatedGameMap.Hexes = details.GameMapDetails->Hexes;
    save.PlayerCreatedGameMap.SizeX = details.GameMapDetails->SizeX;
    save.PlayerCreatedGameMap.SizeY = details.GameMapDetails->SizeY;
    const auto saved = Call("POST", kGame + "SaveMap", C::write_json(save), session.Access);
    ASSERT_EQ(saved.Status, 200) << saved.Body;
    const auto mapId = Payload<C::SaveMapResponse>(saved).GameMapDetails->MapId;
    const auto mine = Payload<C::GetPlayerMapsResponse>(Call("GET", kGame + "GetPlayerMaps", "", session.Access));
    // Exactly one map: the presets are not counted among the player's own.
    ASSERT_EQ(mine.Maps.size(), 1u);
    EXPECT_EQ(mine.Maps[0].MapId, mapId);
    // Asks as a different guest, so a saved map can be read by anyone signed in who knows its
    // owner's PlayerId.
    const auto theirs = Payload<C::GetAnotherPlayerMapsResponse>(
        Call("POST", kGame + "GetAnotherPlayerMaps",
             json{{"PlayerId", session.Login.PlayerLoginProfile.PlayerId}}.dump(), Guest("device-n").Access));
    EXPECT_EQ(theirs.Maps.size(), 1u);

    // This call is a GET and takes the player's id in the query, while the other lookups of
    // another player post it as JSON.
    const auto history = Call(
        "GET",
        kGame + "GetAnotherPlayerGamesHistory?PlayerId=" + std::to_string(session.Login.PlayerLoginProfile.PlayerId),
        "", session.Access);
    EXPECT_EQ(history.Status, 200);
    EXPECT_EQ(Call("GET", kGame + "GetPlayerGamesHistory", "", session.Access).Status, 200);
}

// One refused call with the status and error name it must get. It has no bearer field because
// every row is sent with the same signed-in session.
struct Refusal
{
    std::string Method;
    std::string Target;
    std::string Body;
    int Status;
    std::string Name;
};

TEST_F(BackendTest, RefusalsCarryTheStatusAndErrorName)
{
    const auto session = Guest("device-x");
    const auto other = Guest("device-y");
    // Only a finished sign-in makes the address taken, so the code is requested and used before
    // the table runs.
    Call("POST", kAuth + "ConfirmEmail", R"({"Email":"taken@example.org"})");
    const auto code = backend.outbox.CodeFor("taken@example.org");
    ASSERT_EQ(Call("POST", kAuth + "LoginWithEmail", EmailLoginBody("e", "taken@example.org", code)).Status, 200);
    // Starts from a default request so that the outer shape is right, then swaps in a map whose
    // name, points, players and sizes are acceptable. What is left to refuse is the hexes: a 2 by
    // 2 board that lists a single hex, with the dice number 13.
    auto broken = json::parse(C::write_json(C::SaveMapRequest{}));
    broken["PlayerCreatedGameMap"] = {{"Name", "Broken"}, {"VictoryPoints", 10},
                                      {"MaxPlayers", 4},  {"SizeX", 2},
                                      {"SizeY", 2},       {"Hexes", json::array({{{"AssignedDiceNumber", 13}}})}};
    // Malformed or missing values get 400, things that do not exist 404, and tokens that do not
    // check out 401. The SaveMap rows build on each other: each corrects the field the row before
    // failed on, so the check reaches the next one, from the name through points, players and
    // SizeX to the hexes. The query `1;DROP` must be refused whole and not read as player 1.
    const std::vector<Refusal> table = {
        {"POST", kAuth + "GuestLogin", R"({"LanguageCode":"en","ClientPlatformType":2})", 400, "EmptyDeviceId"},
        {"POST", kAuth + "GuestLogin", R"({"DeviceId":"d","LanguageCode":"en","ClientPlatformType":7})", 400,
         "InvalidClientPlatformType"},
        {"POST", kAuth + "ConfirmEmail", R"({"Email":""})", 400, "EmptyEmail"},
        {"POST", kAuth + "ConfirmEmail", R"({"Email":"no-at-sign"})", 400, "InvalidEmail"},
        {"POST", kAuth + "LoginWithEmail", EmailLoginBody("d", "never@example.org", "123456"), 404,
         "VerificationCodeNotFound"},
        {"POST", kAuth + "LoginWithEmail", EmailLoginBody("d", "taken@example.org", ""), 400, "EmptyVerificationCode"},
        {"POST", kAuth + "LoginWithFirebase", LoginBody("d"), 401, "ValidateTokenError"},
        {"POST", kAuth + "LoginWithGoogle", LoginBody("d"), 401, "ValidateTokenError"},
        {"PUT", kAuth + "RefreshToken", R"({"RefreshToken":""})", 400, "EmptyRefreshToken"},
        {"PUT", kAuth + "RefreshToken", R"({"RefreshToken":"made-up"})", 401, "TokenNotValid"},
        {"PUT", kPlayer + "UpdatePlayerName", R"({"Name":"  "})", 400, "EmptyName"},
        {"PUT", kPlayer + "UpdatePlayerCity", R"({"City":""})", 400, "EmptyCity"},
        {"PUT", kPlayer + "UpdatePlayerColor", R"({"СolorCodeConfigId":"00000000-0000-0000-0000-000000000001"})", 404,
         "ColorNotFound"},
        {"PUT", kPlayer + "UpdatePlayerCountry", R"({"CountryCodeConfigId":"00000000-0000-0000-0000-000000000001"})",
         404, "CountryNotFound"},
        // Without its code, a taken address answers as a free one does.
        {"PUT", kPlayer + "UpdatePlayerEmail", R"({"Email":"taken@example.org","VerificationCode":"1"})", 404,
         "VerificationCodeNotFound"},
        {"PUT", kPlayer + "UpdatePlayerEmail", R"({"Email":"free@example.org","VerificationCode":"1"})", 404,
         "VerificationCodeNotFound"},
        {"POST", kPlayer + "GetPlayerItems", R"({"ItemTypes":[0]})", 400, "InvalidItemType"},
        {"PUT", kPlayer + "SelectPlayerItem", R"({"ItemConfigId":"00000000-0000-0000-0000-000000000001"})", 404,
         "ItemNotFound"},
        {"POST", kPlayer + "GetAnotherPlayerProfile", R"({"PlayerId":99999})", 404, "PlayerNotFound"},
        {"POST", kGame + "GetGameMapDetails", R"({"MapId":99999})", 404, "MapNotFound"},
        {"POST", kGame + "GetAnotherPlayerMaps", R"({"PlayerId":99999})", 404, "PlayerNotFound"},
        {"GET", kGame + "GetAnotherPlayerGamesHistory?PlayerId=99999", "", 404, "PlayerNotFound"},
        {"GET", kGame + "GetAnotherPlayerGamesHistory", "", 400, "EmptyAccountId"},
        {"GET", kGame + "GetAnotherPlayerGamesHistory?PlayerId=1;DROP", "", 400, "EmptyAccountId"},
        {"POST", kGame + "SaveMap", R"({"PlayerCreatedGameMap":{"Name":"","VictoryPoints":10}})", 400, "EmptyName"},
        {"POST", kGame + "SaveMap", R"({"PlayerCreatedGameMap":{"Name":"M","VictoryPoints":0}})", 400,
         "VictoryPointsNotValid"},
        {"POST", kGame + "SaveMap", R"({"PlayerCreatedGameMap":{"Name":"M","VictoryPoints":10,"MaxPlayers":1}})", 400,
         "MaxPlayersNotValid"},
        {"POST", kGame + "SaveMap",
         R"({"PlayerCreatedGameMap":{"Name":"M","VictoryPoints":10,"MaxPlayers":4,"SizeX":65,"SizeY":3}})", 400,
         "SizeXNotValid"},
        {"POST", kGame + "SaveMap", broken.dump(), 400, "HexesNotValid"},
    };
    // The checks are not fatal, so one failing row does not hide the rest, and the messages name
    // the target and body because the rows share these lines.
    for (const auto& row : table) {
        const auto result = Call(row.Method, row.Target, row.Body, session.Access);
        EXPECT_EQ(result.Status, row.Status) << row.Target << " " << row.Body << " -> " << result.Body;
        EXPECT_EQ(ErrorName(result), row.Name) << row.Target << " " << row.Body;
    }
    (void)other;
}

TEST_F(BackendTest, BadRequestsAreRefusedWithAnErrorBody)
{
    const auto session = Guest("device-b");
    // A token whose payload was changed, and one that names the "none" algorithm.
    const auto dot = session.Access.find('.');
    std::string tampered = session.Access;
    // Changes the fifth character after the first dot, which lies in the payload of a
    // header.payload.signature token. The old signature then no longer fits. Choosing between 'A'
    // and 'B' makes sure the character really changes.
    tampered[dot + 5] = tampered[dot + 5] == 'A' ? 'B' : 'A';
    // Joins another header to the real payload: the substr keeps the first dot and everything up
    // to the last one, and the final "." leaves the signature empty. The claims are therefore
    // genuine and only the missing signature can give the token away.
    const std::string none =
        "eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0" + session.Access.substr(dot, session.Access.rfind('.') - dot) + ".";
    // Unlike Refusal, a row here brings its own bearer, because several rows are about a missing
    // or forged one. The error name is not compared per row.
    struct Bad
    {
        std::string Method;
        std::string Target;
        std::string Body;
        std::string Bearer;
        int Status;
    };
    // The unknown action carries a good token, so its 404 is not about signing in. A known path
    // with the wrong method gives 405 instead. The last body is 4 * 1024 * 1024 + 1 = 4194305
    // bytes, and its 413 shows that size is judged before the content, which is not JSON either.
    const std::vector<Bad> table = {
        {"POST", kAuth + "GuestLogin", "{not json", "", 400},
        {"POST", kAuth + "GuestLogin", "[1,2]", "", 400},
        {"POST", kAuth + "GuestLogin", R"({"DeviceId":5,"LanguageCode":"en","ClientPlatformType":2})", "", 400},
        {"POST", kAuth + "GuestLogin", R"({"DeviceId":"d","ClientPlatformType":"Android"})", "", 400},
        {"POST", kAuth + "GuestLogin", "", "", 400},
        {"GET", kPlayer + "GetPlayerProfile", "", "", 401},
        {"GET", kPlayer + "GetPlayerProfile", "", tampered, 401},
        {"GET", kPlayer + "GetPlayerProfile", "", none, 401},
        {"GET", kPlayer + "GetPlayerProfile", "", "a.b", 401},
        {"GET", "/metagame/api/Player/NoSuchAction", "", session.Access, 404},
        {"GET", "/elsewhere", "", "", 404},
        {"POST", kPlayer + "GetPlayerProfile", "{}", session.Access, 405},
        {"DELETE", "/health/", "", "", 405},
        {"POST", kAuth + "GuestLogin", std::string(4u * 1024u * 1024u + 1, ' '), "", 413},
    };
    for (const auto& row : table) {
        const auto result = Send(backend.Port(), row.Method, row.Target, row.Body, row.Bearer);
        EXPECT_EQ(result.Status, row.Status) << row.Method << " " << row.Target;
        // With exceptions turned off, parse returns a discarded value for text that is not JSON,
        // and is_object is then false. A plain-text error page so fails the check without ending
        // the loop.
        EXPECT_TRUE(json::parse(result.Body, nullptr, false).is_object()) << result.Body.substr(0, 200);
    }
    // An unsigned token must be called invalid and not expired, or a client would take it for one
    // that merely needs a refresh.
    EXPECT_EQ(ErrorName(Send(backend.Port(), "GET", kPlayer + "GetPlayerProfile", "", none)), "TokenNotValid");
}

// Sends tokens and codes by each way they travel, in request bodies, the bearer header and the
// response headers, then searches every log line for them.
TEST_F(BackendTest, NoLogLineHoldsATokenOrCode)
{
    const auto session = Guest("device-log");
    const auto code = ConfirmAndTakeCode("log@example.org");
    const auto login = Call("POST", kAuth + "LoginWithEmail", EmailLoginBody("device-log", "log@example.org", code));
    Call("PUT", kAuth + "RefreshToken", C::write_json(C::RefreshTokenRequest{session.Refresh}));
    // The first access token is still accepted after the refresh above, as the 200 in the last
    // check shows: refreshing replaces the refresh token but does not cut off an access token that
    // has time left.
    Call("GET", kPlayer + "GetPlayerProfile", "", session.Access);
    const std::vector<std::string> secrets = {session.Access, session.Refresh, code, login.Headers.at("Authorization"),
                                              login.Headers.at("Refresh-Token")};
    const auto lines = backend.Log();
    // Five calls were made: guest login, code request, e-mail login, refresh and profile. Without
    // this check an empty log would pass the search below.
    ASSERT_GE(lines.size(), 5u);
    for (const auto& line : lines) {
        for (const auto& secret : secrets) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
        // The word alone is refused too, which catches a logged Authorization header even if the
        // token in it was shortened or masked.
        EXPECT_EQ(line.find("Bearer"), std::string::npos) << line;
    }
    // Shows that the log is still useful without the secrets: method, path and status stay
    // readable, and the newest line belongs to the last call.
    EXPECT_NE(lines.back().find("GET /metagame/api/Player/GetPlayerProfile 200"), std::string::npos) << lines.back();
}

} // namespace
