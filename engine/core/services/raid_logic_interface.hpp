#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

#include <vector>

namespace BrimholtGameplay {

// Raids on other players' tiles.
class IRaidLogic : public Core::ILogic
{
  public:
    // Sends the current move player his raid places.
    virtual void GetAvailableRaidPlaces(StatePtr state) = 0;
    virtual bool AvailableSetRaid(StatePtr state, const Guid& playerId) = 0;
    // Accepted only on a tile of GetAvailableRaidPlaces(sender); otherwise the state comes back unchanged.
    virtual StatePtr SetRaid(StatePtr state, const Models::RaidModel& raidModel) = 0;
    // The tiles the player may raid now; sends and changes nothing.
    virtual std::vector<Guid> GetAvailableRaidPlaces(StatePtr state, const Guid& playerId) = 0;
    virtual StatePtr RemoveRaidManually(StatePtr state, const Guid& currentPlayerId, const Guid& raidHexId) = 0;
    // Sends the player the raided tiles on his land.
    virtual void GetPlayerRaidedPlaces(StatePtr state, const Guid& playerId) = 0;
};

} // namespace BrimholtGameplay
