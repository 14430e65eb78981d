// The 34 operations as a table: the record in, the hub method and JSON argument the server receives, and the log
// lines out, connected and not, each against the hub's contract as written out below; then the failures of one
// invocation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "session/game/game_task.hpp"
#include "tests/net/realtime/hub_rig.hpp"

namespace net::realtime {
namespace {

namespace C = contract;
using bh_test::HubRig;
using bh_test::RS;

struct Operation
{
    std::string Method;
    std::function<session::GameTask(session::IMultiplayerHub&)> Send;
    std::string Argument; // as the server reads it
};

template <class Record> std::string CamelJson(const Record& record)
{
    return C::write_json(record, C::JsonStyle::CamelCase);
}

// Every operation with a default record, then records whose wire form is spelled out.
std::vector<Operation> Operations()
{
    std::vector<Operation> operations;
#define BH_OPERATION_ROW(Method, Record, ...)                                                                          \
    operations.push_back(Operation{std::string(Method),                                                                \
                                   [](session::IMultiplayerHub& hub) { return hub.SendAsync(C::Record{}); },           \
                                   CamelJson(C::Record{})});
    BH_HUB_OPERATIONS(BH_OPERATION_ROW)
#undef BH_OPERATION_ROW
    const auto game = C::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    operations.push_back(
        {"Game_Leave", [](session::IMultiplayerHub& hub) { return hub.SendAsync(C::LeaveGameOperation{}); }, "{}"});
    operations.push_back(
        {"Game_Connect", [game](session::IMultiplayerHub& hub) { return hub.SendAsync(C::GameConnectOperation{game}); },
         R"({"gameId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"});
    operations.push_back({"Lobby_Join",
                          [](session::IMultiplayerHub& hub) {
                              return hub.SendAsync(C::LobbyJoinOperation{std::nullopt, "", std::nullopt});
                          },
                          R"({"lobbyId":null,"inviteCode":"","gameType":null})"});
    operations.push_back({"Lobby_GetLobbiesList",
                          [](session::IMultiplayerHub& hub) {
                              C::LobbyGetListOperation list;
                              list.GameType = C::GameType::Live;
                              return hub.SendAsync(list);
                          },
                          R"({"gameType":1,"lastTimestamp":null,"limit":10})"});
    operations.push_back(
        {"Game_PublishCheat",
         [](session::IMultiplayerHub& hub) {
             return hub.SendAsync(C::PublishCheatOperation{C::CheatType::AddDevCardFromDeck, R"({"count":2})"});
         },
         R"({"type":1,"payload":"{\"count\":2}"})"});
    operations.push_back(
        {"Lobby_ChangeReadyState",
         [](session::IMultiplayerHub& hub) { return hub.SendAsync(C::LobbyUpdateReadyStateOperation{true}); },
         R"({"isReady":true})"});
    return operations;
}

// The operations as the hub's contract gives them, written out here rather than taken from the code's tables: the
// hub method, the record's members, the first sentence of the warning and the text logged once the
// back end completed it.
struct ContractRow
{
    std::string Member;
    std::string Method;
    std::vector<std::string> Members;
    std::string Warning;
    std::string Sent;
};

const std::vector<ContractRow>& ContractRows()
{
    static const std::vector<ContractRow> rows{
        {"ConnectAsync", "Game_Connect", {"gameId"}, "Cannot connect to game.", "Connect request sent successfully."},
        {"DisconnectAsync",
         "Game_Disconnect",
         {"gameId"},
         "Cannot disconnect from game.",
         "Disconnect request sent successfully."},
        {"LeaveGameAsync", "Game_Leave", {}, "Cannot leave game.", "Leave game request sent successfully."},
        {"PlaceBuildingAsync",
         "Game_PlaceBuilding",
         {"buildingConfigId", "coordinate"},
         "Cannot place building.",
         "Place building request sent successfully."},
        {"PlaceRoadAsync",
         "Game_PlaceRoad",
         {"coordinate"},
         "Cannot place road.",
         "Place road request sent successfully."},
        {"PlaceBridgeAsync",
         "Game_PlaceBridge",
         {"coordinate"},
         "Cannot place bridge.",
         "Place bridge request sent successfully."},
        {"ResourceTradeAsync",
         "Game_ResourceTrade",
         {"trading"},
         "Cannot trade resources.",
         "Resource trade request sent successfully."},
        {"ResourceMultiTradeAsync",
         "Game_ResourceMultiTrade",
         {"trading"},
         "Cannot trade multi resources.",
         "Resource multi trade request sent successfully."},
        {"ThrowDiceAsync", "Game_ThrowDice", {}, "Cannot throw dice.", "Throw dice request sent successfully."},
        {"UpgradeMilitaryAsync",
         "Game_UpgradeMilitary",
         {},
         "Cannot upgrade military.",
         "Upgrade military request sent successfully."},
        {"UpgradeCultureAsync",
         "Game_UpgradeCulture",
         {"cultureType"},
         "Cannot upgrade culture.",
         "Upgrade culture request sent successfully."},
        {"RoundCompleteAsync",
         "Game_RoundComplete",
         {},
         "Cannot complete round.",
         "Round complete request sent successfully."},
        {"GetAvailableBuildingPlacesAsync",
         "Game_GetAvailableBuildingPlaces",
         {"buildingConfigId"},
         "Cannot get available building places.",
         "Get available building places request sent successfully."},
        {"GetAvailableRaidPlacesAsync",
         "Game_GetAvailableRaidPlaces",
         {},
         "Cannot get available raid places.",
         "Get available raid places request sent successfully."},
        {"PlaceRaidAsync", "Game_PlaceRaid", {"raid"}, "Cannot place raid.", "Place raid request sent successfully."},
        {"ResourcesDiscardAsync",
         "Game_ResourcesDiscard",
         {"resources"},
         "Cannot send resources discard.",
         "Resources discarded sent successfully."},
        {"GetPlayerRaidedPlacesAsync",
         "Game_GetPlayerRaidedPlaces",
         {},
         "Cannot send player raided places.",
         "Player raided places sent successfully."},
        {"RemoveRaidManuallyAsync",
         "Game_RemoveRaidManually",
         {"hexId"},
         "Cannot send removed raid manually.",
         "Player removed raid manually sent successfully."},
        {"PublishCheatAsync",
         "Game_PublishCheat",
         {"type", "payload"},
         "Cannot publish cheat.",
         "Publish cheat request sent successfully."},
        {"GetAutoTradeDataAsync",
         "Game_AutoTradeData",
         {"requiredResources"},
         "Cannot send auto trade data.",
         "Player auto trade data sent successfully."},
        {"UseDevCardAsync",
         "Game_UseDevCard",
         {"devCardId", "payloadJson"},
         "Cannot use dev card.",
         "Use dev card request sent successfully."},
        {"GetGameStatsAsync",
         "Game_GetGameStatsData",
         {},
         "Cannot request game statistics.",
         "Game statistics requested successfully."},
        {"LobbyJoinAsync",
         "Lobby_Join",
         {"lobbyId", "inviteCode", "gameType"},
         "Cannot join lobby.",
         "Lobby join request sent successfully."},
        {"LobbyCreateAsync",
         "Lobby_Create",
         {"options"},
         "Cannot create lobby.",
         "Lobby create request sent successfully."},
        {"LobbyKickAsync",
         "Lobby_Kick",
         {"playerId"},
         "Cannot kick player from lobby.",
         "Lobby kick request sent successfully."},
        {"LobbyUpdateOptionsAsync",
         "Lobby_UpdateOptions",
         {"mapId", "maximumPlayers", "visibility", "timePerTurn", "victoryPoints", "enableMapHints",
          "enableCharitySevenRolls", "enableStartingResources", "enableRaids", "enableCulture", "enableLuckySevenRaid",
          "immunity", "barbariansDelay"},
         "Cannot update lobby options.",
         "Lobby update options request sent successfully."},
        {"LobbyLeaveAsync", "Lobby_Leave", {}, "Cannot leave lobby.", "Lobby leave request sent successfully."},
        {"LobbyChangeReadyStateAsync",
         "Lobby_ChangeReadyState",
         {"isReady"},
         "Cannot change ready state.",
         "Lobby change ready state request sent successfully."},
        {"LobbyAddBotAsync",
         "Lobby_AddBot",
         {"difficulty"},
         "Cannot add bot to lobby.",
         "Lobby add bot request sent successfully."},
        {"LobbyStartGameAsync",
         "Lobby_StartGame",
         {},
         "Cannot start game.",
         "Lobby start game request sent successfully."},
        {"LobbyCancelStartGameAsync",
         "Lobby_CancelStartGame",
         {},
         "Cannot canceling game.",
         "Lobby cancel game request sent successfully."},
        // Its warning is ours to write.
        {"GetLobbiesListAsync",
         "Lobby_GetLobbiesList",
         {"gameType", "lastTimestamp", "limit"},
         "",
         "Lobby getting request sent successfully."},
        {"SendChatMessageAsync",
         "Game_SendChatMessage",
         {"text"},
         "Cannot send chat message.",
         "Chat message sent successfully."},
        {"SendLobbyMessageAsync",
         "Lobby_SendChatMessage",
         {"text"},
         "Cannot send lobby message.",
         "Lobby message sent successfully."},
    };
    return rows;
}

const ContractRow* ContractRowOf(const std::string& method)
{
    for (const auto& row : ContractRows()) {
        if (row.Method == method) {
            return &row;
        }
    }
    return nullptr;
}

std::vector<std::string> MemberNames(const std::string& argument)
{
    std::vector<std::string> names;
    const auto parsed = nlohmann::ordered_json::parse(argument);
    for (const auto& [name, value] : parsed.items()) {
        names.push_back(name);
    }
    return names;
}

std::string FailureText(const session::GameTask& task)
{
    try {
        std::rethrow_exception(session::FailureOf(task));
    } catch (const session::NotConnectedError& e) {
        return std::string("NotConnected: ") + e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(HubOperations, EachSendsItsRecordUnderItsMethodAndLogsWhenCompleted)
{
    HubRig rig;
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    std::set<std::string> covered;
    for (const auto& operation : Operations()) {
        const auto* row = ContractRowOf(operation.Method);
        ASSERT_NE(row, nullptr) << operation.Method << " is no operation of the hub's contract";
        SCOPED_TRACE(row->Member);
        covered.insert(row->Member);
        auto task = operation.Send(rig.Hub());
        const auto frame = peer->Read();
        ASSERT_TRUE(frame);
        const auto message = nlohmann::json::parse(frame->substr(0, frame->size() - 1));
        EXPECT_EQ(message["target"], row->Method);
        ASSERT_EQ(message["arguments"].size(), 1u);
        EXPECT_EQ(message["arguments"][0], nlohmann::json::parse(operation.Argument));
        // The members the contract names, each once and no other (a JSON object's members have no order).
        auto names = MemberNames(message["arguments"][0].dump());
        auto expected = row->Members;
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        EXPECT_FALSE(task.IsCompleted());
        peer->Send(R"({"type":3,"invocationId":)" + message["invocationId"].dump() + R"(,"result":7})" + RS);
        ASSERT_TRUE(rig.Until([&] { return task.IsCompleted(); }));
        EXPECT_FALSE(session::FailureOf(task));
        EXPECT_EQ(rig.log.lines.back(), "MultiplayerHub, " + row->Sent);
    }
    EXPECT_EQ(covered.size(), ContractRows().size()) << "every operation of the contract is sent";
}

TEST(HubOperations, WhileNotConnectedEachWarnsAndFailsWithNotConnected)
{
    HubRig rig;
    rig.Hub();
    for (const auto& operation : Operations()) {
        const auto* row = ContractRowOf(operation.Method);
        ASSERT_NE(row, nullptr) << operation.Method;
        SCOPED_TRACE(row->Member);
        const auto* texts = C::FindHubOperation(operation.Method);
        ASSERT_TRUE(texts);
        if (!row->Warning.empty()) {
            EXPECT_EQ(texts->warning, row->Warning);
        }
        const std::string warning = std::string(texts->warning) + " Connection is not in a connected state.";
        auto task = operation.Send(rig.Hub());
        EXPECT_EQ(FailureText(task), "NotConnected: " + warning);
        rig.Frame();
        EXPECT_EQ(rig.log.lines.back(), "warning: " + warning);
    }
    EXPECT_TRUE(rig.log.Has("warning: Cannot connect to game. Connection is not in a connected state."));
}

TEST(HubOperations, ErrorCompletionsAndClosesFailTheOperationWithTheirText)
{
    HubRig rig;
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    auto refused = rig.Hub().SendAsync(C::PlaceBuildingOperation{});
    auto pending = rig.Hub().SendAsync(C::PlaceRoadOperation{});
    ASSERT_TRUE(peer->Read());
    ASSERT_TRUE(peer->Read());
    peer->Send(R"({"type":3,"invocationId":"1","error":"Not your turn."})" + RS);
    ASSERT_TRUE(rig.Until([&] { return refused.IsCompleted(); }));
    EXPECT_EQ(FailureText(refused), "Not your turn.");
    EXPECT_TRUE(rig.log.Has("MultiplayerHub, Error placing building: Not your turn."));
    EXPECT_FALSE(pending.IsCompleted());
    peer->Drop();
    ASSERT_TRUE(rig.Until([&] { return pending.IsCompleted(); }));
    EXPECT_EQ(FailureText(pending), "Invocation canceled due to the underlying connection being closed.");
    EXPECT_TRUE(rig.log.Has(
        "MultiplayerHub, Error placing road: Invocation canceled due to the underlying connection being closed."));
}

} // namespace
} // namespace net::realtime
