/*
 * Decides whether a player can trade surplus cards for missing ones, proposes such trades and
 * carries them out. One group of methods counts in thirds of a resource and respects ports and
 * merchants: the CheckTradingAbility family, IsAutoTradePossible and SmartTradePlayer, which only
 * describes options. The other group, CheckTradingPossibility and SmartTrade, trades at a flat 3
 * to 1 from the entries SurplusOf selects, and only SmartTrade alters the hand. Initialize must
 * run first, since it supplies the configuration and building logic.
 */
#include "engine/rules/economy/trading_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/rules/economy/trade_values.hpp"
#include "engine/rules/players/player_queries.hpp"
#include "engine/rules/support/rule_context.hpp"

#include <algorithm>
#include <optional>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using Models::Resources::ResourceWithAmountModel;
using Models::Trading::AutoTradeOption;

namespace {

// The pointer refers into the list and is valid only while the list is unchanged. Null means the
// resource is absent, and the first entry wins if an id occurs twice.
const ResourceWithAmountModel* FirstWithId(const ResourceAmountList& list, const Guid& resourceId)
{
    for (const auto& entry : list) {
        if (entry.ResourceId == resourceId) {
            return &entry;
        }
    }
    return nullptr;
}

// Cards that are needed themselves are held back from trading. Holding 5 with 2 needed leaves 3;
// holding 1 with 2 needed gives 0, not a negative surplus.
int SurplusOver(const ResourceWithAmountModel& held, const ResourceAmountList& needed)
{
    const auto* need = FirstWithId(needed, held.ResourceId);
    return std::max(0, held.Amount - (need ? need->Amount : 0));
}

// Compares regardless of order, because the same cards can be picked in a different sequence.
// Equal sizes plus containment mean equality as long as an option lists each resource once.
bool OptionsMatch(const AutoTradeOption& first, const AutoTradeOption& second)
{
    if (first.TradedResources.size() != second.TradedResources.size()) {
        return false;
    }
    return std::all_of(first.TradedResources.begin(), first.TradedResources.end(), [&](const auto& entry) {
        return std::any_of(second.TradedResources.begin(), second.TradedResources.end(), [&](const auto& other) {
            return other.ResourceId == entry.ResourceId && other.Amount == entry.Amount;
        });
    });
}

template <class T> void MoveFirstToLast(std::vector<T>& list)
{
    // The size check keeps begin() + 1 within the list when it is empty.
    if (list.size() > 1) {
        std::rotate(list.begin(), list.begin() + 1, list.end());
    }
}

} // namespace

void TradingLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    building_ = provider.GetLogic<IBuildingLogic>();
    config_ = provider.GetLogic<Core::IBrimholtConfigService>();
    Configure(config_->GetConfig());
}

// The old id is cleared first, so a configuration without a random resource leaves none behind. If
// several are marked random, the first is kept.
void TradingLogic::Configure(const contract::BrimholtConfigDto& config)
{
    randomResource_.reset();
    if (!config.ResourcesConfig) {
        return;
    }
    for (const auto& resource : RuleSupport::Items(config.ResourcesConfig->Resources)) {
        if (resource.IsRandom) {
            randomResource_ = resource.Id;
            return;
        }
    }
}

// At ratio 2, 7 cards make three full groups and one left over: 3 * 3 + 1 = 10 thirds. At ratio 3
// the worth equals the number of cards.
int TradingLogic::GetRealResourceValue(int value, int ratio)
{
    return TradeValues::GetRealResourceValue(value, ratio);
}

// Reverses the conversion above: 10 thirds at ratio 2 are 1 + 2 * 3 = 7 cards.
int TradingLogic::GetOriginalResourceValue(int realValue, int ratio)
{
    return TradeValues::GetOriginalResourceValue(realValue, ratio);
}

ResourceAmountList TradingLogic::FindMissingResources(const ResourceAmountList& playerResources,
                                                      const ResourceAmountList& neededResources)
{
    return PlayerQueries::MissingResources(playerResources, neededResources);
}

