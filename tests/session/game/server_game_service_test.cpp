#include "session/game/server_game_service.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace session {
namespace {

namespace C = contract;

// Records the hub method of each send; while disconnected a send fails as the hub's sends do.
class FakeHub final : public IMultiplayerHub
{
  public:
    bool connected = true;
    std::vector<std::string> sent;
    std::map<SubscriptionId, RealtimeEventHandler> handlers;
    C::GetAutoTradeDataOperation lastAutoTrade;

    bool IsReady() const override { return connected; }
    SubscriptionId AddRealtimeEventHandler(RealtimeEventHandler handler) override
    {
        handlers[++next_] = std::move(handler);
        return next_;
    }
    void RemoveRealtimeEventHandler(SubscriptionId id) override { handlers.erase(id); }
    void Raise(const C::RealtimeEventResponse& response)
    {
        auto copy = handlers;
        for (auto& [id, handler] : copy) {
            handler(response);
        }
    }

    GameTask LeaveGameAsync(const C::LeaveGameOperation&) override { return Send("Game_Leave"); }
    GameTask PlaceBuildingAsync(const C::PlaceBuildingOperation&) override { return Send("Game_PlaceBuilding"); }
    GameTask PlaceRoadAsync(const C::PlaceRoadOperation&) override { return Send("Game_PlaceRoad"); }
    GameTask PlaceBridgeAsync(const C::PlaceBridgeOperation&) override { return Send("Game_PlaceBridge"); }
    GameTask ThrowDiceAsync(const C::ThrowDiceOperation&) override { return Send("Game_ThrowDice"); }
    GameTask RoundCompleteAsync(const C::PlayerRoundCompleteOperation&) override { return Send("Game_RoundComplete"); }
    GameTask GetAvailableBuildingPlacesAsync(const C::GetAvailableBuildingPlacesOperation&) override
    {
        return Send("Game_GetAvailableBuildingPlaces");
    }
    GameTask ResourceTradeAsync(const C::ResourceTradeOperation&) override { return Send("Game_ResourceTrade"); }
    GameTask UpgradeMilitaryAsync(const C::UpgradeMilitaryOperation&) override { return Send("Game_UpgradeMilitary"); }
    GameTask PlaceRaidAsync(const C::PlaceRaidOperation&) override { return Send("Game_PlaceRaid"); }
    GameTask GetAvailableRaidPlacesAsync(const C::GetAvailableRaidPlacesOperation&) override
    {
        return Send("Game_GetAvailableRaidPlaces");
    }
    GameTask UpgradeCultureAsync(const C::UpgradeCultureOperation&) override { return Send("Game_UpgradeCulture"); }
    GameTask PublishCheatAsync(const C::PublishCheatOperation&) override { return Send("Game_PublishCheat"); }
    GameTask ResourcesDiscardAsync(const C::ResourceDiscardOperation&) override
    {
        return Send("Game_ResourcesDiscard");
    }
    GameTask GetPlayerRaidedPlacesAsync(const C::GetPlayerRaidedPlacesOperation&) override
    {
        return Send("Game_GetPlayerRaidedPlaces");
    }
    GameTask RemoveRaidManuallyAsync(const C::RemoveRaidManuallyOperation&) override
    {
        return Send("Game_RemoveRaidManually");
    }
    GameTask GetAutoTradeDataAsync(const C::GetAutoTradeDataOperation& operation) override
    {
        lastAutoTrade = operation;
        return Send("Game_AutoTradeData");
    }
    GameTask ResourceMultiTradeAsync(const C::ResourceMultiTradeOperation&) override
    {
        return Send("Game_ResourceMultiTrade");
    }
    GameTask UseDevCardAsync(const C::UseDevCardOperation&) override { return Send("Game_UseDevCard"); }
    GameTask GetGameStatsAsync(const C::GetGameStatsDataOperation&) override { return Send("Game_GetGameStatsData"); }

