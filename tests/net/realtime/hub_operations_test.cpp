// The 34 operations as a table: the record in, the hub method and JSON argument the server receives, the type its
// result answers with, and the log lines out, connected and not, completed and failed, each against the hub's
// contract as written out below; then the failures of one invocation, and the hub front's requests with their own
// lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "contract/codec/enum_names.hpp"
#include "contract/codec/json.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "session/game/game_task.hpp"
#include "tests/net/realtime/front_rig.hpp"
#include "tests/net/realtime/hub_rig.hpp"

namespace net::realtime {
namespace {

namespace C = contract;
using bh_test::HubRig;
using bh_test::RS;

// Sends the hub's operations through a real MultiplayerHub to a scripted server peer and compares
// the frame, the task's outcome and the log with a hand-written table. Operations() supplies what
// to send and ContractRows() what to expect, joined by the hub method name; the front's requests
// are joined to the same table by Member. With a connection, the loops send one operation, read
// its frame, answer under the same invocation id, step frames until the task settles and then read
// the last log line. The front's test has no server and settles the recorded tasks itself. Log
// lines appear as frames are stepped, so a frame must run before a line is checked.
struct Operation
{
    std::string Method;
    std::function<session::GameTask(session::IMultiplayerHub&)> Send;
    std::string Argument; // as the server reads it
};

// Gives the expected argument for the default records. It comes from the project's own writer, so
// for those records it can't show a misnamed member; the Members lists in the contract rows and
// the JSON spelled out by hand below do that.
template <class Record> std::string CamelJson(const Record& record)
{
    return C::write_json(record, C::JsonStyle::CamelCase);
}

// Every operation with a default record, then records whose wire form is spelled out.
std::vector<Operation> Operations()
{
    // A hub method may occur more than once here: Game_Leave, for one, has a default entry from
    // the macro and a handwritten one below. The tests therefore count the distinct operations
    // covered, not the entries.
    std::vector<Operation> operations;
// Takes the first two columns of a BH_HUB_OPERATIONS row and drops the rest through the variadic
// parameter. The record type is needed in two places, once inside the lambda that sends it and
// once for the expected JSON, and both use a default-constructed value so that they agree.
#define BH_OPERATION_ROW(Method, Record, ...)                                                                          \
    operations.push_back(Operation{std::string(Method),                                                                \
                                   [](session::IMultiplayerHub& hub) { return hub.SendAsync(C::Record{}); },           \
                                   CamelJson(C::Record{})});
    // An operation added to this list is picked up by the loops below without further work, but
    // they stop at it until ContractRows() has a row with its method name.
    BH_HUB_OPERATIONS(BH_OPERATION_ROW)
#undef BH_OPERATION_ROW
    const auto game = C::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // A record without members still travels as an empty object, not as null and not as a missing
    // argument.
    operations.push_back(
        {"Game_Leave", [](session::IMultiplayerHub& hub) { return hub.SendAsync(C::LeaveGameOperation{}); }, "{}"});
    // The id is captured by value because the lambda is called after Operations() has returned. On
    // the wire it is the plain dashed lower-case string.
    operations.push_back(
        {"Game_Connect", [game](session::IMultiplayerHub& hub) { return hub.SendAsync(C::GameConnectOperation{game}); },
         R"({"gameId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"});
    // Absent optionals are written as null rather than left out, and an empty invite code stays an
    // empty string, so the server always sees three members here.
    operations.push_back({"Lobby_Join",
                          [](session::IMultiplayerHub& hub) {
                              return hub.SendAsync(C::LobbyJoinOperation{std::nullopt, "", std::nullopt});
                          },
                          R"({"lobbyId":null,"inviteCode":"","gameType":null})"});
    // Only the game type is set; the null timestamp and the limit of 10 are the record's defaults,
    // so a change of either default shows up here. The enum goes out as its number, 1 for Live,
    // not as its name.
    operations.push_back({"Lobby_GetLobbiesList",
                          [](session::IMultiplayerHub& hub) {
                              C::LobbyGetListOperation list;
                              list.GameType = C::GameType::Live;
                              return hub.SendAsync(list);
                          },
                          R"({"gameType":1,"lastTimestamp":null,"limit":10})"});
    // The payload is a string that happens to contain JSON, not a nested object. That is why its
    // quotes arrive escaped: {"count":2} becomes "{\"count\":2}" inside the argument.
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
// hub method, the record's members, the first sentence of the warning, the text logged once the back end completed
// it, the prefix of the failure line, the OperationType its result answers with (name and number), and the hub
// front's own success and failure lines where the front has a request of that kind (empty where it logs none).
struct ContractRow
{
    // Key of the row for the front's test, which looks its requests up by this name, and the label
    // the tests trace a failure with. It must match the keys of FrontCalls() letter for letter.
    std::string Member;
    std::string Method;
    // Compared after sorting both sides, so the order written here doesn't matter, but a missing
    // or an additional name fails the test. Empty for a record that is sent as {}.
    std::vector<std::string> Members;
    // Holds only the sentence that differs between operations; the shared ending about the
    // connection state is appended in the test. An empty text means that the wording is not
    // compared with the code's table.
    std::string Warning;
    std::string Sent;
    // Ends with a colon and a space, because the error text follows directly: "Error placing road:
    // " and "Refused." make "Error placing road: Refused." Empty means that the prefix itself is
    // not compared.
    std::string FailurePrefix;
    std::string Type;
    // Kept beside the name so that the pair is tested in both directions, from the code's type to
    // the number and from the number to the name. Renumbering the enum fails even where the names
    // still match.
    int TypeValue;
    std::string FrontSent;
    // Read only when FrontSent is not empty, so the two have to be filled in or left empty
    // together.
    std::string FrontFailure;
};

// The table is built once, at the first call, and lives until the program ends. The pointers
// ContractRowOf() gives out and the iterators taken in the front's test rely on that; returning
// the rows by value would leave them dangling.
const std::vector<ContractRow>& ContractRows()
{
    static const std::vector<ContractRow> rows{
        {"ConnectAsync",
         "Game_Connect",
         {"gameId"},
         "Cannot connect to game.",
         "Connect request sent successfully.",
         "Error connecting to game: ",
         "ConnectToGame",
         211,
         "Connect to game request sent successfully.",
         "Error connecting to game: "},
        {"DisconnectAsync",
         "Game_Disconnect",
         {"gameId"},
         "Cannot disconnect from game.",
         "Disconnect request sent successfully.",
         "Error disconnecting from game: ",
         "DisconnectGame",
         212,
         "",
         ""},
        {"LeaveGameAsync",
         "Game_Leave",
         {},
         "Cannot leave game.",
         "Leave game request sent successfully.",
         "Error leaving game: ",
         "LeaveGame",
         200,
         "Leave game request sent successfully.",
         "Error leaving game: "},
        {"PlaceBuildingAsync",
         "Game_PlaceBuilding",
         {"buildingConfigId", "coordinate"},
         "Cannot place building.",
         "Place building request sent successfully.",
         "Error placing building: ",
         "PlaceBuilding",
         201,
         "Place building request sent successfully.",
         "Error placing building: "},
        {"PlaceRoadAsync",
         "Game_PlaceRoad",
         {"coordinate"},
         "Cannot place road.",
         "Place road request sent successfully.",
         "Error placing road: ",
         "PlaceRoad",
         202,
         "Place road request sent successfully.",
         "Error placing road: "},
        {"PlaceBridgeAsync",
         "Game_PlaceBridge",
         {"coordinate"},
         "Cannot place bridge.",
         "Place bridge request sent successfully.",
         "Error placing bridge: ",
         "PlaceBridge",
         220,
         "",
         ""},
        {"ResourceTradeAsync",
         "Game_ResourceTrade",
         {"trading"},
         "Cannot trade resources.",
         "Resource trade request sent successfully.",
         "Error trading resources: ",
         "ResourceTrade",
         204,
         "Resource trade request sent successfully.",
         "Error executing resource trade: "},
        {"ResourceMultiTradeAsync",
         "Game_ResourceMultiTrade",
         {"trading"},
         "Cannot trade multi resources.",
         "Resource multi trade request sent successfully.",
         "Error trading multi resources: ",
         "ResourceMultiTrade",
         218,
         "",
         ""},
        {"ThrowDiceAsync",
         "Game_ThrowDice",
         {},
         "Cannot throw dice.",
         "Throw dice request sent successfully.",
         "Error throwing dice: ",
         "ThrowDice",
         205,
         "Throw dice request sent successfully.",
         "Error throwing dice: "},
        {"UpgradeMilitaryAsync",
         "Game_UpgradeMilitary",
         {},
         "Cannot upgrade military.",
         "Upgrade military request sent successfully.",
         "Error upgrading military: ",
         "UpgradeMilitary",
         206,
         "Upgrade military request sent successfully.",
         "Error upgrading military: "},
        {"UpgradeCultureAsync",
         "Game_UpgradeCulture",
         {"cultureType"},
         "Cannot upgrade culture.",
         "Upgrade culture request sent successfully.",
         "Error upgrading culture: ",
         "UpgradeCulture",
         207,
         "Upgrade culture request sent successfully.",
         "Error upgrading culture: "},
        {"RoundCompleteAsync",
         "Game_RoundComplete",
         {},
         "Cannot complete round.",
         "Round complete request sent successfully.",
         "Error completing round: ",
         "PlayerRoundComplete",
         210,
         "Round complete request sent successfully.",
         "Error completing round: "},
        {"GetAvailableBuildingPlacesAsync",
         "Game_GetAvailableBuildingPlaces",
         {"buildingConfigId"},
         "Cannot get available building places.",
         "Get available building places request sent successfully.",
         "Error getting available building places: ",
         "GetAvaialableBuildingPlaces",
         208,
         "Get available building places request sent successfully.",
         "Error getting available building places: "},
        {"GetAvailableRaidPlacesAsync",
         "Game_GetAvailableRaidPlaces",
         {},
         "Cannot get available raid places.",
         "Get available raid places request sent successfully.",
         "Error getting available raid places: ",
         "GetAvaialableRaidPlaces",
         209,
         "Get available raid places request sent successfully.",
         "Error getting available raid places: "},
        {"PlaceRaidAsync",
         "Game_PlaceRaid",
         {"raid"},
         "Cannot place raid.",
         "Place raid request sent successfully.",
         "Error placing raid: ",
         "PlaceRaid",
         203,
         "",
         ""},
        {"ResourcesDiscardAsync",
         "Game_ResourcesDiscard",
         {"resources"},
         "Cannot send resources discard.",
         "Resources discarded sent successfully.",
         "Error sending resources discard: ",
         "ResourcesDiscard",
         214,
         "",
         ""},
        {"GetPlayerRaidedPlacesAsync",
         "Game_GetPlayerRaidedPlaces",
         {},
         "Cannot send player raided places.",
         "Player raided places sent successfully.",
         "Error sending player raided places: ",
         "GetPlayerRaidedPlaces",
         215,
         "",
         ""},
        {"RemoveRaidManuallyAsync",
         "Game_RemoveRaidManually",
         {"hexId"},
         "Cannot send removed raid manually.",
         "Player removed raid manually sent successfully.",
         "Error sending removed raid manually: ",
         "RemoveRaidManually",
         216,
         "",
         ""},
        {"PublishCheatAsync",
         "Game_PublishCheat",
         {"type", "payload"},
         "Cannot publish cheat.",
         "Publish cheat request sent successfully.",
         "Error publishing cheat: ",
         "PublishCheat",
         217,
         "",
         ""},
        {"GetAutoTradeDataAsync",
         "Game_AutoTradeData",
         {"requiredResources"},
         "Cannot send auto trade data.",
         "Player auto trade data sent successfully.",
         "Error sending auto trade data manually: ",
         "GetAutoTradeData",
         219,
         "",
         ""},
        {"UseDevCardAsync",
         "Game_UseDevCard",
         {"devCardId", "payloadJson"},
         "Cannot use dev card.",
         "Use dev card request sent successfully.",
         "Error using dev card: ",
         "UseDevCard",
         221,
         "",
         ""},
        {"GetGameStatsAsync",
         "Game_GetGameStatsData",
         {},
         "Cannot request game statistics.",
         "Game statistics requested successfully.",
         "Error requesting game statistics: ",
         "GetGameStatsData",
         222,
         "",
         ""},
        {"LobbyJoinAsync",
         "Lobby_Join",
         {"lobbyId", "inviteCode", "gameType"},
         "Cannot join lobby.",
         "Lobby join request sent successfully.",
         "Error joining lobby: ",
         "LobbyJoin",
         100,
         "Lobby join request sent successfully.",
         "Error joining lobby: "},
        {"LobbyCreateAsync",
         "Lobby_Create",
         {"options"},
         "Cannot create lobby.",
         "Lobby create request sent successfully.",
         "Error creating lobby: ",
         "LobbyCreate",
         101,
         "Lobby create request sent successfully.",
         "Error creating lobby: "},
        {"LobbyKickAsync",
         "Lobby_Kick",
         {"playerId"},
         "Cannot kick player from lobby.",
         "Lobby kick request sent successfully.",
         "Error kicking player from lobby: ",
         "LobbyKickPlayer",
         103,
         "Lobby kick request sent successfully.",
         "Error kicking player from lobby: "},
        {"LobbyUpdateOptionsAsync",
         "Lobby_UpdateOptions",
         {"mapId", "maximumPlayers", "visibility", "timePerTurn", "victoryPoints", "enableMapHints",
          "enableCharitySevenRolls", "enableStartingResources", "enableRaids", "enableCulture", "enableLuckySevenRaid",
          "immunity", "barbariansDelay"},
         "Cannot update lobby options.",
         "Lobby update options request sent successfully.",
         "Error updating lobby options: ",
         "LobbyUpdateOptions",
         102,
         "Lobby update options request sent successfully.",
         "Error updating lobby options: "},
        {"LobbyLeaveAsync",
         "Lobby_Leave",
         {},
         "Cannot leave lobby.",
         "Lobby leave request sent successfully.",
         "Error leaving lobby: ",
         "LobbyLeave",
         104,
         "Lobby leave request sent successfully.",
         "Error leaving lobby: "},
        {"LobbyChangeReadyStateAsync",
         "Lobby_ChangeReadyState",
         {"isReady"},
         "Cannot change ready state.",
         "Lobby change ready state request sent successfully.",
         "Error changing ready state: ",
         "LobbyUpdatePlayerReadyState",
         106,
         "Lobby update ready state request sent successfully.",
         "Error updating ready state: "},
        {"LobbyAddBotAsync",
         "Lobby_AddBot",
         {"difficulty"},
         "Cannot add bot to lobby.",
         "Lobby add bot request sent successfully.",
         "Error adding bot to lobby: ",
         "LobbyAddBot",
         107,
         "Lobby add bot request sent successfully.",
         "Error adding bot to lobby: "},
        {"LobbyStartGameAsync",
         "Lobby_StartGame",
         {},
         "Cannot start game.",
         "Lobby start game request sent successfully.",
         "Error starting game: ",
         "LobbyStartGame",
         108,
         "Lobby start game request sent successfully.",
         "Error starting game: "},
        {"LobbyCancelStartGameAsync",
         "Lobby_CancelStartGame",
         {},
         "Cannot canceling game.",
         "Lobby cancel game request sent successfully.",
         "Error canceling starting game: ",
         "LobbyCancelStartGame",
         111,
         "Cancel game request sent successfully.",
         "Error canceling game: "},
        // Its warning and failure prefix are ours to write.
        {"GetLobbiesListAsync",
         "Lobby_GetLobbiesList",
         {"gameType", "lastTimestamp", "limit"},
         "",
         "Lobby getting request sent successfully.",
         "",
         "LobbyGetList",
         109,
         "",
         ""},
        {"SendChatMessageAsync",
         "Game_SendChatMessage",
         {"text"},
         "Cannot send chat message.",
         "Chat message sent successfully.",
         "Error sending chat message: ",
         "SendGameChatMessage",
         213,
         "",
         ""},
        {"SendLobbyMessageAsync",
         "Lobby_SendChatMessage",
         {"text"},
         "Cannot send lobby message.",
         "Lobby message sent successfully.",
         "Error sending lobby message: ",
         "LobbySendChatMessage",
         110,
         "",
         ""},
    };
    return rows;
}

// Searches by the hub method, such as "Lobby_Join", not by Member. The result is null for an
// unknown name, so the callers assert on it before they read the row.
const ContractRow* ContractRowOf(const std::string& method)
{
    for (const auto& row : ContractRows()) {
        if (row.Method == method) {
            return &row;
        }
    }
    return nullptr;
}

// Expects the text of a JSON object and returns its top-level names only; members of nested
// objects are not listed. "{}" gives an empty list, and malformed text throws from the parser.
std::vector<std::string> MemberNames(const std::string& argument)
{
    std::vector<std::string> names;
    const auto parsed = nlohmann::ordered_json::parse(argument);
    for (const auto& [name, value] : parsed.items()) {
        names.push_back(name);
    }
    return names;
}

// Turns a task's failure into comparable text by rethrowing it. Call it only on a task that has
// failed: std::rethrow_exception must not be given a null pointer, which is why success is tested
// with FailureOf() directly.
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
    // One sign-in serves the whole loop, so the operations share a connection. Each must be
    // answered before the next is sent, or the next Read() could return a frame that belongs to
    // another operation.
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    std::set<std::string> covered;
    for (const auto& operation : Operations()) {
        const auto* row = ContractRowOf(operation.Method);
        // An ASSERT leaves the whole test, not just this round of the loop, so the operations
        // after a failing one are not tried in that run.
        ASSERT_NE(row, nullptr) << operation.Method << " is no operation of the hub's contract";
        SCOPED_TRACE(row->Member);
        covered.insert(row->Member);
        auto task = operation.Send(rig.Hub());
        const auto frame = peer->Read();
        ASSERT_TRUE(frame);
        // A frame ends with the record separator 0x1e, which is not JSON. The last character is
        // cut off before parsing; with it the parser would reject the text.
        const auto message = nlohmann::json::parse(frame->substr(0, frame->size() - 1));
        EXPECT_EQ(message["target"], row->Method);
        // Asserted rather than expected, because the lines below read element 0.
        ASSERT_EQ(message["arguments"].size(), 1u);
        // Both sides are parsed first, so member order and spacing play no part; names, values and
        // their JSON types do.
        EXPECT_EQ(message["arguments"][0], nlohmann::json::parse(operation.Argument));
        // The members the contract names, each once and no other (a JSON object's members have no order).
        auto names = MemberNames(message["arguments"][0].dump());
        auto expected = row->Members;
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        // Delivering the frame is not enough to complete the task. This must be checked before the
        // peer answers, as it shows that the success line below depends on the server's
        // completion.
        EXPECT_FALSE(task.IsCompleted());
        // Type 3 is a completion in the SignalR JSON protocol. The id is copied from the frame
        // rather than counted, and dump() keeps its quotes, so id "1" gives
        // {"type":3,"invocationId":"1","result":7}. The operation has to complete normally
        // although a result value comes with it.
        peer->Send(R"({"type":3,"invocationId":)" + message["invocationId"].dump() + R"(,"result":7})" + RS);
        // Until() steps one more frame after the condition holds, which brings out the success
        // line read below as the last entry of the log.
        ASSERT_TRUE(rig.Until([&] { return task.IsCompleted(); }));
        EXPECT_FALSE(session::FailureOf(task));
        EXPECT_EQ(rig.log.lines.back(), "MultiplayerHub, " + row->Sent);
    }
    // The set holds each Member once, however many records were sent for it, so its size equals
    // the number of rows only if no row went without an operation.
    EXPECT_EQ(covered.size(), ContractRows().size()) << "every operation of the contract is sent";
}

TEST(HubOperations, WhileNotConnectedEachWarnsAndFailsWithNotConnected)
{
    HubRig rig;
    // Builds and initialises the hub but publishes no login message, so no connection is opened
    // and the operations below meet an unconnected hub.
    rig.Hub();
    for (const auto& operation : Operations()) {
        const auto* row = ContractRowOf(operation.Method);
        ASSERT_NE(row, nullptr) << operation.Method;
        SCOPED_TRACE(row->Member);
        const auto* texts = C::FindHubOperation(operation.Method);
        ASSERT_TRUE(texts);
        // The lobby list's row has no warning of its own to compare. The checks below still run
        // for it, with the sentence taken from the code's table, so task and log must agree there
        // too.
        if (!row->Warning.empty()) {
            EXPECT_EQ(texts->warning, row->Warning);
        }
        // For Game_Leave this gives "Cannot leave game. Connection is not in a connected state."
        // The exception carries this text as it is, while the log line has "warning: " in front.
        const std::string warning = std::string(texts->warning) + " Connection is not in a connected state.";
        auto task = operation.Send(rig.Hub());
        // Read before any frame is stepped, so the failure has to be in the task by the time
        // SendAsync returns.
        EXPECT_EQ(FailureText(task), "NotConnected: " + warning);
        rig.Frame();
        EXPECT_EQ(rig.log.lines.back(), "warning: " + warning);
    }
    // A whole line written out by hand, independent of the pieces joined in the loop. A change to
    // the shared ending would be caught here even if the same edit were made to the string above.
    EXPECT_TRUE(rig.log.Has("warning: Cannot connect to game. Connection is not in a connected state."));
}

TEST(HubOperations, ErrorCompletionsAndClosesFailTheOperationWithTheirText)
{
    HubRig rig;
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    // The order of these two sends matters: the first invocation on a fresh connection has id "1",
    // and the completion below names that id, so it must reach the building request and leave the
    // road request waiting.
    auto refused = rig.Hub().SendAsync(C::PlaceBuildingOperation{});
    auto pending = rig.Hub().SendAsync(C::PlaceRoadOperation{});
    // Both frames are read before anything is answered, so both invocations are known to have
    // reached the server when the connection is dropped later.
    ASSERT_TRUE(peer->Read());
    ASSERT_TRUE(peer->Read());
    peer->Send(R"({"type":3,"invocationId":"1","error":"Not your turn."})" + RS);
    ASSERT_TRUE(rig.Until([&] { return refused.IsCompleted(); }));
    EXPECT_EQ(FailureText(refused), "Not your turn.");
    EXPECT_TRUE(rig.log.Has("MultiplayerHub, Error placing building: Not your turn."));
    // An error for one invocation must not touch another. It also makes sure that the road request
    // is still open, so that the drop is what ends it.
    EXPECT_FALSE(pending.IsCompleted());
    // The peer goes away without completing the second invocation. The hub has to fail it by
    // itself, with the closing text in both the task and the log line.
    peer->Drop();
    ASSERT_TRUE(rig.Until([&] { return pending.IsCompleted(); }));
    EXPECT_EQ(FailureText(pending), "Invocation canceled due to the underlying connection being closed.");
    EXPECT_TRUE(rig.log.Has(
        "MultiplayerHub, Error placing road: Invocation canceled due to the underlying connection being closed."));
}

TEST(HubOperations, EachAnswersWithItsOperationTypeAndLogsItsFailureUnderItsPrefix)
{
    HubRig rig;
    auto peer = rig.SignIn();
    ASSERT_TRUE(peer);
    // This pass needs no server traffic: it ties the code's table to the handwritten rows. The
    // second loop can then take its failure prefixes from the code's table, which also covers the
    // row whose prefix is left empty.
    for (const auto& row : ContractRows()) {
        SCOPED_TRACE(row.Member);
        const auto* kind = C::FindHubOperation(row.Method);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(static_cast<int>(kind->type), row.TypeValue);
        // Compared letter for letter with the contract's spelling, so 208 must give exactly
        // "GetAvaialableBuildingPlaces".
        EXPECT_EQ(C::enum_name(kind->type), row.Type);
        EXPECT_EQ(C::enum_name(static_cast<C::OperationType>(row.TypeValue)), row.Type)
            << "the number read from a result names the type";
        if (!row.FailurePrefix.empty()) {
            EXPECT_EQ(kind->failurePrefix, row.FailurePrefix);
        }
    }
    for (const auto& operation : Operations()) {
        const auto* row = ContractRowOf(operation.Method);
        ASSERT_NE(row, nullptr) << operation.Method;
        SCOPED_TRACE(row->Member);
        auto task = operation.Send(rig.Hub());
        const auto frame = peer->Read();
        ASSERT_TRUE(frame);
        const auto message = nlohmann::json::parse(frame->substr(0, frame->size() - 1));
        // The same completion message as for a success, but with an error member in place of the
        // result; that member alone decides that the task fails.
        peer->Send(R"({"type":3,"invocationId":)" + message["invocationId"].dump() + R"(,"error":"Refused."})" + RS);
        ASSERT_TRUE(rig.Until([&] { return task.IsCompleted(); }));
        EXPECT_EQ(FailureText(task), "Refused.");
        const auto* kind = C::FindHubOperation(operation.Method);
        ASSERT_NE(kind, nullptr);
        // The prefix and the server's text are joined without anything between them, for example
        // "MultiplayerHub, Error throwing dice: Refused."
        EXPECT_EQ(rig.log.lines.back(), "MultiplayerHub, " + std::string(kind->failurePrefix) + "Refused.");
    }
}

// Each request of the hub front, by the hub operation it sends.
using FrontCall = std::function<session::GameTask(net::realtime::MultiplayerHubController&)>;
// Keys are the Member names of the contract rows, not hub methods. Operations without an entry are
// not tried through the front, so a row that gains front lines needs an entry here as well.
const std::map<std::string, FrontCall>& FrontCalls()
{
    using Front = net::realtime::MultiplayerHubController;
    // The arguments are mostly empty values, because the test looks at which operation is sent and
    // what is logged, not at the record's contents; those are compared in the hub's own tests.
    static const std::map<std::string, FrontCall> calls{
        {"GetLobbiesListAsync", [](Front& f) { return f.GetLobbiesAsync(C::GameType::Live); }},
        {"LobbyJoinAsync", [](Front& f) { return f.JoinLobbyAsync(std::nullopt, std::string(), std::nullopt); }},
        {"LobbyCreateAsync", [](Front& f) { return f.CreateLobbyAsync({}); }},
        {"LobbyKickAsync", [](Front& f) { return f.KickPlayerAsync({}); }},
        {"LobbyUpdateOptionsAsync", [](Front& f) { return f.UpdateLobbyOptionsAsync({}); }},
        {"LobbyLeaveAsync", [](Front& f) { return f.LeaveLobbyAsync(); }},
        {"LobbyChangeReadyStateAsync", [](Front& f) { return f.UpdateReadyStateAsync(true); }},
        {"LobbyAddBotAsync", [](Front& f) { return f.AddBotAsync(C::BotDifficulty::Hard); }},
        {"LobbyStartGameAsync", [](Front& f) { return f.LobbyStartGameAsync(); }},
        {"LobbyCancelStartGameAsync", [](Front& f) { return f.LobbyCancelGameAsync(); }},
        {"SendChatMessageAsync", [](Front& f) { return f.SendChatMessageAsync("hi"); }},
        {"SendLobbyMessageAsync", [](Front& f) { return f.SendLobbyChatMessageAsync("hi"); }},
        {"ConnectAsync", [](Front& f) { return f.ConnectToGameAsync({}); }},
        {"LeaveGameAsync", [](Front& f) { return f.LeaveGameAsync(); }},
        {"PlaceBuildingAsync", [](Front& f) { return f.PlaceBuildingAsync({}, {}); }},
        {"PlaceRoadAsync", [](Front& f) { return f.PlaceRoadAsync({}); }},
        {"ResourceTradeAsync", [](Front& f) { return f.ResourceTradeAsync({}); }},
        {"ThrowDiceAsync", [](Front& f) { return f.ThrowDiceAsync(); }},
        {"UpgradeMilitaryAsync", [](Front& f) { return f.UpgradeMilitaryAsync(); }},
        {"UpgradeCultureAsync", [](Front& f) { return f.UpgradeCultureAsync(C::BrimholtCultureType::Politics); }},
        {"RoundCompleteAsync", [](Front& f) { return f.CompleteRoundAsync(); }},
        {"GetAvailableBuildingPlacesAsync", [](Front& f) { return f.GetAvailableBuildingPlacesAsync({}); }},
        {"GetAvailableRaidPlacesAsync", [](Front& f) { return f.GetAvailableRaidPlacesAsync(); }},
    };
    return calls;
}

TEST(HubFront, EachRequestSendsItsOperationAndLogsTheFrontsOwnLines)
{
    for (const auto& [member, call] : FrontCalls()) {
        SCOPED_TRACE(member);
        const auto row = std::find_if(ContractRows().begin(), ContractRows().end(),
                                      [&](const ContractRow& candidate) { return candidate.Member == member; });
        ASSERT_NE(row, ContractRows().end()) << member << " is no operation of the hub's contract";
        // A new rig for each request, so the recorded sends and the log start empty and can be
        // compared as a whole.
        bh_test::FrontRig rig;
        auto completed = call(rig.front);
        // The same request is made twice before either is settled, once to succeed and once to
        // fail, so one rig shows both outcomes.
        auto failed = call(rig.front);
        // Guards the indexing below and shows that each call sends exactly one operation.
        ASSERT_EQ(rig.hub.sent.size(), 2u);
        EXPECT_EQ(rig.hub.sent[0].Method, row->Method);
        // Settled in this order because the expected lines have the success first and the failure
        // second.
        rig.hub.sent[0].Task.TrySetResult();
        rig.hub.sent[1].Task.TrySetException(std::make_exception_ptr(std::runtime_error("Refused.")));
        rig.Frame();
        EXPECT_TRUE(completed.IsCompleted());
        EXPECT_FALSE(session::FailureOf(completed));
        EXPECT_EQ(FailureText(failed), "Refused.");
        // Stays empty for a request whose row has no front lines, such as SendChatMessageAsync.
        // The comparison below then demands that the front logs nothing at all, even for the
        // failed call.
        std::vector<std::string> expected;
        if (!row->FrontSent.empty()) {
            // The front's wording can differ from the hub's: for the ready state the hub logs
            // "Lobby change ready state request sent successfully." and the front "Lobby update
            // ready state request sent successfully."
            expected = {"MultiplayerHubController, " + row->FrontSent,
                        "MultiplayerHubController, " + row->FrontFailure + "Refused."};
        }
        EXPECT_EQ(rig.log.lines, expected);
    }
}

} // namespace
} // namespace net::realtime