// Counts in thirds so that leftovers of different resources can be combined. For one missing card,
// 3 thirds are needed: a surplus of 1 and another of 2, both at ratio 3, are enough together.
// Nothing missing counts as able.
bool TradingLogic::CheckTradingAbilityPlayer(const GamePlayerModel& player, const ResourceAmountList& neededResources,
                                             int missingResourcesCount) const
{
    int stillMissing = missingResourcesCount * 3;
    if (stillMissing < 1) {
        return true;
    }
    for (const auto& entry : player.Resources) {
        // The random placeholder is not a real card and cannot pay.
        if (IsRandomResource(entry.ResourceId)) {
            continue;
        }
        const int worth = GetRealResourceValue(SurplusOver(entry, neededResources),
                                               TradeValues::TradeRatio(player, entry.ResourceId));
        stillMissing -= std::min(stillMissing, worth);
        if (stillMissing < 1) {
            return true;
        }
    }
    return false;
}

// Holding at least as many development cards as there are missing resources is enough by itself;
// only otherwise is the surplus in the hand examined. With nothing missing the answer is true even
// for a player without such cards.
bool TradingLogic::CheckTradingAbility(const GamePlayerModel& player, const ResourceAmountList& neededResources,
                                       int missingResourcesCount) const
{
    if (static_cast<int>(player.DevCards.size()) >= missingResourcesCount) {
        return true;
    }
    return CheckTradingAbilityPlayer(player, neededResources, missingResourcesCount);
}

bool TradingLogic::CheckTradingAbility(GamePlayerModel& player,
                                       const Models::Resources::ResourceWithAmountEnumerable& neededResources,
                                       int missingResourcesCount)
{
    // The cast selects the const overload above, which does the work on a plain list.
    return CheckTradingAbility(static_cast<const GamePlayerModel&>(player), neededResources.GetEnumerator(),
                               missingResourcesCount);
}

// Only the given resource is protected from being counted as surplus, since it is the sole entry
// of the list.
bool TradingLogic::CheckTradingAbility(GamePlayerModel& player, const ResourceWithAmountModel& neededResource,
                                       int missingResourcesAmount)
{
    return CheckTradingAbility(static_cast<const GamePlayerModel&>(player), ResourceAmountList{neededResource},
                               missingResourcesAmount);
}

// Sums the shortfall over all resources: lacking 2 of one and 1 of another gives a missing count
// of 3.
bool TradingLogic::CheckTradingAbility(StatePtr state, const Guid& playerId,
                                       const ResourceAmountList& purchaseResources)
{
    const GamePlayerModel& player = state->GetPlayerById(playerId);
    int missingCount = 0;
    for (const auto& missing : FindMissingResources(player.Resources, purchaseResources)) {
        missingCount += missing.Amount;
    }
    return CheckTradingAbility(player, purchaseResources, missingCount);
}

// Differs from CheckTradingAbility in two ways: development cards do not count, and a player who
// lacks nothing gets false because there is nothing to trade for.
bool TradingLogic::IsAutoTradePossible(GamePlayerModel& player, const ResourceAmountList& requiredResources)
{
    int missingCount = 0;
    for (const auto& missing : FindMissingResources(player.Resources, requiredResources)) {
        missingCount += missing.Amount;
    }
    if (missingCount < 1) {
        return false;
    }
    return CheckTradingAbilityPlayer(player, requiredResources, missingCount);
}

// Walks the hand in the given order and takes surplus until the required thirds are used up, so
// the order decides which cards pay. With 6 thirds required, a surplus of 3 at ratio 2 is worth 4
// and gives all 3 cards; the next resource, at ratio 3 with 5 spare, supplies the last 2 thirds
// with 2 cards. If the hand runs out first, the option simply covers less.
AutoTradeOption TradingLogic::GenerateAutoTradeOption(const GamePlayerModel& player, const ResourceAmountList& order,
                                                      const ResourceAmountList& neededResources,
                                                      int requiredResourceTotal) const
{
    AutoTradeOption option;
    for (const auto& entry : order) {
        if (requiredResourceTotal <= 0) {
            break;
        }
        if (IsRandomResource(entry.ResourceId)) {
            continue;
        }
        const int ratio = TradeValues::TradeRatio(player, entry.ResourceId);
        const int worth =
            std::min(requiredResourceTotal, GetRealResourceValue(SurplusOver(entry, neededResources), ratio));
        if (worth >= 1) {
            option.AddTraded(entry.ResourceId, GetOriginalResourceValue(worth, ratio));
            requiredResourceTotal -= worth;
        }
    }
    return option;
}

