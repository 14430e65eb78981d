#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// Every change to a hand: costs and payments, gains, random takes, bank trades, and production on a
// throw. Deductions stop at 0; whether a player can pay is asked beforehand.
class IResourcesLogic : public Core::ILogic
{
  public:
    // The cost is the development-card override for the building type, else the configured one.
    virtual bool EnoughForBuilding(StatePtr state, const Guid& playerId, const Guid& buildingConfigId) = 0;
    // Stores, then takes the cost (floored at 0) and sends the hand.
    virtual StatePtr PurchaseBuilding(StatePtr state, const Guid& playerId, const Guid& buildingConfigId) = 0;
    // Production of every player for the throw's sum, with the roll of seven first.
    virtual StatePtr ThrownDices(StatePtr state, const Models::Dice::DiceThrowModel& diceThrowModel) = 0;
    // A bank trade of the current move player; refused unless the player holds what he gives.
    virtual StatePtr ResourceTrade(StatePtr state, const contract::ResourceTradingDto& resourceTrading) = 0;
    virtual StatePtr ResourceMultiTrade(StatePtr state, const contract::ResourceMultiTradingDto& resourceTrading) = 0;
    virtual StatePtr RemoveResourcesFromPlayer(StatePtr state, Models::GamePlayerModel& player,
                                               const ResourceConfigAmountList& resources) = 0;
    virtual StatePtr AddRandomResourceToPlayer(StatePtr state, const Guid& playerId) = 0;
    // What a village on the corner would take from each land tile with a dice number, for the set-up city.
    virtual StatePtr AddCityPlacingResourcesToPlayer(StatePtr state, const Guid& playerId,
                                                     const Models::Coordinates::NodeCoordinateModel& coordinates) = 0;
    // The hand covers the military upgrade cost (the level is not looked at here).
    virtual bool AvailableUpgradeMilitary(StatePtr state, const Guid& playerId) = 0;
    // Pays the military upgrade cost, stores and sends the hand; the power is raised by the caller.
    virtual StatePtr UpgradeMilitary(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr RemoveRandomResourcesFromPlayer(StatePtr state, Models::GamePlayerModel& player, int count) = 0;
    // One unit of a kind drawn among the kinds held; the empty id when nothing is held. Stores nothing.
    virtual Guid RemoveRandomResourceFromPlayer(StatePtr state, Models::GamePlayerModel& player) = 0;
    // multiplier x the number of the player's corner tiles whose terrain yields that resource type.
    virtual StatePtr AddResourcesByTilesCountToPlayer(StatePtr state, Models::GamePlayerModel& player, int resourceType,
                                                      int multiplier) = 0;
    // Adds, counts as collected and stores; sends the hand when needEvent is set.
    virtual StatePtr AddResourcesToPlayer(StatePtr state, Models::GamePlayerModel& player,
                                          const ResourceConfigAmountList& resources, bool needEvent) = 0;
    virtual StatePtr StealRandomResources(StatePtr state, Models::GamePlayerModel& playerFrom,
                                          Models::GamePlayerModel& playerTo, int count) = 0;
    // The player's holdings of each resource of the military upgrade cost.
    virtual ResourceAmountList GetMilitaryUpgradeResources(StatePtr state, const Guid& playerId) = 0;
    virtual bool EnoughResources(const Models::Resources::ResourcesWithAmountModel& resources, StatePtr state,
                                 const Guid& playerId) = 0;
};

} // namespace BrimholtGameplay
