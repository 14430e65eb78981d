#pragma once

// The computer player's steps. Each is handed to the host's scheduler and comes back through
// ProcessCommand when its delay is over.

#include "contract/enums/building_type.hpp"
#include "engine/core/services/bot_logic.hpp"
#include "engine/core/triggers/base_trigger.hpp"
#include "engine/core/triggers/trigger_types.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace BrimholtGameplay::Triggers::Delay::Bot {

// The delay of every step: the single-precision 1.2 seconds rounded to whole milliseconds.
inline constexpr std::chrono::milliseconds BotStepDelay{1200};

class BaseBotDelayTrigger : public BaseTrigger
{
  public:
    explicit BaseBotDelayTrigger(Guid playerId) : PlayerId(playerId) {}
    Guid PlayerId;
};

// Ends the computer player's turn.
class BotCompleteRound final : public BaseBotDelayTrigger
{
  public:
    using BaseBotDelayTrigger::BaseBotDelayTrigger;
};

} // namespace BrimholtGameplay::Triggers::Delay::Bot

namespace BrimholtGameplay::Triggers::Delay::Bot::B1 {

class Bot1ActionTrigger final : public BaseBotDelayTrigger
{
  public:
    Bot1ActionTrigger(Guid playerId, std::shared_ptr<const Bot1OrderedActions> bestAction, std::int32_t processedTimes)
        : BaseBotDelayTrigger(playerId), BestAction(std::move(bestAction)), ProcessedTimes(processedTimes)
    {
    }
    std::shared_ptr<const Bot1OrderedActions> BestAction;
    std::int32_t ProcessedTimes;
};

class Bot1ProcessPlayableActionsBasedOnPriorityTrigger final : public BaseBotDelayTrigger
{
  public:
    Bot1ProcessPlayableActionsBasedOnPriorityTrigger(Guid playerId, std::int32_t processedCount)
        : BaseBotDelayTrigger(playerId), ProcessedCount(processedCount)
    {
    }
    std::int32_t ProcessedCount;
};

class Bot1ProcessVillageSetupTrigger final : public BaseBotDelayTrigger
{
  public:
    using BaseBotDelayTrigger::BaseBotDelayTrigger;
};

class Bot1ProcessCitySetupTrigger final : public BaseBotDelayTrigger
{
  public:
    using BaseBotDelayTrigger::BaseBotDelayTrigger;
};

// The set-up road next to the corner just built on; IsVillage tells which set-up made it.
class Bot1InitialRoadSetupTrigger final : public BaseBotDelayTrigger
{
  public:
    Bot1InitialRoadSetupTrigger(Guid playerId, std::shared_ptr<NodeCoordinateModel> position, bool isVillage)
        : BaseBotDelayTrigger(playerId), Position(std::move(position)), IsVillage(isVillage)
    {
    }
    std::shared_ptr<NodeCoordinateModel> Position;
    bool IsVillage;
};

class Bot1CompleteVillageSetupTrigger final : public BaseBotDelayTrigger
{
  public:
    using BaseBotDelayTrigger::BaseBotDelayTrigger;
};

class Bot1CompletePlayerCitySetupTrigger final : public BaseBotDelayTrigger
{
  public:
    using BaseBotDelayTrigger::BaseBotDelayTrigger;
};

} // namespace BrimholtGameplay::Triggers::Delay::Bot::B1

namespace BrimholtGameplay::Triggers::Delay::Bot::B0 {

// The alternative computer player's pauses are the delays of these steps, so nothing waits on the thread.

// A set-up placement: the building first; then, with the corner it stands on, the road beside it.
class Bot0SetupStepTrigger final : public BaseBotDelayTrigger
{
  public:
    Bot0SetupStepTrigger(Guid playerId, contract::BuildingType buildingType,
                         std::shared_ptr<NodeCoordinateModel> builtOn)
        : BaseBotDelayTrigger(playerId), BuildingType(buildingType), BuiltOn(std::move(builtOn))
    {
    }
    contract::BuildingType BuildingType;          // the set-up village or city
    std::shared_ptr<NodeCoordinateModel> BuiltOn; // null while the building is still to be placed
};

enum class Bot0RoundStage : std::int32_t {
    ThrowDice = 0, // the turn's first step
    Pass = 1,      // choose the kinds of action playable now
    Play = 2,      // play Actions[Index], then go on with the rest of the pass
};

// A step of the turn. Actions are the pass's kinds of action, as their numbers.
class Bot0RoundStepTrigger final : public BaseBotDelayTrigger
{
  public:
    Bot0RoundStepTrigger(Guid playerId, Bot0RoundStage stage, std::int32_t pass = 0,
                         std::vector<std::int32_t> actions = {}, std::size_t index = 0)
        : BaseBotDelayTrigger(playerId), Stage(stage), Pass(pass), Actions(std::move(actions)), Index(index)
    {
    }
    Bot0RoundStage Stage;
    std::int32_t Pass;
    std::vector<std::int32_t> Actions;
    std::size_t Index;
};

} // namespace BrimholtGameplay::Triggers::Delay::Bot::B0
