/*
 * Drives the computer player's set-up steps and turns. Initialize must come first, since it
 * fetches the services everything else calls. A set-up step places a building and a road; a round
 * throws the dice and then makes several passes over the action kinds, testing each kind again
 * just before it is played. Failures inside a step or round are logged and not passed on, so the
 * trigger that moves the game forward is still scheduled.
 */
#include "engine/bots/b0/bot0_logic.hpp"

#include "engine/core/models/models.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"

#include <stdexcept>

namespace BrimholtGameplay {

using namespace std::chrono_literals;
using namespace Triggers::Delay::Bot;
using namespace Triggers::Delay::Bot::B1;

std::string_view ToString(Bot0ActionType type) noexcept
{
    // An empty name, as for a value outside the enum, is shown as Unknown so that the log line
    // stays readable.
    const std::string_view name = contract::enum_name(type);
    return name.empty() ? "Unknown" : name;
}

Bot0Logic::Bot0Logic() : Bot0Logic(std::make_shared<SteadyBotClock>()) {}

// Taking the clock from outside lets a caller replace the real pauses, as a test would.
Bot0Logic::Bot0Logic(std::shared_ptr<IBotClock> clock) : clock_(std::move(clock)) {}

void Bot0Logic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    building_ = provider.GetLogic<IBuildingLogic>();
    config_ = provider.GetLogic<Core::IBrimholtConfigService>();
    resources_ = provider.GetLogic<IResourcesLogic>();
    culture_ = provider.GetLogic<ICultureLogic>();
    dice_ = provider.GetLogic<IDiceLogic>();
    barbarians_ = provider.GetLogic<IBarbariansLogic>();
    players_ = provider.GetLogic<IPlayersLogic>();
    trading_ = provider.GetLogic<ITradingLogic>();
    raids_ = provider.GetLogic<IRaidLogic>();
    logger_ = provider.GetLogic<Core::IBrimholtLogger>();
    innerActions_ = provider.GetLogic<Core::IInnerActionsLogic>();
    random_ = provider.GetLogic<IRandomLogic>();
    // Built last because it takes config_ and trading_, which have to be fetched by then.
    trades_ = std::make_shared<Bot1TradeLogic>(config_, trading_, provider.GetLogic<IStatsLogic>(),
                                               provider.GetLogic<Core::IEventBrimholtService>(), &provider);
}

// All triggers of this player go through here and so share the same delay.
void Bot0Logic::Schedule(std::shared_ptr<BaseBotDelayTrigger> trigger)
{
    innerActions_->InvokeScheduleCommand(std::move(trigger), BotStepDelay);
}

StatePtr Bot0Logic::Trade(StatePtr state, const Guid& playerId, const ResourceAmountList& needed)
{
    Bot1TradeAction trade;
    trade.NeededResources = needed;
    return trades_->PlayTradeAction(std::move(state), playerId, trade);
}

// ---- set-up and the turn ------------------------------------------------------------------------------------

StatePtr Bot0Logic::ProcessVillageSetup(StatePtr state, const Guid& playerId)
{
    state = PlaySetup(std::move(state), playerId, BuildingType::Village);
    Schedule(std::make_shared<Bot1CompleteVillageSetupTrigger>(playerId));
    return state;
}

StatePtr Bot0Logic::ProcessCitySetup(StatePtr state, const Guid& playerId)
{
    state = PlaySetup(std::move(state), playerId, BuildingType::City);
    Schedule(std::make_shared<Bot1CompletePlayerCitySetupTrigger>(playerId));
    return state;
}

StatePtr Bot0Logic::PlaySetup(StatePtr state, const Guid& playerId, BuildingType buildingType)
{
    try {
        // The building goes first because its corner is where the road has to start. Both are free
        // during set-up.
        const auto corner = PlaceBuildingAtBestLocation(state, playerId, buildingType, true);
        state = PlayRoadAction(state, playerId, corner.get(), true);
    } catch (const std::exception& error) {
        // Nothing to place: the set-up moves on rather than waiting for this player.
        logger_->LogError(error, "Error in bot setup");
    }
    return state;
}

StatePtr Bot0Logic::ProcessRound(StatePtr state, const Guid& playerId)
{
    state = PlayRound(std::move(state), playerId);
    // The turn was played whole inside this call; it ends when the call returns.
    Schedule(std::make_shared<BotCompleteRound>(playerId));
    return state;
}

