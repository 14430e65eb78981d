/*
 * Runs the bot's set-up and turns as a chain of delayed triggers: each handler does one piece of
 * work, schedules the next trigger and returns the state. A turn throws the dice, picks an aim,
 * and plays the chosen sequence one step per trigger before picking again, until nothing is
 * playable or the pass limit is reached. Planning and playing are delegated to the advisers
 * created in Initialize, which must run first. When a handler fails, the error is logged and a
 * closing trigger is scheduled, so the game does not wait on the bot.
 */
#include "engine/bots/b1/bot1_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/bots/kept_on_failure.hpp"
#include "engine/core/models/models.hpp"
#include "engine/core/models/state_copy.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/raid_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"

#include <stdexcept>

namespace BrimholtGameplay {

using namespace Triggers::Delay::Bot;
using namespace Triggers::Delay::Bot::B1;

using Bots::KeptOnFailure;

std::string_view ToString(Bot1ActionType type) noexcept
{
    const std::string_view name = contract::enum_name(type);
    return name.empty() ? "Unknown" : name;
}

// Fills the members that the other methods use without a null test. The shared services are
// fetched first because the advisers below receive them in their constructors.
void Bot1Logic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    building_ = provider.GetLogic<IBuildingLogic>();
    config_ = provider.GetLogic<Core::IBrimholtConfigService>();
    resources_ = provider.GetLogic<IResourcesLogic>();
    auto culture = provider.GetLogic<ICultureLogic>();
    dice_ = provider.GetLogic<IDiceLogic>();
    auto barbarians = provider.GetLogic<IBarbariansLogic>();
    auto players = provider.GetLogic<IPlayersLogic>();
    auto trading = provider.GetLogic<ITradingLogic>();
    auto raids = provider.GetLogic<IRaidLogic>();
    logger_ = provider.GetLogic<Core::IBrimholtLogger>();
    innerActions_ = provider.GetLogic<Core::IInnerActionsLogic>();
    auto random = provider.GetLogic<IRandomLogic>();
    auto stats = provider.GetLogic<IStatsLogic>();
    auto events = provider.GetLogic<Core::IEventBrimholtService>();

    raid_ = std::make_shared<Bot1RaidLogic>(raids, barbarians, logger_, random);
    culture_ = std::make_shared<Bot1CultureLogic>(config_, resources_, trading, culture);
    military_ = std::make_shared<Bot1MilitaryLogic>(barbarians, players, resources_, config_, trading);
    trade_ = std::make_shared<Bot1TradeLogic>(config_, trading, stats, events, &provider);
    // Takes trade_, so it has to be created after it; the other way round it would be handed a
    // null pointer.
    road_ = std::make_shared<Bot1RoadLogic>(building_, trading, trade_);
    buildingChoice_ = std::make_shared<Bot1BuildingLogic>(building_, config_, trading);
}

// The follow-up steps in these handlers go through here, which gives them all the same pause.
void Bot1Logic::Schedule(std::shared_ptr<BaseBotDelayTrigger> trigger)
{
    innerActions_->InvokeScheduleCommand(std::move(trigger), BotStepDelay);
}

void Bot1Logic::LogFailure(const std::exception& error, std::string_view message)
{
    logger_->LogError(error, message);
}

// Villages and cities have separate closing triggers, so the flag must match the set-up phase
// being played.
void Bot1Logic::CompleteSetup(const Guid& playerId, bool isVillage)
{
    if (isVillage) {
        Schedule(std::make_shared<Bot1CompleteVillageSetupTrigger>(playerId));
    } else {
        Schedule(std::make_shared<Bot1CompletePlayerCitySetupTrigger>(playerId));
    }
}

// ---- set-up -------------------------------------------------------------------------------------------------

StatePtr Bot1Logic::ProcessVillageSetup(StatePtr state, const Guid& playerId)
{
    return ProcessSetup(std::move(state), playerId, true);
}

StatePtr Bot1Logic::ProcessCitySetup(StatePtr state, const Guid& playerId)
{
    return ProcessSetup(std::move(state), playerId, false);
}

