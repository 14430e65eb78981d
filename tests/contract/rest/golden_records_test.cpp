// One populated record of each group of REST records: its golden JSON, and the way back from that JSON, also with
// every member name in another ASCII case.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "contract/codec/json.hpp"
#include "contract/rest/backend_service_records.hpp"
#include "contract/rest/game_requests.hpp"
#include "contract/rest/player_requests.hpp"
#include "contract/rest/signin_requests.hpp"
#include "contract/rest/token_dto.hpp"
#include "tests/contract/rest/json_assert.hpp"

namespace contract {
namespace {

using testing::SameJson;

// Two different ids make it visible when a value lands in the wrong id member.
const Guid kA = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
const Guid kB = Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
// The parse result is dereferenced without a check, so these literals must stay parseable.
const DateTime kMay = *DateTime::TryParse("2024-05-01T12:30:00Z");
// The half second shows that a fraction survives writing and reading.
const DateTime kJune = *DateTime::TryParse("2024-06-30T23:59:59.5Z");

// Lower-cases the ASCII letters of every member name; the Cyrillic Es stays as it is.
nlohmann::json LowerKeys(const nlohmann::json& in)
{
    // Arrays are rebuilt item by item so that objects inside them, such as the entries of Hexes or
    // Players, get their names lowered as well.
    if (in.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : in) {
            out.push_back(LowerKeys(item));
        }
        return out;
    }
    // Numbers, nulls and strings are returned unchanged: only names are matched without regard to
    // case, and lowering a value such as "Ada" would break the comparison.
    if (!in.is_object()) {
        return in;
    }
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : in.items()) {
        std::string lower = key;
        for (char& c : lower) {
            // Folding byte by byte leaves UTF-8 intact, because every byte of a non-ASCII letter
            // lies above the ASCII range.
            c = fold_ascii(c);
        }
        // Two names that differ only in case would collapse into one here, the later one winning.
        out[lower] = LowerKeys(value);
    }
    return out;
}

// The std::function members hide the record type, so that records of unrelated types can be
// parameters of one test suite. What they share is JSON text going in and out.
struct RecordCase
{
    std::string name;
    std::string golden;
    std::function<std::string()> write;
    std::function<bool(const std::string&)> readsBackEqual;
    std::function<std::string(const std::string&)> rewrite;
};

// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

// The lambdas capture the record by copy because they run long after the caller's local is gone. T
// is deduced from the value, so the reads use the same type that was written; rewrite needs only
// that type and captures nothing.
template <class T> RecordCase Case(std::string name, const T& value, std::string golden)
{
    return RecordCase{std::move(name), std::move(golden), [value] { return write_json(value); },
                      [value](const std::string& text) { return read_json<T>(text) == value; },
                      [](const std::string& text) { return write_json(read_json<T>(text)); }};
}

// The flags mix true with untouched false ones, so swapping FogOfWar with RevealFogOfWar, or
// ShowPortPreview with IsPort, changes the JSON.
HexConfigDto Hex()
{
    HexConfigDto hex;
    hex.Id = kA;
    // Both values are exact in binary floating point, so they equal the golden numbers without
    // rounding.
    hex.Position = {1.5f, -2.0f};
    // Ids in the first and last slot with empty ones between show that an empty slot is written as
    // a zero id and that positions are kept.
    hex.Neighbors = {kB, Guid{}, Guid{}, Guid{}, Guid{}, kB};
    hex.TileConfigId = Guid::Parse("08401ad3-f93a-40f2-ae1d-acfd40a075de");
    hex.AssignedDiceNumber = 8;
    hex.RandomTile = true;
    hex.FogOfWar = true;
    hex.ShowPortPreview = true;
    hex.PortConfigId = kB;
    hex.AssignedNeighbor = kB;
    hex.IsDisabledOnInitial = true;
    return hex;
}

