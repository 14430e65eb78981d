// Hub names and the operations' camel-cased JSON: nested records, enum-keyed dictionaries, nulls, defaults and the
// payloads that travel as JSON text inside a string; and the "OperationResult" answer read in any letter case.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "contract/codec/json.hpp"
#include "contract/events/lobby_events.hpp"
#include "contract/hub/hub_contracts.hpp"

namespace contract {
namespace {

using nlohmann::json;

// Two different ids, so a value written under the wrong member shows up in the expected JSON.
// Their digits are lower case, the form the writer prints, which lets ToString() results and
// literals be compared directly.
const Guid kA = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
const Guid kB = Guid::Parse("10000000-0000-0000-0000-00000000000b");

// Writes the operation in camel case and parses the text again, so comparisons through this helper
// look at names and values but not at member order or spacing. Tests that must pin the exact text
// call write_json themselves.
template <class Operation> json HubJson(const Operation& op)
{
    return json::parse(write_json(op, JsonStyle::CamelCase));
}

// Checks three lists against each other: the literal names in expected, the rows of
// kHubOperations, and the named constants. A changed name must be changed in all three places
// before this passes.
TEST(HubContracts, MethodNamesAreThePrefixedConstantNames)
{
    EXPECT_EQ(HubContracts::HubPath, "/hubs/multiplayer");
    EXPECT_EQ(HubContracts::Events::OperationResult, "OperationResult");
    EXPECT_EQ(HubContracts::Events::Event, "Event");
    EXPECT_EQ(HubContracts::Lobby::Prefix, "Lobby_");
    EXPECT_EQ(HubContracts::Game::Operations::Prefix, "Game_");
    // Tested by itself because GetPlayerGames has a constant but no row in kHubOperations. For the
    // same reason it is not in expected, and it is taken out of named before the last comparison.
    EXPECT_EQ(HubContracts::Game::Operations::GetPlayerGames, "Game_GetPlayerGames");

    // The names are spelled out in full instead of being built from the prefixes, so a wrong
    // prefix or constant cannot make both sides of the comparison wrong in the same way.
    const std::set<std::string_view> expected = {"Lobby_Join",
                                                 "Lobby_Create",
                                                 "Lobby_Kick",
                                                 "Lobby_UpdateOptions",
                                                 "Lobby_Leave",
                                                 "Lobby_ChangeReadyState",
                                                 "Lobby_AddBot",
                                                 "Lobby_StartGame",
                                                 "Lobby_GetLobbiesList",
                                                 "Lobby_SendChatMessage",
                                                 "Lobby_CancelStartGame",
                                                 "Game_Connect",
                                                 "Game_Disconnect",
                                                 "Game_Leave",
                                                 "Game_PlaceBuilding",
                                                 "Game_PlaceRoad",
                                                 "Game_PlaceBridge",
                                                 "Game_ResourceTrade",
                                                 "Game_ResourceMultiTrade",
                                                 "Game_ThrowDice",
                                                 "Game_UpgradeMilitary",
                                                 "Game_UpgradeCulture",
                                                 "Game_RoundComplete",
                                                 "Game_SendChatMessage",
                                                 "Game_PlaceRaid",
                                                 "Game_GetAvailableBuildingPlaces",
                                                 "Game_GetAvailableRaidPlaces",
                                                 "Game_ResourcesDiscard",
                                                 "Game_GetPlayerRaidedPlaces",
                                                 "Game_RemoveRaidManually",
                                                 "Game_PublishCheat",
                                                 "Game_AutoTradeData",
                                                 "Game_UseDevCard",
                                                 "Game_GetGameStatsData"};
    // Sets drop repeats, and the size checks rely on that: if two rows shared a method or a record
    // name, the set would hold fewer than the table's 34 rows.
    std::set<std::string_view> methods;
    std::set<std::string_view> records;
    for (const HubOperationKind& kind : kHubOperations) {
        methods.insert(kind.method);
        records.insert(kind.record);
    }
    // The table size is checked apart from the set. With 34 rows and 34 distinct names in
    // expected, equal sets also mean that no method is listed twice.
    EXPECT_EQ(kHubOperations.size(), 34u);
    EXPECT_EQ(methods, expected);
    // The record names have no literal list to match, so this only proves that each row names a
    // different record.
    EXPECT_EQ(records.size(), 34u);

    // Each named constant is its group's prefix and its own name; the table's methods are those constants.
    using L = HubContracts::Lobby;
    using G = HubContracts::Game::Operations;
    // Keeps a constant's full value beside the two parts it must be made of, so the loop below can
    // check the joining for the lobby and game groups alike.
    struct Constant
    {
        std::string_view value;
        std::string_view prefix;
        std::string_view name;
    };
    // Holds 35 entries, 11 for the lobby and 24 for the game, one more than the table because of
    // GetPlayerGames. An operation added to the table must be added here and to expected, or the
    // set comparisons fail.
    const Constant constants[] = {
        {L::Operations::Join, L::Prefix, "Join"},
        {L::Operations::Create, L::Prefix, "Create"},
        {L::Operations::Kick, L::Prefix, "Kick"},
        {L::Operations::UpdateOptions, L::Prefix, "UpdateOptions"},
        {L::Operations::Leave, L::Prefix, "Leave"},
        {L::Operations::ChangeReadyState, L::Prefix, "ChangeReadyState"},
        {L::Operations::AddBot, L::Prefix, "AddBot"},
        {L::Operations::StartGame, L::Prefix, "StartGame"},
        {L::Operations::GetLobbiesList, L::Prefix, "GetLobbiesList"},
        {L::Operations::SendChatMessage, L::Prefix, "SendChatMessage"},
        {L::Operations::CancelStartGame, L::Prefix, "CancelStartGame"},
        {G::Connect, G::Prefix, "Connect"},
        {G::Disconnect, G::Prefix, "Disconnect"},
        {G::Leave, G::Prefix, "Leave"},
        {G::PlaceBuilding, G::Prefix, "PlaceBuilding"},
        {G::PlaceRoad, G::Prefix, "PlaceRoad"},
        {G::PlaceBridge, G::Prefix, "PlaceBridge"},
        {G::ResourceTrade, G::Prefix, "ResourceTrade"},
        {G::ResourceMultiTrade, G::Prefix, "ResourceMultiTrade"},
        {G::ThrowDice, G::Prefix, "ThrowDice"},
        {G::UpgradeMilitary, G::Prefix, "UpgradeMilitary"},
        {G::UpgradeCulture, G::Prefix, "UpgradeCulture"},
        {G::RoundComplete, G::Prefix, "RoundComplete"},
        {G::SendChatMessage, G::Prefix, "SendChatMessage"},
        {G::PlaceRaid, G::Prefix, "PlaceRaid"},
        {G::GetAvailableBuildingPlaces, G::Prefix, "GetAvailableBuildingPlaces"},
        {G::GetAvailableRaidPlaces, G::Prefix, "GetAvailableRaidPlaces"},
        {G::GetPlayerGames, G::Prefix, "GetPlayerGames"},
        {G::ResourcesDiscard, G::Prefix, "ResourcesDiscard"},
        {G::GetPlayerRaidedPlaces, G::Prefix, "GetPlayerRaidedPlaces"},
        {G::RemoveRaidManually, G::Prefix, "RemoveRaidManually"},
        {G::PublishCheat, G::Prefix, "PublishCheat"},
        {G::AutoTradeData, G::Prefix, "AutoTradeData"},
        {G::UseDevCard, G::Prefix, "UseDevCard"},
        {G::GetGameStatsData, G::Prefix, "GetGameStatsData"},
    };
    std::set<std::string_view> named;
    for (const auto& constant : constants) {
        // Both parts are turned into strings first because string views cannot be joined with a
        // plus sign. For example, "Lobby_" and "Kick" must give "Lobby_Kick".
        EXPECT_EQ(constant.value, std::string(constant.prefix) + std::string(constant.name));
        named.insert(constant.value);
    }
    // Leaves 34 of the 35 names, which must be exactly the methods of the table. Without this step
    // the two sets could not be equal.
    named.erase(G::GetPlayerGames);
    EXPECT_EQ(methods, named);
}

// Covers records whose method cannot be worked out from the type name: dropping "Operation" from
// LobbyKickPlayerOperation leaves "KickPlayer", yet the hub method is "Lobby_Kick". Each record is
// default-constructed, so the type alone tells the cases apart.
TEST(HubContracts, RecordsWhoseNamesDoNotFollowTheirMethods)
{
    EXPECT_EQ(HubMethodOf(LobbyKickPlayerOperation{}), "Lobby_Kick");
    EXPECT_EQ(HubMethodOf(LobbyUpdateReadyStateOperation{}), "Lobby_ChangeReadyState");
    EXPECT_EQ(HubMethodOf(LobbyGetListOperation{}), "Lobby_GetLobbiesList");
    EXPECT_EQ(HubMethodOf(LeaveGameOperation{}), "Game_Leave");
    EXPECT_EQ(HubMethodOf(PlayerRoundCompleteOperation{}), "Game_RoundComplete");
    EXPECT_EQ(HubMethodOf(SendGameChatMessageOperation{}), "Game_SendChatMessage");
    EXPECT_EQ(HubMethodOf(ResourceDiscardOperation{}), "Game_ResourcesDiscard");
    EXPECT_EQ(HubMethodOf(GetAutoTradeDataOperation{}), "Game_AutoTradeData");
    // The options are a record carried inside operations, not an operation that can be sent by
    // itself. Being a compile-time check, it stops the build instead of failing a test run.
    static_assert(!BaseOperation<GameOptionsDto>);
}

// Most checks here compare raw text, so they also fix the member order and the lack of spaces. An
// unset optional member is written as null, not left out, and an untouched limit goes out as 10.
TEST(HubOperationJson, DefaultsAndNullsTravelAsTheBackEndExpects)
{
    EXPECT_EQ(write_json(LobbyGetListOperation{}, JsonStyle::CamelCase),
              R"({"gameType":null,"lastTimestamp":null,"limit":10})");
    // Only the id is set, and the other two ways to pick a lobby must still appear as nulls.
    LobbyJoinOperation byId;
    byId.LobbyId = kA;
    EXPECT_EQ(write_json(byId, JsonStyle::CamelCase),
              R"({"lobbyId":"00112233-4455-6677-8899-aabbccddeeff","inviteCode":null,"gameType":null})");
    // The reverse case, without an id. The game type travels as its number, so Daily becomes 2,
    // unlike enum values used as dictionary keys, which are written by name.
    LobbyJoinOperation byType;
    byType.InviteCode = "K3Y";
    byType.GameType = GameType::Daily;
    EXPECT_EQ(HubJson(byType), json::parse(R"({"lobbyId":null,"inviteCode":"K3Y","gameType":2})"));
    // An operation without members is still an object, so it is written as "{}" and not as null.
    EXPECT_EQ(write_json(ThrowDiceOperation{}, JsonStyle::CamelCase), "{}");
    EXPECT_EQ(write_json(LobbyLeaveOperation{}, JsonStyle::CamelCase), "{}");
}

TEST(HubOperationJson, NestedRecordsAndEnumKeysAreCamelCased)
{
    PlaceBuildingOperation place;
    place.BuildingConfigId = kB;
    // Enum keys become member names with a lower first letter: BottomLeft turns into "bottomLeft".
    // The two keys have different ids, so exchanged entries would be noticed.
    place.Coordinate.AttachedHexes = {{NodeDirectionType::Top, kA}, {NodeDirectionType::BottomLeft, kB}};
    EXPECT_EQ(HubJson(place), json::parse(R"({"buildingConfigId":"10000000-0000-0000-0000-00000000000b",
        "coordinate":{"attachedHexes":{"top":"00112233-4455-6677-8899-aabbccddeeff",
                                       "bottomLeft":"10000000-0000-0000-0000-00000000000b"}}})"));
    // The camel-cased text must read back into the same record although the members are declared
    // with capital first letters.
    EXPECT_EQ(read_json<PlaceBuildingOperation>(write_json(place, JsonStyle::CamelCase)), place);

    PlaceRoadOperation road;
    // Only the first node is filled, so a writer that mixed up the two nodes would fail one of the
    // next two checks.
    road.Coordinate.Node1.AttachedHexes = {{NodeDirectionType::TopRight, kA}};
    EXPECT_EQ(HubJson(road)["coordinate"]["node1"]["attachedHexes"]["topRight"], kA.ToString());
    EXPECT_TRUE(HubJson(road)["coordinate"]["node2"]["attachedHexes"].empty());

    ResourceTradeOperation trade;
    trade.Trading.ReceiveResource = kA;
    // The same id three times must stay three elements. This trade has no amounts, so merging the
    // repeats would change how much is given.
    trade.Trading.GiveResources = {kB, kB, kB};
    EXPECT_EQ(HubJson(trade), json::parse(R"({"trading":{"receiveResource":"00112233-4455-6677-8899-aabbccddeeff",
        "giveResources":["10000000-0000-0000-0000-00000000000b","10000000-0000-0000-0000-00000000000b",
                         "10000000-0000-0000-0000-00000000000b"]}})"));