// Places the free building and leaves its road to a later trigger. Whichever path is taken, a
// follow-up is scheduled: the road step after a placement, or the closing trigger when there is no
// corner or something throws.
StatePtr Bot1Logic::ProcessSetup(StatePtr state, const Guid& playerId, bool isVillage)
{
    try {
        const auto type = isVillage ? BuildingType::Village : BuildingType::City;
        const auto placement = buildingChoice_->GetBestAvailableFreeBuildAction(state, playerId, type, true);
        if (!placement) {
            // Nowhere to build: the set-up goes on without the building and its road.
            CompleteSetup(playerId, isVillage);
            return state;
        }
        state = KeptOnFailure(
            state, [&](StatePtr s) { return buildingChoice_->PlayBuildAction(std::move(s), playerId, *placement); });
        // The corner travels with the trigger so that the road is chosen from the building just
        // placed, and isVillage travels so that the road step can close the right phase.
        Schedule(std::make_shared<Bot1InitialRoadSetupTrigger>(playerId, placement->Position, isVillage));
    } catch (const std::exception& error) {
        LogFailure(error, "Error while processing bot setup");
        CompleteSetup(playerId, isVillage);
    }
    return state;
}

// Only chooses: nothing is placed or scheduled. A failure is logged and answers null, just like
// having no corner, so a caller cannot tell the two apart.
NodeCoordinatePtr Bot1Logic::ChooseSetupCorner(StatePtr state, const Guid& playerId, BuildingType type)
{
    try {
        const auto placement = buildingChoice_->GetBestAvailableFreeBuildAction(std::move(state), playerId, type, true);
        return placement ? placement->Position : nullptr;
    } catch (const std::exception& error) {
        LogFailure(error, "Error while choosing a set-up corner");
        return nullptr;
    }
}

// The road counterpart of ChooseSetupCorner, with the same null answer for no road and for a
// failure.
RoadCoordinatePtr Bot1Logic::ChooseSetupRoad(StatePtr state, const Guid& playerId,
                                             const Models::Coordinates::NodeCoordinateModel& corner)
{
    try {
        const auto road = road_->GetBestAvailableFreeRoadAction(std::move(state), playerId, corner);
        return road ? road->Position : nullptr;
    } catch (const std::exception& error) {
        LogFailure(error, "Error while choosing a set-up road");
        return nullptr;
    }
}

// The second half of the set-up. A missing position or no available road simply means that no road
// is played.
StatePtr Bot1Logic::ProcessBestAvailableFreeRoadAction(StatePtr state, const Bot1InitialRoadSetupTrigger& trigger)
{
    try {
        if (trigger.Position) {
            const auto road = road_->GetBestAvailableFreeRoadAction(state, trigger.PlayerId, *trigger.Position);
            if (road) {
                state = KeptOnFailure(
                    state, [&](StatePtr s) { return road_->PlayRoadAction(std::move(s), trigger.PlayerId, *road); });
            }
        }
    } catch (const std::exception& error) {
        LogFailure(error, "Error while processing bot setup");
    }
    // Stands after the try block so that it runs whether the road was placed, not found or failed;
    // without it the set-up would stop here.
    CompleteSetup(trigger.PlayerId, trigger.IsVillage);
    return state;
}

// ---- the turn -----------------------------------------------------------------------------------------------

StatePtr Bot1Logic::ProcessRound(StatePtr state, const Guid& playerId)
{
    return PlayRound(std::move(state), playerId);
}

StatePtr Bot1Logic::PlayRound(StatePtr state, const Guid& playerId)
{
    try {
        // The dice and the first pass share one wrapper, so a failure in the choice of actions is
        // treated as a failure of the whole opening, dice included.
        state = KeptOnFailure(state, [&](StatePtr s) {
            s = PlayDiceAction(std::move(s), playerId);
            return ProcessPlayableActionsBasedOnPriority(std::move(s), playerId, 0);
        });
    } catch (const std::exception& error) {
        LogFailure(error, "Error while processing bot round");
        Schedule(std::make_shared<BotCompleteRound>(playerId));
    }
    return state;
}

StatePtr Bot1Logic::PlayDiceAction(StatePtr state, const Guid& playerId)
{
    dice_->ThrowDice(state, playerId);
    return state;
}

