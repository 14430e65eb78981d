#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// Per-player counters of a game. Each call changes the state in place and answers it; none stores or sends.
class IStatsLogic : public Core::ILogic
{
  public:
    virtual StatePtr TrackPlayerTrades(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr TrackResources(StatePtr state, const Guid& playerId,
                                    const ResourceConfigAmountList& resources) = 0;
    virtual StatePtr TrackRaids(StatePtr state, const Guid& playerSenderId, const Guid& playerReceiverId) = 0;
    virtual StatePtr TrackDevCardsCount(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr TrackSelfSevenRolls(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr TrackPlayerDiceThrows(StatePtr state, const Guid& playerId, int diceThrowValue) = 0;
    // A seven that cost the player cards.
    virtual StatePtr TrackDiscards(StatePtr state, const Guid& playerId) = 0;
};

} // namespace BrimholtGameplay