    ResourceMultiTradeOperation multi;
    // Unlike AttachedHexes, these entries are written as an array of objects with a resourceId and
    // an amount, not as one object keyed by id.
    multi.Trading.ReceiveResources = {{kA, 1}};
    EXPECT_EQ(HubJson(multi)["trading"]["receiveResources"][0],
              json::parse(R"({"resourceId":"00112233-4455-6677-8899-aabbccddeeff","amount":1})"));

    LobbyCreateOperation create;
    create.Options.MaximumPlayers = 4;
    create.Options.TimePerTurn = TimePerTurn::OneAndHalfMinute;
    create.Options.Immunity = ImmunityType::Always;
    // Copied by value, because the object HubJson returns is gone at the end of this statement and
    // a reference into it would dangle.
    const json options = HubJson(create)["options"];
    // Only three options were set, yet all 15 are written, so members left at their defaults are
    // sent too.
    EXPECT_EQ(options.size(), 15u);
    EXPECT_EQ(options["maximumPlayers"], 4);
    // Enum values are written as their own numbers, not as positions in the enum: one and a half
    // minutes is 90 and Always is 1000.
    EXPECT_EQ(options["timePerTurn"], 90);
    EXPECT_EQ(options["immunity"], 1000);
    // This member was never set and goes out as 0, not null, because it is a plain number.
    EXPECT_EQ(options["mapLongId"], 0);