// An exception cuts the round short but does not escape, so ProcessRound can still schedule the
// end of the turn. Whatever was played before it is kept.
StatePtr Bot0Logic::PlayRound(StatePtr state, const Guid& playerId)
{
    try {
        clock_->Wait(2000ms);
        // The result is not used, so the throw has to take effect on the state object itself. With
        // the default clock the waits add up to five seconds before the first play.
        dice_->ThrowDice(state, playerId);
        clock_->Wait(2000ms);
        clock_->Wait(1000ms);
        state = ProcessPlayableActions(state, playerId);
    } catch (const std::exception& error) {
        logger_->LogError(error, "Error in bot round");
    }
    return state;
}

StatePtr Bot0Logic::ProcessPlayableActions(StatePtr state, const Guid& playerId)
{
    // The limit keeps a turn finite even if some action stays available. With the default answer
    // for DevCard four kinds can be playable, so three passes make at most twelve plays.
    for (int pass = 0; pass < MaxPasses; ++pass) {
        logger_->LogDebug("Calculating playable actions");
        const auto playable = GetPlayableActions(state, playerId);
        if (playable.empty()) {
            logger_->LogDebug("No more playable actions");
            break;
        }
        for (const auto type : playable) {
            logger_->LogDebug("Chosen action: " + std::string(ToString(type)));
            // The list was made before the pass began, and an earlier play may have spent what
            // this one needs. If Military and Building were both open, paying for the first can
            // close the second.
            if (!IsActionAvailable(state, playerId, type)) {
                continue;
            }
            // 0.5 to 1.4 seconds in tenths.
            clock_->Wait(std::chrono::milliseconds(random_->Next(5, 15) * 100));
            state = PlayAction(state, type, playerId);
        }
    }
    return state;
}

std::vector<Bot0ActionType> Bot0Logic::GetPlayableActions(StatePtr state, const Guid& playerId)
{
    std::vector<Bot0ActionType> playable;
    // This order is the order of play within a pass, and it differs from the enum's numbering:
    // Military comes before Building.
    for (const auto type :
         {Bot0ActionType::Military, Bot0ActionType::Building, Bot0ActionType::Culture, Bot0ActionType::Raid,
          Bot0ActionType::ResourceCheck, Bot0ActionType::DevCard, Bot0ActionType::DiscardDevCard}) {
        if (IsActionAvailable(state, playerId, type)) {
            playable.push_back(type);
        }
    }
    return playable;
}

bool Bot0Logic::IsActionAvailable(StatePtr state, const Guid& playerId, Bot0ActionType type)
{
    switch (type) {
    case Bot0ActionType::Building:
        return AvailableBuilding(state, playerId);
    case Bot0ActionType::Culture:
        try {
            return AvailableCulture(state, playerId);
        } catch (const std::exception& error) {
            // Logged here to name the culture step, then rethrown so that the round still ends in
            // PlayRound's handler.
            logger_->LogError(error, "Error in available culture action");
            throw;
        }
    case Bot0ActionType::DevCard:
        return AvailableDevCard(state, playerId);
    case Bot0ActionType::DiscardDevCard:
    // These kinds are never offered, so the passes never play them.
    case Bot0ActionType::ResourceCheck:
        return false;
    case Bot0ActionType::Military:
        return AvailableMilitary(state, playerId);
    case Bot0ActionType::Raid:
        return AvailableRaid(state, playerId);
    }
    // Reached only by a value that is none of the enumerators.
    throw std::out_of_range("actionType");
}

StatePtr Bot0Logic::PlayAction(StatePtr state, Bot0ActionType type, const Guid& playerId)
{
    switch (type) {
    case Bot0ActionType::Building:
        return PlayBuildingAction(state, playerId);
    case Bot0ActionType::Culture:
        try {
            return PlayCultureAction(state, playerId);
        } catch (const std::exception& error) {
            logger_->LogError(error, "Bot error in culture action");
            throw;
        }
    // Nothing is played for cards. Overriding AvailableDevCard alone would therefore use up pauses
    // and passes without changing the state.
    case Bot0ActionType::DevCard:
    case Bot0ActionType::DiscardDevCard:
        return state;
    case Bot0ActionType::Military:
        return PlayMilitaryAction(state, playerId);
    case Bot0ActionType::Raid:
        return PlayRaidAction(state, playerId);
    case Bot0ActionType::ResourceCheck:
        // Falls through to the throw below; the passes do not come here because IsActionAvailable
        // answers false for this kind.
        break;
    }
    throw std::logic_error("Unknown action type");
}

bool Bot0Logic::AvailableDevCard(StatePtr, const Guid&)
{
    return false;
}

// Delayed steps have nothing left to do, since the turn is played whole in ProcessRound.
StatePtr Bot0Logic::ProcessBotAction(StatePtr state, const BaseBotDelayTrigger&)
{
    return state;
}

} // namespace BrimholtGameplay
