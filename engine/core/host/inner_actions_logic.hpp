#pragma once

#include "engine/core/services/logic.hpp"

#include <chrono>
#include <cstdint>
#include <memory>

namespace contract {
class Guid;
struct GameCompleteStatsDto;
} // namespace contract

namespace BrimholtGameplay::Models {
enum class BrimholtStateType : std::int32_t;
}

namespace BrimholtGameplay::Triggers::Delay::Bot {
class BaseBotDelayTrigger;
}

namespace BrimholtGameplay::Core {

// The host's scheduler and the reports the engine gives it.
class IInnerActionsLogic : public ILogic
{
  public:
    // Asks the host to hand the trigger back through ProcessCommand once the time has passed. The host must
    // never deliver it inside this call.
    virtual void InvokeScheduleCommand(std::shared_ptr<Triggers::Delay::Bot::BaseBotDelayTrigger> trigger,
                                       std::chrono::milliseconds timeSpan) = 0;
    virtual void InvokeGameFinished(const contract::GameCompleteStatsDto& model) = 0;
    virtual void InvokePlayerTurnStarted(const contract::Guid& id, Models::BrimholtStateType stateType) = 0;
    virtual void InvokePlayerVictoryPointsUpdated(const contract::Guid& playerId, std::int32_t victoryPoints) = 0;
};

} // namespace BrimholtGameplay::Core