    PlaceRaidOperation raid;
    // The ids alternate, so taking receiveResourceId from a neighbouring field would give kA and
    // fail the check.
    raid.Raid = RaidDto{kA, kB, kA, kB};
    EXPECT_EQ(HubJson(raid)["raid"]["receiveResourceId"], kB.ToString());
}

TEST(HubOperationJson, PayloadsAreJsonTextInsideAString)
{
    PublishCheatOperation cheat;
    cheat.Type = CheatType::ModifyResource;
    // The keys inside the payload keep their capitals in the expected text: the camel-case style
    // applies to the record's members and not to text carried in a string.
    cheat.Payload = R"({"ResourceId":"x","Amount":5})";
    const std::string text = write_json(cheat, JsonStyle::CamelCase);
    // The payload's quotes are escaped once, so the receiver gets a string and has to parse it a
    // second time. The cheat type is written as the number 3.
    EXPECT_EQ(text, R"({"type":3,"payload":"{\"ResourceId\":\"x\",\"Amount\":5}"})");
    EXPECT_EQ(read_json<PublishCheatOperation>(text), cheat);

    UseDevCardOperation card;
    card.DevCardId = kA;
    card.PayloadJson = R"({"Resources":["a","b"]})";
    const json cardJson = HubJson(card);
    // Asserted, not just expected, because taking a std::string from any other JSON kind throws.
    // The test stops here with a clear failure instead.
    ASSERT_TRUE(cardJson["payloadJson"].is_string());
    EXPECT_EQ(cardJson["payloadJson"].get<std::string>(), card.PayloadJson);
}

TEST(HubOperationJson, UpdateOptionsCopiesAllButModeAndNumericMapId)
{
    // Mode and MapLongId get values too, so if From or the update record carried them, they would
    // show up as extra members in the comparison.
    GameOptionsDto options;
    options.MapId = kA;
    options.MaximumPlayers = 3;
    options.Mode = GameMode::Ranked;
    options.VictoryPoints = 12;
    options.EnableCulture = true;
    options.Immunity = ImmunityType::VP5;
    options.BarbariansDelay = 2;
    options.MapLongId = 77;
    const json update = HubJson(LobbyUpdateOptionsOperation::From(options));
    // The create operation's options serve as the expected result, so no second list of names is
    // needed. Of the 15 members 13 remain after the two erasures. An option added later appears
    // here by itself, and the comparison fails until the update operation carries it as well.
    json full = HubJson(LobbyCreateOperation{options})["options"];
    full.erase("mode");
    full.erase("mapLongId");
    EXPECT_EQ(update, full);
}

TEST(OperationResultJson, ReadsInAnyLetterCaseAndKeepsUnlistedErrorNumbers)
{
    // The same answer is read with a lower and an upper first letter and must give equal records.
    // The error 999 is kept as a number inside the enum type instead of being refused or replaced.
    const auto lower = read_json<OperationResultEvent>(
        R"({"operationType":201,"isSuccess":false,"error":999,"errorMessage":"Not your turn"})");
    const auto declared = read_json<OperationResultEvent>(
        R"({"OperationType":201,"IsSuccess":false,"Error":999,"ErrorMessage":"Not your turn"})");
    EXPECT_EQ(lower, declared);
    EXPECT_EQ(lower.OperationType, OperationType::PlaceBuilding);
    EXPECT_EQ(static_cast<int>(*lower.Error), 999);

    // A null error becomes an empty optional, and errorMessage is absent altogether, which is
    // accepted as well.
    const auto success = read_json<OperationResultEvent>(R"({"operationType":205,"isSuccess":true,"error":null})");
    EXPECT_TRUE(success.IsSuccess);
    EXPECT_FALSE(success.Error.has_value());
    // Lenient letter case does not mean lenient types: text is not turned into a bool.
    EXPECT_THROW((void)read_json<OperationResultEvent>(R"({"isSuccess":"yes"})"), DecodeError);
}

} // namespace
} // namespace contract