  private:
    GameTask Send(const char* method)
    {
        if (!connected) {
            return FailedTask(std::make_exception_ptr(
                NotConnectedError(std::string(method) + " Connection is not in a connected state.")));
        }
        sent.emplace_back(method);
        return CompletedTask();
    }
    SubscriptionId next_ = 0;
};

class ServerGameServiceTest : public ::testing::Test
{
  protected:
    FakeHub hub;
    std::ostringstream out, err;
    StreamEngineConsole console{out, err};
};

TEST_F(ServerGameServiceTest, EachOperationSendsItsHubMethod)
{
    ServerGameService service(hub, console);
    const std::vector<std::pair<std::string, std::function<GameTask()>>> rows{
        {"Game_Leave", [&] { return service.LeavePlayerAsync(); }},
        {"Game_PlaceBuilding", [&] { return service.PlaceBuilding({}, {}); }},
        {"Game_PlaceRoad", [&] { return service.PlaceRoad({}); }},
        {"Game_PlaceBridge", [&] { return service.PlaceBridge({}); }},
        {"Game_ThrowDice", [&] { return service.ThrowDice(); }},
        {"Game_RoundComplete", [&] { return service.PlayerRoundComplete(); }},
        {"Game_GetAvailableBuildingPlaces", [&] { return service.GetAvailableBuildingPlace({}); }},
        {"Game_ResourceTrade", [&] { return service.ResourceTrade({}); }},
        {"Game_UpgradeMilitary", [&] { return service.UpgradeMilitary(); }},
        {"Game_PlaceRaid", [&] { return service.PlaceRaid({}); }},
        {"Game_GetAvailableRaidPlaces", [&] { return service.GetAvailableRaidPlaces(); }},
        {"Game_UpgradeCulture", [&] { return service.UpgradeCulture({}); }},
        {"Game_PublishCheat", [&] { return service.PublishCheat({}, "{}"); }},
        {"Game_ResourcesDiscard", [&] { return service.ResourceDiscard({}); }},
        {"Game_GetPlayerRaidedPlaces", [&] { return service.GetPlayerRaidedPlaces(); }},
        {"Game_RemoveRaidManually", [&] { return service.RemoveRaidManually({}); }},
        {"Game_AutoTradeData",
         [&] {
             return service.GetAutoTradeData({{C::Guid{}, 2}});
         }},
        {"Game_ResourceMultiTrade", [&] { return service.ResourceMultiTrade({}); }},
        {"Game_UseDevCard", [&] { return service.UseDevCard({}, "{}"); }},
        {"Game_GetGameStatsData", [&] { return service.GetGameStats(); }},
    };
    for (const auto& [method, call] : rows) {
        SCOPED_TRACE(method);
        hub.sent.clear();
        EXPECT_EQ(FailureOf(call()), nullptr);
        EXPECT_EQ(hub.sent, std::vector<std::string>{method});
    }
    ASSERT_EQ(hub.lastAutoTrade.RequiredResources.size(), 1u);
    EXPECT_EQ(hub.lastAutoTrade.RequiredResources[0].Amount, 2);

    // Joins, starts, host services and triggers stay on the device.
    hub.sent.clear();
    service.JoinPlayerAsync({});
    service.StartGame();
    service.AddLogic(typeid(int), nullptr);
    service.ProcessCommand(nullptr);
    EXPECT_TRUE(hub.sent.empty());
}

TEST_F(ServerGameServiceTest, WhileDisconnectedTheCallerSeesTheFailure)
{
    ServerGameService service(hub, console);
    hub.connected = false;
    EXPECT_TRUE(service.InitializeGameAsync({}).IsCompleted());
    EXPECT_EQ(err.str(), "Multiplayer hub is not ready\n");
    const auto task = service.PlaceBuilding({}, {});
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
    service.DisposeAsync();
    service.DisposeAsync();
    hub.Raise(C::RealtimeEventResponse{C::GameStartedEvent{}, {}});
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(hub.handlers.empty());
}

} // namespace
} // namespace session
