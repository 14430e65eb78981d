#pragma once

#include "engine/core/models/models.hpp"
#include "engine/core/services/trading_logic_interface.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace BrimholtGameplay::Core {
class IBrimholtConfigService;
}

namespace BrimholtGameplay {

class IBuildingLogic;

// Bank trade ratios, the worth of a hand in thirds of a resource, and automatic trade planning. Nothing here
// stores or sends.
class TradingLogic final : public ITradingLogic
{
  public:
    // A resource held above this is surplus for computer players.
    int MaxResourceCount = 10;

    void Initialize(Core::IBrimholtLogicProvider& provider) override;
    // For an instance outside the engine (the client's screens): learns the random resource from the
    // configuration, so that it never counts as surplus there either.
    void Configure(const contract::BrimholtConfigDto& config);

    bool CheckTradingAbility(Models::GamePlayerModel& player,
                             const Models::Resources::ResourceWithAmountEnumerable& neededResources,
                             int missingResourcesCount) override;
    bool CheckTradingAbility(Models::GamePlayerModel& player,
                             const Models::Resources::ResourceWithAmountModel& neededResource,
                             int missingResourcesAmount) override;
    bool CheckTradingAbility(StatePtr state, const Guid& playerId,
                             const ResourceAmountList& purchaseResources) override;
    bool CheckTradingPossibility(StatePtr state, const Guid& playerId, const ResourceAmountList& neededResources,
                                 bool tradeCultureResources) override;
    StatePtr SmartTrade(StatePtr state, const Guid& playerId, ResourceAmountList& neededResources) override;
    bool IsAutoTradePossible(Models::GamePlayerModel& player, const ResourceAmountList& requiredResources) override;
    std::optional<Models::Trading::AutoTradePossibilities>
    SmartTradePlayer(StatePtr state, const Guid& playerId, const ResourceAmountList& neededResources) override;

    // The common check: enough development cards, or enough surplus at the player's ratios.
    bool CheckTradingAbility(const Models::GamePlayerModel& player, const ResourceAmountList& neededResources,
                             int missingResourcesCount) const;
    static int GetRealResourceValue(int value, int ratio);
    static int GetOriginalResourceValue(int realValue, int ratio);

  private:
    static ResourceAmountList FindMissingResources(const ResourceAmountList& playerResources,
                                                   const ResourceAmountList& neededResources);
    bool CheckTradingAbilityPlayer(const Models::GamePlayerModel& player, const ResourceAmountList& neededResources,
                                   int missingResourcesCount) const;
    bool IsRandomResource(const Guid& resourceId) const { return randomResource_ && *randomResource_ == resourceId; }
    // Indices into the player's hand of the entries a computer player may trade away, leaving out those holding
    // fewer than `minimum` cards (but not fewer than none).
    std::vector<std::size_t> SurplusOf(StatePtr state, const Models::GamePlayerModel& player,
                                       const ResourceAmountList& neededResources, int minimum = 0);
    // Whether a surplus entry may pay, at the ratio, for the need of another resource.
    bool Tradable(const Models::Resources::ResourceWithAmountModel& surplus, const Guid& needId, int tradeRatio,
                  const ResourceAmountList& neededResources) const;
    std::vector<Guid> GetCultureResourcesGuids() const;
    Models::Trading::AutoTradeOption GenerateAutoTradeOption(const Models::GamePlayerModel& player,
                                                             const ResourceAmountList& order,
                                                             const ResourceAmountList& neededResources,
                                                             int requiredResourceTotal) const;

    std::shared_ptr<IBuildingLogic> building_;
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::optional<Guid> randomResource_;
};

} // namespace BrimholtGameplay
