#include "engine/bots/b0/bot0_logic.hpp"

#include "engine/bots/kept_on_failure.hpp"
#include "engine/core/models/models.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"

#include <stdexcept>

namespace BrimholtGameplay {

using namespace std::chrono_literals;
using namespace Triggers::Delay::Bot;
using namespace Triggers::Delay::Bot::B0;
using namespace Triggers::Delay::Bot::B1;
using Bots::KeptOnFailure;

namespace {
} // namespace

std::string_view ToString(Bot0ActionType type) noexcept
{
    const std::string_view name = contract::enum_name(type);
    return name.empty() ? "Unknown" : name;
}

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
    trades_ = std::make_shared<Bot1TradeLogic>(config_, trading_, provider.GetLogic<IStatsLogic>(),
                                               provider.GetLogic<Core::IEventBrimholtService>(), &provider);
}

void Bot0Logic::Schedule(std::shared_ptr<BaseBotDelayTrigger> trigger, std::chrono::milliseconds delay)
{
    innerActions_->InvokeScheduleCommand(std::move(trigger), delay);
}

StatePtr Bot0Logic::Trade(StatePtr state, const Guid& playerId, const ResourceAmountList& needed)
{
    Bot1TradeAction trade;
    trade.NeededResources = needed;
    return trades_->PlayTradeAction(std::move(state), playerId, trade);
}

// ---- set-up and the turn ------------------------------------------------------------------------------------
// Each pause is the delay of the step after it, so the engine and the frame run on while the bot "thinks".

StatePtr Bot0Logic::ProcessVillageSetup(StatePtr state, const Guid& playerId)
{
    Schedule(std::make_shared<Bot0SetupStepTrigger>(playerId, BuildingType::Village, nullptr), PlacingPause);
    return state;
}

StatePtr Bot0Logic::ProcessCitySetup(StatePtr state, const Guid& playerId)
{
    Schedule(std::make_shared<Bot0SetupStepTrigger>(playerId, BuildingType::City, nullptr), PlacingPause);
    return state;
}

StatePtr Bot0Logic::PlaySetupStep(StatePtr state, const Bot0SetupStepTrigger& step)
{
    try {
        return KeptOnFailure(state, [&](StatePtr s) {
            if (!step.BuiltOn) {
                auto corner = PlaceBuildingAtBestLocation(s, step.PlayerId, step.BuildingType, true);
                Schedule(std::make_shared<Bot0SetupStepTrigger>(step.PlayerId, step.BuildingType, std::move(corner)),
                         PlacingPause);
                return s;
            }
            s = PlayRoadAction(s, step.PlayerId, step.BuiltOn.get(), true);
            CompleteSetup(step.PlayerId, step.BuildingType);
            return s;
        });
    } catch (const std::exception& error) {
        // Nothing to place: the set-up moves on rather than waiting for this player.
        logger_->LogError(error, "Error in bot setup");
        CompleteSetup(step.PlayerId, step.BuildingType);
        return state;
    }
}

void Bot0Logic::CompleteSetup(const Guid& playerId, BuildingType buildingType)
{
    if (buildingType == BuildingType::Village) {
        Schedule(std::make_shared<Bot1CompleteVillageSetupTrigger>(playerId), BotStepDelay);
    } else {
        Schedule(std::make_shared<Bot1CompletePlayerCitySetupTrigger>(playerId), BotStepDelay);
    }
}

StatePtr Bot0Logic::ProcessRound(StatePtr state, const Guid& playerId)
{
    Schedule(std::make_shared<Bot0RoundStepTrigger>(playerId, Bot0RoundStage::ThrowDice), 2000ms);
    return state;
}

