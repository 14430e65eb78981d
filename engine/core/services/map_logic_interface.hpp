#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// Turns the game's map into the runtime board and rewards the first building on an island.
class IMapLogic : public Core::ILogic
{
  public:
    // Builds GameMap from a prepared copy of MapModel and clears MapModel. Stores and sends nothing.
    virtual StatePtr PrepareMap(StatePtr stateModel) = 0;
    // MapBuiltEvent to the room.
    virtual void SendMapToPlayers(StatePtr stateModel) = 0;
    // MapBuiltEvent to one player's connection.
    virtual void SendMapToPlayer(StatePtr stateModel, const Guid& playerId) = 0;
    // Adds the player to the island of the corner; outside set-up a new visit is worth 1 victory point.
    virtual void TryExploreIsland(StatePtr state, const Guid& playerId,
                                  const Models::Coordinates::NodeCoordinateModel& nodeCoordinate,
                                  Models::BrimholtStateType stateType) = 0;
};

} // namespace BrimholtGameplay
