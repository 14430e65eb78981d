#pragma once
// The game service of an online game: each operation becomes one hub operation record, each realtime event of the
// hub is handed to the listeners. No game state of its own, and no player ids: the hub connection names the sender.
#include "session/game/base_hub.hpp"
#include "session/game/engine_console.hpp"
#include "session/game/game_service.hpp"

namespace session {

class ServerGameService final : public IGameService
{
  public:
    // Subscribes to the hub's event stream until DisposeAsync.
    ServerGameService(IMultiplayerHub& hub, IEngineConsole& console);
    ~ServerGameService() override;

    platform::events::Subscription AddEventListener(EventListener listener) override
    {
        return listeners_.Subscribe(std::move(listener));
    }

    void AddLogic(std::type_index, std::shared_ptr<BrimholtGameplay::Core::ILogic>) override {}
    GameTask InitializeGameAsync(const InitializedGame& game) override;
    GameTask JoinPlayerAsync(const contract::GamePlayerJoinDto&) override { return CompletedTask(); }
    GameTask LeavePlayerAsync() override;
    GameTask PlaceBuilding(const contract::Guid& buildingConfigId,
                           const contract::NodeCoordinateDto& coordinate) override;
    GameTask PlaceRoad(const contract::RoadCoordinateDto& coordinate) override;
    GameTask PlaceBridge(const contract::RoadCoordinateDto& coordinate) override;
    GameTask ThrowDice() override;
    GameTask StartGame() override { return CompletedTask(); }
    GameTask PlayerRoundComplete() override;
    GameTask GetAvailableBuildingPlace(const contract::Guid& buildingConfigId) override;
    GameTask ResourceTrade(const contract::ResourceTradingDto& trade) override;
    GameTask UpgradeMilitary() override;
    GameTask PlaceRaid(contract::RaidDto raid) override;
    GameTask GetAvailableRaidPlaces() override;
    GameTask UpgradeCulture(contract::BrimholtCultureType cultureType) override;
    GameTask PublishCheat(contract::CheatType type, const std::string& payload) override;
    GameTask ResourceDiscard(const std::vector<contract::ResourceWithAmountConfigDto>& resources) override;
    GameTask GetPlayerRaidedPlaces() override;
    GameTask RemoveRaidManually(const contract::Guid& hexId) override;
    GameTask ProcessCommand(std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger>) override
    {
        return CompletedTask();
    }
    GameTask
    GetAutoTradeData(const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& requiredResources) override;
    GameTask ResourceMultiTrade(const contract::ResourceMultiTradingDto& trade) override;
    GameTask UseDevCard(const contract::Guid& devCardId, const std::string& payloadJson) override;
    GameTask GetGameStats() override;
    GameTask DisposeAsync() override;

  private:
    void OnRealtimeEvent(const contract::RealtimeEventResponse& response);

    IMultiplayerHub& hub_;
    IEngineConsole& console_;
    EventListeners listeners_;
    std::optional<IMultiplayerHub::SubscriptionId> subscription_;
};

} // namespace session
