/*
 * Carries the figures of a barbarian attack and of a game's standings, both during play and at its
 * end. Four outer records, one for each attack outcome and one for each kind of statistics, hold
 * lists of the small per-player records, which refer to players by Guid only. The order inside
 * BH_RECORD is the wire position counted from 0, so similar records are not interchangeable.
 * Counts start at 0, which means a field that was never filled looks like a real zero.
 */
#pragma once
// Barbarian attack outcomes and game statistics.
#include <cstdint>
#include <optional>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/player_records.hpp"
#include "contract/value/flat_map.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/nullable.hpp"

namespace contract {

// One entry of the PlayerMilitaries list that both attack outcomes carry.
struct PlayerMilitaryDto
{
    Guid PlayerId;
    std::int32_t MilitaryPower = 0;

    BH_RECORD(PlayerMilitaryDto, BH_F(PlayerId), BH_F(MilitaryPower));
};

// A player rewarded with a development card after the realm repelled an attack.
struct BarbarianRewardDto
{
    Guid PlayerId;
    Nullable<DevCardDto> DevCard;

    BH_RECORD(BarbarianRewardDto, BH_F(PlayerId), BH_F(DevCard));
};

struct BarbarianWinnerDto
{
    Guid PlayerId;
    std::int32_t VictoryPoints = 0; // after the point was added

    BH_RECORD(BarbarianWinnerDto, BH_F(PlayerId), BH_F(VictoryPoints));
};

// A city razed by the barbarians.
struct PlayerBuildingDto
{
    Guid PlayerId;
    Guid RazedCityId;
    std::int32_t PlayerVictoryPoints = 0; // the owner's, afterwards

    BH_RECORD(PlayerBuildingDto, BH_F(PlayerId), BH_F(RazedCityId), BH_F(PlayerVictoryPoints));
};

// The realm has beaten the barbarians. There is no strength-after of the barbarians: position 2 is the realm's.
struct BarbariansLoseDto
{
    std::int32_t BarbariansStrength = 0;
    std::int32_t RealmStrength = 0;
    std::int32_t RealmStrengthAfter = 0;
    // Position 3 here but 4 in BarbariansWinDto, which has one more strength value ahead of it.
    Nullable<std::vector<PlayerMilitaryDto>> PlayerMilitaries;
    Nullable<std::vector<BarbarianRewardDto>> Rewards;
    // With military powers 5, 4 and 3 the first player is the winner; with 5, 5 and 3 there is
    // none, so test for a value before use.
    std::optional<BarbarianWinnerDto> Winner; // absent when several share the highest military

    BH_RECORD(BarbariansLoseDto, BH_F(BarbariansStrength), BH_F(RealmStrength), BH_F(RealmStrengthAfter),
              BH_F(PlayerMilitaries), BH_F(Rewards), BH_F(Winner));
};

// The barbarians have beaten the realm.
struct BarbariansWinDto
{
    std::int32_t BarbariansStrength = 0;
    std::int32_t RealmStrength = 0;
    // Takes position 2, where BarbariansLoseDto has the realm's strength; decoding one outcome as
    // the other would mix up the two sides.
    std::int32_t BarbariansStrengthAfter = 0;
    std::int32_t RealmStrengthAfter = 0;
    Nullable<std::vector<PlayerMilitaryDto>> PlayerMilitaries;
    Nullable<std::vector<PlayerBuildingDto>> RazedCities;

    BH_RECORD(BarbariansWinDto, BH_F(BarbariansStrength), BH_F(RealmStrength), BH_F(BarbariansStrengthAfter),
              BH_F(RealmStrengthAfter), BH_F(PlayerMilitaries), BH_F(RazedCities));
};

// A player's standing while the game runs. TotalResources is a single number, whereas
// PlayerGameCompleteStatsDto lists amounts by resource.
struct PlayerGameCurrentStatsDto
{
    Guid PlayerId;
    std::int32_t VictoryPoints = 0;
    std::int32_t Ports = 0;
    std::int32_t LongestRoute = 0;
    std::int32_t MilitaryPower = 0;
    std::int32_t CultureScience = 0;
    std::int32_t CultureCommerce = 0;
    std::int32_t CulturePolitics = 0;
    std::int32_t DevCards = 0;
    std::int32_t TotalResources = 0;
    std::int32_t SafeHand = 0;
    std::int32_t Placement = 0;

    BH_RECORD(PlayerGameCurrentStatsDto, BH_F(PlayerId), BH_F(VictoryPoints), BH_F(Ports), BH_F(LongestRoute),
              BH_F(MilitaryPower), BH_F(CultureScience), BH_F(CultureCommerce), BH_F(CulturePolitics), BH_F(DevCards),
              BH_F(TotalResources), BH_F(SafeHand), BH_F(Placement));
};

struct GameCurrentStatsDto
{
    Nullable<std::vector<PlayerGameCurrentStatsDto>> Stats;
    // One map for the whole game: throws of 3+4, 6+1 and 2+2 give 7 a count of 2 and 4 a count of
    // 1.
    Nullable<FlatMap<std::int32_t, std::int32_t>> DiceThrowsStats; // dice sum to the number of throws with it

    BH_RECORD(GameCurrentStatsDto, BH_F(Stats), BH_F(DiceThrowsStats));
};

// A player's final tally. It shares several field names with PlayerGameCurrentStatsDto but not
// their positions: Placement is at 15 here and at 11 there, and Ports at 7 instead of 2.
struct PlayerGameCompleteStatsDto
{
    Guid PlayerId;
    std::int32_t VictoryPoints = 0;
    std::int32_t Villages = 0;
    std::int32_t Cities = 0;
    std::int32_t RoadsBridges = 0;
    std::int32_t Military = 0;
    std::int32_t Metros = 0;
    std::int32_t Ports = 0;
    std::int32_t SelfSevenRolls = 0;
    std::int32_t Discards = 0;
    std::int32_t DevCards = 0;
    std::int32_t Raids = 0;
    std::int32_t Raided = 0;
    std::int32_t Trades = 0;
    Nullable<std::vector<ResourceWithAmountConfigDto>> Resources; // collected over the game
    std::int32_t Placement = 0;                                   // 1 for the winner
    // Kept for each player here, while GameCurrentStatsDto has a single map beside its player
    // list.
    Nullable<FlatMap<std::int32_t, std::int32_t>> DiceThrowsStats;

    BH_RECORD(PlayerGameCompleteStatsDto, BH_F(PlayerId), BH_F(VictoryPoints), BH_F(Villages), BH_F(Cities),
              BH_F(RoadsBridges), BH_F(Military), BH_F(Metros), BH_F(Ports), BH_F(SelfSevenRolls), BH_F(Discards),
              BH_F(DevCards), BH_F(Raids), BH_F(Raided), BH_F(Trades), BH_F(Resources), BH_F(Placement),
              BH_F(DiceThrowsStats));
};

// GameCompleteEvent holds this record in a field that is also called Stats, and both levels are
// Nullable, so a reader has to check the event's field and then this list.
struct GameCompleteStatsDto
{
    Nullable<std::vector<PlayerGameCompleteStatsDto>> Stats;

    BH_RECORD(GameCompleteStatsDto, BH_F(Stats));
};

} // namespace contract