StatePtr Bot0Logic::PlayRoundStep(StatePtr state, const Bot0RoundStepTrigger& step)
{
    const Guid& playerId = step.PlayerId;
    try {
        return KeptOnFailure(state, [&](StatePtr s) {
            switch (step.Stage) {
            case Bot0RoundStage::ThrowDice:
                dice_->ThrowDice(s, playerId);
                // Two seconds, then one more, before the first choice.
                Schedule(std::make_shared<Bot0RoundStepTrigger>(playerId, Bot0RoundStage::Pass, 0), 3000ms);
                return s;
            case Bot0RoundStage::Pass:
                return StartPass(std::move(s), playerId, step.Pass);
            case Bot0RoundStage::Play:
                if (step.Index >= step.Actions.size()) {
                    throw std::out_of_range("actionType");
                }
                s = PlayAction(s, static_cast<Bot0ActionType>(step.Actions[step.Index]), playerId);
                return ChooseNext(std::move(s), playerId, step.Pass, step.Actions, step.Index + 1);
            }
            throw std::logic_error("Unknown trigger type");
        });
    } catch (const std::exception& error) {
        logger_->LogError(error, "Error in bot round");
        EndRound(playerId);
        return state;
    }
}

StatePtr Bot0Logic::StartPass(StatePtr state, const Guid& playerId, std::int32_t pass)
{
    if (pass >= MaxPasses) {
        EndRound(playerId);
        return state;
    }
    logger_->LogDebug("Calculating playable actions");
    const auto playable = GetPlayableActions(state, playerId);
    if (playable.empty()) {
        logger_->LogDebug("No more playable actions");
        EndRound(playerId);
        return state;
    }
    std::vector<std::int32_t> actions;
    for (const auto type : playable) {
        actions.push_back(static_cast<std::int32_t>(type));
    }
    return ChooseNext(std::move(state), playerId, pass, actions, 0);
}

StatePtr Bot0Logic::ChooseNext(StatePtr state, const Guid& playerId, std::int32_t pass,
                               const std::vector<std::int32_t>& actions, std::size_t index)
{
    for (; index < actions.size(); ++index) {
        const auto type = static_cast<Bot0ActionType>(actions[index]);
        logger_->LogDebug("Chosen action: " + std::string(ToString(type)));
        // Against the record as it now stands: earlier plays of this pass may have changed it.
        if (!IsActionAvailable(state, playerId, type)) {
            continue;
        }
        // 0.5 to 1.4 seconds in tenths; a building waits one second more before it is placed.
        auto pause = std::chrono::milliseconds(random_->Next(5, 15) * 100);
        if (type == Bot0ActionType::Building) {
            pause += PlacingPause;
        }
        Schedule(std::make_shared<Bot0RoundStepTrigger>(playerId, Bot0RoundStage::Play, pass, actions, index), pause);
        return state;
    }
    return StartPass(std::move(state), playerId, pass + 1);
}

void Bot0Logic::EndRound(const Guid& playerId)
{
    Schedule(std::make_shared<BotCompleteRound>(playerId), BotStepDelay);
}

std::vector<Bot0ActionType> Bot0Logic::GetPlayableActions(StatePtr state, const Guid& playerId)
{
    std::vector<Bot0ActionType> playable;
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
            logger_->LogError(error, "Error in available culture action");
            throw;
        }
    case Bot0ActionType::DevCard:
        return AvailableDevCard(state, playerId);
    case Bot0ActionType::DiscardDevCard:
    case Bot0ActionType::ResourceCheck:
        return false;
    case Bot0ActionType::Military:
        return AvailableMilitary(state, playerId);
    case Bot0ActionType::Raid:
        return AvailableRaid(state, playerId);
    }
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
    case Bot0ActionType::DevCard:
    case Bot0ActionType::DiscardDevCard:
        return state;
    case Bot0ActionType::Military:
        return PlayMilitaryAction(state, playerId);
    case Bot0ActionType::Raid:
        return PlayRaidAction(state, playerId);
    case Bot0ActionType::ResourceCheck:
        break;
    }
    throw std::logic_error("Unknown action type");
}

bool Bot0Logic::AvailableDevCard(StatePtr, const Guid&)
{
    return false;
}

StatePtr Bot0Logic::ProcessBotAction(StatePtr state, const BaseBotDelayTrigger& trigger)
{
    if (const auto* setup = dynamic_cast<const Bot0SetupStepTrigger*>(&trigger)) {
        return PlaySetupStep(std::move(state), *setup);
    }
    if (const auto* round = dynamic_cast<const Bot0RoundStepTrigger*>(&trigger)) {
        return PlayRoundStep(std::move(state), *round);
    }
    // Another player's kind of step means nothing to this one.
    return state;
}

} // namespace BrimholtGameplay
