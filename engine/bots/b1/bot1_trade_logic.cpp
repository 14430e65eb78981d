/*
 * Works out what an aim costs, offers the trades that would help to pay for it, and carries out
 * the one chosen. Costs come from the config as plain resource lists; the trading rules decide
 * what is possible and do the exchange. Planning only asks questions of the state, while playing a
 * trade changes it and then counts, stores and announces the result, in that order.
 */
#include "engine/bots/b1/bot1_trade_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "contract/events/game_events.hpp"
#include "engine/core/models/models.hpp"
#include "engine/rules/support/rule_context.hpp"
#include "engine/rules/support/rule_records.hpp"

#include <cstdint>

namespace BrimholtGameplay {

Bot1TradeLogic::Bot1TradeLogic(std::shared_ptr<Core::IBrimholtConfigService> config,
                               std::shared_ptr<ITradingLogic> trading, std::shared_ptr<IStatsLogic> stats,
                               std::shared_ptr<Core::IEventBrimholtService> events,
                               Core::IBrimholtLogicProvider* provider)
    : config_(std::move(config)), trading_(std::move(trading)), stats_(std::move(stats)), events_(std::move(events)),
      provider_(provider)
{
}

ResourceAmountList Bot1TradeLogic::ResourcesListFromDto(const ResourceConfigAmountList& list)
{
    ResourceAmountList copy;
    copy.reserve(list.size());
    for (const auto& item : list) {
        copy.push_back({item.ResourceId, item.Amount});
    }
    return copy;
}

// Turns amounts into single units, so 2 of one resource and 1 of another give three entries of
// amount 1. An amount of 0 or less gives none.
ResourceAmountList Bot1TradeLogic::SplitResourcesWithAmount(const ResourceAmountList& list)
{
    ResourceAmountList units;
    for (const auto& item : list) {
        for (std::int32_t i = 0; i < item.Amount; ++i) {
            units.push_back({item.ResourceId, 1});
        }
    }
    return units;
}

ResourceAmountList Bot1TradeLogic::NeededResourcesForBuildingType(BuildingType buildingType) const
{
    const auto& placings = config_->BuildingPlacingConfig();
    // The type leads only to a building id; the cost is read from the entry found under that id.
    const auto& byType = placings.GetBuildingByType(buildingType);
    const auto& entry = placings.GetBuildingById(byType.BuildingId);
    return ResourcesListFromDto(RuleSupport::Items(entry.Resources));
}

std::optional<ResourceAmountList> Bot1TradeLogic::NeededResourcesForPriority(const Bot1ActionPriority& priority) const
{
    // Building aims carry their kind in subType, so they are told apart by class before the plain
    // type is looked at.
    if (const auto* building = dynamic_cast<const BuildingActionPriority*>(&priority)) {
        return NeededResourcesForBuildingType(building->subType);
    }
    switch (priority.type) {
    case Bot1ActionType::Road:
        return NeededResourcesForBuildingType(BuildingType::Road);
    case Bot1ActionType::Military:
        return ResourcesListFromDto(config_->MilitaryUpgradeResources());
    default:
        // No value means the aim has no cost to trade for, which differs from a cost list that is
        // empty.
        return std::nullopt;
    }
}

Bot1OrderedActions Bot1TradeLogic::ListOfPossibleTradeActions(StatePtr state, const Guid& playerId,
                                                              const Bot1ActionPriority& priority,
                                                              bool tradeCultureResources)
{
    const auto wanted = NeededResourcesForPriority(priority);
    if (!wanted) {
        return {};
    }
    auto trade = [](ResourceAmountList needed) {
        auto action = std::make_shared<Bot1TradeAction>();
        action->NeededResources = std::move(needed);
        return action;
    };
    // The whole cost is tried first and, if possible, is the one action offered. Otherwise a cost
    // of 2 and 1 is asked as three units, and those that pass become separate actions.
    if (trading_->CheckTradingPossibility(state, playerId, *wanted, tradeCultureResources)) {
        return Bot1OrderedActions::Of({trade(*wanted)});
    }
    // Each unit is asked on its own against the same hand.
    Bot1ActionList actions;
    for (const auto& unit : SplitResourcesWithAmount(*wanted)) {
        if (trading_->CheckTradingPossibility(state, playerId, ResourceAmountList{unit}, tradeCultureResources)) {
            actions.push_back(trade(ResourceAmountList{unit}));
        }
    }
    return Bot1OrderedActions::Of(std::move(actions));
}

StatePtr Bot1TradeLogic::PlayTradeAction(StatePtr state, const Guid& playerId, const Bot1TradeAction& action)
{
    // A working copy, since SmartTrade lowers these amounts and the action's own list must stay as
    // planned. The lambda reads the same copy, so it gives the total before and after the trade.
    auto needed = action.NeededResources;
    const auto stillNeeded = [&needed] {
        std::int64_t total = 0;
        for (const auto& item : needed) {
            total += item.Amount;
        }
        return total;
    };
    const auto before = stillNeeded();
    state = trading_->SmartTrade(state, playerId, needed);
    // Each card received lowers the need; a trade that received nothing took no place.
    if (stillNeeded() >= before) {
        return state;
    }
    // A bot trade is counted, stored and announced as a human trade is.
    state = stats_->TrackPlayerTrades(state, playerId);
    RuleSupport::Store(*provider_, state);
    contract::PlayerTradeEvent event;
    event.PlayerId = playerId;
    // The event carries the player's whole hand after the trade, not the difference.
    event.Resources = RuleRecords::ToDtos(state->GetPlayerById(playerId).Resources);
    RuleSupport::SendToRoom(*events_, *state, std::move(event), contract::BrimholtRoomEventType::PlayerTrade);
    return state;
}

} // namespace BrimholtGameplay