// One pass: work out the candidates and schedule the first of them, or end the round. Nothing is
// played here.
StatePtr Bot1Logic::ProcessPlayableActionsBasedOnPriority(StatePtr state, const Guid& playerId,
                                                          std::int32_t processedCount)
{
    logger_->LogDebug("Calculating bot playable actions for player {playerId}", {playerId.ToString()});
    const std::int32_t count = processedCount + 1;
    const auto candidates = GetPlayableActionsBasedOnPriority(state, playerId);
    // The limit ends a turn that keeps finding something to do, for instance when a refused
    // upgrade is offered again. If MaxPassesPerTurn were 3, processedCount 2 gives count 3 and
    // still plays, while processedCount 3 gives count 4 and ends the round.
    if (!candidates.empty() && !candidates.front().IsEmpty() && count <= MaxPassesPerTurn) {
        Schedule(std::make_shared<Bot1ActionTrigger>(
            playerId, std::make_shared<const Bot1OrderedActions>(candidates.front()), count));
    } else {
        Schedule(std::make_shared<BotCompleteRound>(playerId));
    }
    return state;
}

// Plays one step per trigger. A sequence of trade and build takes three: the first plays the trade
// and passes on the build, the second plays the build and passes on an empty list, and the third
// finds it empty and schedules a new pass. The pass count is handed on unchanged, since it counts
// passes and not steps.
StatePtr Bot1Logic::ProcessBaseBotAction(StatePtr state, const Bot1ActionTrigger& trigger)
{
    const auto& sequence = trigger.BestAction;
    if (sequence && !sequence->IsEmpty()) {
        state = PlayAction(state, *sequence->Actions->front(), trigger.PlayerId);
        // The trigger's sequence is shared read-only, so the rest travels as a new one.
        Bot1ActionList rest(std::next(sequence->Actions->begin()), sequence->Actions->end());
        Schedule(std::make_shared<Bot1ActionTrigger>(
            trigger.PlayerId, std::make_shared<const Bot1OrderedActions>(Bot1OrderedActions::Of(std::move(rest))),
            trigger.ProcessedTimes));
    } else {
        Schedule(std::make_shared<Bot1ProcessPlayableActionsBasedOnPriorityTrigger>(trigger.PlayerId,
                                                                                    trigger.ProcessedTimes));
    }
    return state;
}

// Entry point for the bot's delayed triggers. The road step of the set-up is handled ahead of the
// try block because it must finish by completing the set-up, while a failure further down ends the
// round.
StatePtr Bot1Logic::ProcessBotAction(StatePtr state, const BaseBotDelayTrigger& trigger)
{
    // The typeid test demands the exact class; a type derived from the road trigger would pass the
    // cast but is not handled here.
    if (const auto* road = dynamic_cast<const Bot1InitialRoadSetupTrigger*>(&trigger);
        road != nullptr && typeid(trigger) == typeid(Bot1InitialRoadSetupTrigger)) {
        return ProcessBestAvailableFreeRoadAction(std::move(state), *road);
    }
    try {
        if (OnlySchedules(trigger)) {
            // The state is handed over as a copy of the pointer, because the catch block still has
            // to return it.
            return DispatchBotAction(state, trigger);
        }
        return KeptOnFailure(state, [&](StatePtr s) { return DispatchBotAction(std::move(s), trigger); });
    } catch (const std::exception& error) {
        // The turn ends rather than waiting for a step that will never come.
        LogFailure(error, "Error while processing bot action");
        Schedule(std::make_shared<BotCompleteRound>(trigger.PlayerId));
        return state;
    }
}

bool Bot1Logic::OnlySchedules(const BaseBotDelayTrigger& trigger)
{
    // A pass over the priorities reads the record and schedules what it chose, as the set-up's choice of a place
    // does, and an action step with nothing left schedules the next pass: neither has a change to put back.
    if (typeid(trigger) == typeid(Bot1ProcessPlayableActionsBasedOnPriorityTrigger)) {
        return true;
    }
    if (typeid(trigger) == typeid(Bot1ActionTrigger)) {
        const auto& sequence = static_cast<const Bot1ActionTrigger&>(trigger).BestAction;
        return !sequence || sequence->IsEmpty();
    }
    return false;
}

