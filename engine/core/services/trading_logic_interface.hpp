#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// Bank trade ratios (2 with a port or merchant for the resource, else 3), the worth of a hand in thirds of
// a resource, and the planning of automatic trades. Nothing here stores or sends.
class ITradingLogic : public Core::ILogic
{
  public:
    // Can surplus cards (or enough development cards) cover missingResourcesCount resources?
    virtual bool CheckTradingAbility(Models::GamePlayerModel& player,
                                     const Models::Resources::ResourceWithAmountEnumerable& neededResources,
                                     int missingResourcesCount) = 0;
    virtual bool CheckTradingAbility(Models::GamePlayerModel& player,
                                     const Models::Resources::ResourceWithAmountModel& neededResource,
                                     int missingResourcesAmount) = 0;
    // The same for what the player lacks of a purchase.
    virtual bool CheckTradingAbility(StatePtr state, const Guid& playerId,
                                     const ResourceAmountList& purchaseResources) = 0;

    // Computer players, always 3 for 1: could trades of surplus cover the need?
    virtual bool CheckTradingPossibility(StatePtr state, const Guid& playerId,
                                         const ResourceAmountList& neededResources, bool tradeCultureResources) = 0;
    // Computer players: trades surplus into the hand; each needed entry keeps what was not traded for.
    virtual StatePtr SmartTrade(StatePtr state, const Guid& playerId, ResourceAmountList& neededResources) = 0;
    // Human players, at their own ratios: does the hand's surplus cover what the cost lacks?
    virtual bool IsAutoTradePossible(Models::GamePlayerModel& player, const ResourceAmountList& requiredResources) = 0;
    // Up to three distinct proposals of cards to give; none when trades cannot cover the need.
    virtual std::optional<Models::Trading::AutoTradePossibilities>
    SmartTradePlayer(StatePtr state, const Guid& playerId, const ResourceAmountList& neededResources) = 0;
};

} // namespace BrimholtGameplay