// Leaves the hand untouched. No value means the player cannot trade. An answer may still hold no
// options, for instance when nothing is missing or the ability rests on development cards alone.
std::optional<Models::Trading::AutoTradePossibilities>
TradingLogic::SmartTradePlayer(StatePtr state, const Guid& playerId, const ResourceAmountList& neededResources)
{
    const GamePlayerModel& player = state->GetPlayerById(playerId);
    if (!CheckTradingAbility(state, playerId, neededResources)) {
        return std::nullopt;
    }
    Models::Trading::AutoTradePossibilities answer;
    answer.MissingResources = FindMissingResources(player.Resources, neededResources);
    int required = 0;
    for (const auto& missing : answer.MissingResources) {
        // Three thirds per missing card, the unit GenerateAutoTradeOption works in.
        required += missing.Amount * 3;
    }
    // A copy is sorted, so the player's own list keeps its order. The stable sort leaves equal
    // amounts in hand order and makes the options repeatable.
    ResourceAmountList order = player.Resources;
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.Amount > b.Amount; });
    // Each attempt lets another resource pay first: A B C, then B C A, then C A B. A hand with one
    // payable resource gives the same option each time, and the comparison keeps only one of them.
    for (int attempt = 0; attempt < 3; ++attempt) {
        AutoTradeOption option = GenerateAutoTradeOption(player, order, neededResources, required);
        const bool known = std::any_of(answer.TradeOptions.begin(), answer.TradeOptions.end(),
                                       [&](const auto& existing) { return OptionsMatch(existing, option); });
        if (!option.TradedResources.empty() && !known) {
            answer.TradeOptions.push_back(std::move(option));
        }
        MoveFirstToLast(order);
    }
    return answer;
}

// Without a culture configuration the list is empty, so CheckTradingPossibility then filters
// nothing out.
std::vector<Guid> TradingLogic::GetCultureResourcesGuids() const
{
    const auto& culture = config_->GetConfig().CultureConfig;
    if (!culture) {
        return {};
    }
    return {culture->CommerceUpgradeResource, culture->PoliticsUpgradeResource, culture->ScienceUpgradeResource};
}

// Returns positions in player.Resources, not pointers, because SmartTrade can append to that list
// while it uses them. An entry qualifies if it exceeds MaxResourceCount, or if it is not needed
// and the player's buildings produce it.
std::vector<std::size_t> TradingLogic::SurplusOf(StatePtr state, const GamePlayerModel& player,
                                                 const ResourceAmountList& neededResources, int minimum)
{
    std::vector<std::size_t> surplus;
    // What the player's buildings yield is found once, the first time a resource asks.
    std::optional<std::vector<Guid>> produced;
    const auto isProduced = [&](const Guid& resourceId) {
        if (!produced) {
            produced = building_->ProducedResources(state, config_->GetConfig(), player.PlayerId);
        }
        return std::find(produced->begin(), produced->end(), resourceId) != produced->end();
    };
    for (std::size_t k = 0; k < player.Resources.size(); ++k) {
        const auto& entry = player.Resources[k];
        // Negative amounts pass whatever the minimum, because CheckTradingPossibility would
        // subtract for them: -3 / 3 is -1.
        if (entry.Amount >= 0 && entry.Amount < minimum) {
            continue;
        }
        const bool plenty = entry.Amount > MaxResourceCount;
        // The order of the tests matters for cost: the production lookup is reached only for an
        // entry that is neither plentiful nor needed.
        if (plenty || (FirstWithId(neededResources, entry.ResourceId) == nullptr && isProduced(entry.ResourceId))) {
            surplus.push_back(k);
        }
    }
    return surplus;
}

bool TradingLogic::Tradable(const ResourceWithAmountModel& surplus, const Guid& needId, int tradeRatio,
                            const ResourceAmountList& neededResources) const
{
    // A resource never pays for itself: three cards for one of the same kind only lose two.
    if (surplus.ResourceId == needId) {
        return false;
    }
    // A resource that is itself needed may pay only from a large stock, and one trade must leave
    // its own need covered: with 3 cards per trade and a need of 4, at least 7 must be held.
    if (const auto* need = FirstWithId(neededResources, surplus.ResourceId)) {
        return surplus.Amount > MaxResourceCount && surplus.Amount - tradeRatio >= need->Amount;
    }
    return true;
}