// The exact type tests are what make the static casts valid. Any other trigger throws, which
// ProcessBotAction turns into a logged error and the end of the round. A new trigger type needs a
// branch here, and one in OnlySchedules if it changes nothing.
StatePtr Bot1Logic::DispatchBotAction(StatePtr state, const BaseBotDelayTrigger& trigger)
{
    if (typeid(trigger) == typeid(Bot1ActionTrigger)) {
        return ProcessBaseBotAction(std::move(state), static_cast<const Bot1ActionTrigger&>(trigger));
    }
    if (typeid(trigger) == typeid(Bot1ProcessPlayableActionsBasedOnPriorityTrigger)) {
        const auto& pass = static_cast<const Bot1ProcessPlayableActionsBasedOnPriorityTrigger&>(trigger);
        return ProcessPlayableActionsBasedOnPriority(std::move(state), pass.PlayerId, pass.ProcessedCount);
    }
    throw std::logic_error("Unknown trigger type");
}

// Hands the step to its adviser. ActionType must agree with the object's class: the reference
// casts throw std::bad_cast otherwise, and the turn then ends through the handler in
// ProcessBotAction.
StatePtr Bot1Logic::PlayAction(StatePtr state, const IBot1Action& action, const Guid& playerId)
{
    switch (action.ActionType()) {
    case Bot1ActionType::Building:
        return buildingChoice_->PlayBuildAction(state, playerId, dynamic_cast<const Bot1BuildAction&>(action));
    case Bot1ActionType::Culture: {
        // A refused upgrade still counts as played.
        auto operation = culture_->PlayCultureAction(state, playerId, dynamic_cast<const Bot1CultureAction&>(action));
        (void)operation;
        return state;
    }
    // Card steps leave the state unchanged, and the sequence carries on with its next step.
    case Bot1ActionType::DevCard:
    case Bot1ActionType::DiscardDevCard:
        return state;
    case Bot1ActionType::Military:
        return military_->PlayMilitaryAction(state, playerId);
    case Bot1ActionType::Raid:
        return raid_->PlayRaidAction(state, playerId, dynamic_cast<const Bot1RaidAction&>(action));
    case Bot1ActionType::Road:
        return road_->PlayRoadAction(state, playerId, dynamic_cast<const Bot1RoadAction&>(action));
    case Bot1ActionType::Trade:
        return trade_->PlayTradeAction(state, playerId, dynamic_cast<const Bot1TradeAction&>(action));
    // Not a playable step: it leaves the switch and throws like an unknown value.
    case Bot1ActionType::ResourceCheck:
        break;
    }
    throw std::logic_error("Unknown action type");
}

bool Bot1Logic::AvailableDevCard(StatePtr, const Guid&)
{
    return false;
}

// The culture track has no influence on the place. Nothing is caught here, so a failure reaches
// the caller.
StatePtr Bot1Logic::PlaceMetropolis(StatePtr state, const Guid& playerId, BrimholtCultureType)
{
    const auto placement =
        buildingChoice_->GetBestAvailableFreeBuildAction(state, playerId, BuildingType::Metropolis, false);
    if (!placement) {
        // A player without a city has nowhere to put it.
        return state;
    }
    return buildingChoice_->PlayBuildAction(state, playerId, *placement);
}

// ---- priorities ---------------------------------------------------------------------------------------------

std::unique_ptr<Bot1ActionPriority> Bot1Logic::CalculatePriority(StatePtr state, const Guid& playerId)
{
    // The tests below run in order of precedence: military, city, road, raid, then village. The
    // first that holds decides, so moving one changes what the bot prefers.
    auto& player = state->GetPlayerById(playerId);
    if (military_->MilitaryShouldBePriority(state, playerId)) {
        return std::make_unique<Bot1ActionPriority>(Bot1ActionType::Military);
    }
    // Only the bot's own villages can become its city.
    const bool hasVillage = std::any_of(player.Buildings.begin(), player.Buildings.end(),
                                        [](const auto& piece) { return piece->BuildingType == BuildingType::Village; });
    const auto& placings = config_->BuildingPlacingConfig();
    const auto& city = placings.GetBuildingByType(BuildingType::City);
    const auto& village = placings.GetBuildingByType(BuildingType::Village);
    // Both halves are needed: resources for a city without a village to raise would set an aim
    // that cannot be carried out, so the choice falls through to the later tests.
    if (resources_->EnoughForBuilding(state, playerId, city.BuildingId) && hasVillage) {
        return std::make_unique<BuildingActionPriority>(BuildingType::City);
    }
    // With no corner open for a village, the aim becomes a road.
    if (building_->GetCoordinatesToPlaceBuilding(state, player, village.BuildingId, false).empty()) {
        return std::make_unique<Bot1ActionPriority>(Bot1ActionType::Road);
    }
    if (raid_->RaidShouldBePriority(state, playerId)) {
        return std::make_unique<Bot1ActionPriority>(Bot1ActionType::Raid);
    }
    // The fallback does not ask whether a village can be paid for; if it cannot, the planning
    // falls back on trading.
    return std::make_unique<BuildingActionPriority>(BuildingType::Village);
}

