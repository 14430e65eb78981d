#pragma once
// The one entry through which the client plays, local or online. No operation returns game data: every answer
// comes back as an event, which the event table turns into bus commands. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/manager/brimholt_logic_manager_interface.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/models/models.hpp"
#include "platform/async/scheduler.hpp"
#include "session/game/engine_console.hpp"
#include "session/game/game_event_table.hpp"
#include "session/game/game_operations.hpp"
#include "session/game/game_service.hpp"
#include "session/game/multiplayer_hub_interface.hpp"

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
    // The name is the one the players row and the bubbles show for that player.
    virtual GameTask JoinPlayerAsync(const contract::Guid& playerId, bool isBot, const std::string& playerName) = 0;
    virtual GameTask StartGame() = 0;
    // Every game operation of the operation table, to the current game service.
    virtual GameTask Send(const GameOperation& operation) = 0;
    virtual GameTask DisposeAsync() = 0;
    // The kind of the game set up by SetConnection; none before it and after DisposeAsync.
    virtual std::optional<GameConnectionType> Connection() const = 0;

    // The operation as its row says the caller gets it: its task, or nothing for a posted one.
    template <GameOperationRecord Op> OperationResult<Op> Post(const Op& operation)
    {
        if constexpr (std::is_void_v<OperationResult<Op>>) {
            Send(operation);
        } else {
            return Send(operation);
        }
    }

    // The operations under the names the screens call.
    GameTask LeavePlayerAsync() { return Post(contract::LeaveGameOperation{}); }
    GameTask PlaceBuilding(const contract::Guid& buildingConfigId,
                           const BrimholtGameplay::Models::NodeCoordinateModel& coordinate)
    {
        return Post(contract::PlaceBuildingOperation{buildingConfigId, Dto<contract::NodeCoordinateDto>(coordinate)});
    }
    void PlaceRoad(const BrimholtGameplay::Models::RoadCoordinateModel& coordinate)
    {
        return Post(contract::PlaceRoadOperation{Dto<contract::RoadCoordinateDto>(coordinate)});
    }
    void PlaceBridge(const BrimholtGameplay::Models::RoadCoordinateModel& coordinate)
    {
        return Post(contract::PlaceBridgeOperation{Dto<contract::RoadCoordinateDto>(coordinate)});
    }
    GameTask ThrowDice() { return Post(contract::ThrowDiceOperation{}); }
    GameTask PlayerRoundComplete() { return Post(contract::PlayerRoundCompleteOperation{}); }
    GameTask GetAvailableBuildingPlace(const contract::Guid& buildingConfigId)
    {
        return Post(contract::GetAvailableBuildingPlacesOperation{buildingConfigId});
    }
    GameTask ResourceTrade(const BrimholtGameplay::Models::ResourceTradingModel& trade)
    {
        return Post(contract::ResourceTradeOperation{Dto<contract::ResourceTradingDto>(trade)});
    }
    GameTask ResourceMultiTrade(const BrimholtGameplay::Models::ResourceMultiTradingModel& trade)
    {
        return Post(contract::ResourceMultiTradeOperation{contract::ResourceMultiTradingDto{
            .ReceiveResources = Resources(trade.ReceiveResources), .GiveResources = Resources(trade.GiveResources)}});
    }
    GameTask ResourcesDiscard(const ResourceDiscardsModel& discards)
    {
        return Post(contract::ResourceDiscardOperation{Resources(discards.DiscardedCards)});
    }
    GameTask UpgradeMilitary() { return Post(contract::UpgradeMilitaryOperation{}); }
    GameTask UpgradeCulture(contract::BrimholtCultureType cultureType)
    {
        return Post(contract::UpgradeCultureOperation{cultureType});
    }
    GameTask PlaceRaid(const BrimholtGameplay::Models::RaidModel& raid)
    {
        return Post(contract::PlaceRaidOperation{Dto<contract::RaidDto>(raid)});
    }
    GameTask GetAvailableRaidPlaces() { return Post(contract::GetAvailableRaidPlacesOperation{}); }
    GameTask PublishCheat(contract::CheatType type, const std::string& payload)
    {
        return Post(contract::PublishCheatOperation{type, payload});
    }
    GameTask GetPlayerRaidedPlaces() { return Post(contract::GetPlayerRaidedPlacesOperation{}); }
    GameTask RemoveRaidManually(const contract::Guid& hexId)
    {
        return Post(contract::RemoveRaidManuallyOperation{hexId});
    }
    GameTask GetAutoTradeData(const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& requiredResources)
    {
        return Post(contract::GetAutoTradeDataOperation{Resources(requiredResources)});
    }
    GameTask UseDevCard(const contract::Guid& devCardId, const std::string& payloadJson)
    {
        return Post(contract::UseDevCardOperation{devCardId, payloadJson});
    }
    GameTask GetInGameStats() { return Post(contract::GetGameStatsDataOperation{}); }

  private:
    template <class Target, class Source> static Target Dto(const Source& model)
    {
        return BrimholtGameplay::Mapping::Map<Target>(model);
    }
    static std::vector<contract::ResourceWithAmountConfigDto>
    Resources(const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& resources)
    {
        return Dto<std::vector<contract::ResourceWithAmountConfigDto>>(resources);
    }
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
    // The mapper holds the rules engine's pairs (BrimholtMappingProfile); the event table converts through it.
    GameController(app::ICommandsProvider& commands,
                   std::shared_ptr<BrimholtGameplay::Core::IBrimholtConfigService> config,
                   std::shared_ptr<const app::IMapper> mapper, IEngineConsole& console,
                   platform::async::Scheduler& scheduler, IMultiplayerHub* hub, LocalGameSetup localSetup);
    ~GameController() override;

    GameTask SetConnection(GameConnectionType connectionType, const InitializedGame& game) override;
    GameTask JoinPlayerAsync(const contract::Guid& playerId, bool isBot, const std::string& playerName) override;
    GameTask StartGame() override;
    GameTask Send(const GameOperation& operation) override;
    GameTask DisposeAsync() override;
    std::optional<GameConnectionType> Connection() const override { return connection_; }

    // For tests and diagnostics.
    const EventHandlerTable& EventHandlers() const { return eventHandlers_; }
    std::shared_ptr<IGameService> CurrentService() const { return service_; }

  private:
    void OnEventReceived(const contract::BaseEvent& event);
    // Calls the current service, or completes at once when there is none.
    template <typename Call> GameTask WithService(Call&& call);

    app::ICommandsProvider& commands_;
    std::shared_ptr<BrimholtGameplay::Core::IBrimholtConfigService> config_;
    std::shared_ptr<const app::IMapper> mapper_;
    IEngineConsole& console_;
    platform::async::Scheduler& scheduler_;
    IMultiplayerHub* hub_;
    LocalGameSetup localSetup_;
    EventHandlerTable eventHandlers_;
    std::shared_ptr<IGameService> service_;
    std::optional<GameConnectionType> connection_;
    platform::events::Subscription listener_;
};

} // namespace session