// This text must follow Hex() member by member; MapDetails() splices it into its own golden JSON,
// so a change to one needs a change to the other.
const char* const kHexJson =
    R"({"Id":"0f8fad5b-d9cb-469f-a165-70867728950e","Position":{"x":1.5,"y":-2.0},)"
    R"("Neighbors":["7c9e6679-7425-40de-944b-e07fc1f90ae7","00000000-0000-0000-0000-000000000000",)"
    R"("00000000-0000-0000-0000-000000000000","00000000-0000-0000-0000-000000000000",)"
    R"("00000000-0000-0000-0000-000000000000","7c9e6679-7425-40de-944b-e07fc1f90ae7"],)"
    R"("IsWater":false,"TileConfigId":"08401ad3-f93a-40f2-ae1d-acfd40a075de","IsFirstBuildingAllowed":false,)"
    R"("AssignedDiceNumber":8,"RandomTile":true,"FogOfWar":true,"RevealFogOfWar":false,"ShowPortPreview":true,)"
    R"("IsPort":false,"PortConfigId":"7c9e6679-7425-40de-944b-e07fc1f90ae7",)"
    R"("AssignedNeighbor":"7c9e6679-7425-40de-944b-e07fc1f90ae7","IsDisabledOnInitial":true})";

RecordCase MapDetails()
{
    GameMapDetailsDto map;
    // The value is above 4,294,967,295, so an id squeezed into 32 bits would not match.
    map.MapId = 9'000'000'001;
    map.MapGuidId = kB;
    map.Name = "Twin Isles";
    map.MapType = MapType::Custom;
    map.VictoryPoints = 10;
    map.MaxPlayers = 4;
    map.Hexes = {Hex()};
    map.CreatedAt = kMay;
    map.GamesCount = 3;
    map.SizeX = 7;
    map.SizeY = 5;
    // Description, AvatarUrl and PlayerId are left unset on purpose of the comparison: the two
    // texts are written as "" and the id as null. MapType::Custom travels as 2.
    return Case("map details", map,
                std::string(R"({"MapId":9000000001,"MapGuidId":"7c9e6679-7425-40de-944b-e07fc1f90ae7",)"
                            R"("Name":"Twin Isles","MapType":2,"VictoryPoints":10,"Description":"","MaxPlayers":4,)"
                            R"("AvatarUrl":"","Hexes":[)") +
                    kHexJson +
                    R"(],"CreatedAt":"2024-05-01T12:30:00Z","GamesCount":3,"SizeX":7,"SizeY":5,"PlayerId":null})");
}

RecordCase Ranking()
{
    MetaResourceConfigDto gems;
    gems.Id = kA;
    gems.ResourceId = kB;
    gems.ResourceAmount = 50;
    gems.MetaResourceType = MetaResourceType::Currency;
    // The C in Config is the Cyrillic Es in this type name and in the tier's below; typed with a
    // Latin C it would name a different type.
    DivisionСonfigDto division;
    division.Number = 1;
    division.PointThresholds = 100;
    // The braces copy the resource, so each level has to be complete before it is put into the
    // next: resource, division, tier, ranking.
    division.Reward.MetaResources = {gems};
    RankingTierСonfigDto tier;
    tier.RankingTierType = RankingTierType::Gold;
    tier.Divisions = {division};
    RankingConfigDto ranking;
    ranking.Id = kB;
    ranking.NeedGamesPerSeason = 5;
    ranking.LiveGameMultiplier = 2;
    ranking.DailyGameMultiplier = 1;
    // Thirty days and one hour make 2,595,600 seconds, written as days, a dot and the clock part:
    // "30.01:00:00".
    ranking.DefaultSeasonDuration = TimeSpan::FromSeconds(30 * 86'400 + 3'600);
    ranking.PercentResetValue = 25;
    ranking.RankingTiers = {tier};
    // The ids of the tier, the division and the reward were not set and appear as zero ids, not as
    // null or missing members.
    return Case("ranking configuration", ranking,
                R"({"Id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","NeedGamesPerSeason":5,"LiveGameMultiplier":2,)"
                R"("DailyGameMultiplier":1,"DefaultSeasonDuration":"30.01:00:00","PercentResetValue":25,)"
                R"("RankingTiers":[{"Id":"00000000-0000-0000-0000-000000000000","RankingTierType":4,"Divisions":[)"
                R"({"Id":"00000000-0000-0000-0000-000000000000","Number":1,"PointThresholds":100,)"
                R"("Reward":{"Id":"00000000-0000-0000-0000-000000000000","MetaResources":[)"
                R"({"Id":"0f8fad5b-d9cb-469f-a165-70867728950e","ResourceId":"7c9e6679-7425-40de-944b-e07fc1f90ae7",)"
                R"("ResourceAmount":50,"MetaResourceType":1}]}}]}]})");
}

