/*
 * Checks the online game service against a recording hub. Operations must become hub invocations
 * with the right method name and JSON argument, and a failure of the hub must come back in the
 * caller's task. In the other direction, events raised by the hub must reach the service's
 * listeners until the service is disposed.
 */
#include "session/game/server_game_service.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "contract/codec/json.hpp"
#include "tests/session/game/recording_hub.hpp"

namespace session {
namespace {

namespace C = contract;

using testing::RecordingHub;

// The console writes to string streams so that tests can read its messages; the streams are
// declared first because the console is built from them.
class ServerGameServiceTest : public ::testing::Test
{
  protected:
    RecordingHub hub;
    std::ostringstream out, err;
    StreamEngineConsole console{out, err};
};

// The method names are the contract with the server and do not always follow the operation's type:
// PlayerRoundCompleteOperation, for instance, goes out as Game_RoundComplete.
TEST_F(ServerGameServiceTest, EachOperationSendsItsHubMethod)
{
    ServerGameService service(hub, console);
    const std::vector<std::pair<std::string, std::function<GameTask()>>> rows{
        {"Game_Leave", [&] { return service.Send(C::LeaveGameOperation{}); }},
        {"Game_PlaceBuilding", [&] { return service.Send(C::PlaceBuildingOperation{}); }},
        {"Game_PlaceRoad", [&] { return service.Send(C::PlaceRoadOperation{}); }},
        {"Game_PlaceBridge", [&] { return service.Send(C::PlaceBridgeOperation{}); }},
        {"Game_ThrowDice", [&] { return service.Send(C::ThrowDiceOperation{}); }},
        {"Game_RoundComplete", [&] { return service.Send(C::PlayerRoundCompleteOperation{}); }},
        {"Game_GetAvailableBuildingPlaces", [&] { return service.Send(C::GetAvailableBuildingPlacesOperation{}); }},
        {"Game_ResourceTrade", [&] { return service.Send(C::ResourceTradeOperation{}); }},
        {"Game_UpgradeMilitary", [&] { return service.Send(C::UpgradeMilitaryOperation{}); }},
        {"Game_PlaceRaid", [&] { return service.Send(C::PlaceRaidOperation{}); }},
        {"Game_GetAvailableRaidPlaces", [&] { return service.Send(C::GetAvailableRaidPlacesOperation{}); }},
        {"Game_UpgradeCulture", [&] { return service.Send(C::UpgradeCultureOperation{}); }},
        {"Game_PublishCheat",
         [&] {
             return service.Send(C::PublishCheatOperation{{}, "{}"});
         }},
        {"Game_ResourcesDiscard", [&] { return service.Send(C::ResourceDiscardOperation{}); }},
        {"Game_GetPlayerRaidedPlaces", [&] { return service.Send(C::GetPlayerRaidedPlacesOperation{}); }},
        {"Game_RemoveRaidManually", [&] { return service.Send(C::RemoveRaidManuallyOperation{}); }},
        {"Game_ResourceMultiTrade", [&] { return service.Send(C::ResourceMultiTradeOperation{}); }},
        {"Game_UseDevCard",
         [&] {
             return service.Send(C::UseDevCardOperation{{}, "{}"});
         }},
        {"Game_GetGameStatsData", [&] { return service.Send(C::GetGameStatsDataOperation{}); }},
        {"Game_AutoTradeData",
         [&] {
             // One required resource with an amount of 2, a value that can be recognised when the
             // JSON is read back after the loop.
             return service.Send(C::GetAutoTradeDataOperation{{{C::Guid{}, 2}}});
         }},
    };
    for (const auto& [method, call] : rows) {
        SCOPED_TRACE(method);
        // Cleared before each call and not after, so the record of the last row is still there
        // when the loop ends.
        hub.invocations.clear();
        EXPECT_EQ(FailureOf(call()), nullptr);
        // Comparing the whole list also catches an operation that sends a second method besides
        // its own.
        EXPECT_EQ(hub.Methods(), std::vector<std::string>{method});
    }
    // Relies on the auto trade being the last row of the table; a row added after it would put
    // another operation's JSON here.
    const auto autoTrade = C::read_json<C::GetAutoTradeDataOperation>(hub.invocations.back().second);
    ASSERT_EQ(autoTrade.RequiredResources.size(), 1u);
    EXPECT_EQ(autoTrade.RequiredResources[0].Amount, 2);

    // Joins, starts, host services and triggers stay on the device.
    hub.invocations.clear();
    service.JoinPlayerAsync({});
    service.StartGame();
    service.AddLogic(typeid(int), nullptr);
    service.ProcessCommand(nullptr);
    EXPECT_TRUE(hub.invocations.empty());
}

// The two calls treat a missing connection differently. Initializing completes and only reports to
// the console, while an operation returns a failed task that still holds the hub's
// NotConnectedError.
TEST_F(ServerGameServiceTest, WhileDisconnectedTheCallerSeesTheFailure)
{
    ServerGameService service(hub, console);
    hub.connected = false;
    EXPECT_TRUE(service.InitializeGameAsync({}).IsCompleted());
    EXPECT_EQ(err.str(), "Multiplayer hub is not ready\n");
    const auto task = service.Send(C::PlaceBuildingOperation{});
    ASSERT_NE(FailureOf(task), nullptr);
    EXPECT_THROW(std::rethrow_exception(FailureOf(task)), NotConnectedError);
}

TEST_F(ServerGameServiceTest, RealtimeEventsReachTheListenersUntilDisposal)
{
    ServerGameService service(hub, console);
    int received = 0;
    const auto listening = service.AddEventListener([&](const C::BaseEvent& event) {
        EXPECT_TRUE(event.holds<C::GameStartedEvent>());
        ++received;
    });
    hub.Raise(C::RealtimeEventResponse{C::GameStartedEvent{}, {}});
    hub.Raise(C::RealtimeEventResponse{}); // no data: dropped
    EXPECT_EQ(received, 1);
    // Disposing twice must be harmless, as an owner may repeat it.
    service.DisposeAsync();
    service.DisposeAsync();
    hub.Raise(C::RealtimeEventResponse{C::GameStartedEvent{}, {}});
    EXPECT_EQ(received, 1);
    // The service has to drop its subscription, not merely ignore later events, so the hub ends
    // with no handlers at all.
    EXPECT_TRUE(hub.handlers.Empty());
}

} // namespace
} // namespace session
