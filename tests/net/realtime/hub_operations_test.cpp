// The 34 operations as a table: the record in, the hub method and JSON argument the server receives, and the log
// lines out, connected and not; then the failures of one invocation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contract/codec/json.hpp"
#include "session/game/game_task.hpp"
#include "tests/net/realtime/hub_rig.hpp"

namespace net::realtime {
namespace {

namespace C = contract;
using bh_test::HubRig;
using bh_test::RS;

struct Operation
{
    std::string Member;
    std::string Method;
    std::function<session::GameTask(IMultiplayerHub&)> Send;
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
#define BH_OPERATION_ROW(Member, Record, ...)                                                                          \
    operations.push_back(Operation{#Member, std::string(C::HubOperationTraits<C::Record>::kMethod),                    \
                                   [](IMultiplayerHub& hub) { return hub.Member(C::Record{}); },                       \
                                   CamelJson(C::Record{})});
    BH_HUB_OPERATIONS(BH_OPERATION_ROW)
#undef BH_OPERATION_ROW
    const auto game = C::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    operations.push_back({"LeaveGameAsync", "Game_Leave",
                          [](IMultiplayerHub& hub) { return hub.LeaveGameAsync(C::LeaveGameOperation{}); }, "{}"});
    operations.push_back({"ConnectAsync", "Game_Connect",
                          [game](IMultiplayerHub& hub) { return hub.ConnectAsync(C::GameConnectOperation{game}); },
                          R"({"gameId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"});
    operations.push_back({"LobbyJoinAsync", "Lobby_Join",
                          [](IMultiplayerHub& hub) {
                              return hub.LobbyJoinAsync(C::LobbyJoinOperation{std::nullopt, "", std::nullopt});
                          },
                          R"({"lobbyId":null,"inviteCode":"","gameType":null})"});
    operations.push_back({"GetLobbiesListAsync", "Lobby_GetLobbiesList",
                          [](IMultiplayerHub& hub) {
                              C::LobbyGetListOperation list;
                              list.GameType = C::GameType::Live;
                              return hub.GetLobbiesListAsync(list);
                          },
                          R"({"gameType":1,"lastTimestamp":null,"limit":10})"});
    operations.push_back(
        {"PublishCheatAsync", "Game_PublishCheat",
         [](IMultiplayerHub& hub) {
             return hub.PublishCheatAsync(C::PublishCheatOperation{C::CheatType::AddDevCardFromDeck, R"({"count":2})"});
         },
         R"({"type":1,"payload":"{\"count\":2}"})"});
    operations.push_back(
        {"LobbyChangeReadyStateAsync", "Lobby_ChangeReadyState",
         [](IMultiplayerHub& hub) { return hub.LobbyChangeReadyStateAsync(C::LobbyUpdateReadyStateOperation{true}); },
         R"({"isReady":true})"});
    return operations;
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
    for (const auto& operation : Operations()) {
        const auto texts = FindHubOperation(operation.Method);
        ASSERT_TRUE(texts) << operation.Method;
        EXPECT_EQ(texts->Member, operation.Member);
        auto task = operation.Send(rig.Hub());
        const auto frame = peer->Read();
        ASSERT_TRUE(frame) << operation.Member;
        const auto message = nlohmann::json::parse(frame->substr(0, frame->size() - 1));
        EXPECT_EQ(message["target"], operation.Method);
        ASSERT_EQ(message["arguments"].size(), 1u);
        EXPECT_EQ(message["arguments"][0], nlohmann::json::parse(operation.Argument)) << operation.Member;
        EXPECT_FALSE(task.IsCompleted());
        peer->Send(R"({"type":3,"invocationId":)" + message["invocationId"].dump() + R"(,"result":7})" + RS);
        ASSERT_TRUE(rig.Until([&] { return task.IsCompleted(); }));
        EXPECT_FALSE(session::FailureOf(task)) << operation.Member;
        EXPECT_EQ(rig.log.lines.back(), "MultiplayerHub, " + std::string(texts->Sent));
    }
}

TEST(HubOperations, WhileNotConnectedEachWarnsAndFailsWithNotConnected)
{
    HubRig rig;
    rig.Hub();
    for (const auto& operation : Operations()) {
        const auto texts = FindHubOperation(operation.Method);
        ASSERT_TRUE(texts);
        const std::string warning = std::string(texts->Warning) + " Connection is not in a connected state.";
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
    auto refused = rig.Hub().PlaceBuildingAsync({});
    auto pending = rig.Hub().PlaceRoadAsync({});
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
