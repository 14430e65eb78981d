#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// Throws the number dice and the event die and lets production, barbarians and culture react, in that
// order, before the throw is stored and announced.
class IDiceLogic : public Core::ILogic
{
  public:
    virtual StatePtr ThrowDice(StatePtr state, const Guid& playerId) = 0;
    // The Alchemist's chosen number dice; the event die is thrown as usual.
    virtual StatePtr ThrowDiceFromAlchemist(StatePtr state, const Guid& playerId, int value1, int value2) = 0;
};

} // namespace BrimholtGameplay
