#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// Random ports at map preparation; a builder's port and the Port Authority.
class IPortLogic : public Core::ILogic
{
  public:
    // Replaces every random port of the map by a configured one; done when it returns.
    virtual void PrepareMap(Models::Map::MapModel& mapModel) = 0;
    // Gives the owner of a just placed village or city the port of its corner, then settles the Port
    // Authority.
    virtual StatePtr BuildingPlaced(StatePtr state, const Models::Building::BuildingModel& building) = 0;
};

} // namespace BrimholtGameplay
