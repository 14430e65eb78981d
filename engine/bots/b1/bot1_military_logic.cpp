/*
 * Weighs the bot's military against the barbarians and the other players, and builds and plays the
 * upgrade. MilitaryShouldBePriority decides whether the upgrade is the aim, leaning on the static
 * helpers for the barbarians' distance, the weakest city owners and the strongest active players.
 * ListOfPossibleMilitaryActions turns the upgrade into a candidate, with a trade ahead of it when
 * the bot cannot pay directly, and PlayMilitaryAction carries it out. The class holds just its
 * services, so each answer is worked out afresh from the state passed in.
 */
#include "engine/bots/b1/bot1_military_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/models/models.hpp"

#include <algorithm>

namespace BrimholtGameplay {

namespace {

bool OwnsCity(const Models::GamePlayerModel& player)
{
    return std::any_of(player.Buildings.begin(), player.Buildings.end(),
                       [](const auto& piece) { return piece->BuildingType == BuildingType::City; });
}

bool IsAmong(const std::vector<const Models::GamePlayerModel*>& players, const Guid& playerId)
{
    return std::any_of(players.begin(), players.end(), [&](const auto* p) { return p->PlayerId == playerId; });
}

} // namespace

Bot1MilitaryLogic::Bot1MilitaryLogic(std::shared_ptr<IBarbariansLogic> barbarians,
                                     std::shared_ptr<IPlayersLogic> players, std::shared_ptr<IResourcesLogic> resources,
                                     std::shared_ptr<Core::IBrimholtConfigService> config,
                                     std::shared_ptr<ITradingLogic> trading)
    : barbarians_(std::move(barbarians)), players_(std::move(players)), resources_(std::move(resources)),
      config_(std::move(config)), trading_(std::move(trading))
{
}

// The cap is 3 without barracks and 99 with them. Reaching it counts as maxed, which rules the
// upgrade out both as an aim and as a candidate.
bool Bot1MilitaryLogic::MilitaryPowerMaxed(const Models::BrimholtStateModel& state, const Guid& playerId)
{
    const auto& player = state.GetPlayerById(playerId);
    return player.MilitaryPower >= (player.HasBarracks() ? HIGH_MAX_MILITARY : LOW_MAX_MILITARY);
}

std::int32_t Bot1MilitaryLogic::GetBarbarianDistance(const Models::BrimholtStateModel& state)
{
    return 8 - state.BarbarianStep;
}

// Close means that the steps left do not exceed the number of players: with four players, from
// step 4 on.
bool Bot1MilitaryLogic::IsBarbarianClose(const Models::BrimholtStateModel& state)
{
    return state.BarbarianStep >= 8 - static_cast<std::int32_t>(state.Players.size());
}

// Players without a city are not considered, and all who tie for the lowest power are kept. The
// pointers lead into state.Players, so they hold only while that list is left unchanged.
std::vector<const Models::GamePlayerModel*>
Bot1MilitaryLogic::GetWeakestPlayers(const Models::BrimholtStateModel& state)
{
    std::vector<const Models::GamePlayerModel*> owners;
    for (const auto& player : state.Players) {
        if (OwnsCity(player)) {
            owners.push_back(&player);
        }
    }
    // min_element over an empty list gives its end, which must not be dereferenced below.
    if (owners.empty()) {
        return owners;
    }
    const auto lowest = (*std::min_element(owners.begin(), owners.end(), [](const auto* a, const auto* b) {
                            return a->MilitaryPower < b->MilitaryPower;
                        }))->MilitaryPower;
    std::erase_if(owners, [lowest](const auto* p) { return p->MilitaryPower != lowest; });
    return owners;
}

// Disabled players are left out and ties are kept, so a result longer than one means a shared
// lead, which MilitaryShouldBePriority tests for.
std::vector<const Models::GamePlayerModel*>
Bot1MilitaryLogic::GetStrongestPlayers(const Models::BrimholtStateModel& state)
{
    std::vector<const Models::GamePlayerModel*> active;
    for (const auto& player : state.Players) {
        if (!player.Disabled) {
            active.push_back(&player);
        }
    }
    if (active.empty()) {
        return active;
    }
    const auto highest = (*std::max_element(active.begin(), active.end(), [](const auto* a, const auto* b) {
                             return a->MilitaryPower < b->MilitaryPower;
                         }))->MilitaryPower;
    std::erase_if(active, [highest](const auto* p) { return p->MilitaryPower != highest; });
    return active;
}

bool Bot1MilitaryLogic::MilitaryShouldBePriority(StatePtr state, const Guid& playerId)
{
    if (MilitaryPowerMaxed(*state, playerId)) {
        return false;
    }
    const auto barbarians = barbarians_->GetBarbariansStrength(state);
    const auto realm = barbarians_->GetRealmStrength(state);
    const bool weak = IsAmong(GetWeakestPlayers(*state), playerId);
    const bool canUpgrade = resources_->AvailableUpgradeMilitary(state, playerId);
    const bool close = IsBarbarianClose(*state);
    // Being able to pay is not required here: a weakest city owner puts the military first when
    // the barbarians are close and stronger than the realm, even with no upgrade at hand.
    if (weak && (canUpgrade || close) && realm < barbarians) {
        return true;
    }
    if (!(canUpgrade && close)) {
        return false;
    }
    const auto& bot = state->GetPlayerById(playerId);
    const auto strongest = GetStrongestPlayers(*state);
    if (IsAmong(strongest, playerId)) {
        if (strongest.size() > 1) {
            return true;
        }
        // A sole leader goes further only when an active rival is exactly one behind: with power
        // 4, a rival at 3 counts and one at 2 does not. The bot never matches itself.
        return std::any_of(state->Players.begin(), state->Players.end(), [&](const auto& other) {
            return !other.Disabled && other.MilitaryPower == bot.MilitaryPower - 1;
        });
    }
    // A bot that trails goes on only if the gap fits in the steps left. At step 6 the distance is
    // 2, so power 2 against a leader at 4 passes and power 1 does not.
    return strongest.front()->MilitaryPower - bot.MilitaryPower <= GetBarbarianDistance(*state);
}

Models::Resources::ResourcesWithAmountModel Bot1MilitaryLogic::GetUpgradeResourceWithAmount() const
{
    Models::Resources::ResourcesWithAmountModel cost;
    for (const auto& item : config_->MilitaryUpgradeResources()) {
        cost.Resources.push_back({item.ResourceId, item.Amount});
    }
    return cost;
}

Bot1OrderedActions Bot1MilitaryLogic::ListOfPossibleMilitaryActions(StatePtr state, const Guid& playerId)
{
    const auto cost = GetUpgradeResourceWithAmount();
    const bool direct = resources_->EnoughResources(cost, state, playerId);
    // Trading is looked into only when the bot cannot pay from its own resources.
    const bool possible = direct || trading_->CheckTradingPossibility(state, playerId, cost.Resources, true);
    Bot1ActionList actions;
    if (possible && !MilitaryPowerMaxed(*state, playerId)) {
        // The trade must stand before the upgrade, since it is meant to bring in what the upgrade
        // costs.
        if (!direct) {
            auto trade = std::make_shared<Bot1TradeAction>();
            trade->NeededResources = cost.Resources;
            actions.push_back(std::move(trade));
        }
        actions.push_back(std::make_shared<Bot1MilitaryAction>());
    }
    return Bot1OrderedActions::Of(std::move(actions));
}

StatePtr Bot1MilitaryLogic::PlayMilitaryAction(StatePtr state, const Guid& playerId)
{
    // The trade before it may fall short, and an upgrade pays nothing below zero: only an allowed one is made.
    return players_->UpgradeMilitaryIfAvailable(std::move(state), playerId);
}

} // namespace BrimholtGameplay
