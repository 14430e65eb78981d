#pragma once
// Questions about one player that the rules ask and the client's picture of the game asks too, answered from const
// records so that both read one rule: the culture ladder, the military limit and what a cost still lacks.
#include "engine/core/models/models.hpp"
#include "engine/core/services/rule_service_types.hpp"

#include <cstdint>
#include <functional>

namespace BrimholtGameplay {

// Levels and limits of the culture tracks.
struct CultureProvider
{
    static constexpr int MaxLevel = 6;
    static constexpr int FirstMetropolisLevel = 4;
    static constexpr int FirstBuildingLevel = 3;
};

class PlayerQueries
{
  public:
    // A player of the game by id; null when there is none. Asked only when a rule needs that player.
    using PlayerLookup = std::function<const Models::GamePlayerModel*(const Guid& playerId)>;

    static bool HasBuildingOfType(const Models::GamePlayerModel& player, BuildingType type);

    // The player's level on the track; std::out_of_range for a value outside the three.
    static int CultureLevel(const Models::GamePlayerModel& player, BrimholtCultureType type);
    // The commodity price of the next level: the level plus costAdditional (1 as the rules charge it; the card that
    // asks for the discounted price passes 0), less the reduction of the player's first crane.
    static std::int64_t CultureUpgradeCost(const Models::GamePlayerModel& player, BrimholtCultureType type,
                                           int costAdditional = 1);
    // Whether the rules allow the player to reach upgradedLevel. Below the metropolis levels he needs a city or a
    // metropolis. From them on he needs nothing more when he holds the track's metropolis (null: nobody does) or
    // when its holder already stands at that level (the metropolis stays where it is); else a city to turn into it.
    static bool CultureUpgradeRulesSatisfied(const Models::GamePlayerModel& player, BrimholtCultureType type,
                                             int upgradedLevel, const Models::Building::MetropolisModel* metropolis,
                                             const PlayerLookup& findPlayer);
    // Below the top level, held of the track's commodity pays the price, and the rules allow the next level.
    static bool CanUpgradeCulture(const Models::GamePlayerModel& player, BrimholtCultureType type, std::int64_t held,
                                  int costAdditional, const Models::Building::MetropolisModel* metropolis,
                                  const PlayerLookup& findPlayer);

    // From the first culture-building level on, a further military upgrade needs barracks.
    static bool MilitaryNeedsBarracks(const Models::GamePlayerModel& player);

    // What the hand lacks of each needed entry, in the needed order, reading the hand's first entry of a resource.
    static ResourceAmountList MissingResources(const ResourceAmountList& hand, const ResourceAmountList& needed);
    // The hand holds at least every entry's amount.
    static bool HoldsAll(const Models::GamePlayerModel& player, const ResourceConfigAmountList& cost);
};

} // namespace BrimholtGameplay
