#pragma once

#include "engine/core/manager/base_brimholt_logic_manager.hpp"
#include "engine/core/manager/brimholt_logic_manager_interface.hpp"

#include <deque>
#include <functional>

namespace BrimholtGameplay {

// The facade: every operation but two becomes one trigger for the current phase. Calls run one at a time:
// a call made while another is running (a host reacting to an event inside it) waits until that one has
// completed and then runs, in the order made.
class BrimholtLogicManager final : public Core::BaseBrimholtLogicManager, public IBrimholtLogicManager
{
  public:
    explicit BrimholtLogicManager(Core::LogicCatalogue logics = Core::LogicCatalogue::CoreDefaults(),
                                  Core::StateCatalogue states = Core::StateCatalogue::Defaults());

    using IBrimholtLogicManager::AddLogic;

    StatePtr GetBrimholtStateAsync() override;
    void DisablePlayer(const Guid& playerId) override;
    void ForceMovePlayer(const Guid& playerId, bool isAfk) override;
    void ReconnectPlayer(const Guid& playerId, const std::string& connectionId) override;
    void SetPlayerOnline(const Guid& playerId, bool online) override;
    void UpdateSilentState(StatePtr state) override;
    void AddLogic(std::type_index interfaceType, std::shared_ptr<Core::ILogic> instance) override;
    void InitializeGameAsync(const InitializedGame& initializedGame) override;
    void JoinPlayerAsync(const GamePlayerJoinDto& playerJoinDto) override;
    void LeavePlayerAsync(const Guid& playerId) override;
    void PlaceBuilding(const Guid& playerId, const Guid& buildingConfigId,
                       const NodeCoordinateDto& coordinate) override;
    void ThrowDice(const Guid& playerId) override;
    void StartGame() override;
    void UpgradeCulture(const Guid& playerId, BrimholtCultureType cultureType) override;
    void PlaceRoad(const Guid& playerId, const RoadCoordinateDto& coordinate) override;
    void PlaceBridge(const Guid& playerId, const RoadCoordinateDto& coordinate) override;
    void PlayerRoundComplete() override;
    void GetAvailableBuildingPlace(const Guid& playerId, const Guid& buildingConfigId) override;
    void GetAllAvailableBuildingsPlace(const Guid& playerId) override;
    void ResourceTrade(const Guid& playerId, const ResourceTradingDto& resourceTradingDto) override;
    void ResourceMultiTrade(const Guid& playerId, const ResourceMultiTradingDto& tradeModelDto) override;
    void UpgradeMilitary(const Guid& playerId) override;
    void PlaceRaid(const RaidDto& raidDto) override;
    void GetAvailableRaidPlaces(const Guid& playerId) override;
    void PublishCheat(CheatType type, const std::string& payload) override;
    void ResourceDiscard(const Guid& currentPlayerId,
                         const std::vector<ResourceWithAmountConfigDto>& resources) override;
    void GetPlayerRaidedPlaces(const Guid& playerId) override;
    void RemoveRaidManually(const Guid& playerId, const Guid& hexId) override;
    void ProcessCommand(std::shared_ptr<const Triggers::BaseTrigger> trigger) override;
    void ForceFinish() override;
    void GetAutoTradeData(const std::vector<ResourceWithAmountModel>& requiredResources) override;
    void UseDevCard(const Guid& playerId, const Guid& cardId, const std::string& payloadJson) override;
    void GetGameStats(const Guid& playerId) override;
    void SetCheatsEnabled(bool enabled) override;

  private:
    // Runs the call now, or after the call in progress when one is running.
    void RunExclusive(std::function<void()> call);
    // Delivers a trigger the facade made, unless the game is over.
    void Deliver(const Triggers::BaseTrigger& trigger);
    template <class TTrigger, class... Args> void DeliverNew(Args&&... args)
    {
        RunExclusive([this, trigger = TTrigger(std::forward<Args>(args)...)] { Deliver(trigger); });
    }

    bool _running = false;
    std::deque<std::function<void()>> _pending;
};

} // namespace BrimholtGameplay