// The second player sets nothing but PlayerId, so one array shows a placement both as a number and
// as null.
RecordCase History()
{
    PlayerGameHistoryProfileDto winner;
    winner.PlayerId = 12;
    winner.PlayerAvatarConfigId = kA;
    winner.PlayerPlacement = 1;
    winner.IsOnline = true;
    PlayerGameHistoryProfileDto quitter;
    quitter.PlayerId = 13;
    PlayerGameHistoryDto game;
    game.GameId = kA;
    game.GameName = "Friday";
    game.Turns = 41;
    game.FinishedAt = kJune;
    game.Players = {winner, quitter};
    return Case("game history", game,
                R"({"GameId":"0f8fad5b-d9cb-469f-a165-70867728950e","GameName":"Friday","Turns":41,)"
                R"("FinishedAt":"2024-06-30T23:59:59.5Z","Players":[)"
                R"({"PlayerId":12,"PlayerAvatarConfigId":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
                R"("PlayerAvatarFrameConfigId":"00000000-0000-0000-0000-000000000000","PlayerPlacement":1,)"
                R"("IsOnline":true},)"
                R"({"PlayerId":13,"PlayerAvatarConfigId":"00000000-0000-0000-0000-000000000000",)"
                R"("PlayerAvatarFrameConfigId":"00000000-0000-0000-0000-000000000000","PlayerPlacement":null,)"
                R"("IsOnline":false}]})");
}

RecordCase PlayerInfo()
{
    // The initialisers are positional and must follow the record's declaration order. The two
    // times keep their offsets, +02:00 and -05:30: the golden strings are compared literally, so
    // converting 14:30+02:00 to the equal instant 12:30Z would fail.
    const PlayerInfoDTO info{kA,
                             "Ada",
                             PlayerType::Player,
                             GenderType::Female,
                             "en",
                             "en-GB",
                             "Hi",
                             7,
                             12'345,
                             *DateTimeOffset::TryParse("2024-05-01T14:30:00+02:00"),
                             *DateTimeOffset::TryParse("2024-05-02T08:00:00-05:30")};
    return Case("player info", info,
                R"({"Id":"0f8fad5b-d9cb-469f-a165-70867728950e","Name":"Ada","PlayerType":1,"GenderType":2,)"
                R"("LanguageCode":"en","LocaleCode":"en-GB","Bio":"Hi","Level":7,"TotalExp":12345,)"
                R"("CreatedOnUtc":"2024-05-01T14:30:00+02:00","ModifiedOnUtc":"2024-05-02T08:00:00-05:30"})");
}

RecordCase Token()
{
    // Positional as well: two strings follow each other, and their different texts expose a swap.
    return Case("token", TokenDto{"access-1", "refresh-1", 3600},
                R"({"AccessToken":"access-1","RefreshToken":"refresh-1","ExpiresIn":3600})");
}

RecordCase EmailLogin()
{
    LoginWithEmailRequest login;
    login.DeviceId = "device-1";
    login.LanguageCode = "en";
    login.ClientPlatformType = ClientPlatformType::Android;
    login.ClientVersion = "1.4.2-77";
    login.Email = "ada@example.org";
    login.VerificationCode = "493817";
    // The secret stays on the wire: only text forms leave it out.
    return Case("e-mail login", login,
                R"({"DeviceId":"device-1","LanguageCode":"en","ClientPlatformType":2,"ClientVersion":"1.4.2-77",)"
                R"("Email":"ada@example.org","VerificationCode":"493817"})");
}

RecordCase ColorChange()
{
    UpdatePlayerColorRequest change;
    change.ColorCodeConfigId = kA;
    return Case("colour change", change, "{\"\u0421olorCodeConfigId\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"}");
}

