#pragma once
// The one entry through which the client plays, local or online. No operation returns game data: every answer
// comes back as an event, which the event table turns into bus commands. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/manager/brimholt_logic_manager_interface.hpp"
#include "engine/core/models/models.hpp"
#include "platform/async/scheduler.hpp"
#include "session/game/base_hub.hpp"
#include "session/game/engine_console.hpp"
#include "session/game/game_event_table.hpp"
#include "session/game/game_service.hpp"

namespace session {

class LocalGameService;

// The local player's chosen discard after a seven.
struct ResourceDiscardsModel
{
    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> DiscardedCards;
};

class IGameController
{
  public:
    virtual ~IGameController() = default;

    virtual GameTask SetConnection(GameConnectionType connectionType, const InitializedGame& game) = 0;
    virtual GameTask JoinPlayerAsync(const contract::Guid& playerId, bool isBot) = 0;
    virtual GameTask LeavePlayerAsync() = 0;
    virtual GameTask PlaceBuilding(const contract::Guid& buildingConfigId,
                                   const BrimholtGameplay::Models::NodeCoordinateModel& coordinate) = 0;
    virtual void PlaceRoad(const BrimholtGameplay::Models::RoadCoordinateModel& coordinate) = 0;
    virtual void PlaceBridge(const BrimholtGameplay::Models::RoadCoordinateModel& coordinate) = 0;
    virtual GameTask ThrowDice() = 0;
    virtual GameTask StartGame() = 0;
    virtual GameTask PlayerRoundComplete() = 0;
    virtual GameTask GetAvailableBuildingPlace(const contract::Guid& buildingConfigId) = 0;
    virtual GameTask ResourceTrade(const BrimholtGameplay::Models::ResourceTradingModel& trade) = 0;
    virtual GameTask ResourceMultiTrade(const BrimholtGameplay::Models::ResourceMultiTradingModel& trade) = 0;
    virtual GameTask ResourcesDiscard(const ResourceDiscardsModel& discards) = 0;
    virtual GameTask UpgradeMilitary() = 0;
    virtual GameTask UpgradeCulture(contract::BrimholtCultureType cultureType) = 0;
    virtual GameTask PlaceRaid(const BrimholtGameplay::Models::RaidModel& raid) = 0;
    virtual GameTask GetAvailableRaidPlaces() = 0;
    virtual GameTask PublishCheat(contract::CheatType type, const std::string& payload) = 0;
    virtual GameTask GetPlayerRaidedPlaces() = 0;
    virtual GameTask RemoveRaidManually(const contract::Guid& hexId) = 0;
    virtual GameTask
    GetAutoTradeData(const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& requiredResources) = 0;
    virtual GameTask UseDevCard(const contract::Guid& devCardId, const std::string& payloadJson) = 0;
    virtual GameTask GetInGameStats() = 0;
    virtual GameTask DisposeAsync() = 0;
};

// What a local game is made of, given by the composition root.
struct LocalGameSetup
{
    // A fresh rules engine with the rules and the computer player registered.
    std::function<std::unique_ptr<BrimholtGameplay::IBrimholtLogicManager>()> MakeEngine;
    // The signed-in player's id, asked at each new local game.
    std::function<contract::Guid()> MyPlayerId;
    bool CheatsEnabled = false;
};

class GameController final : public IGameController
{
  public:
    // The engine's scheduler in a local game: each requested trigger is handed back at the next fixed update,
    // whatever the delay, never inside the call that asked. It holds its service weakly, so a trigger that comes
    // due after the service was released is dropped.
    class InnerActionsLogic final : public BrimholtGameplay::Core::IInnerActionsLogic
    {
      public:
        explicit InnerActionsLogic(platform::async::Scheduler& scheduler) : scheduler_(scheduler) {}
        void SetGameService(std::weak_ptr<IGameService> service) { service_ = std::move(service); }

        void InvokeScheduleCommand(std::shared_ptr<BrimholtGameplay::Triggers::Delay::Bot::BaseBotDelayTrigger> trigger,
                                   std::chrono::milliseconds timeSpan) override;
        void InvokeGameFinished(const contract::GameCompleteStatsDto&) override {}
        void InvokePlayerTurnStarted(const contract::Guid&, BrimholtGameplay::Models::BrimholtStateType) override {}
        void InvokePlayerVictoryPointsUpdated(const contract::Guid&, std::int32_t) override {}
        void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}

      private:
        platform::async::Scheduler& scheduler_;
        std::weak_ptr<IGameService> service_;
    };

    // The hub may be null where no online play is wired (headless runs); Server then fails.
    GameController(app::ICommandsProvider& commands,
                   std::shared_ptr<BrimholtGameplay::Core::IBrimholtConfigService> config, IEngineConsole& console,
                   platform::async::Scheduler& scheduler, IMultiplayerHub* hub, LocalGameSetup localSetup);
    ~GameController() override;

    GameTask SetConnection(GameConnectionType connectionType, const InitializedGame& game) override;
    GameTask JoinPlayerAsync(const contract::Guid& playerId, bool isBot) override;
    GameTask LeavePlayerAsync() override;
    GameTask PlaceBuilding(const contract::Guid& buildingConfigId,
                           const BrimholtGameplay::Models::NodeCoordinateModel& coordinate) override;
    void PlaceRoad(const BrimholtGameplay::Models::RoadCoordinateModel& coordinate) override;
    void PlaceBridge(const BrimholtGameplay::Models::RoadCoordinateModel& coordinate) override;
    GameTask ThrowDice() override;
    GameTask StartGame() override;
    GameTask PlayerRoundComplete() override;
    GameTask GetAvailableBuildingPlace(const contract::Guid& buildingConfigId) override;
    GameTask ResourceTrade(const BrimholtGameplay::Models::ResourceTradingModel& trade) override;
    GameTask ResourceMultiTrade(const BrimholtGameplay::Models::ResourceMultiTradingModel& trade) override;
    GameTask ResourcesDiscard(const ResourceDiscardsModel& discards) override;
    GameTask UpgradeMilitary() override;
    GameTask UpgradeCulture(contract::BrimholtCultureType cultureType) override;
    GameTask PlaceRaid(const BrimholtGameplay::Models::RaidModel& raid) override;
    GameTask GetAvailableRaidPlaces() override;
    GameTask PublishCheat(contract::CheatType type, const std::string& payload) override;
    GameTask GetPlayerRaidedPlaces() override;
    GameTask RemoveRaidManually(const contract::Guid& hexId) override;
    GameTask
    GetAutoTradeData(const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& requiredResources) override;
    GameTask UseDevCard(const contract::Guid& devCardId, const std::string& payloadJson) override;
    GameTask GetInGameStats() override;
    GameTask DisposeAsync() override;

    // For tests and diagnostics.
    const EventHandlerTable& EventHandlers() const { return eventHandlers_; }
    std::shared_ptr<IGameService> CurrentService() const { return service_; }

  private:
    void OnEventReceived(const contract::BaseEvent& event);
    // Calls the current service, or completes at once when there is none.
    template <typename Call> GameTask WithService(Call&& call);

    app::ICommandsProvider& commands_;
    std::shared_ptr<BrimholtGameplay::Core::IBrimholtConfigService> config_;
    IEngineConsole& console_;
    platform::async::Scheduler& scheduler_;
    IMultiplayerHub* hub_;
    LocalGameSetup localSetup_;
    EventHandlerTable eventHandlers_;
    std::shared_ptr<IGameService> service_;
    platform::events::Subscription listener_;
};

} // namespace session
