// The alternative computer player's culture, military and raids.

#include "engine/bots/b0/bot0_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/bots/b1/bot1_culture_logic.hpp"
#include "engine/bots/b1/bot1_raid_logic.hpp"
#include "engine/core/models/models.hpp"

#include <algorithm>
#include <stdexcept>

namespace BrimholtGameplay {

namespace {

// Looks for pieces of type City only; one already raised to a metropolis does not count.
bool HasCity(const Models::GamePlayerModel& player)
{
    return std::any_of(player.Buildings.begin(), player.Buildings.end(),
                       [](const auto& piece) { return piece->BuildingType == BuildingType::City; });
}

Guid Commodity(const contract::BrimholtConfigDto& config, BrimholtCultureType track)
{
    if (!config.CultureConfig) {
        throw std::out_of_range("cultureType");
    }
    return Bot1CultureLogic::UpgradeResourceOf(*config.CultureConfig, track);
}

// True when the metropolis level is at most two above the given level: 4 against 2 passes, 4
// against 1 does not. A metroLevel of -1 rules it out and needs its own test, since the
// subtraction alone would let it pass.
bool MetropolisWithinReach(std::int32_t metroLevel, std::int32_t level)
{
    return metroLevel != -1 && metroLevel - level <= 2;
}

} // namespace

// Level 2 always passes, while 0 and anything above 5 never do. The other levels need a city and a
// metropolis level less than three above: level 3 against 5 gives 2 and passes, level 1 against 4
// gives 3 and fails.
bool Bot0Logic::IsUpgradeAvailable(std::int32_t level, std::int32_t metroLevel, bool hasCity)
{
    if (level == 0 || level > 5) {
        return false;
    }
    return level == 2 || (metroLevel - level < 3 && metroLevel != -1 && hasCity);
}

bool Bot0Logic::CanTrade(StatePtr state, const Guid& playerId, const Guid& commodity, std::int32_t amount)
{
    return trading_->CheckTradingPossibility(std::move(state), playerId, ResourceAmountList{{commodity, amount}}, true);
}

// Tries the larger amount first when a metropolis is within reach, then a smaller one for level 2
// alone. At level 2 with a metropolis level of 4 it asks for 7 and, failing that, for 3; at level
// 3 it asks only for 9.
bool Bot0Logic::CanTradeResource(StatePtr state, const Guid& playerId, const Guid& commodity, std::int32_t metroLevel,
                                 std::int32_t level)
{
    if (MetropolisWithinReach(metroLevel, level) && CanTrade(state, playerId, commodity, 2 * level + 3)) {
        return true;
    }
    return level == 2 && CanTrade(state, playerId, commodity, level + 1);
}

bool Bot0Logic::AnyUpgradeAvailable(StatePtr state, const Guid& playerId)
{
    auto& player = state->GetPlayerById(playerId);
    for (const auto track :
         {BrimholtCultureType::Commerce, BrimholtCultureType::Politics, BrimholtCultureType::Science}) {
        if (culture_->AvailableUpgradeCulture(state, player, track)) {
            return true;
        }
    }
    return false;
}

bool Bot0Logic::AvailableCulture(StatePtr state, const Guid& playerId)
{
    // An upgrade that needs no trade settles the answer before any trade is worked out.
    if (AnyUpgradeAvailable(state, playerId)) {
        return true;
    }
    auto& player = state->GetPlayerById(playerId);
    const auto& config = config_->GetConfig();
    for (const auto& [level, track] : Bot1CultureLogic::CreateCultureTiersList(player)) {
        const auto metroLevel = culture_->GetMetroAchievementLevel(state, playerId, track);
        const bool hasCity = HasCity(player);
        // Must stay the same test as in PlayCultureAction; otherwise a track reported as available
        // here could be skipped when it is played.
        if ((level == 3 && !hasCity) || !IsUpgradeAvailable(level, metroLevel, hasCity)) {
            continue;
        }
        if (CanTradeResource(state, playerId, Commodity(config, track), metroLevel, level)) {
            return true;
        }
    }
    return false;
}

// Makes at most one upgrade per call, going through the tracks in the order of
// CreateCultureTiersList. Each track is first tried as it stands; only if that fails is a trade
// considered.
StatePtr Bot0Logic::PlayCultureAction(StatePtr state, const Guid& playerId)
{
    if (!AvailableCulture(state, playerId)) {
        return state;
    }
    auto& player = state->GetPlayerById(playerId);
    const auto& config = config_->GetConfig();
    for (const auto& [level, track] : Bot1CultureLogic::CreateCultureTiersList(player)) {
        const auto metroLevel = culture_->GetMetroAchievementLevel(state, playerId, track);
        // The attempt doubles as the test: success ends the turn's culture play, failure leads on
        // to the trade for the same track.
        if (culture_->UpgradeCulture(state, state->GetPlayerById(playerId), track).Success()) {
            break;
        }
        const bool hasCity = HasCity(state->GetPlayerById(playerId));
        if ((level == 3 && !hasCity) || !IsUpgradeAvailable(level, metroLevel, hasCity)) {
            continue;
        }
        const Guid commodity = Commodity(config, track);
        if (!CanTradeResource(state, playerId, commodity, metroLevel, level)) {
            continue;
        }
        // A bank trade towards the amount the reach test asked for, then the upgrade once more.
        const std::int32_t amount = MetropolisWithinReach(metroLevel, level) ? 2 * level + 3 : level + 1;
        state = Trade(state, playerId, ResourceAmountList{{commodity, amount}});
        culture_->UpgradeCulture(state, state->GetPlayerById(playerId), track);
        // Stops after one trade whatever the second attempt brought, so resources are not traded
        // away for several tracks in one call.
        break;
    }
    return state;
}

// Says no while the realm is stronger than the barbarians: 5 barbarians against 6 stops here, 5
// against 5 goes on. After that an upgrade the player can make directly is enough.
bool Bot0Logic::AvailableMilitary(StatePtr state, const Guid& playerId)
{
    const auto realm = barbarians_->GetRealmStrength(state);
    const auto& player = state->GetPlayerById(playerId);
    if (barbarians_->GetBarbariansStrength(state) < realm) {
        return false;
    }
    const auto lowest =
        std::min_element(state->Players.begin(), state->Players.end(), [](const auto& a, const auto& b) {
            return a.MilitaryPower < b.MilitaryPower;
        })->MilitaryPower;
    if (players_->AvailableUpgradeMilitary(state, playerId)) {
        return true;
    }
    // Trading for military is left to players with the lowest power, ties included. With powers 2,
    // 2 and 4 the first two may trade, the third may not.
    if (player.MilitaryPower == lowest) {
        return trading_->CheckTradingPossibility(
            state, playerId, Bot1TradeLogic::ResourcesListFromDto(config_->MilitaryUpgradeResources()), true);
    }
    return false;
}

StatePtr Bot0Logic::PlayMilitaryAction(StatePtr state, const Guid& playerId)
{
    if (!players_->AvailableUpgradeMilitary(state, playerId)) {
        state = Trade(state, playerId, Bot1TradeLogic::ResourcesListFromDto(config_->MilitaryUpgradeResources()));
    }
    // The trade may fall short, and an upgrade pays nothing below zero: only an allowed one is made.
    return players_->UpgradeMilitaryIfAvailable(state, playerId);
}

bool Bot0Logic::AvailableRaid(StatePtr state, const Guid& playerId)
{
    // The exact opposite of the condition in AvailableMilitary: a raid needs the realm to be
    // stronger by at least one, so for the same strengths only one of the two actions can be open.
    if (barbarians_->GetRealmStrength(state) >= barbarians_->GetBarbariansStrength(state) + 1) {
        return raids_->AvailableSetRaid(state, playerId);
    }
    return false;
}

// Raids the first available place and passes along the players who have a building on that tile.
// Throws when there is no place, so AvailableRaid should have answered true for this state.
StatePtr Bot0Logic::PlayRaidAction(StatePtr state, const Guid& playerId)
{
    const auto places = raids_->GetAvailableRaidPlaces(state, playerId);
    if (places.empty()) {
        throw std::invalid_argument("Sequence contains no elements");
    }
    // Pointers into state->Players, valid only while that list is unchanged; they are used up in
    // building the raid model before SetRaid runs.
    std::vector<const Models::GamePlayerModel*> atTile;
    for (const auto& player : state->Players) {
        const bool there = std::any_of(player.Buildings.begin(), player.Buildings.end(), [&](const auto& piece) {
            if (!piece->NodeCoordinate) {
                return false;
            }
            return std::any_of(piece->NodeCoordinate->AttachedHexes.begin(), piece->NodeCoordinate->AttachedHexes.end(),
                               [&](const auto& pair) { return pair.second == places.front(); });
        });
        if (there) {
            atTile.push_back(&player);
        }
    }
    return raids_->SetRaid(state, Bot1RaidLogic::CreateRaidModel(playerId, places.front(), atTile));
}

} // namespace BrimholtGameplay
