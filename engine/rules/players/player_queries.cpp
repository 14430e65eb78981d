/*
 * Answers questions about one player from const records and changes nothing, so the calls need no
 * set order. CanUpgradeCulture runs the whole culture check: it reads the level, compares the held
 * commodity with the price, and only then leaves buildings and metropolis to
 * CultureUpgradeRulesSatisfied. That rule may need a second player, the metropolis holder, and
 * gets him through the caller's lookup. MissingResources and HoldsAll compare a hand with a cost,
 * one listing the gaps, the other giving yes or no.
 */
#include "engine/rules/players/player_queries.hpp"

#include "engine/rules/support/player_rules.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace BrimholtGameplay {

using Models::GamePlayerModel;

bool PlayerQueries::HasBuildingOfType(const GamePlayerModel& player, BuildingType type)
{
    // Empty pointers in the list are passed over, so they never match a type.
    return std::any_of(player.Buildings.begin(), player.Buildings.end(),
                       [type](const auto& building) { return building && building->BuildingType == type; });
}

int PlayerQueries::CultureLevel(const GamePlayerModel& player, BrimholtCultureType type)
{
    switch (type) {
    case BrimholtCultureType::Science:
        return player.CultureScience;
    case BrimholtCultureType::Commerce:
        return player.CultureCommerce;
    case BrimholtCultureType::Politics:
        return player.CulturePolitics;
    }
    // Reached when a number outside the three tracks was cast to the enum; the message carries
    // that number.
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'type') Actual value was " +
        std::to_string(static_cast<int>(type)) + ".");
}

std::int64_t PlayerQueries::CultureUpgradeCost(const GamePlayerModel& player, BrimholtCultureType type,
                                               int costAdditional)
{
    // Widened before the addition, so a large costAdditional cannot overflow. Level 2 with
    // costAdditional 1 gives 3; a crane reducing by 1 brings it to 2.
    std::int64_t cost = static_cast<std::int64_t>(CultureLevel(player, type)) + costAdditional;
    for (const auto& modifier : player.DevCardModifiers) {
        if (const auto* crane = dynamic_cast<const Models::DevCards::DevCardModifierCrane*>(modifier.get())) {
            cost -= crane->CostReduction;
            // Further cranes do not add up: the search ends at the first one.
            break;
        }
    }
    return cost;
}

bool PlayerQueries::CultureUpgradeRulesSatisfied(const GamePlayerModel& player, BrimholtCultureType type,
                                                 int upgradedLevel, const Models::Building::MetropolisModel* metropolis,
                                                 const PlayerLookup& findPlayer)
{
    if (upgradedLevel > CultureProvider::MaxLevel) {
        return false;
    }
    // City and metropolis are separate building types, so this is false for a player whose only
    // such building is a metropolis.
    const bool hasCity = HasBuildingOfType(player, BuildingType::City);
    if (upgradedLevel < CultureProvider::FirstMetropolisLevel) {
        return hasCity || HasBuildingOfType(player, BuildingType::Metropolis);
    }
    if (metropolis != nullptr) {
        if (metropolis->PlayerId == player.PlayerId) {
            return true;
        }
        // The lookup runs only when somebody else holds the metropolis. A null answer counts as no
        // holder at that level, and the city decides.
        const GamePlayerModel* holder = findPlayer(metropolis->PlayerId);
        // With the holder at level 5, another player may reach 4 or 5 without a city, but needs
        // one for 6.
        if (holder != nullptr && CultureLevel(*holder, type) >= upgradedLevel) {
            return true;
        }
    }
    return hasCity;
}

bool PlayerQueries::CanUpgradeCulture(const GamePlayerModel& player, BrimholtCultureType type, std::int64_t held,
                                      int costAdditional, const Models::Building::MetropolisModel* metropolis,
                                      const PlayerLookup& findPlayer)
{
    const int level = CultureLevel(player, type);
    // The top level is tested first, so no price is worked out there. At level 3 with
    // costAdditional 1 and no crane the price is 4, and holding 3 fails.
    if (level >= CultureProvider::MaxLevel || held < CultureUpgradeCost(player, type, costAdditional)) {
        return false;
    }
    return CultureUpgradeRulesSatisfied(player, type, level + 1, metropolis, findPlayer);
}

bool PlayerQueries::MilitaryNeedsBarracks(const GamePlayerModel& player)
{
    return player.MilitaryPower >= CultureProvider::FirstBuildingLevel && !player.HasBarracks();
}

ResourceAmountList PlayerQueries::MissingResources(const ResourceAmountList& hand, const ResourceAmountList& needed)
{
    ResourceAmountList missing;
    for (const auto& need : needed) {
        const auto held = std::find_if(hand.begin(), hand.end(),
                                       [&](const auto& entry) { return entry.ResourceId == need.ResourceId; });
        // Outside input may hold any amount: the difference is taken wide and capped, never wrapped.
        const std::int64_t lack = static_cast<std::int64_t>(need.Amount) - (held == hand.end() ? 0 : held->Amount);
        // Needing 3 and holding 5 gives -2 and adds no entry, so an empty result means that no row
        // lacks anything. A resource absent from the hand counts as 0.
        if (lack > 0) {
            missing.push_back({need.ResourceId, static_cast<std::int32_t>(std::min<std::int64_t>(
                                                    lack, std::numeric_limits<std::int32_t>::max()))});
        }
    }
    return missing;
}

bool PlayerQueries::HoldsAll(const GamePlayerModel& player, const ResourceConfigAmountList& cost)
{
    // An empty cost is met by every player.
    return std::all_of(cost.begin(), cost.end(),
                       [&](const auto& row) { return RuleSupport::Held(player, row.ResourceId) >= row.Amount; });
}

} // namespace BrimholtGameplay
