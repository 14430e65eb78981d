#pragma once

#include "engine/core/manager/initialized_game.hpp"
#include "engine/core/services/logic.hpp"
#include "engine/core/services/service_types.hpp"
#include "engine/core/triggers/trigger_types.hpp"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace BrimholtGameplay::Triggers {
class BaseTrigger;
}

namespace BrimholtGameplay {

// The rules engine as a host sees it, one object per game. No operation answers with a game result: every
// effect reaches the players as events through the host's event service, and a request the current phase
// does not handle is dropped. Each call runs its trigger chain to the end before it returns.
class IBrimholtLogicManager
{
  public:
    virtual ~IBrimholtLogicManager() = default;

    virtual StatePtr GetBrimholtStateAsync() = 0;
    virtual void DisablePlayer(const Guid& playerId) = 0;
    virtual void ForceMovePlayer(const Guid& playerId, bool isAfk) = 0;
    virtual void ReconnectPlayer(const Guid& playerId, const std::string& connectionId) = 0;
    virtual void SetPlayerOnline(const Guid& playerId, bool online) = 0;
    virtual void UpdateSilentState(StatePtr state) = 0;
    virtual void AddLogic(std::type_index interfaceType, std::shared_ptr<Core::ILogic> instance) = 0;
    virtual void InitializeGameAsync(const InitializedGame& initializedGame) = 0;
    virtual void JoinPlayerAsync(const GamePlayerJoinDto& playerJoinDto) = 0;
    virtual void LeavePlayerAsync(const Guid& playerId) = 0;
    virtual void PlaceBuilding(const Guid& playerId, const Guid& buildingConfigId,
                               const NodeCoordinateDto& coordinate) = 0;
    virtual void ThrowDice(const Guid& playerId) = 0;
    virtual void StartGame() = 0;
    virtual void UpgradeCulture(const Guid& playerId, BrimholtCultureType cultureType) = 0;
    virtual void PlaceRoad(const Guid& playerId, const RoadCoordinateDto& coordinate) = 0;
    virtual void PlaceBridge(const Guid& playerId, const RoadCoordinateDto& coordinate) = 0;
    // Names no player: it ends the current player's turn.
    virtual void PlayerRoundComplete() = 0;
    virtual void GetAvailableBuildingPlace(const Guid& playerId, const Guid& buildingConfigId) = 0;
    virtual void GetAllAvailableBuildingsPlace(const Guid& playerId) = 0;
    virtual void ResourceTrade(const Guid& playerId, const ResourceTradingDto& resourceTradingDto) = 0;
    virtual void ResourceMultiTrade(const Guid& playerId, const ResourceMultiTradingDto& tradeModelDto) = 0;
    virtual void UpgradeMilitary(const Guid& playerId) = 0;
    virtual void PlaceRaid(const RaidDto& raidDto) = 0;
    virtual void GetAvailableRaidPlaces(const Guid& playerId) = 0;
    virtual void PublishCheat(CheatType type, const std::string& payload) = 0;
    virtual void ResourceDiscard(const Guid& currentPlayerId,
                                 const std::vector<ResourceWithAmountConfigDto>& resources) = 0;
    virtual void GetPlayerRaidedPlaces(const Guid& playerId) = 0;
    virtual void RemoveRaidManually(const Guid& playerId, const Guid& hexId) = 0;
    // Delivers a trigger, one at a time like every call here: the player operations a host builds from its players'
    // typed records, and the delayed triggers the engine asked the host to schedule. A null trigger does nothing.
    virtual void ProcessCommand(std::shared_ptr<const Triggers::BaseTrigger> trigger) = 0;
    virtual void ForceFinish() = 0;
    // Names no player: it answers for the current player.
    virtual void GetAutoTradeData(const std::vector<ResourceWithAmountModel>& requiredResources) = 0;
    virtual void UseDevCard(const Guid& playerId, const Guid& cardId, const std::string& payloadJson) = 0;
    virtual void GetGameStats(const Guid& playerId) = 0;

    // Testers' cheats act only when the host has switched them on (off by default).
    virtual void SetCheatsEnabled(bool enabled) = 0;

    template <class Key> void AddLogic(std::shared_ptr<Key> instance)
    {
        AddLogic(typeid(Key), std::static_pointer_cast<Core::ILogic>(std::move(instance)));
    }
};

} // namespace BrimholtGameplay