// The reply holds its list under Maps, and an item carries a shorter set of members than the map
// details record, without Hexes or VictoryPoints.
RecordCase PlayerMaps()
{
    GameMapListItemDto item;
    item.MapId = 77;
    item.MapGuidId = kA;
    item.Name = "Ring";
    item.AvatarUrl = "https://example.org/ring.png";
    item.CreatedAt = kMay;
    item.GamesCount = 12;
    item.MaxPlayers = 6;
    item.SizeX = 9;
    item.SizeY = 9;
    GetPlayerMapsResponse reply;
    reply.Maps = {item};
    return Case("player maps", reply,
                R"({"Maps":[{"MapId":77,"MapGuidId":"0f8fad5b-d9cb-469f-a165-70867728950e","Name":"Ring",)"
                R"("AvatarUrl":"https://example.org/ring.png","CreatedAt":"2024-05-01T12:30:00Z","GamesCount":12,)"
                R"("MaxPlayers":6,"SizeX":9,"SizeY":9}]})");
}

RecordCase Leaderboard()
{
    LeaderboardPlayerPlaceDto place;
    place.PositionNumber = 1;
    // Five thousand million does not fit in 32 bits, so a narrowed total would show up.
    place.TotalPointsScored = 5'000'000'000;
    place.Object = {12, "Ada", 30};
    GetLeaderboardResponse board;
    board.Items = {place};
    board.CurrentPage = 1;
    board.PageSize = 30;
    board.TotalPages = 1;
    board.TotalRecords = 1;
    board.LeaderboardPlayerPlace = place;
    board.LeaderboardType = LeaderboardType::Elo;
    // The same place is used both as a list item and as LeaderboardPlayerPlace, so its JSON is
    // kept once and spliced in twice.
    const std::string placeJson =
        R"({"PositionNumber":1,"TotalPointsScored":5000000000,"Object":{"PlayerId":12,"Name":"Ada","GamesPlayed":30}})";
    return Case("leaderboard", board,
                R"({"Items":[)" + placeJson +
                    R"(],"CurrentPage":1,"PageSize":30,"TotalPages":1,"TotalRecords":1,"LeaderboardPlayerPlace":)" +
                    placeJson + R"(,"LeaderboardType":1})");
}

class GoldenRecord : public ::testing::TestWithParam<RecordCase>
{
};

// A failure here points at writing alone, since nothing is read through the record codec.
TEST_P(GoldenRecord, WritesTheGoldenJson)
{
    EXPECT_TRUE(SameJson(GetParam().write(), GetParam().golden));
}

TEST_P(GoldenRecord, ReadsTheGoldenJsonBack)
{
    EXPECT_TRUE(GetParam().readsBackEqual(GetParam().golden));
    // Writing the value that was read checks the round trip a second way: it would also expose a
    // difference that the record's equality passes over.
    EXPECT_TRUE(SameJson(GetParam().rewrite(GetParam().golden), GetParam().golden));
}

TEST_P(GoldenRecord, ReadsMemberNamesInAnyAsciiCase)
{
    // Only the names are changed, so the result must equal the original record. It is not written
    // back, because writing uses the declared names whatever was read.
    EXPECT_TRUE(GetParam().readsBackEqual(LowerKeys(nlohmann::json::parse(GetParam().golden)).dump()));
}

// Adding a record group takes a function that returns a RecordCase and an entry in this list; the
// three tests above then run on it.
INSTANTIATE_TEST_SUITE_P(OnePerGroup, GoldenRecord,
                         ::testing::Values(MapDetails(), Ranking(), History(), PlayerInfo(), Token(), EmailLogin(),
                                           ColorChange(), PlayerMaps(), Leaderboard()),
                         [](const auto& param_info) {
                             std::string name = param_info.param.name;
                             for (char& c : name) {
                                 // GoogleTest allows neither spaces nor hyphens in a parameter
                                 // name: "e-mail login" becomes "e_mail_login".
                                 c = (c == ' ' || c == '-') ? '_' : c;
                             }
                             return name;
                         });

} // namespace
} // namespace contract
