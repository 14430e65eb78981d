/*
 * Lists the culture tracks the bot can raise now and plays the upgrade it is handed. For each
 * track, highest level first, the cost is estimated from the configuration, then checked against
 * the player's resources, the trading rules if permitted, and the culture rules. A track that
 * passes becomes a sequence of one upgrade step, with a trade step ahead of it when the resources
 * are not at hand.
 */
#include "engine/bots/b1/bot1_culture_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/models/models.hpp"

#include <algorithm>
#include <stdexcept>

namespace BrimholtGameplay {

Bot1CultureLogic::Bot1CultureLogic(std::shared_ptr<Core::IBrimholtConfigService> config,
                                   std::shared_ptr<IResourcesLogic> resources, std::shared_ptr<ITradingLogic> trading,
                                   std::shared_ptr<ICultureLogic> culture)
    : config_(std::move(config)), resources_(std::move(resources)), trading_(std::move(trading)),
      culture_(std::move(culture))
{
}

std::vector<Bot1CultureLogic::CultureTier>
Bot1CultureLogic::CreateCultureTiersList(const Models::GamePlayerModel& player)
{
    std::vector<CultureTier> tiers{{player.CulturePolitics, BrimholtCultureType::Politics},
                                   {player.CultureCommerce, BrimholtCultureType::Commerce},
                                   {player.CultureScience, BrimholtCultureType::Science}};
    // Stability keeps the listed order for equal levels: Politics 1, Commerce 2, Science 2 come
    // out as Commerce, Science, Politics.
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const CultureTier& a, const CultureTier& b) { return a.first > b.first; });
    return tiers;
}

// Throws when the configuration has no culture section, so planning upgrades relies on that
// section being present.
Guid Bot1CultureLogic::GetUpgradeResource(BrimholtCultureType track) const
{
    const auto& config = config_->GetConfig();
    if (!config.CultureConfig) {
        throw std::invalid_argument("Culture config not found");
    }
    return UpgradeResourceOf(*config.CultureConfig, track);
}

Guid Bot1CultureLogic::UpgradeResourceOf(const contract::CultureConfigDto& culture, BrimholtCultureType track)
{
    switch (track) {
    case BrimholtCultureType::Science:
        return culture.ScienceUpgradeResource;
    case BrimholtCultureType::Commerce:
        return culture.CommerceUpgradeResource;
    case BrimholtCultureType::Politics:
        return culture.PoliticsUpgradeResource;
    }
    // Reached only by a value outside the three tracks, as each case above returns.
    throw std::out_of_range("cultureType");
}

Models::Resources::ResourcesWithAmountModel Bot1CultureLogic::GetUpgradeResourceWithAmount(BrimholtCultureType track,
                                                                                           std::int32_t level) const
{
    Models::Resources::ResourcesWithAmountModel cost;
    // A track at level 0 is estimated at 1 unit, one at level 2 at 3 units.
    cost.Resources.push_back({GetUpgradeResource(track), level + 1});
    return cost;
}

std::vector<Bot1OrderedActions> Bot1CultureLogic::ListOfPossibleCultureActions(StatePtr state, const Guid& playerId,
                                                                               bool tradingAllowed)
{
    auto& player = state->GetPlayerById(playerId);
    std::vector<Bot1OrderedActions> sequences;
    for (const auto& [level, track] : CreateCultureTiersList(player)) {
        const auto cost = GetUpgradeResourceWithAmount(track, level);
        const bool direct = resources_->EnoughResources(cost, state, playerId);
        // Trading is asked about only when the resources fall short and the caller permits it;
        // with tradingAllowed false a track must be payable outright.
        const bool payable =
            direct || (tradingAllowed && trading_->CheckTradingPossibility(state, playerId, cost.Resources, true));
        // The rules are asked about the level to be reached, not the present one.
        const bool allowed = culture_->CultureUpgradeRulesSatisfied(state, player, track, level + 1);
        if (!allowed || !payable) {
            continue;
        }
        Bot1ActionList actions;
        // The trade goes in ahead of the upgrade because steps are played in list order.
        if (!direct) {
            auto trade = std::make_shared<Bot1TradeAction>();
            trade->NeededResources = cost.Resources;
            actions.push_back(std::move(trade));
        }
        auto upgrade = std::make_shared<Bot1CultureAction>();
        upgrade->CultureType = track;
        actions.push_back(std::move(upgrade));
        sequences.push_back(Bot1OrderedActions::Of(std::move(actions)));
    }
    return sequences;
}

Models::BrimholtStateOperation Bot1CultureLogic::PlayCultureAction(StatePtr state, const Guid& playerId,
                                                                   const Bot1CultureAction& action)
{
    // The player must be fetched before the state is moved into the call below; afterwards this
    // pointer can no longer be relied on.
    auto& player = state->GetPlayerById(playerId);
    return culture_->UpgradeCulture(std::move(state), player, action.CultureType);
}

} // namespace BrimholtGameplay