// Collects sequences for the current aim, adds culture upgrades and perhaps a trade, then keeps
// those with the most points. Order matters, because the caller plays only the first one.
std::vector<Bot1OrderedActions> Bot1Logic::GetPlayableActionsBasedOnPriority(StatePtr state, const Guid& playerId)
{
    (void)state->GetPlayerById(playerId);
    const auto priority = CalculatePriority(state, playerId);
    logger_->LogDebug("Priority is {priority}", {std::string(ToString(priority->type))});

    std::vector<Bot1OrderedActions> list;
    auto append = [&list](std::vector<Bot1OrderedActions> more) {
        for (auto& sequence : more) {
            list.push_back(std::move(sequence));
        }
    };
    // Null for any aim that is not a building, hence the null tests in the branches below.
    const auto* building = dynamic_cast<const BuildingActionPriority*>(priority.get());
    if (priority->type == Bot1ActionType::Military) {
        auto sequence = military_->ListOfPossibleMilitaryActions(state, playerId);
        if (!sequence.IsEmpty()) {
            list.push_back(std::move(sequence));
        }
    } else if (priority->type == Bot1ActionType::Road) {
        append(road_->ListOfPossibleRoadActions(state, playerId, nullptr, false));
    } else if (building != nullptr && building->subType == BuildingType::Village) {
        append(buildingChoice_->ListOfPossibleBuildActions(state, playerId, BuildingType::Village, false, false));
    } else if (building != nullptr && building->subType == BuildingType::City) {
        append(buildingChoice_->ListOfPossibleBuildActions(state, playerId, BuildingType::City, false, false));
    } else if (priority->type == Bot1ActionType::Raid) {
        auto sequence = raid_->ListOfPossibleRaidActions(state, playerId);
        if (!sequence.IsEmpty()) {
            list.push_back(std::move(sequence));
        }
    }
    // A planner that finds nothing still answers a sequence without a list. It must be dropped
    // before the emptiness test below, or it would pass for a real plan and block the trade
    // fallback.
    std::erase_if(list, [](const Bot1OrderedActions& s) { return !s.Actions.has_value(); });

    if (!list.empty()) {
        // The aim already has a plan, so upgrades are offered only if payable without trading.
        // Being appended, they stay behind that plan when points are equal.
        append(culture_->ListOfPossibleCultureActions(state, playerId, false));
    } else {
        auto trade = trade_->ListOfPossibleTradeActions(state, playerId, *priority, false);
        // An upgrade may include a trade of its own only when no trade serves the aim. Upgrades go
        // in ahead of the aim's trade, so on equal points an upgrade payable outright is played
        // first.
        append(culture_->ListOfPossibleCultureActions(state, playerId, trade.IsEmpty()));
        if (!trade.IsEmpty()) {
            list.push_back(std::move(trade));
        }
    }
    std::erase_if(list, [](const Bot1OrderedActions& s) { return !s.Actions.has_value(); });

    if (!list.empty()) {
        std::int32_t best = list.front().GetPointsWon();
        for (const auto& sequence : list) {
            best = std::max(best, sequence.GetPointsWon());
        }
        // Ties survive in their order: points 0, 2, 1, 2 leave the second and the fourth, and the
        // second is played. Steps that never set PointsWon count as 0, so a list of such sequences
        // stays whole.
        std::erase_if(list, [best](const Bot1OrderedActions& s) { return s.GetPointsWon() < best; });
    }
    return list;
}

} // namespace BrimholtGameplay
