#pragma once

// The computer player's steps. Each is handed to the host's scheduler and comes back through
// ProcessCommand when its delay is over.

#include "engine/core/services/bot_logic.hpp"
#include "engine/core/triggers/base_trigger.hpp"
#include "engine/core/triggers/trigger_types.hpp"

#include <chrono>
#include <cstdint>
#include <memory>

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