// Only predicts; the hand stays as it is. The needs are taken as given, without deducting what the
// player already holds. An empty list of needs never enters the loop and gives false.
bool TradingLogic::CheckTradingPossibility(StatePtr state, const Guid& playerId,
                                           const ResourceAmountList& neededResources, bool tradeCultureResources)
{
    constexpr int ratio = 3;
    const GamePlayerModel& player = state->GetPlayerById(playerId);
    // While every need asks for a card, an entry too small for one trade adds nothing and ends no count below, so
    // only entries of a trade or more are looked at (and what the player's buildings yield is often not asked).
    const bool everyNeedAsks =
        std::all_of(neededResources.begin(), neededResources.end(), [](const auto& need) { return need.Amount > 0; });
    // A need of 0 stops its count at the first tradable entry. With entries of 2 and 6 it ends at
    // the 2 with no trades; dropping the 2 would let the 6 add two, hence the minimum of 0 in that
    // case.
    std::vector<std::size_t> surplus = SurplusOf(state, player, neededResources, everyNeedAsks ? ratio : 0);
    if (!tradeCultureResources) {
        const auto culture = GetCultureResourcesGuids();
        std::erase_if(surplus, [&](std::size_t k) {
            return std::find(culture.begin(), culture.end(), player.Resources[k].ResourceId) != culture.end();
        });
    }
    int total = 0;
    for (const auto& need : neededResources) {
        total += need.Amount;
    }
    int covered = 0;
    for (const auto& need : neededResources) {
        int trades = 0;
        for (std::size_t k : surplus) {
            const auto& entry = player.Resources[k];
            if (!Tradable(entry, need.ResourceId, ratio, neededResources)) {
                continue;
            }
            // Integer division: 8 cards allow two trades, and the 2 left over are not combined
            // with other resources.
            trades += entry.Amount / ratio;
            if (trades >= need.Amount) {
                break;
            }
        }
        covered += trades;
        if (covered >= total) {
            return true;
        }
    }
    return false;
}

// Changes both the hand and neededResources: each card received lowers its need, so on return the
// list shows what is still open. The check at the start respects ports while the trades below cost
// a flat 3, so passing it does not promise that all needs are met.
StatePtr TradingLogic::SmartTrade(StatePtr state, const Guid& playerId, ResourceAmountList& neededResources)
{
    if (!CheckTradingAbility(state, playerId, neededResources)) {
        return state;
    }
    GamePlayerModel& player = state->GetPlayerById(playerId);
    std::vector<std::size_t> surplus = SurplusOf(state, player, neededResources);
    // Larger stocks pay first. The order is fixed here and not renewed as trades shrink the
    // entries.
    std::stable_sort(surplus.begin(), surplus.end(), [&](std::size_t a, std::size_t b) {
        return player.Resources[a].Amount > player.Resources[b].Amount;
    });
    constexpr int ratio = 3;
    for (auto& need : neededResources) {
        // Ends because each pass either makes at least one trade, which lowers the need, or finds
        // no payer and breaks.
        while (need.Amount > 0) {
            // Choose surplus entries until they cover the need, then give `ratio` cards per card received.
            std::vector<std::size_t> chosen;
            int total = 0;
            for (std::size_t k : surplus) {
                const auto& entry = player.Resources[k];
                if (!Tradable(entry, need.ResourceId, ratio, neededResources)) {
                    continue;
                }
                const int possible = std::min(entry.Amount / ratio, need.Amount);
                if (possible < 1) {
                    continue;
                }
                total += possible;
                chosen.push_back(k);
                if (total >= need.Amount) {
                    break;
                }
            }
            // Nobody can pay for this need; the next one is still tried, as other entries may be
            // allowed for it.
            if (total < 1) {
                break;
            }
            for (std::size_t k : chosen) {
                auto& entry = player.Resources[k];
                // Worked out anew because earlier entries have already lowered the need. For a
                // need of 3 with chosen entries of 7 and 6, the first makes two trades and the
                // second only one, although it could make two.
                const int trades = std::min(entry.Amount / ratio, need.Amount);
                // The payment comes before GetResource, since an append there can invalidate the
                // entry reference.
                entry.Amount -= ratio * trades;
                need.Amount -= trades;
                player.GetResource(need.ResourceId).Amount += trades; // may append: indices stay valid
                if (need.Amount <= 0) {
                    break;
                }
            }
        }
    }
    return state;
}

} // namespace BrimholtGameplay
