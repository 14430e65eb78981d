// What a record holds when it is created and when a reply leaves members out: empty lists rather than absent ones,
// the few non-empty defaults, and nullable members that stay absent.
#include <gtest/gtest.h>

#include <string>

#include "contract/codec/json.hpp"
#include "contract/codec/text_form.hpp"
#include "contract/rest/backend_service_records.hpp"
#include "contract/rest/game_requests.hpp"
#include "contract/rest/player_requests.hpp"
#include "contract/rest/player_responses.hpp"
#include "contract/rest/signin_requests.hpp"
#include "contract/rest/signin_responses.hpp"
#include "contract/rest/signup_records.hpp"
#include "tests/contract/rest/json_assert.hpp"

namespace contract {
namespace {

using testing::SameJson;

// Compares new records with the exact JSON they write, then reads replies with members missing,
// null or malformed. Three outcomes are told apart: a plain list or value falls back to its
// default, a nullable member stays absent, and a value of the wrong kind makes the whole read
// throw DecodeError. Each check builds its own record from a short literal, so the tests do not
// depend on one another or on their order.
TEST(CreationDefaults, NewRequestsWriteTheirDefaults)
{
    // Defaults belong to the single record, not to the member name: ClientVersion starts as
    // "0.0.0-0" in the guest login but empty in the signup. AvatarIds is a list that starts as
    // null, while Hexes starts as [].
    const std::pair<std::string, const char*> cases[] = {
        {write_json(GuestLoginRequest{}),
         R"({"DeviceId":"","LanguageCode":"","ClientPlatformType":0,"ClientVersion":"0.0.0-0"})"},
        {write_json(GetLeaderboardRequest{}), R"({"Page":1,"Limit":30,"LeaderboardType":0})"},
        {write_json(GetPlayerInboxMessagesRequest{}), R"({"Page":1,"Limit":30})"},
        {write_json(GetMapsRequest{}), "{}"},
        {write_json(LogoutRequest{}), "{}"},
        {write_json(SignupRequest{}),
         R"({"LocaleCode":"en","ClientVersion":"","LanguageCode":"en","ClientDeviceId":"","ClientOS":"",)"
         R"("ClientDeviceName":"","PlatformType":0,"GenderType":0,"PlayerType":0,"LoginProvider":0,"Payload":""})"},
        {write_json(AvatarConfigDto{}), R"({"AvatarIds":null})"},
        {write_json(SaveMapRequest{}),
         R"({"PlayerCreatedGameMap":{"Name":"","VictoryPoints":0,"Description":null,"MaxPlayers":0,)"
         R"("AvatarUrl":null,"Hexes":[],"SizeX":0,"SizeY":0}})"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_TRUE(SameJson(actual, expected));
    }
    // A record without members still has a text form and equality, and writes {} rather than null.
    EXPECT_EQ(to_text(GetMapsRequest{}), "GetMapsRequest { }");
    EXPECT_EQ(GetMapsRequest{}, GetMapsRequest{});
}

TEST(CreationDefaults, AFilledLoginRequestCarriesTheBaseAndItsOwnMembersInOneObject)
{
    // DeviceId to ClientVersion are set as on the guest login, and FirebaseToken is added beside
    // them at the same level, not in a nested object.
    LoginWithFirebaseRequest login;
    login.DeviceId = "device-1";
    login.LanguageCode = "de";
    login.ClientPlatformType = ClientPlatformType::Android;
    login.ClientVersion = "1.4.2-77";
    login.FirebaseToken = "eyJhbGciOiJSUzI1NiJ9";
    EXPECT_TRUE(SameJson(write_json(login), R"({"DeviceId":"device-1","LanguageCode":"de","ClientPlatformType":2,)"
                                            R"("ClientVersion":"1.4.2-77","FirebaseToken":"eyJhbGciOiJSUzI1NiJ9"})"));
}

TEST(MissingMembers, ListsReadAsEmptyNotAbsent)
{
    EXPECT_TRUE(read_json<GameMapDetailsDto>(R"({"MapId":3})").Hexes.empty());
    // An explicit null gives the same empty list as a missing member, so callers can loop over it
    // without a check.
    EXPECT_TRUE(read_json<GameMapDetailsDto>(R"({"Hexes":null})").Hexes.empty());
    EXPECT_TRUE(read_json<PlayerCreatedGameMapDto>("{}").Hexes.empty());
    EXPECT_TRUE(read_json<PlayerGameHistoryDto>(R"({"Turns":4})").Players.empty());
    EXPECT_TRUE(read_json<MetaPlayerGameDto>("{}").Players.empty());
    EXPECT_TRUE(read_json<GetPlayerItemsResponse>("{}").PlayerItems.empty());
    EXPECT_TRUE(read_json<GetPresetMapsResponse>("{}").Maps.empty());
    EXPECT_TRUE(read_json<GetPlayerGamesHistoryResponse>("{}").GamesHistory.empty());
    EXPECT_TRUE(read_json<LongPollingResponse>("{}").RealtimeEvents.empty());

    // Each section is present but empty, which tests the lists inside it. The single {} in
    // RankingTiers goes one level deeper, to the Divisions of a tier that names none.
    const auto general = read_json<GeneralConfigDto>(
        R"({"ItemsConfig":{},"ColorsConfig":{},"ProfileConfig":{},"RankingConfig":{"RankingTiers":[{}]},)"
        R"("LanguagesConfig":{},"CountriesConfig":{},"CurrenciesConfig":{}})");
    EXPECT_TRUE(general.ItemsConfig.Items.empty());
    EXPECT_TRUE(general.ColorsConfig.Colors.empty());
    EXPECT_TRUE(general.ProfileConfig.MetaResources.empty());
    EXPECT_TRUE(general.ProfileConfig.ColorConfigIds.empty());
    // This has to stop the test on failure, because the next line indexes the first element.
    ASSERT_EQ(general.RankingConfig.RankingTiers.size(), 1u);
    EXPECT_TRUE(general.RankingConfig.RankingTiers[0].Divisions.empty());
    EXPECT_TRUE(general.LanguagesConfig.Languages.empty());
    EXPECT_TRUE(general.CountriesConfig.Countries.empty());
    EXPECT_TRUE(general.CurrenciesConfig.Currencies.empty());
}

TEST(MissingMembers, MetaResourceKindDefaultsByRecord)
{
    // The same member has another default in each record: Item for items, Currency for currencies,
    // Undefined for the general one.
    EXPECT_EQ(read_json<ItemConfigDto>(R"({"ItemType":1})").MetaResourceType, MetaResourceType::Item);
    EXPECT_EQ(read_json<CurrencyConfigDto>(R"({"CurrencyType":1})").MetaResourceType, MetaResourceType::Currency);
    EXPECT_EQ(read_json<MetaResourceConfigDto>("{}").MetaResourceType, MetaResourceType::Undefined);
    // The default only fills a gap; a value in the JSON wins, even one that does not match the
    // record's own kind.
    EXPECT_EQ(read_json<ItemConfigDto>(R"({"MetaResourceType":1})").MetaResourceType, MetaResourceType::Currency);
}

TEST(MissingMembers, NullableMembersStayAbsent)
{
    EXPECT_FALSE(read_json<PlayerLoginProfileDto>(R"({"PlayerId":1})").WillBeDeletedAt);
    EXPECT_FALSE(read_json<PlayerProfileDto>(R"({"WillBeDeletedAt":null})").WillBeDeletedAt);
    // The one present value here shows that the member is really read, so the absences around it
    // are not a member that is never filled.
    EXPECT_TRUE(read_json<PlayerProfileDto>(R"({"WillBeDeletedAt":"2024-05-01T12:30:00Z"})").WillBeDeletedAt);
    EXPECT_FALSE(read_json<PlayerGameHistoryProfileDto>("{}").PlayerPlacement);
    const auto game = read_json<MetaPlayerGameDto>(R"({"TurnExpirationTime":null})");
    EXPECT_FALSE(game.TurnExpirationTime);
    EXPECT_FALSE(game.NextTurnStartTime);
    // StartTime is given and EndTime is not: a missing end stays absent instead of becoming some
    // default time.
    EXPECT_FALSE(read_json<ServerMaintenanceDto>(R"({"StartTime":"2024-05-01T12:30:00Z"})").EndTime);
    EXPECT_FALSE(read_json<PlayerRewardDto>(R"({"PlayerRewardId":4})").CollectTime);
    EXPECT_FALSE(read_json<PlayerDeviceDTO>("{}").ModifiedOnUtc);
    EXPECT_FALSE(read_json<GameMapDetailsDto>("{}").PlayerId);
    EXPECT_FALSE(read_json<ProfileConfigDto>(R"({"DefaultCountryConfigId":null})").DefaultCountryConfigId);
}

TEST(MissingMembers, AReplyWithoutItsRecordSaysSo)
{
    // The client keeps its stored configuration when the reply has none.
    EXPECT_FALSE(read_json<ResponseWrapper<GetGameConfigResponse>>(R"({"Response":{}})").Response.GameConfigMetaData);
    // A null record and a missing one both read as absent, so the caller has a single case to test
    // before use.
    EXPECT_FALSE(read_json<GetGameMapDetailsResponse>(R"({"GameMapDetails":null})").GameMapDetails);
    EXPECT_FALSE(read_json<SaveMapResponse>("{}").GameMapDetails);

    // Follows a filled reply through all its levels, from the wrapper down to one language code.
    const auto reply = read_json<ResponseWrapper<GetGameConfigResponse>>(
        R"({"Response":{"GameConfigMetaData":{"GameConfigId":3,"ConfigName":"live","ConfigVersion":12,)"
        R"("IsActive":true,"GeneralConfig":{"LanguagesConfig":{"Languages":[{"Name":"Deutsch","Code":"DE"}]},)"
        R"("BrimholtConfig":{"ResourcesConfig":{"Resources":[]}}}}}})");
    // The record is dereferenced next, so the test must end here if it is absent.
    ASSERT_TRUE(reply.Response.GameConfigMetaData);
    const GameConfigMetaDataDto& meta = *reply.Response.GameConfigMetaData;
    EXPECT_EQ(meta.ConfigVersion, 12);
    ASSERT_EQ(meta.GeneralConfig.LanguagesConfig.Languages.size(), 1u);
    EXPECT_EQ(meta.GeneralConfig.LanguagesConfig.Languages[0].Code, "DE");
    // An empty Resources list still makes its config present, while TilesConfig, not named in the
    // reply, is absent. Callers can thus tell "sent but empty" from "not sent".
    EXPECT_TRUE(meta.GeneralConfig.BrimholtConfig.ResourcesConfig);
    EXPECT_FALSE(meta.GeneralConfig.BrimholtConfig.TilesConfig);
}

TEST(MalformedMembers, FailTheWholeRead)
{
    // A numeric player id and a GUID player id are not interchangeable.
    EXPECT_THROW(read_json<GetAnotherPlayerProfileRequest>(R"({"PlayerId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"),
                 DecodeError);
    // The reverse of the check above: a number is refused where a GUID is expected.
    EXPECT_THROW(read_json<GetAnotherPlayerRequest>(R"({"PlayerId":12})"), DecodeError);
    // This is 2^53 + 1, the first whole number a double cannot hold. A reader that went through
    // floating point would return ...992.
    EXPECT_EQ(read_json<GetAnotherPlayerProfileRequest>(R"({"PlayerId":9007199254740993})").PlayerId,
              9'007'199'254'740'993);
    // The default language may not be null, unlike the default country.
    EXPECT_THROW(read_json<ProfileConfigDto>(R"({"DefaultLanguageConfigId":null})"), DecodeError);
    EXPECT_THROW(read_json<GameMapDetailsDto>(R"({"CreatedAt":"yesterday"})"), DecodeError);
    // The hours of a duration end at 23, so 25:00:00 is refused and not carried over into a day.
    EXPECT_THROW(read_json<RankingConfigDto>(R"({"DefaultSeasonDuration":"25:00:00"})"), DecodeError);
    // The fault sits two levels down, in one hex of a list, and still fails the whole map; no
    // partly filled record comes back.
    EXPECT_THROW(read_json<GameMapDetailsDto>(R"({"Hexes":[{"Position":[1,2]}]})"), DecodeError);
    // Null is refused here because Expires is not nullable, unlike the times in
    // NullableMembersStayAbsent.
    EXPECT_THROW(read_json<ConfirmEmailResponse>(R"({"Expires":null})"), DecodeError);
}

} // namespace
} // namespace contract
