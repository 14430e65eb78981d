/*
 * Turns a wish to place a village, city or metropolis into a short sequence of steps for the bot.
 * Planning asks the building rules for the allowed corners, picks one by node weight, and puts a
 * trade step in front when the cost can only be met by trading. The planning methods only answer
 * sequences; PlayBuildAction is the one that asks the building rules to place a piece. Board
 * weights come from the state's GameMap, and building ids and costs come from the configuration,
 * looked up by building type.
 */
#include "engine/bots/b1/bot1_building_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/bots/b1/bot1_trade_logic.hpp"
#include "engine/core/models/models.hpp"
#include "engine/rules/support/rule_context.hpp"

#include <limits>

namespace BrimholtGameplay {

using Models::Coordinates::NodeCoordinateModel;
using Models::Coordinates::SameCorner;

namespace {

// Compares through SameCorner and not by pointer, because the allowed list and the board's nodes
// may hold separate objects for one corner.
bool Contains(const NodeCoordinateList& corners, const NodeCoordinateModel* corner)
{
    for (const auto& allowed : corners) {
        if (SameCorner(allowed.get(), corner)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Bot1BuildAction> MakeBuild(std::shared_ptr<NodeCoordinateModel> position, BuildingType type, bool free)
{
    auto action = std::make_shared<Bot1BuildAction>();
    action->Position = std::move(position);
    action->BuildType = type;
    action->Free = free;
    return action;
}

} // namespace

Bot1BuildingLogic::Bot1BuildingLogic(std::shared_ptr<IBuildingLogic> building,
                                     std::shared_ptr<Core::IBrimholtConfigService> config,
                                     std::shared_ptr<ITradingLogic> trading)
    : building_(std::move(building)), config_(std::move(config)), trading_(std::move(trading))
{
}

// The configured cost in the list form that both the trade check and the trade step take, so the
// two work from the same amounts.
ResourceAmountList Bot1BuildingLogic::CostOf(BuildingType buildingType) const
{
    const auto& entry = config_->BuildingPlacingConfig().GetBuildingByType(buildingType);
    return Bot1TradeLogic::ResourcesListFromDto(RuleSupport::Items(entry.Resources));
}

// Scans the board once and answers a single build step, or a sequence without a list when there is
// no board or no allowed corner. It does not look at the player's resources: callers settle
// payment first, and the free flag goes both to the placement rules and into the step.
Bot1OrderedActions Bot1BuildingLogic::ActionForBuildingAtBestLocation(StatePtr state, const Guid& playerId,
                                                                      BuildingType buildingType, bool free)
{
    auto& player = state->GetPlayerById(playerId);
    const auto& entry = config_->BuildingPlacingConfig().GetBuildingByType(buildingType);
    const auto allowed = building_->GetCoordinatesToPlaceBuilding(state, player, entry.BuildingId, free);
    if (!state->GameMap) {
        return {};
    }
    const Models::Map::NodeModel* best = nullptr;
    // Starting at the lowest double lets a corner of weight zero or below still win when it is the
    // only allowed one.
    double bestWeight = std::numeric_limits<double>::lowest();
    for (const auto& node : state->GameMap->Nodes) {
        // The cheap weight test runs first, so the allowed list is searched only for a node that
        // would take the lead. With allowed weights 4, 7, 7 the second node wins, and the third
        // fails the strict comparison.
        if (static_cast<double>(node.Weight) > bestWeight && Contains(allowed, node.NodeCoordinate.get())) {
            best = &node;
            bestWeight = node.Weight;
        }
    }
    if (best == nullptr) {
        return {};
    }
    return Bot1OrderedActions::Of({MakeBuild(best->NodeCoordinate, buildingType, free)});
}

// Looks for a place before asking about trading, so the bot does not plan to trade for a building
// it could not put down.
bool Bot1BuildingLogic::TradeAvailable(StatePtr state, const Guid& playerId, BuildingType buildingType)
{
    auto& player = state->GetPlayerById(playerId);
    const auto& entry = config_->BuildingPlacingConfig().GetBuildingByType(buildingType);
    if (building_->GetCoordinatesToPlaceBuilding(state, player, entry.BuildingId, false).empty()) {
        return false;
    }
    return trading_->CheckTradingPossibility(state, playerId, CostOf(buildingType), true);
}

bool Bot1BuildingLogic::VillageTradeAvailable(StatePtr state, const Guid& playerId)
{
    return TradeAvailable(std::move(state), playerId, BuildingType::Village);
}

bool Bot1BuildingLogic::CityTradeAvailable(StatePtr state, const Guid& playerId)
{
    return TradeAvailable(std::move(state), playerId, BuildingType::City);
}

// Three cases in order: a free village needs no payment check, an affordable one is a lone build
// step, and one that trading can pay for becomes trade then build. Otherwise the sequence has no
// list.
Bot1OrderedActions Bot1BuildingLogic::ListOfActionsToPlaceVillage(StatePtr state, const Guid& playerId, bool free)
{
    if (free) {
        return ActionForBuildingAtBestLocation(state, playerId, BuildingType::Village, true);
    }
    if (building_->IsVillageAvailableToBuild(state, playerId)) {
        return ActionForBuildingAtBestLocation(state, playerId, BuildingType::Village, false);
    }
    if (VillageTradeAvailable(state, playerId)) {
        auto build = ActionForBuildingAtBestLocation(state, playerId, BuildingType::Village, false);
        // front() below needs a non-empty list, so this test must stay ahead of it.
        if (!build.IsEmpty()) {
            auto trade = std::make_shared<Bot1TradeAction>();
            trade->NeededResources = CostOf(BuildingType::Village);
            // Steps are played from the front, so the trade has to come first to bring in what the
            // build then spends.
            return Bot1OrderedActions::Of({std::move(trade), build.Actions->front()});
        }
    }
    return {};
}

// Raises a village the player already owns. The allowed corners are always asked for as a paid
// build; the free flag only travels in the resulting step.
Bot1OrderedActions Bot1BuildingLogic::BestBuildCityActions(StatePtr state, const Guid& playerId, bool free)
{
    auto& player = state->GetPlayerById(playerId);
    const auto& entry = config_->BuildingPlacingConfig().GetBuildingByType(BuildingType::City);
    const auto allowed = building_->GetCoordinatesToPlaceBuilding(state, player, entry.BuildingId, false);
    if (!state->GameMap) {
        return {};
    }
    const Models::Map::NodeModel* best = nullptr;
    for (const auto& node : state->GameMap->Nodes) {
        // The null test lets the first allowed node in whatever its weight; after that only a
        // strictly heavier one replaces it.
        if ((best == nullptr || node.Weight > best->Weight) && Contains(allowed, node.NodeCoordinate.get())) {
            best = &node;
        }
    }
    if (best == nullptr) {
        return {};
    }
    // Only the heaviest allowed corner is matched against the player's villages. If none of them
    // stands there the answer is empty, and no lighter corner is tried.
    for (const auto& piece : player.Buildings) {
        if (piece->BuildingType == BuildingType::Village && SameCorner(piece->NodeCoordinate, best->NodeCoordinate)) {
            return Bot1OrderedActions::Of({MakeBuild(best->NodeCoordinate, entry.Type(), free)});
        }
    }
    return {};
}

Bot1OrderedActions Bot1BuildingLogic::ListOfActionsToPlaceCity(StatePtr state, const Guid& playerId, bool free,
                                                               bool setup)
{
    const bool buildable = free || building_->IsCityAvailableToBuild(state, playerId);
    // In the set-up a city goes straight onto an allowed corner with no village beneath it, so
    // this test must come before the upgrade path, which insists on one.
    if (setup) {
        return ActionForBuildingAtBestLocation(state, playerId, BuildingType::City, free);
    }
    if (buildable) {
        return BestBuildCityActions(state, playerId, free);
    }
    if (CityTradeAvailable(state, playerId)) {
        auto build = BestBuildCityActions(state, playerId, false);
        // The trade check saw an allowed corner; a village gone since leaves nothing to raise.
        if (!build.IsEmpty()) {
            auto trade = std::make_shared<Bot1TradeAction>();
            trade->NeededResources = CostOf(BuildingType::City);
            return Bot1OrderedActions::Of({std::move(trade), build.Actions->front()});
        }
    }
    return {};
}

// Takes the first city in the player's list, whatever its weight, and marks the step as free. A
// player without a city gets a sequence without a list.
Bot1OrderedActions Bot1BuildingLogic::ListOfPossibleMetroActions(const StatePtr& state, const Guid& playerId) const
{
    const auto& player = state->GetPlayerById(playerId);
    for (const auto& piece : player.Buildings) {
        if (piece->BuildingType == BuildingType::City) {
            return Bot1OrderedActions::Of({MakeBuild(piece->NodeCoordinate, BuildingType::Metropolis, true)});
        }
    }
    return {};
}

std::vector<Bot1OrderedActions> Bot1BuildingLogic::ListOfPossibleBuildActions(StatePtr state, const Guid& playerId,
                                                                              BuildingType buildType, bool free,
                                                                              bool setup)
{
    switch (buildType) {
    case BuildingType::Village:
        return {ListOfActionsToPlaceVillage(std::move(state), playerId, free)};
    case BuildingType::City:
        return {ListOfActionsToPlaceCity(std::move(state), playerId, free, setup)};
    case BuildingType::Metropolis:
        return {ListOfPossibleMetroActions(state, playerId)};
    default:
        return {};
    }
}

// Asks with free set, which keeps the planners out of their trade branches. The first step is
// therefore the build itself, and the cast finds the type it expects.
std::shared_ptr<Bot1BuildAction> Bot1BuildingLogic::GetBestAvailableFreeBuildAction(StatePtr state,
                                                                                    const Guid& playerId,
                                                                                    BuildingType buildType, bool setup)
{
    const auto sequences = ListOfPossibleBuildActions(std::move(state), playerId, buildType, true, setup);
    if (sequences.empty() || sequences.front().IsEmpty()) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<Bot1BuildAction>(sequences.front().Actions->front());
}

// A step without a position leaves the state as it was. The position is dereferenced below, so
// this test must come first.
StatePtr Bot1BuildingLogic::PlayBuildAction(StatePtr state, const Guid& playerId, const Bot1BuildAction& action)
{
    if (!action.Position) {
        return state;
    }
    const auto& entry = config_->BuildingPlacingConfig().GetBuildingByType(action.BuildType);
    return building_->PlaceBuilding(std::move(state), playerId, entry.BuildingId, *action.Position, action.Free);
}

} // namespace BrimholtGameplay
