#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// The discards of hands above their safe hand after a seven.
class ICardDiscardLogic : public Core::ILogic
{
  public:
    // playerId: the player who rolled the seven.
    virtual StatePtr TryDiscardRandomResources(StatePtr state, const Guid& playerId) = 0;
    // The roller's chosen discard while it is awaited.
    virtual StatePtr DiscardResourcesFromPlayer(StatePtr state, const Guid& playerId,
                                                const ResourceConfigAmountList& resourceDiscard) = 0;
    // At the end of a move: a discard still awaited is made at random.
    virtual StatePtr TryDiscardRandomResourcesFromPlayer(StatePtr state, const Guid& playerId) = 0;
};

} // namespace BrimholtGameplay
