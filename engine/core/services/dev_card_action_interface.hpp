#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// The play of one card kind. A card that answers "not used" stays in the hand and nothing is stored.
class IDevCardAction : public Core::ILogic
{
  public:
    virtual StateUsed Use(StatePtr state, Models::GamePlayerModel& player, DevCardActionType actionType,
                          const Payload& payload) = 0;
    virtual bool CanBeUsed() { return true; }
};

} // namespace BrimholtGameplay
